#pragma once

#include "OrxControlSnippet.h"

#include <QByteArray>
#include <QString>

namespace Orx {

class Style;
class StyleCol;

// A symbol palette: one button per style of the library, its icon when the
// icon file exists, else its name in brackets, each running
// "cad_set_symbol <name> [argument]". The icon path and the name are data of
// the snippet, so a panel escapes them.
ControlSnippet symbolPalette(const StyleCol &library, const QString &argument);
// The palette as one compact text (ControlSnippet::compact).
QByteArray symbolPaletteText(const StyleCol &library, const QByteArray &argument);

// Paints the style's symbols into a 100 by 100 icon and saves it as PNG at
// styleIconPath(), creating missing folders. False when it cannot be saved.
bool renderStyleIcon(Style *style);

} // namespace Orx
