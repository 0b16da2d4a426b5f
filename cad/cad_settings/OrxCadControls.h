#pragma once

// Control-text snippets for the command panels: button rows and edit boxes
// that show the current drawing attributes and a few settings and run the
// commands that change them. The texts use the short forms "TC", "CT" and
// "CB" that the panels expand before reading. Snippets that carry data (the
// resource root in icon paths, the link target) are ControlSnippets, which
// keep the data out of the expansion.

#include "OrxControlSnippet.h"

#include <QByteArray>

namespace Orx {

// One colour button running "cad_set_color <colour> [argument]"; marked
// active when the colour equals the attribute the argument selects (empty:
// color, "3": color3, anything else: color2).
QByteArray controlsColorButton(const QByteArray &colorText, const QByteArray &argument);
// The row of fifteen colour buttons.
QByteArray controlsColor(const QByteArray &argument = QByteArray());

// One line-width icon button ("0.25" shows line_width_025.png).
ControlSnippet controlsWidthIcons(const QByteArray &widthText);
// The width buttons and the width edit box.
ControlSnippet controlsWidth();

QByteArray controlsTransparency();

// Text-size links and edit. flag 0 adds the metric/symbolic toggle; flag 1
// marks panels whose sizes are always metric, which always get the scale
// row (otherwise it appears while the metric attribute is on).
QByteArray controlsTextSize(int flag, double symbolScale, const QByteArray &label);

ControlSnippet controlsLineStyle();

// The link of new texts with its clipboard and clear buttons.
ControlSnippet controlsLink();

// The edit box of the "offset" setting item.
QByteArray controlsOffset();

} // namespace Orx
