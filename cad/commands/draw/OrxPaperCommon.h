#pragma once

#include <QString>

namespace Orx {

// The rows the two paper commands share, compact and unexpanded: the scale
// links (1:1 first when withUnitScale) with the factor's edit box, the
// drawing unit, and the paper width and height, each row ending in a row
// break. The settings commands of the controls get the edited text.
QString paperPanelRows(bool withUnitScale);

// Whether the paper settings give a sheet of finite, positive size in
// drawing units (width and height times the factor over the drawing unit).
// A click places no sheet otherwise.
bool paperSheetIsSound();

} // namespace Orx
