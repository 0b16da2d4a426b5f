#pragma once

#include "OrxTextEscape.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Data (file names, paths, drawing texts, clipboard text, style names) that a
// panel builder puts into HTML or control text must never change the
// structure of the panel: it cannot add a record, a key, a control or a
// command. These helpers, with those of OrxTextEscape.h (htmlEscape,
// plainValue, quoteToken, commandWithData, kept in base so that layers below
// the panels share them), are the one place where data is made safe.
//
// Insert escaped data only into template text whose short and prefix forms
// have already been expanded (see ZmlWriter): the expansion replaces ";" and
// the upper-case letter pairs everywhere, and an HTML entity ends in ";".

namespace Orx {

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

// The command of an edit box: every "$TEXT" of the template replaced by the
// typed text so that the text stays inside one token. A "$TEXT" outside
// double quotes becomes a quoted token; one inside a quoted token of the
// template joins it. Nothing when the text cannot be carried so (a double
// quote, a zero character, an empty or argument-naming token).
std::optional<QString> fillCommandTemplate(const QString &commandTemplate, const QString &typed);

} // namespace Orx
