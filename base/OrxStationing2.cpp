#include "OrxStationing2.h"

#include "OrxAssert.h"

#include <algorithm>

namespace Orx {

namespace {

// A remaining distance at or below this counts as used up.
constexpr double distanceTolerance = 1e-8;

} // namespace

double Stationing2::parameterLimit(const PolyLine2 &polyline)
{
    const int n = polyline.count();
    return polyline.closed() ? n : std::max(n - 1, 0);
}

double Stationing2::advance(const PolyLine2 &polyline, double p, double distance)
{
    const int n = polyline.count();
    if (!(distance > distanceTolerance) || n < 2)
        return p;
    if (!(p >= 0.0))
        p = 0.0;

    const Point2FCol &pts = polyline.points();
    const double end = parameterLimit(polyline);
    // Every round that does not return moves p to the next vertex, so the
    // walk ends after at most n rounds.
    while (p < end) {
        const int k = polyline.segmentIndex(p);
        const double segmentLength = (pts.get(k + 1) - pts.get(k)).length();
        // Zero length gives an infinite t: such a segment is passed over.
        const double t = distance / segmentLength;
        const double next = static_cast<int>(p) + 1;
        if (next - p >= t)
            return p + t;
        distance -= polyline.pointAt(p).distanceTo(pts.get(k + 1));
        if (distance <= distanceTolerance)
            return next;
        p = next;
    }
    return end;
}

void Stationing2::points(const PolyLine2 &polyline, Point2FCol &out,
                         double parameterBeg, double parameterEnd)
{
    const double limit = parameterLimit(polyline);
    if (parameterEnd > limit)
        parameterEnd = limit;
    ORX_ASSERT(parameterBeg >= 0);
    ORX_ASSERT(parameterBeg <= parameterEnd);

    out.append(polyline.pointAt(parameterBeg));
    for (int k = static_cast<int>(parameterBeg) + 1; k < parameterEnd; ++k)
        out.append(polyline.points().get(k));
    out.append(polyline.pointAt(parameterEnd));
}

} // namespace Orx
