/*
 * Resolves canvas points: a fixed point returns its model coordinates, while an anchored point
 * adds its paper offset scaled by the canvas.
 */
#include "OrxEnPoint.h"

#include "OrxCanvas.h"

namespace Orx {

Point2F EnPointXy::point(const Canvas &) const
{
    return xy_;
}

Point2F EnPointMmRel::point(const Canvas &canvas) const
{
    const Point2F m = canvas.paperToModel(Point2F(offset_.x(), offset_.y()));
    // The offset is in millimetres, so the converted value is divided by 1000.
    return Point2F(xy_.x() + m.x() / 1000.0, xy_.y() + m.y() / 1000.0);
}

} // namespace Orx
