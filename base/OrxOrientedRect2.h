#pragma once

#include "OrxPoint2F.h"
#include "OrxVector2F.h"

namespace Orx {

// A rectangle in any orientation: the first edge runs from the origin along
// direction, the second edge has length height to the left of the direction
// (a negative height lies on its right).
class OrientedRect2
{
public:
    OrientedRect2() = default;
    OrientedRect2(const Point2F &origin, const Vector2F &direction, double height)
        : origin_(origin), direction_(direction), height_(height) {}

    const Point2F &origin() const { return origin_; }
    const Vector2F &direction() const { return direction_; }
    double height() const { return height_; }
    void setOrigin(const Point2F &p) { origin_ = p; }
    void setDirection(const Vector2F &v) { direction_ = v; }
    void setHeight(double h) { height_ = h; }

    // (-direction.y, direction.x) set to the length height.
    Vector2F heightVector() const
    {
        Vector2F v = direction_.leftNormal();
        v.setLength(height_);
        return v;
    }

    // Corner i & 3: 0 origin, 1 origin + direction, 2 origin + direction +
    // heightVector, 3 origin + heightVector; -1 is corner 3.
    Point2F corner(int i) const
    {
        switch (i & 3) {
        case 0: return origin_;
        case 1: return origin_ + direction_;
        case 2: return origin_ + direction_ + heightVector();
        default: return origin_ + heightVector();
        }
    }

private:
    Point2F origin_;
    Vector2F direction_;
    double height_ = 0.0;
};

} // namespace Orx
