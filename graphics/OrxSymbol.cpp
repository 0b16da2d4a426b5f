/*
 * Computes bounding boxes in paper millimetres for symbol items, and for whole symbols as the
 * union of their items' boxes.
 */
#include "OrxSymbol.h"

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// The vertices' box in millimetres; a line without vertices has none.
Box2 verticesBoxMm(const PolyLine2 &points)
{
    const Box2 b = points.boundingBox();
    if (b.isEmpty())
        return Box2();
    // Vertices are in paper metres, so 0.002 m becomes 2 mm; min and max keep each interval
    // ordered whatever order boundingBox returns its ends in.
    const double x1 = b.minX() * 1000.0, x2 = b.maxX() * 1000.0;
    const double y1 = b.minY() * 1000.0, y2 = b.maxY() * 1000.0;
    return Box2(std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2));
}

} // namespace

Sitem::~Sitem() = default;

Box2 SitemLine::boundingBox() const
{
    return verticesBoxMm(points_);
}

Box2 SitemArea::boundingBox() const
{
    return verticesBoxMm(points_);
}

Box2 SitemCircle::boundingBox() const
{
    const double r = std::fabs(radius_);
    return Box2(-r, r, -r, r);
}

Box2 SitemText::boundingBox() const
{
    return Box2(-1.0, 1.0, -1.0, 1.0);
}

Symbol::~Symbol() = default;

Box2 Symbol::boundingBox() const
{
    // Starts empty and is extended by each item's box, so a symbol without items returns the empty
    // box.
    Box2 box;
    for (const Sitem *item : items_) {
        if (!item)
            continue;
        const Box2 b = item->boundingBox();
        box.rxInterval().extend(b.xInterval());
        box.ryInterval().extend(b.yInterval());
    }
    return box;
}

} // namespace Orx
