/*
 * Implements the box operations that need more than one line, and the helper that keeps a dragged
 * box at a fixed aspect ratio.
 */
#include "OrxBox2.h"

#include <algorithm>
#include <cmath>

namespace Orx {

Box2::Box2(const Point2F &a, const Point2F &b)
    : x_(std::min(a.x(), b.x()), std::max(a.x(), b.x()))
    , y_(std::min(a.y(), b.y()), std::max(a.y(), b.y()))
{
}

bool Box2::intersects(const Box2 &o) const
{
    // Empty boxes never intersect. The comparisons are inclusive, so boxes that only touch at an
    // edge count as intersecting.
    if (isEmpty() || o.isEmpty())
        return false;
    return x_.min() <= o.x_.max() && o.x_.min() <= x_.max()
        && y_.min() <= o.y_.max() && o.y_.min() <= y_.max();
}

Point2F Box2::corner(int i) const
{
    switch (i & 3) {
    case 0: return Point2F(x_.min(), y_.min());
    case 1: return Point2F(x_.max(), y_.min());
    case 2: return Point2F(x_.max(), y_.max());
    default: return Point2F(x_.min(), y_.max());
    }
}

QRectF Box2::toRectF() const
{
    if (isEmpty())
        return QRectF();
    return QRectF(x_.min(), y_.min(), width(), height());
}

Box2 boxWithAspectRatio(const Point2F &fixedCorner, const Point2F &draggedCorner, double ratio)
{
    // The negated test also sends NaN to the plain box.
    if (!(ratio > 0.0) || !std::isfinite(ratio))
        return Box2(fixedCorner, draggedCorner);

    // Keep both differences away from zero so that neither the division
    // nor the sign below degenerates.
    const double tol = Point2F::coordTolerance;
    Point2F f = fixedCorner;
    if (std::abs(f.x() - draggedCorner.x()) < tol)
        f.setX(draggedCorner.x() - tol);
    if (std::abs(f.y() - draggedCorner.y()) < tol)
        f.setY(draggedCorner.y() - tol);

    double dx = draggedCorner.x() - f.x();
    double dy = draggedCorner.y() - f.y();
    // Example: fixed (0,0), dragged (4,1), ratio 2. |dx/dy| is 4, so the test fails and dy becomes
    // 4 / 2 = 2 with its sign kept, giving the box 0..4 by 0..2.
    if (ratio > std::abs(dx / dy))
        dx = std::abs(dy) * ratio * (dx < 0.0 ? -1.0 : 1.0);
    else
        dy = std::abs(dx) / ratio * (dy < 0.0 ? -1.0 : 1.0);
    return Box2(f, Point2F(f.x() + dx, f.y() + dy));
}

} // namespace Orx
