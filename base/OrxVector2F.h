#pragma once

#include "OrxAngle.h"

#include <QPointF>

namespace Orx {

// A plane vector of two doubles, the difference of two points.
class Vector2F
{
public:
    // Components within this of zero make a vector count as zero (also the
    // threshold for cross products).
    static constexpr double zeroTolerance = 1e-11;

    constexpr Vector2F() = default;
    constexpr Vector2F(double x, double y) : x_(x), y_(y) {}
    // (cos a, sin a) times length.
    Vector2F(const Angle &a, double length);
    constexpr explicit Vector2F(const QPointF &p) : x_(p.x()), y_(p.y()) {}

    constexpr double x() const { return x_; }
    constexpr double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    double &rx() { return x_; }
    double &ry() { return y_; }
    constexpr QPointF toPointF() const { return QPointF(x_, y_); }

    double length() const;
    constexpr double lengthSquared() const { return x_ * x_ + y_ * y_; }
    // Both components within zeroTolerance of 0.
    bool isZero() const;

    // Scales to the given length; a negative length reverses the vector.
    // A zero-length vector has no direction and stays as it is.
    void setLength(double length);
    Vector2F withLength(double length) const;
    // The vector turned a quarter turn counter-clockwise: (-y, x).
    constexpr Vector2F leftNormal() const { return Vector2F(-y_, x_); }

    // Direction in [0, 2 pi); 0 for a zero or non-finite vector.
    Angle angle() const;
    // Turns in place counter-clockwise, keeping the length.
    void rotate(const Angle &a);
    Vector2F rotated(const Angle &a) const;
    // Unsigned angle between the two directions, in [0, pi]. 0 when either
    // vector has zero length.
    Angle angleBetween(const Vector2F &other) const;
    static Angle angleBetween(const Vector2F &a, const Vector2F &b) { return a.angleBetween(b); }

    constexpr double dot(const Vector2F &o) const { return x_ * o.x_ + y_ * o.y_; }
    constexpr double cross(const Vector2F &o) const { return x_ * o.y_ - y_ * o.x_; }

    Vector2F &operator+=(const Vector2F &o) { x_ += o.x_; y_ += o.y_; return *this; }
    Vector2F &operator-=(const Vector2F &o) { x_ -= o.x_; y_ -= o.y_; return *this; }
    Vector2F &operator*=(double f) { x_ *= f; y_ *= f; return *this; }
    Vector2F &operator/=(double f) { x_ /= f; y_ /= f; return *this; }
    friend constexpr Vector2F operator+(const Vector2F &a, const Vector2F &b) { return Vector2F(a.x_ + b.x_, a.y_ + b.y_); }
    friend constexpr Vector2F operator-(const Vector2F &a, const Vector2F &b) { return Vector2F(a.x_ - b.x_, a.y_ - b.y_); }
    friend constexpr Vector2F operator-(const Vector2F &a) { return Vector2F(-a.x_, -a.y_); }
    friend constexpr Vector2F operator*(const Vector2F &a, double f) { return Vector2F(a.x_ * f, a.y_ * f); }
    friend constexpr Vector2F operator*(double f, const Vector2F &a) { return Vector2F(a.x_ * f, a.y_ * f); }
    friend constexpr Vector2F operator/(const Vector2F &a, double f) { return Vector2F(a.x_ / f, a.y_ / f); }
    friend constexpr bool operator==(const Vector2F &a, const Vector2F &b) { return a.x_ == b.x_ && a.y_ == b.y_; }
    friend constexpr bool operator!=(const Vector2F &a, const Vector2F &b) { return !(a == b); }

private:
    double x_ = 0.0;
    double y_ = 0.0;
};

} // namespace Orx

Q_DECLARE_TYPEINFO(Orx::Vector2F, Q_PRIMITIVE_TYPE);
