/*
 * Solves the crossing of two parametric lines with a 2D cross product; the foot and segment tests
 * reduce to that one solve, and pointAt adds its sideways offset along the unit left normal of the
 * direction.
 */
#include "OrxRay2.h"

#include <cmath>

namespace Orx {

Point2F Ray2::pointAt(double t, double offset) const
{
    Point2F p = origin_ + direction_ * t;
    if (offset != 0.0) {
        const double len = direction_.length();
        if (len > 0.0)
            p += Vector2F(-direction_.y() / len, direction_.x() / len) * offset;
    }
    return p;
}

Point2F Ray2::pointAtDistance(double s, double offset) const
{
    const double len = direction_.length();
    if (len == 0.0)
        return origin_;
    return pointAt(s / len, offset);
}

bool Ray2::intersect(const Ray2 &other, double &t, bool testOnly) const
{
    const Vector2F &a = direction_;
    const Vector2F &b = other.direction_;
    const double cross = a.x() * b.y() - a.y() * b.x();
    // Written so that a NaN cross product also counts as parallel.
    if (!(std::abs(cross) >= Vector2F::zeroTolerance))
        return false;
    if (testOnly)
        return true;
    // Crossing origin + t a = other.origin + u b with b removes u; from (0,0) along (2,0) against
    // (1,-1) along (0,1), cross is 2 and t is 0.5, the point (1,0).
    t = (b.x() * (origin_.y() - other.origin_.y()) - b.y() * (origin_.x() - other.origin_.x())) / cross;
    return true;
}

double Ray2::footParameter(const Point2F &p) const
{
    double t = 0.0;
    // A zero direction makes intersect fail, leaving t at 0.
    intersect(Ray2(p, direction_.leftNormal()), t);
    return t;
}

bool Ray2::segmentsCross(const Ray2 &other, double *t) const
{
    const double tol = Vector2F::zeroTolerance;
    double ta = 0.0;
    double tb = 0.0;
    if (!intersect(other, ta) || !other.intersect(*this, tb))
        return false;
    if (ta < -tol || ta > 1.0 + tol || tb < -tol || tb > 1.0 + tol)
        return false;
    if (t)
        *t = ta;
    return true;
}

} // namespace Orx
