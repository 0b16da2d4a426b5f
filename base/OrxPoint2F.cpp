/*
 * Nearness is tested on each axis alone, so the window is square, not round.
 */
#include "OrxPoint2F.h"

#include <cmath>

namespace Orx {

bool Point2F::isNear(const Point2F &o, double tolerance) const
{
    return std::abs(x_ - o.x_) <= tolerance && std::abs(y_ - o.y_) <= tolerance;
}

} // namespace Orx
