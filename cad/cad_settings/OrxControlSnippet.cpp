/*
 * Collects a control snippet as an ordered list of pieces and renders it as one compact text.
 * Consecutive template texts merge into one piece, both when added and when another snippet is
 * appended. Data pieces stay separate, so a panel can escape them after it expands the template.
 * compact() is the stand-alone rendering: it writes "?" for any datum that isCompactSafe rejects,
 * and it leaves out a whole command entry when one of its data cannot be quoted or is unsafe.
 */
#include "OrxControlSnippet.h"

#include "OrxTextEscape.h"

namespace Orx {

namespace {

// Letters, digits and "_.+-", not starting with "-": a token the command
// parser reads as itself without quotes.
bool isPlainWord(const QString &data)
{
    // An empty token, or one that starts with '-', is not treated as a bare word, so it is written
    // quoted.
    if (data.isEmpty() || data.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : data) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || u == '_' || u == '.' || u == '+' || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

ControlSnippet &ControlSnippet::add(const QByteArray &templateText)
{
    // Merging with a preceding template piece keeps the template text in one piece; for example,
    // add("TC;") then add("CT;") leaves the single piece "TC;CT;".
    if (!pieces_.isEmpty() && pieces_.last().kind == Kind::Template)
        pieces_.last().text += QString::fromUtf8(templateText);
    else
        pieces_.append({Kind::Template, QString::fromUtf8(templateText), {}});
    return *this;
}

ControlSnippet &ControlSnippet::addLabel(const QString &data)
{
    pieces_.append({Kind::Label, data, {}});
    return *this;
}

ControlSnippet &ControlSnippet::addPlain(const QString &data)
{
    pieces_.append({Kind::Plain, data, {}});
    return *this;
}

ControlSnippet &ControlSnippet::addCommand(const QString &command, const QStringList &data)
{
    pieces_.append({Kind::Command, command, data});
    return *this;
}

ControlSnippet &ControlSnippet::operator+=(const ControlSnippet &other)
{
    for (const Piece &piece : other.pieces_) {
        // Template pieces go through add() so that they merge with a template already at the end
        // here; data pieces are copied as they are.
        if (piece.kind == Kind::Template)
            add(piece.text.toUtf8());
        else
            pieces_.append(piece);
    }
    return *this;
}

bool ControlSnippet::isCompactSafe(const QString &data)
{
    for (const QChar c : data) {
        const ushort u = c.unicode();
        // Control characters below 0x20 (line breaks among them), the record separator ';', and
        // markup or quote characters each reject the datum.
        if (u < 0x20 || u == ';' || u == '<' || u == '>' || u == '&' || u == '"' || u == '\'')
            return false;
    }
    // A match anywhere in the datum rejects it, even inside a longer word, and the match is
    // case-sensitive; for example, "ACTION" contains "CT" and fails.
    static const char *const forms[] = {"TC", "CT", "CB", "CE", "T:C", "C:T", "C:B", "C:E",
                                        "TEXT:", "BUTTON:", "BUTTONEX:", "EDIT:", "NEWLINE:",
                                        "SPACE:", "TAB:"};
    for (const char *form : forms) {
        if (data.contains(QLatin1String(form)))
            return false;
    }
    return true;
}

QByteArray ControlSnippet::compact() const
{
    QString text;
    for (const Piece &piece : pieces_) {
        switch (piece.kind) {
        case Kind::Template:
            text += piece.text;
            break;
        case Kind::Label:
        case Kind::Plain:
            // An unsafe datum becomes a single "?", so the template around it keeps its structure.
            text += isCompactSafe(piece.text) ? piece.text : QStringLiteral("?");
            break;
        case Kind::Command: {
            QString line = QStringLiteral("cmd: ") + piece.text;
            bool safe = true;
            for (const QString &datum : piece.data) {
                const std::optional<QString> token = quoteToken(datum, TokenUse::ControlText);
                // Once one datum fails, safe stays false and the loop stops, so the whole entry is
                // dropped, not only that datum.
                safe = safe && token && isCompactSafe(datum);
                if (!safe)
                    break;
                // For example, "a b" passes isCompactSafe because a space is 0x20, but it is not a
                // plain word, so its quoted token is written.
                line += QLatin1Char(' ') + (isPlainWord(datum) ? datum : *token);
            }
            if (safe)
                text += line + QLatin1Char(';');
            break;
        }
        }
    }
    return text.toUtf8();
}

} // namespace Orx
