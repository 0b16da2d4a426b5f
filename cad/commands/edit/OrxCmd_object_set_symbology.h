#pragma once

#include "OrxCmdEdit.h"

namespace Orx {

// Carries drawing attributes between the current attributes and objects of
// the active drawing. A click picks an object (resets step to the larger
// ones under it); the next click, anywhere, gives every selected object the
// current attributes (set mode) or copies the first selected object's
// attributes into the current ones (capture mode, the setting
// attributeLinePick_), and unselects all. What an object takes and gives is
// its kind's own.
class Cmd_object_set_symbology : public CmdEdit
{
public:
    Cmd_object_set_symbology();

    // "enter point to select object" while nothing is selected, else the
    // prompt of the mode.
    QString hint() const override;
    // The mode button and its caption, the colours, the widths and the
    // line styles.
    QString dialogZml() const override;
    // Picks, sets or captures (see above). Each object set raises the
    // change counter of its file by one; capturing changes no drawing.
    // Selected objects of other drawings are neither set nor read. Without
    // an active drawing or a view that shows a scene the click changes
    // nothing.
    void enterPoint(const QPointF &point, Display *view) override;
    // While nothing is selected, outlines the object a click would pick.
    void enterMove(const QPointF &point, Display *view) override;
    // Unselects and selects the next object under the last pick.
    void enterReset(Display *view) override;

    // The selected objects of the active drawing, in selection order.
    static QList<ObjectDisplable *> selectedOfActiveFile();
};

} // namespace Orx
