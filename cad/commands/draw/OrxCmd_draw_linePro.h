#pragma once

#include "OrxCmdCad.h"
#include "OrxDrawInput.h"

namespace Orx {

// Draws plain lines (CadObject_linePro) of two points. The second point can
// be held to the set length, the set direction and the ortho mode; ends
// glue to object vertices while the grid value asks for vertex snapping.
// Stays active after each line for the next one.
class Cmd_draw_linePro : public CmdCad
{
public:
    Cmd_draw_linePro();
    ~Cmd_draw_linePro() override;

    // "enter first point", or "enter second point or reset" while the
    // first point is held.
    QString hint() const override;
    // The length and direction switches (with their edit boxes while on),
    // colours, widths and line styles, expanded.
    QString dialogZml() const override;

    // The first point is held, the second (constrained) builds the line in
    // the active file. Without an active file or a view with an entity pack
    // the point is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // The line in the current symbology from the first point to the
    // constrained cursor, while a file is active.
    void enterMove(const QPointF &point, Display *view) override;
    // Forgets the first point and clears the preview.
    void enterReset(Display *view) override;
    // With a first point held: ortho, then the set length, then the set
    // direction, as far as they are on. A length or a direction that a
    // point on the first point cannot give leaves the point where it is.
    QPointF adjustPoint(const QPointF &point) const override;

    // The points held (drawing coordinates): none or the first one.
    const Point2FCol &heldPoints() const { return input_.points(); }

private:
    // None or the first point, with its glue (no offset from the vertex).
    DrawInput input_{DrawInput::Glue::Vertex};
};

} // namespace Orx
