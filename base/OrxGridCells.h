#pragma once

#include <QtGlobal>

#include <vector>

namespace Orx {

// The arithmetic of the spatial indexes: hierarchies of square grids whose
// cell sizes are powers of two. Level l has cells 2^l model units wide.

// Levels in use lie in this range (cells from 2^-60 to 2^60 units).
constexpr int gridMinLevel = -60;
constexpr int gridMaxLevel = 60;
// Below this many placed boxes a new finest level would not pay: a query
// walks the few members of a level anyway.
constexpr int gridMinRebuild = 256;

// Reaches in paper metres are grouped in classes, powers of two from
// 2^gridMinReachClass to 2^gridMaxReachClass; reach 0 has a class of its
// own below them. A larger reach has no class.
constexpr int gridMinReachClass = -40;
constexpr int gridMaxReachClass = 40;
constexpr int gridZeroReachClass = gridMinReachClass - 1;
// The class whose reach covers reach (>= 0, at most 2^gridMaxReachClass).
int gridReachClass(double reach);
// The largest reach of the class.
double gridClassReach(int reachClass);

// The cell of coordinate v at level l, clamped to the int range.
int gridCellIndex(double v, int level);
// One key for the cell (ix, iy).
quint64 gridCellKey(int ix, int iy);
// The smallest power-of-two exponent whose length is at least v (> 0).
int exponentCovering(double v);
// The finest level for boxes centred at (xs[i], ys[i]), so that about
// `perCell` centres share a cell: the mean spacing of the centres, taken
// between their 10 % and 90 % quantiles so that a few far-off boxes do not
// coarsen the whole grid; clamped to [minLevel, maxLevel]. Reorders the
// values.
int gridFloorLevel(std::vector<double> &xs, std::vector<double> &ys, double perCell, int minLevel,
                   int maxLevel);

} // namespace Orx
