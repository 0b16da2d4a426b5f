#include "OrxAngle.h"

#include <cmath>

namespace Orx {

Angle::Angle(double value, int inRadians)
    : radians_(normalize(inRadians ? value : (value + value) * pi / 360.0))
{
}

double Angle::get(int inRadians) const
{
    return inRadians ? radians_ : radians_ * 360.0 / twoPi;
}

Angle &Angle::operator+=(const Angle &other)
{
    radians_ = normalize(radians_ + other.radians_);
    return *this;
}

Angle &Angle::operator-=(const Angle &other)
{
    radians_ = normalize(radians_ - other.radians_);
    return *this;
}

double Angle::normalize(double radians)
{
    if (!std::isfinite(radians))
        return 0.0;
    if (radians >= 0.0 && radians < twoPi)
        return radians;
    // fmod is exact, so one step replaces any number of whole turns.
    double r = std::fmod(radians, twoPi);
    if (r < 0.0)
        r += twoPi;
    // A tiny negative remainder plus one turn can round up to 2 pi itself.
    if (r >= twoPi)
        r = 0.0;
    return r;
}

} // namespace Orx
