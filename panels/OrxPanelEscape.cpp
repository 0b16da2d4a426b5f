/*
 * Turns data into button captions, "kcview" link targets and edit-box commands. captionEscape
 * builds on plainValue, and commandLink wraps the percent-encoded command line in an anchor.
 * fillCommandTemplate walks the template one character at a time and tracks whether it is inside
 * double quotes. At each "$TEXT" it then decides whether the typed text becomes a quoted token of
 * its own, joins a quoted token of the template, or is glued to an unquoted one, and it refuses
 * the whole command when none of these can hold the text.
 */
#include "OrxPanelEscape.h"

#include <QUrl>

namespace Orx {

QString captionEscape(const QString &data)
{
    // The doubling runs on plainValue's result, so every "&" that plainValue leaves shows as one
    // character instead of marking a shortcut.
    return plainValue(data).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QByteArray percentEncodeCommand(const QString &commandLine)
{
    return QUrl::toPercentEncoding(commandLine);
}

QString commandLink(const QString &commandLine, const QString &captionHtml)
{
    // toPercentEncoding is called with no exclusions, so only unreserved characters stay as they
    // are: the command "open a b" travels as "open%20a%20b".
    return QLatin1String("<a href='kcview:://#") + QString::fromLatin1(percentEncodeCommand(commandLine))
        + QLatin1String("'>") + captionHtml + QLatin1String("</a>");
}

namespace {

bool isSeparator(QChar c)
{
    // A typed ";" counts like a blank, since it separates commands just as blanks separate tokens.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char(';');
}

// A text that starts a token must not name an argument.
bool canStartToken(const QString &text)
{
    // Text that does not start with "-" may always start a token; text that does is accepted only
    // when quoteToken accepts it for a command line.
    return !text.startsWith(QLatin1Char('-')) || quoteToken(text, TokenUse::CommandLine).has_value();
}

} // namespace

std::optional<QString> fillCommandTemplate(const QString &commandTemplate, const QString &typed)
{
    static const QString marker = QStringLiteral("$TEXT");
    // Checked before any output is built: a typed double quote or zero character gives nothing,
    // whatever the template.
    if (typed.contains(QLatin1Char('"')) || typed.contains(QChar(0)))
        return std::nullopt;
    // hasSeparator is only read in the glued case, where the typed text must not split its
    // unquoted token.
    bool hasSeparator = false;
    for (const QChar c : typed)
        hasSeparator = hasSeparator || isSeparator(c);

    QString out;
    bool inQuotes = false;
    int i = 0;
    while (i < commandTemplate.size()) {
        // Text that is not a marker is copied as it is, and every '"' toggles inQuotes, so at a
        // marker inQuotes tells whether it sits inside a quoted token.
        if (commandTemplate.midRef(i, marker.size()) != marker) {
            const QChar c = commandTemplate.at(i++);
            if (c == QLatin1Char('"'))
                inQuotes = !inQuotes;
            out += c;
            continue;
        }
        const int next = i + marker.size();
        // A blank is assumed beyond the template's end, and likewise before an empty output, so a
        // marker at either end counts as standing alone.
        const QChar after = next < commandTemplate.size() ? commandTemplate.at(next) : QChar(' ');
        // The last character written may be typed text from an earlier marker, and it counts as a
        // neighbour here.
        const QChar before = out.isEmpty() ? QChar(' ') : out.back();
        if (inQuotes) {
            // Joins the quoted token; separators are ordinary inside quotes.
            const bool startsToken = before == QLatin1Char('"');
            // For example, the template open "$TEXT" with empty typed text gives nothing.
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
            // In the template "x$TEXT", typed text such as "a b" is refused, because a blank would
            // split the token.
            if (hasSeparator || (startsToken && !canStartToken(typed)))
                return std::nullopt;
            out += typed;
        }
        // The loop resumes after the marker, so typed text is never scanned for "$TEXT" again.
        i = next;
    }
    return out;
}

} // namespace Orx
