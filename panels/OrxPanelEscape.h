#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Data (file names, paths, drawing texts, clipboard text, style names) that a
// panel builder puts into HTML or control text must never change the
// structure of the panel: it cannot add a record, a key, a control or a
// command. These helpers are the one place where data is made safe.
//
// Insert escaped data only into template text whose short and prefix forms
// have already been expanded (see ZmlWriter): the expansion replaces ";" and
// the upper-case letter pairs everywhere, and an HTML entity ends in ";".

namespace Orx {

// Text shown literally in HTML or in a control-text label: markup characters
// and control characters (line breaks included) become character references.
QString htmlEscape(const QString &data);

// Data in a plain-text value of control text (an edit box's text): control
// characters become blanks and "<br>" is split by a zero-width space, so the
// value stays on its line.
QString plainValue(const QString &data);

// Data as a button caption (plain text): as plainValue(), and "&" doubled so
// that it shows instead of marking a shortcut key.
QString captionEscape(const QString &data);

// A command line as the fragment of a "kcview" link: every byte outside the
// unreserved URL characters is percent-encoded, so the target can hold no
// quote, blank or markup; the link handlers decode it again.
QByteArray percentEncodeCommand(const QString &commandLine);

// "<a href='kcview:://#" + encoded command line + "'>" + caption + "</a>";
// the caption is HTML written by the caller.
QString commandLink(const QString &commandLine, const QString &captionHtml);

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

// The command of an edit box: every "$TEXT" of the template replaced by the
// typed text so that the text stays inside one token. A "$TEXT" outside
// double quotes becomes a quoted token; one inside a quoted token of the
// template joins it. Nothing when the text cannot be carried so (a double
// quote, a zero character, an empty or argument-naming token).
std::optional<QString> fillCommandTemplate(const QString &commandTemplate, const QString &typed);

} // namespace Orx
