#pragma once

#include "OrxInterval.h"
#include "OrxPoint2F.h"

#include <QRectF>

namespace Orx {

// An axis-aligned box: an x interval and a y interval. Empty while either is
// empty; the default box is the empty start value (0, -1, 0, -1).
class Box2
{
public:
    constexpr Box2() = default;
    // min and max of the two points per axis: never empty.
    Box2(const Point2F &a, const Point2F &b);
    constexpr Box2(const Interval &x, const Interval &y) : x_(x), y_(y) {}
    constexpr Box2(double minX, double maxX, double minY, double maxY)
        : x_(minX, maxX), y_(minY, maxY) {}

    constexpr const Interval &xInterval() const { return x_; }
    constexpr const Interval &yInterval() const { return y_; }
    Interval &rxInterval() { return x_; }
    Interval &ryInterval() { return y_; }

    constexpr double minX() const { return x_.min(); }
    constexpr double maxX() const { return x_.max(); }
    constexpr double minY() const { return y_.min(); }
    constexpr double maxY() const { return y_.max(); }
    constexpr double width() const { return x_.length(); }
    constexpr double height() const { return y_.length(); }
    constexpr bool isEmpty() const { return x_.isEmpty() || y_.isEmpty(); }
    constexpr Point2F center() const { return Point2F(x_.center(), y_.center()); }
    constexpr bool contains(const Point2F &p) const { return x_.contains(p.x()) && y_.contains(p.y()); }
    bool intersects(const Box2 &o) const;

    // Corner i & 3: 0 (min x, min y), 1 (max x, min y), 2 (max x, max y),
    // 3 (min x, max y); negative indices wrap, so -1 is corner 3.
    Point2F corner(int i) const;

    void extend(const Point2F &p)
    {
        x_.extend(p.x());
        y_.extend(p.y());
    }
    void extend(const Box2 &o)
    {
        if (!o.isEmpty()) {
            x_.extend(o.x_);
            y_.extend(o.y_);
        }
    }

    // A null QRectF for an empty box.
    QRectF toRectF() const;

    friend constexpr bool operator==(const Box2 &a, const Box2 &b) { return a.x_ == b.x_ && a.y_ == b.y_; }
    friend constexpr bool operator!=(const Box2 &a, const Box2 &b) { return !(a == b); }

private:
    Interval x_;
    Interval y_;
};

// The box a drag from the fixed corner towards the dragged corner spans when
// width / height must equal ratio. A ratio that is not a positive finite
// number gives the plain box of the two corners.
Box2 boxWithAspectRatio(const Point2F &fixedCorner, const Point2F &draggedCorner, double ratio);

} // namespace Orx
