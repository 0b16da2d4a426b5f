#pragma once

#include "OrxCmdCad.h"
#include "OrxDrawInput.h"

namespace Orx {

// Draws polygon areas (CadObject_area) with the current colours, closed by a
// reset; no panel. Stays active after each area for the next one.
class Cmd_draw_reference : public CmdCad
{
public:
    Cmd_draw_reference();
    ~Cmd_draw_reference() override;

    // "enter points and then click reset".
    QString hint() const override;
    // Empty.
    QString dialogZml() const override;

    // Holds the point. Without an active file or a view with an entity
    // pack the point is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // A line to the cursor and back for one point, the area with the cursor
    // as its last point from two points on.
    void enterMove(const QPointF &point, Display *view) override;
    // Builds the polygon of the held points when there are at least three;
    // fewer build nothing. The points are forgotten either way, unless no
    // file is active.
    void enterReset(Display *view) override;

    const Point2FCol &heldPoints() const { return input_.points(); }

private:
    DrawInput input_;
};

} // namespace Orx
