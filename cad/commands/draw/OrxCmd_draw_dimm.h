#pragma once

#include "OrxCmdCad.h"
#include "OrxDrawInput.h"

namespace Orx {

// Draws linear dimensions (CadObject_dimm): the two measured points, then a
// third point that places the dimension line. The extension lines follow
// the set direction while the angle setting is on, else the dimension is
// aligned with the measured points. Always metric. Stays active after each
// dimension for the next one.
class Cmd_draw_dimm : public CmdCad
{
public:
    Cmd_draw_dimm();
    ~Cmd_draw_dimm() override;

    // "enter first point", else "enter dimension position or reset".
    QString hint() const override;
    // The angle switch (with its edit box while on) and the size rows,
    // expanded.
    QString dialogZml() const override;

    // Two measured points, then the position builds the dimension in the
    // active file. A second point on the first is refused (nothing to
    // measure), as is any point without an active file or a view with an
    // entity pack.
    void enterPoint(const QPointF &point, Display *view) override;
    // An orange line to the cursor; with both measured points held, the
    // line between them and the dimension the cursor would place.
    void enterMove(const QPointF &point, Display *view) override;
    // Forgets the points and clears the preview.
    void enterReset(Display *view) override;

    const Point2FCol &heldPoints() const { return input_.points(); }

    // -1 while the angle setting is off, else the set angle in degrees in
    // [0, 360).
    static double direction();
    // The current size times the symbol scale.
    static double size();

private:
    DrawInput input_;
};

} // namespace Orx
