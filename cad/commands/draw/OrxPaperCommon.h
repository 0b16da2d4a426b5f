#pragma once

#include <QPointF>
#include <QString>

#include <functional>

namespace Orx {

class Display;
class GFile;
class ObjectDisplable;

// The rows the two paper commands share, compact and unexpanded: the scale
// links (1:1 first when withUnitScale) with the factor's edit box, the
// drawing unit, and the paper width and height, each row ending in a row
// break. The settings commands of the controls get the edited text.
QString paperPanelRows(bool withUnitScale);

// Whether the paper settings give a sheet of finite, positive size in
// drawing units (width and height times the factor over the drawing unit).
// A click places no sheet otherwise.
bool paperSheetIsSound();

// The file a click at `point` in the view places a sheet in, and the
// sheet's corner there in the file's coordinates. Null when it places none:
// no file takes the point (see DrawInput::targetFile), the point or the
// corner is not finite, or the sheet is not sound.
GFile *paperTarget(Display *view, const QPointF &point, QPointF *corner);

// The preview of a sheet at the cursor: the free object `makeAt` builds at
// the point, without a file (it then only draws itself), on the view's
// overlay; nothing for a point that is not finite.
void previewPaper(Display *view, const QPointF &point,
                  const std::function<ObjectDisplable *(const QPointF &)> &makeAt);

} // namespace Orx
