#pragma once

#include "OrxCmdCad.h"
#include "OrxDrawInput.h"

namespace Orx {

// Draws circular arcs (CadObject_arc) from their start, their middle point
// and a third point that gives the direction of the end seen from the
// middle; the arc is symmetric about its middle. Stays active after each
// arc for the next one.
class Cmd_draw_arc2 : public CmdCad
{
public:
    Cmd_draw_arc2();
    ~Cmd_draw_arc2() override;

    // "enter first point", or "enter second point or reset" while points
    // are held.
    QString hint() const override;
    // Colours, widths and line styles, expanded.
    QString dialogZml() const override;

    // Start, middle, then the end direction builds the arc in the active
    // file. A point on a held one, or three points that lie on no circle,
    // are refused, as is any point without an active file or a view with
    // an entity pack.
    void enterPoint(const QPointF &point, Display *view) override;
    // A line to the cursor; with start and middle held, the arc the cursor
    // would build with its two chords.
    void enterMove(const QPointF &point, Display *view) override;
    // Forgets the points and clears the preview.
    void enterReset(Display *view) override;

    const Point2FCol &heldPoints() const { return input_.points(); }

private:
    DrawInput input_;
};

} // namespace Orx
