#pragma once

#include "OrxCmdEdit.h"

namespace Orx {

// Deletes objects of the active drawing: a click picks the smallest object
// under the cursor, resets step to the larger ones under the same click,
// and the next click, anywhere, deletes every selected object of the active
// drawing and unselects the rest. Objects selected before the command
// started are deleted by the first click.
class Cmd_object_delete : public CmdEdit
{
public:
    // Propagates what is pending, so that the first click sees the
    // selection as it stands.
    Cmd_object_delete();

    // "enter point to delete selected object, reset to unselect" while
    // something is selected, else "enter point select object".
    QString hint() const override;
    // Deletes or picks (see above). Each deleted object raises the change
    // counter of its file by one. Without an active drawing or a view that
    // shows a scene the click changes nothing.
    void enterPoint(const QPointF &point, Display *view) override;
    // While nothing is selected, outlines the object a click would pick.
    void enterMove(const QPointF &point, Display *view) override;
    // Unselects and selects the next object under the last pick.
    void enterReset(Display *view) override;
};

} // namespace Orx
