#pragma once

#include "OrxCmdCad.h"
#include "OrxDrawInput.h"

namespace Orx {

class CadObject_area;

// Draws filled areas (CadObject_area) with the current fill and boundary
// colours: an axis-parallel rectangle from two corners while the rectangle
// setting is on, else a polygon of the clicked points closed by a reset.
// Stays active after each area for the next one.
class Cmd_draw_area : public CmdCad
{
public:
    Cmd_draw_area();
    ~Cmd_draw_area() override;

    // Polygon: "enter points and then click reset"; rectangle: "enter first
    // point of rectangle", then "enter second point of rectangle or reset".
    QString hint() const override;
    // The mode switch, the fill colours and the boundary colours, each
    // with its switch, expanded.
    QString dialogZml() const override;

    // Holds the point; in rectangle mode the second corner builds the
    // rectangle (one without area is refused). Without an active file or a
    // view with an entity pack the point is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // The rectangle or polygon the cursor would close, or a line while it
    // has only two points.
    void enterMove(const QPointF &point, Display *view) override;
    // Builds the polygon of the held points when there are at least three
    // (a rectangle from two in rectangle mode); fewer build nothing. The
    // points are forgotten either way, unless no file is active.
    void enterReset(Display *view) override;

    const Point2FCol &heldPoints() const { return input_.points(); }

    // The area of the held points (file coordinates) with the current
    // colours and use flags, in the active file; counts the file's change.
    static CadObject_area *build(const DrawInput &input, GFile *file, double transparency);
    // The preview of an area through the points (drawing coordinates): a
    // thin black line for two points, the area itself for more.
    static void addPreview(EntityPack *pack, const QList<Point2F> &points);
    // The current transparency as an opacity in [0, 1].
    static double rectangleOpacity();

private:
    DrawInput input_;
};

} // namespace Orx
