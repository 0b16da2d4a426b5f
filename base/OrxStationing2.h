#pragma once

#include "OrxPoint2FCol.h"
#include "OrxPolyLine2.h"

namespace Orx {

// Walking along a polyline by distance, in vertex parameters. Holds no
// state: every operation is static.
class Stationing2
{
public:
    // The end parameter: count - 1 when open, count when closed; 0 for an
    // empty polyline.
    static double parameterLimit(const PolyLine2 &polyline);

    // The parameter reached by walking distance along the polyline from p,
    // never beyond the end parameter. A distance of at most 1e-8, or a
    // polyline of fewer than two points, leaves p unchanged, so a caller
    // looping on advance must also stop when p no longer grows. Negative
    // or non-numeric p counts as 0.
    static double advance(const PolyLine2 &polyline, double p, double distance);

    // Appends the point at parameterBeg, every vertex strictly between the
    // two parameters and the point at parameterEnd (lowered to the end
    // parameter first). Requires 0 <= parameterBeg <= parameterEnd.
    static void points(const PolyLine2 &polyline, Point2FCol &out,
                       double parameterBeg, double parameterEnd);
};

} // namespace Orx
