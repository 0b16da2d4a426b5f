#pragma once

#include "OrxCmdCad.h"
#include "OrxDrawInput.h"

namespace Orx {

// Draws circular arcs (CadObject_arc) from their two ends and a third point
// whose foot on the bisector of the chord is the centre; the arc bulges to
// the left of the chord. Stays active after each arc for the next one.
class Cmd_draw_arc : public CmdCad
{
public:
    Cmd_draw_arc();
    ~Cmd_draw_arc() override;

    // "enter first point", or "enter second point or reset" while points
    // are held.
    QString hint() const override;
    // Colours, widths and line styles, expanded.
    QString dialogZml() const override;

    // The first two points are the ends; the third builds the arc in the
    // active file. A second end on the first is refused (no chord), as is
    // any point without an active file or a view with an entity pack.
    void enterPoint(const QPointF &point, Display *view) override;
    // A line to the cursor; with both ends held, the centre marker and the
    // arc the cursor would build.
    void enterMove(const QPointF &point, Display *view) override;
    // Forgets the points and clears the preview.
    void enterReset(Display *view) override;

    const Point2FCol &heldPoints() const { return input_.points(); }

    // The middle point of the arc from p0 to p1 whose centre is the foot of
    // `third` on the chord's bisector, on the bisector to the left of the
    // chord (the chord turned a quarter counter-clockwise); the centre in
    // `centre` when given. False for a chord without length.
    static bool arcMiddle(const Point2F &p0, const Point2F &p1, const Point2F &third, Point2F *middle,
                          Point2F *centre = nullptr);

private:
    DrawInput input_;
};

} // namespace Orx
