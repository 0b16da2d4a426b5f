#pragma once

#include <QByteArray>
#include <QString>

namespace Orx {

class StyleCol;
class ZmlWriter;

// Helpers for the commands' control panels, so that data never changes a
// panel's structure.

// Adds a ready-made snippet in compact form (the colour, width, line-style
// and text-size rows): its template text is expanded, while the icon folder
// it holds, which carries the resource root (data), joins as a plain value.
void addPanelSnippet(ZmlWriter &writer, const QByteArray &compact);

// The palette of a style library: per style an icon button when its icon
// exists, else the text "[name]", each running "cad_set_symbol" with the
// name and, when not empty, the argument as quoted tokens. A name that
// cannot be quoted safely gets its control without a command.
void addSymbolPalette(ZmlWriter &writer, const StyleCol &library, const QString &argument);

} // namespace Orx
