#pragma once

#include "OrxVector2F.h"

#include <QPointF>

namespace Orx {

// A plane point of two doubles. It converts to and from QPointF implicitly
// (same layout), so Qt painting and the geometry mix freely.
class Point2F
{
public:
    // Coordinate differences below this count as zero.
    static constexpr double coordTolerance = 1e-8;

    constexpr Point2F() = default;
    constexpr Point2F(double x, double y) : x_(x), y_(y) {}
    constexpr Point2F(const QPointF &p) : x_(p.x()), y_(p.y()) {}
    constexpr operator QPointF() const { return QPointF(x_, y_); }

    constexpr double x() const { return x_; }
    constexpr double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    double &rx() { return x_; }
    double &ry() { return y_; }

    // The vector from the origin to this point.
    constexpr Vector2F toVector() const { return Vector2F(x_, y_); }
    double distanceTo(const Point2F &o) const { return (o - *this).length(); }
    // Both coordinate differences within tolerance.
    bool isNear(const Point2F &o, double tolerance = coordTolerance) const;

    Point2F &operator+=(const Vector2F &v) { x_ += v.x(); y_ += v.y(); return *this; }
    Point2F &operator-=(const Vector2F &v) { x_ -= v.x(); y_ -= v.y(); return *this; }
    friend constexpr Vector2F operator-(const Point2F &a, const Point2F &b) { return Vector2F(a.x_ - b.x_, a.y_ - b.y_); }
    friend constexpr Point2F operator+(const Point2F &p, const Vector2F &v) { return Point2F(p.x_ + v.x(), p.y_ + v.y()); }
    friend constexpr Point2F operator-(const Point2F &p, const Vector2F &v) { return Point2F(p.x_ - v.x(), p.y_ - v.y()); }

    friend constexpr bool operator==(const Point2F &a, const Point2F &b) { return a.x_ == b.x_ && a.y_ == b.y_; }
    friend constexpr bool operator!=(const Point2F &a, const Point2F &b) { return !(a == b); }
    // Mixed forms with QPointF, which would otherwise be ambiguous.
    friend constexpr bool operator==(const Point2F &a, const QPointF &b) { return a.x_ == b.x() && a.y_ == b.y(); }
    friend constexpr bool operator==(const QPointF &a, const Point2F &b) { return b == a; }
    friend constexpr bool operator!=(const Point2F &a, const QPointF &b) { return !(a == b); }
    friend constexpr bool operator!=(const QPointF &a, const Point2F &b) { return !(b == a); }
    friend constexpr Vector2F operator-(const Point2F &a, const QPointF &b) { return Vector2F(a.x_ - b.x(), a.y_ - b.y()); }
    friend constexpr Vector2F operator-(const QPointF &a, const Point2F &b) { return Vector2F(a.x() - b.x_, a.y() - b.y_); }

private:
    double x_ = 0.0;
    double y_ = 0.0;
};

} // namespace Orx

Q_DECLARE_TYPEINFO(Orx::Point2F, Q_PRIMITIVE_TYPE);
