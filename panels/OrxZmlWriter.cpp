/*
 * Collects control text in text_. Template pieces are expanded as they are added, while data
 * pieces are escaped and appended unexpanded, so no expansion ever sees data. The editBoxes flag,
 * fixed at construction, decides whether "CE" is expanded.
 */
#include "OrxZmlWriter.h"

#include "OrxPanelEscape.h"
#include "OrxZml.h"

namespace Orx {

ZmlWriter &ZmlWriter::add(QString templateText)
{
    // templateText is taken by value and expanded in place; text_ never receives it unexpanded.
    zmlExpandPrefixes(templateText);
    zmlExpandTwoLetter(templateText, editBoxes_);
    text_ += templateText;
    return *this;
}

ZmlWriter &ZmlWriter::addLabel(const QString &data)
{
    text_ += htmlEscape(data);
    return *this;
}

ZmlWriter &ZmlWriter::addCaption(const QString &data)
{
    text_ += captionEscape(data);
    return *this;
}

ZmlWriter &ZmlWriter::addPlain(const QString &data)
{
    text_ += plainValue(data);
    return *this;
}

bool ZmlWriter::addCommand(const QString &command, const QStringList &data, const QString &tail)
{
    const std::optional<QString> line = commandWithData(command, data, TokenUse::ControlText);
    // On refusal nothing is appended, so text_ stays as it was and the caller decides how to go
    // on.
    if (!line)
        return false;
    text_ += QLatin1String("cmd: ") + *line;
    // The tail goes in as it stands, joined by one blank, with no escaping and no expansion.
    if (!tail.isEmpty())
        text_ += QLatin1Char(' ') + tail;
    text_ += QLatin1Char('\n');
    return true;
}

} // namespace Orx
