/*
 * Escapes outside text for three targets: HTML or control-text labels, plain control-text values,
 * and double-quoted command-line tokens. The quoting functions refuse data instead of altering it,
 * and commandWithData fails the whole line if any one token fails.
 */
#include "OrxTextEscape.h"

#include <QLocale>

namespace Orx {

QString htmlEscape(const QString &data)
{
    QString out;
    // The extra eighth leaves room for a few entities without reallocating.
    out.reserve(data.size() + data.size() / 8);
    for (const QChar c : data) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default:
            // Control characters other than tab become numeric references, so a line feed (10) is
            // written as "&#10;".
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                out += QLatin1String("&#") + QString::number(c.unicode()) + QLatin1Char(';');
            else
                out += c;
        }
    }
    return out;
}

QString plainValue(const QString &data)
{
    QString out;
    out.reserve(data.size());
    for (const QChar c : data)
        out += c.unicode() < 0x20 && c != QLatin1Char('\t') ? QChar(QLatin1Char(' ')) : c;
    // This runs after the control-character pass, so only a literal "<br>" in the data is left to
    // split.
    out.replace(QLatin1String("<br>"), QStringLiteral("<\u200Bbr>"));
    return out;
}

std::optional<QString> quoteToken(const QString &data, TokenUse use)
{
    if (data.isEmpty() || data.contains(QLatin1Char('"')) || data.contains(QChar(0)))
        return std::nullopt;
    if (data.startsWith(QLatin1Char('-'))) {
        bool isNumber = false;
        // The C locale makes the test independent of the user's settings: "-1.5" passes, but "-x"
        // and "-1,5" are refused.
        QLocale::c().toDouble(data, &isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    if (use == TokenUse::ControlText
        && (data.contains(QLatin1Char('\n')) || data.contains(QLatin1Char('\r'))
            || data.contains(QLatin1String("<br>"))))
        return std::nullopt;
    return QLatin1Char('"') + data + QLatin1Char('"');
}

std::optional<QString> commandWithData(const QString &command, const QStringList &data, TokenUse use)
{
    QString line = command;
    // An empty list gives the command alone.
    for (const QString &datum : data) {
        const std::optional<QString> token = quoteToken(datum, use);
        if (!token)
            return std::nullopt;
        line += QLatin1Char(' ') + *token;
    }
    return line;
}

} // namespace Orx
