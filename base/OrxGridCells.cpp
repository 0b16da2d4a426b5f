/*
 * Cell indexes, keys and reach classes for the power-of-two grids, and the finest level for a set
 * of centres; gridFloorLevel reorders its inputs through quantile.
 */
#include "OrxGridCells.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Orx {

namespace {

// The value at the fraction q of the values (reorders them).
double quantile(std::vector<double> &values, double q)
{
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(q * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

} // namespace

int gridCellIndex(double v, int level)
{
    // Dividing by 2^level: v = 5 at level 1 gives floor(2.5) = 2.
    const double c = std::floor(std::ldexp(v, -level));
    // The negated comparisons send NaN to INT_MIN too.
    if (!(c > INT_MIN))
        return INT_MIN;
    if (!(c < INT_MAX))
        return INT_MAX;
    return static_cast<int>(c);
}

int gridReachClass(double reach)
{
    // Reach 3 gives class 2 (3 = 0.75 * 2^2).
    return reach > 0.0 ? std::max(exponentCovering(reach), gridMinReachClass) : gridZeroReachClass;
}

double gridClassReach(int reachClass)
{
    return reachClass == gridZeroReachClass ? 0.0 : std::ldexp(1.0, reachClass);
}

quint64 gridCellKey(int ix, int iy)
{
    // The unsigned casts keep a negative iy from filling the high word.
    return (static_cast<quint64>(static_cast<unsigned int>(ix)) << 32) | static_cast<unsigned int>(iy);
}

int exponentCovering(double v)
{
    int e = 0;
    std::frexp(v, &e);   // v = m * 2^e, 0.5 <= m < 1
    return e;
}

int gridFloorLevel(std::vector<double> &xs, std::vector<double> &ys, double perCell, int minLevel,
                   int maxLevel)
{
    // Cells wanted: 1000 centres at perCell 4 give 250.
    const double n = double(std::min(xs.size(), ys.size())) / perCell;
    double spacing = 1.0;
    if (n > 1) {
        const double qx = quantile(xs, 0.9) - quantile(xs, 0.1);
        const double qy = quantile(ys, 0.9) - quantile(ys, 0.1);
        // Each quantile spread spans the middle 80 % of the centres, hence 0.8 an axis and 0.64
        // for the area.
        if (qx > 0 && qy > 0)
            spacing = std::sqrt(qx * qy / (0.64 * n));
        else if (qx > 0 || qy > 0)
            spacing = std::max(qx, qy) / (0.8 * n);
    }
    const int floor = std::isfinite(spacing) && spacing > 0 ? exponentCovering(spacing) : 0;
    return std::min(std::max(floor, minLevel), maxLevel);
}

} // namespace Orx
