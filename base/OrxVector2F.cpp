/*
 * A two-dimensional double vector with length, scaling, direction and rotation. The angle and
 * rotate functions both work through angle(), so any vector angle() maps to 0 rotates from
 * direction 0.
 */
#include "OrxVector2F.h"

#include <algorithm>
#include <cmath>

namespace Orx {

Vector2F::Vector2F(const Angle &a, double length)
    : x_(std::cos(a.radians()) * length), y_(std::sin(a.radians()) * length)
{
}

double Vector2F::length() const
{
    // std::hypot avoids the overflow that squaring large components would cause.
    return std::hypot(x_, y_);
}

bool Vector2F::isZero() const
{
    return std::abs(x_) <= zeroTolerance && std::abs(y_) <= zeroTolerance;
}

void Vector2F::setLength(double length)
{
    const double current = this->length();
    if (current == 0.0)
        return;
    // Divide first: a tiny current length would overflow length / current.
    x_ = x_ / current * length;
    y_ = y_ / current * length;
}

Vector2F Vector2F::withLength(double length) const
{
    Vector2F v(*this);
    v.setLength(length);
    return v;
}

Angle Vector2F::angle() const
{
    // Neither a zero nor a non-finite vector has a usable direction.
    if (isZero() || !std::isfinite(x_) || !std::isfinite(y_))
        return Angle();
    const double len = length();
    // Rounding can push |y| / len slightly above 1, and asin would return NaN for that; the clamp
    // prevents it.
    const double a = std::asin(std::min(1.0, std::abs(y_) / len));
    double r;
    // Maps the first-quadrant angle a to the full circle. For (-1, -1), a is pi/4 and the result
    // is pi + pi/4; for (1, -1) it is 2 pi - pi/4.
    if (x_ <= 0.0 && y_ >= 0.0)
        r = Angle::pi - a;
    else if (x_ <= 0.0)
        r = Angle::pi + a;
    else if (y_ <= 0.0)
        r = Angle::twoPi - a;
    else
        r = a;
    return Angle(r, 1);
}

void Vector2F::rotate(const Angle &a)
{
    // The length is read before the direction changes; a zero vector has length 0 and so stays
    // zero.
    const double len = length();
    Angle dir = angle();
    dir += a;
    x_ = std::cos(dir.radians()) * len;
    y_ = std::sin(dir.radians()) * len;
}

Vector2F Vector2F::rotated(const Angle &a) const
{
    Vector2F v(*this);
    v.rotate(a);
    return v;
}

Angle Vector2F::angleBetween(const Vector2F &other) const
{
    const double denominator = other.length() * length();
    if (denominator == 0.0)
        return Angle(); // a zero vector has no direction to compare
    const double c = dot(other) / denominator;
    // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
    if (c > 1.0)
        return Angle();
    if (c < -1.0)
        return Angle(Angle::pi, 1);
    double r = std::acos(c);
    if (r >= 3.141592653579793)
        r = Angle::pi;
    return Angle(r, 1);
}

} // namespace Orx
