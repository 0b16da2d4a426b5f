#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Making data (file names, paths, style names, texts from outside) safe for
// the texts it is put into: HTML, plain values and command lines. The panel
// toolkit builds its escaping on these; layers below it use them directly.

namespace Orx {

// Text shown literally in HTML or in a control-text label: markup characters
// and control characters (line breaks included) become character references.
QString htmlEscape(const QString &data);

// Data in a plain-text value of control text (an edit box's text, an icon
// path): control characters become blanks and "<br>" is split by a
// zero-width space, so the value stays on its line.
QString plainValue(const QString &data);

// Where a quoted token is going to travel.
enum class TokenUse {
    CommandLine, // straight to the command parser (buttons, links, edit boxes)
    ControlText, // inside a "cmd" value of control text
};

// The data as one double-quoted token of a command line, or nothing when the
// data cannot be carried safely: an empty text (the parser stops at ""), a
// double quote or a zero character (there is no escape), a leading "-" that is
// no number (it would name an argument), and for control text also line breaks
// and "<br>" (they end a line of the notation).
std::optional<QString> quoteToken(const QString &data, TokenUse use = TokenUse::ControlText);

// command + " " + every datum as a quoted token; nothing when one of them
// cannot be quoted, so that the caller shows its control without a command.
std::optional<QString> commandWithData(const QString &command, const QStringList &data,
                                       TokenUse use = TokenUse::ControlText);

} // namespace Orx
