#pragma once

namespace Orx {

// A closed range [min, max] of doubles; empty while max < min. The default
// (0, -1) is the empty start value that the first extend() replaces.
class Interval
{
public:
    constexpr Interval() = default;
    constexpr Interval(double min, double max) : min_(min), max_(max) {}

    constexpr double min() const { return min_; }
    constexpr double max() const { return max_; }
    void setMin(double v) { min_ = v; }
    void setMax(double v) { max_ = v; }

    constexpr bool isEmpty() const { return max_ < min_; }
    // 0 for an empty interval.
    constexpr double length() const { return isEmpty() ? 0.0 : max_ - min_; }
    constexpr double center() const { return (min_ + max_) * 0.5; }
    constexpr bool contains(double v) const { return min_ <= v && v <= max_; }

    // An empty interval becomes [v, v]; otherwise v widens the nearer end.
    void extend(double v)
    {
        if (isEmpty()) {
            min_ = v;
            max_ = v;
        } else if (v < min_) {
            min_ = v;
        } else if (v > max_) {
            max_ = v;
        }
    }
    void extend(const Interval &o)
    {
        if (!o.isEmpty()) {
            extend(o.min_);
            extend(o.max_);
        }
    }

    friend constexpr bool operator==(const Interval &a, const Interval &b) { return a.min_ == b.min_ && a.max_ == b.max_; }
    friend constexpr bool operator!=(const Interval &a, const Interval &b) { return !(a == b); }

private:
    double min_ = 0.0;
    double max_ = -1.0;
};

} // namespace Orx
