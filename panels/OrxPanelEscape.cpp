#include "OrxPanelEscape.h"

#include <QLocale>
#include <QUrl>

namespace Orx {

QString htmlEscape(const QString &data)
{
    QString out;
    out.reserve(data.size() + data.size() / 8);
    for (const QChar c : data) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default:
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
    out.replace(QLatin1String("<br>"), QStringLiteral("<\u200Bbr>"));
    return out;
}

QString captionEscape(const QString &data)
{
    return plainValue(data).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QByteArray percentEncodeCommand(const QString &commandLine)
{
    return QUrl::toPercentEncoding(commandLine);
}

QString commandLink(const QString &commandLine, const QString &captionHtml)
{
    return QLatin1String("<a href='kcview:://#") + QString::fromLatin1(percentEncodeCommand(commandLine))
        + QLatin1String("'>") + captionHtml + QLatin1String("</a>");
}

std::optional<QString> quoteToken(const QString &data, TokenUse use)
{
    if (data.isEmpty() || data.contains(QLatin1Char('"')) || data.contains(QChar(0)))
        return std::nullopt;
    if (data.startsWith(QLatin1Char('-'))) {
        bool isNumber = false;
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
    for (const QString &datum : data) {
        const std::optional<QString> token = quoteToken(datum, use);
        if (!token)
            return std::nullopt;
        line += QLatin1Char(' ') + *token;
    }
    return line;
}

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char(';');
}

// A text that starts a token must not name an argument.
bool canStartToken(const QString &text)
{
    return !text.startsWith(QLatin1Char('-')) || quoteToken(text, TokenUse::CommandLine).has_value();
}

} // namespace

std::optional<QString> fillCommandTemplate(const QString &commandTemplate, const QString &typed)
{
    static const QString marker = QStringLiteral("$TEXT");
    if (typed.contains(QLatin1Char('"')) || typed.contains(QChar(0)))
        return std::nullopt;
    bool hasSeparator = false;
    for (const QChar c : typed)
        hasSeparator = hasSeparator || isSeparator(c);

    QString out;
    bool inQuotes = false;
    int i = 0;
    while (i < commandTemplate.size()) {
        if (commandTemplate.midRef(i, marker.size()) != marker) {
            const QChar c = commandTemplate.at(i++);
            if (c == QLatin1Char('"'))
                inQuotes = !inQuotes;
            out += c;
            continue;
        }
        const int next = i + marker.size();
        const QChar after = next < commandTemplate.size() ? commandTemplate.at(next) : QChar(' ');
        const QChar before = out.isEmpty() ? QChar(' ') : out.back();
        if (inQuotes) {
            // Joins the quoted token; separators are ordinary inside quotes.
            const bool startsToken = before == QLatin1Char('"');
            if (startsToken && after == QLatin1Char('"') && typed.isEmpty())
                return std::nullopt; // "" would end the whole command line
            if (startsToken && !canStartToken(typed))
                return std::nullopt;
            out += typed;
        } else if (isSeparator(before) && (isSeparator(after) || after == QLatin1Char('"'))) {
            const std::optional<QString> token = quoteToken(typed, TokenUse::CommandLine);
            if (!token)
                return std::nullopt;
            out += *token;
        } else {
            // Glued to other characters of an unquoted token.
            const bool startsToken = isSeparator(before) || before == QLatin1Char('"');
            if (hasSeparator || (startsToken && !canStartToken(typed)))
                return std::nullopt;
            out += typed;
        }
        i = next;
    }
    return out;
}

} // namespace Orx
