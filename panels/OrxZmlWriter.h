#pragma once

#include <QString>
#include <QStringList>

namespace Orx {

// Builds a control text from the builder's own template pieces and data.
// Template pieces have their prefix and two-letter forms expanded as they
// are added; data joins afterwards, escaped, so that no datum is ever
// expanded and none can add a line, a record or a command.
//
//   ZmlWriter w;
//   w.add("TC;CT;text: ").addLabel(fileName).add(";");
//   w.addCommand("cmd_cad_file_open", {path});
//   w.add(";");
class ZmlWriter
{
public:
    explicit ZmlWriter(bool editBoxes = false) : editBoxes_(editBoxes) {}

    // Template text written by the program: "TEXT:", "TC", ";" and the like.
    ZmlWriter &add(QString templateText);
    // Data shown in a label (rich text): HTML-escaped.
    ZmlWriter &addLabel(const QString &data);
    // Data as a button caption (plain text).
    ZmlWriter &addCaption(const QString &data);
    // Data as the text of an edit box (plain text).
    ZmlWriter &addPlain(const QString &data);
    // A whole "cmd" line: the command followed by the data as quoted tokens
    // and a line break. Returns false and adds nothing when a datum cannot be
    // quoted safely; the control then has no command. A tail (template
    // words of the program's own) follows the data.
    bool addCommand(const QString &command, const QStringList &data = QStringList(),
                    const QString &tail = QString());

    const QString &text() const { return text_; }

private:
    QString text_;
    bool editBoxes_;
};

} // namespace Orx
