#pragma once

namespace Orx {

// An angle in radians, always kept within [0, 2 pi). Degrees appear only
// where a value meets the user, so they are taken and given through a flag.
class Angle
{
public:
    static constexpr double pi = 3.141592653589793;
    static constexpr double twoPi = 6.283185307179586;

    constexpr Angle() = default;
    // inRadians non-zero: value is radians; zero: value is degrees.
    Angle(double value, int inRadians);

    static Angle fromRadians(double radians) { return Angle(radians, 1); }
    static Angle fromDegrees(double degrees) { return Angle(degrees, 0); }

    // Radians when inRadians is non-zero, degrees otherwise.
    double get(int inRadians) const;
    double radians() const { return radians_; }
    double degrees() const { return get(0); }

    Angle &operator+=(const Angle &other);
    Angle &operator-=(const Angle &other);
    friend Angle operator+(Angle a, const Angle &b) { return a += b; }
    friend Angle operator-(Angle a, const Angle &b) { return a -= b; }
    friend bool operator==(const Angle &a, const Angle &b) { return a.radians_ == b.radians_; }
    friend bool operator!=(const Angle &a, const Angle &b) { return !(a == b); }

    // Brings any radian value into [0, 2 pi). Non-finite input gives 0;
    // huge values are reduced in one step, never turn by turn.
    static double normalize(double radians);

private:
    double radians_ = 0.0;
};

} // namespace Orx
