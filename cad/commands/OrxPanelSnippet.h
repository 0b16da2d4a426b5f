#pragma once

#include <QByteArray>

namespace Orx {

class ControlSnippet;
class ZmlWriter;

// Helpers for the commands' control panels, so that data never changes a
// panel's structure.

// Adds a ready-made snippet (the colour, width, line-style and text-size
// rows, the symbol palettes): its template text is expanded, its data joins
// escaped afterwards (labels HTML-escaped, icon paths as plain values,
// command data as quoted tokens; a command whose data cannot be quoted
// safely is left out, so its control has no command).
void addPanelSnippet(ZmlWriter &writer, const ControlSnippet &snippet);
// A snippet without data: all of it is template text.
void addPanelSnippet(ZmlWriter &writer, const QByteArray &compact);

} // namespace Orx
