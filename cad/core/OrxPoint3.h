#pragma once

#include <QPointF>

namespace Orx {

// A point of three doubles: the form in which an entered point travels from
// a click or a typed coordinate to the active command. z is 0 for mouse
// input.
class Point3
{
public:
    constexpr Point3() = default;
    constexpr Point3(double x, double y, double z = 0.0) : x_(x), y_(y), z_(z) {}
    constexpr Point3(const QPointF &p, double z = 0.0) : x_(p.x()), y_(p.y()), z_(z) {}

    constexpr double x() const { return x_; }
    constexpr double y() const { return y_; }
    constexpr double z() const { return z_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    void setZ(double z) { z_ = z; }

    constexpr QPointF toPointF() const { return QPointF(x_, y_); }

    friend constexpr bool operator==(const Point3 &a, const Point3 &b)
    {
        return a.x_ == b.x_ && a.y_ == b.y_ && a.z_ == b.z_;
    }
    friend constexpr bool operator!=(const Point3 &a, const Point3 &b) { return !(a == b); }

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
};

} // namespace Orx
