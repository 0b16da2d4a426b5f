#pragma once

#include "OrxPoint2F.h"
#include "OrxVector2F.h"

namespace Orx {

// A parametric line: the point at t is origin + t * direction. Built from
// two points, the first is at t = 0 and the second at t = 1.
class Ray2
{
public:
    constexpr Ray2() = default;
    constexpr Ray2(const Point2F &origin, const Vector2F &direction)
        : origin_(origin), direction_(direction) {}
    constexpr Ray2(const Point2F &first, const Point2F &second)
        : origin_(first), direction_(second - first) {}

    constexpr const Point2F &origin() const { return origin_; }
    constexpr const Vector2F &direction() const { return direction_; }
    void setOrigin(const Point2F &p) { origin_ = p; }
    void setDirection(const Vector2F &v) { direction_ = v; }
    // The point at t = 1.
    constexpr Point2F end() const { return origin_ + direction_; }
    double length() const { return direction_.length(); }

    // origin + t * direction, then moved by offset to the left of the
    // direction (negative: right). A zero direction has no side, so the
    // offset is then ignored.
    Point2F pointAt(double t, double offset = 0.0) const;
    // As pointAt with s a length along the ray; the origin for a zero
    // direction.
    Point2F pointAtDistance(double s, double offset = 0.0) const;

    // Parameter on this ray of the crossing with other. False for parallel
    // rays (cross product within 1e-11 of 0); t is written only when the
    // result is true and testOnly is not set.
    bool intersect(const Ray2 &other, double &t, bool testOnly = false) const;
    // Parameter of the foot of the perpendicular from p; 0 for a zero
    // direction.
    double footParameter(const Point2F &p) const;
    Point2F foot(const Point2F &p) const { return pointAt(footParameter(p)); }

    // Whether the two segments (t in [0, 1] on both) cross, parameters taken
    // with a tolerance of 1e-11. Parallel segments never cross. When they
    // cross and t is given, it receives the parameter on this ray.
    bool segmentsCross(const Ray2 &other, double *t = nullptr) const;

private:
    Point2F origin_;
    Vector2F direction_;
};

} // namespace Orx
