#pragma once

#include <QByteArray>
#include <QString>

namespace Orx {

class Style;
class StyleCol;

// Control text of a symbol palette: one button per style of the library,
// its icon when the icon file exists, else its name in brackets, each
// running "cad_set_symbol <name> [argument]".
QByteArray symbolPaletteText(const StyleCol &library, const QByteArray &argument);

// Paints the style's symbols into a 100 by 100 icon and saves it as PNG at
// styleIconPath(), creating missing folders. False when it cannot be saved.
bool renderStyleIcon(Style *style);

} // namespace Orx
