/*
 * Converts between point sequences and QPolygonF, and answers wrapped lookups and bounds by
 * walking the points once.
 */
#include "OrxPoint2FCol.h"

namespace Orx {

Point2FCol::Point2FCol(const QPolygonF &polygon)
{
    reserve(polygon.size());
    for (const QPointF &p : polygon)
        append(p);
}

Point2F Point2FCol::get(int i) const
{
    const int n = count();
    if (n == 0)
        return Point2F();
    // % keeps the sign of i, so -1 with n = 4 stays -1 here and becomes 3 below.
    i %= n;
    if (i < 0)
        i += n;
    return at(i);
}

Box2 Point2FCol::boundingBox() const
{
    Box2 box;
    for (const Point2F &p : *this)
        box.extend(p);
    return box;
}

QPolygonF Point2FCol::toPolygonF() const
{
    QPolygonF polygon;
    polygon.reserve(count());
    for (const Point2F &p : *this)
        polygon.append(p);
    return polygon;
}

} // namespace Orx
