#pragma once

#include "OrxCmdCad.h"
#include "OrxWeakObject.h"

namespace Orx {

class Box2;

// Sets and clears the selection mark of objects of the active drawing, in
// one of two modes (the setting selectMode_): single, where a click toggles
// the smallest object under the cursor and each reset undoes that and
// toggles the next larger one; by rectangle (0, the default), where two
// clicks span a box and every object lying wholly inside it is toggled.
// With the setting unselectMode_ a single click looks only at marked
// objects, so it unmarks them.
class Cmd_object_select : public CmdCad
{
public:
    Cmd_object_select();

    // The mode's prompt followed by " [N selected ]".
    QString hint() const override;
    // The mode label, the mode and unselect buttons, a new row, and the
    // unselect-all button.
    QString dialogZml() const override;
    // Picks (single) or takes a corner (rectangle). Without an active
    // drawing, a view that shows a scene or a finite point the click
    // changes nothing.
    void enterPoint(const QPointF &point, Display *view) override;
    // In rectangle mode with a first corner: the rectangle to the cursor.
    void enterMove(const QPointF &point, Display *view) override;
    // Undoes the last single pick and toggles the next candidate of its
    // click. A stored corner stays.
    void enterReset(Display *view) override;

    // The object the last single click or reset toggled, while it lives.
    ObjectDisplable *picked() const { return picked_.get(); }
    // The first corner of the rectangle, when one is stored.
    bool hasCorner() const { return !points_.isEmpty(); }

private:
    static bool singleMode();
    // Toggles the next candidate of the active drawing and returns it.
    ObjectDisplable *toggleNextCandidate();
    // Toggles the objects of the active drawing in the view's scene whose
    // placed points all lie in the box (edges included).
    static void toggleInside(const Box2 &box, Display *view);

    WeakObject picked_;
};

} // namespace Orx
