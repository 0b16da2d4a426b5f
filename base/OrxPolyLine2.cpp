#include "OrxPolyLine2.h"

#include "OrxAssert.h"

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// How far a mitred corner may reach, in multiples of the offset distance;
// beyond it sharp corners would throw long spikes.
constexpr double miterLimit = 4.0;

} // namespace

int PolyLine2::segmentCount() const
{
    const int n = count();
    return closed_ ? n : std::max(n - 1, 0);
}

int PolyLine2::segmentIndex(double p) const
{
    ORX_ASSERT(points().count() >= 1);
    const int last = count() - 1;
    // Compared as doubles so that huge or NaN parameters never reach the
    // integer conversion.
    if (!(p >= 1.0))
        return 0;
    if (p >= last)
        return last;
    return static_cast<int>(p);
}

Point2F PolyLine2::pointAt(double p) const
{
    const int n = count();
    if (n == 0)
        return Point2F();
    if (n == 1 || !std::isfinite(p))
        return points_.at(0);
    const double whole = std::trunc(p);
    const double fraction = p - whole;
    // Only the index modulo n matters; fmod keeps it within int range.
    const int k = static_cast<int>(std::fmod(whole, n));
    const Point2F a = points_.get(k);
    const Point2F b = points_.get(k + 1);
    return a + (b - a) * fraction;
}

Ray2 PolyLine2::segment(int i) const
{
    if (i < 0 || i >= segmentCount())
        return Ray2();
    return Ray2(points_.get(i), points_.get(i + 1));
}

double PolyLine2::length() const
{
    double sum = 0.0;
    const int segments = segmentCount();
    for (int i = 0; i < segments; ++i)
        sum += segment(i).length();
    return sum;
}

bool PolyLine2::isInside(const Point2F &p) const
{
    const int n = count();
    const double x = p.x();
    const double y = p.y();
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const Point2F a = points_.at(i);
        const Point2F b = points_.get(i + 1);
        const double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
        // The half-open test keeps horizontal edges out, so y2 != y1 below.
        if ((y1 <= y && y < y2) || (y2 <= y && y < y1)) {
            if (x < x1 + (y - y1) * (x2 - x1) / (y2 - y1))
                inside = !inside;
        }
    }
    return inside;
}

double PolyLine2::area() const
{
    const int n = count();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const Point2F a = points_.get(i - 1);
        const Point2F b = points_.at(i);
        sum += a.x() * b.y() - a.y() * b.x();
    }
    return std::abs(sum) * 0.5;
}

void PolyLine2::offset(PolyLine2 &result, double distance) const
{
    // Built aside first: result may be this polyline itself.
    Point2FCol moved;
    moved.reserve(count());
    for (int i = 0; i < count(); ++i)
        moved.append(shiftedVertex(i, distance, false));
    result.points_ = moved;
    result.closed_ = closed_;
}

Point2F PolyLine2::offsetVertex(int i, double distance) const
{
    return shiftedVertex(i, distance, true);
}

Point2F PolyLine2::shiftedVertex(int i, double distance, bool capEnds) const
{
    const int n = count();
    if (n == 0)
        return Point2F();
    i %= n;
    if (i < 0)
        i += n;
    const Point2F p = points_.at(i);
    if (distance == 0.0 || n == 1)
        return p;

    // The directions of the nearest segments of non-zero length before and
    // after the vertex; repeated points have no direction of their own.
    Vector2F in;
    Vector2F out;
    bool hasIn = false;
    bool hasOut = false;
    for (int s = 1; s < n && !hasIn; ++s) {
        int j = i - s;
        if (j < 0) {
            if (!closed_)
                break;
            j += n;
        }
        in = p - points_.at(j);
        hasIn = !in.isZero();
    }
    for (int s = 1; s < n && !hasOut; ++s) {
        int j = i + s;
        if (j >= n) {
            if (!closed_)
                break;
            j -= n;
        }
        out = points_.at(j) - p;
        hasOut = !out.isZero();
    }
    if (!hasIn && !hasOut)
        return p;
    // At the ends of an open polyline the hit band also reaches the
    // distance beyond the end, so that the end point lies inside it.
    if (!hasIn) {
        const Vector2F cap = capEnds ? out.withLength(-std::abs(distance)) : Vector2F();
        return p + out.leftNormal().withLength(distance) + cap;
    }
    if (!hasOut) {
        const Vector2F cap = capEnds ? in.withLength(std::abs(distance)) : Vector2F();
        return p + in.leftNormal().withLength(distance) + cap;
    }

    const Vector2F n1 = in.leftNormal().withLength(1.0);
    const Vector2F n2 = out.leftNormal().withLength(1.0);
    const Vector2F bisector = n1 + n2;
    const double cosHalf = bisector.length() * 0.5; // cosine between bisector and n1
    if (cosHalf < 1e-6) {
        // The line turns straight back: cap the tip ahead of the vertex.
        return p + in.withLength(std::abs(distance));
    }
    double miter = distance / cosHalf;
    const double limit = miterLimit * std::abs(distance);
    if (std::abs(miter) > limit)
        miter = std::copysign(limit, distance);
    return p + bisector.withLength(miter);
}

} // namespace Orx
