/*
 * Turns a hit tolerance given as a size into model units through the canvas scale, and tests
 * points and boxes against a square around a point or a band around a polyline. No shape stores
 * its tolerance: each test and each display calls modelTolerance() again, so a change of the
 * canvas scale or of size_ takes effect on the next call without rebuilding anything. The base
 * class draws nothing, and a derived shape supplies its own outline.
 */
#include "OrxIdentify.h"

#include "OrxCanvas.h"
#include "OrxColor.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"

#include <cmath>

namespace Orx {

namespace {

// Far beyond any drawing, yet small enough that offsetting and the inside
// test of a band cannot overflow.
constexpr double maxTolerance = 1e150;

// A NaN fails the comparison as well and yields 0, so size_ is never negative or NaN.
double validSize(double size)
{
    return size > 0.0 ? size : 0.0;
}

} // namespace

Identify::Identify(const Canvas &canvas, double size) : size_(validSize(size)), canvas_(&canvas)
{
}

Identify::~Identify() = default;

void Identify::display(EntityList &) const
{
}

void Identify::setSize(double size)
{
    size_ = validSize(size);
}

double Identify::modelTolerance() const
{
    // The absolute value lets a negative scale give the same tolerance as a positive one. The
    // negated test below also catches a NaN scale.
    const double scale = std::fabs(canvas_->scale());
    if (!(scale > 0.0) || !std::isfinite(scale))
        return 0.0;
    // Example: size 2.5 on a scale of 0.01 gives 2.5 / 0.01 / 1000 = 0.25 model units.
    const double tolerance = size_ / scale / 1000.0;
    // Written negated, so an infinite size_ (setSize accepts it) or a scale close enough to 0 to
    // overflow is capped, not returned.
    if (!(tolerance <= maxTolerance))
        return maxTolerance;
    return tolerance;
}

IdentifyPoint::IdentifyPoint(const Canvas &canvas, const QPointF &point, double size)
    : Identify(canvas, size), point_(point)
{
}

bool IdentifyPoint::testPoint(const QPointF &point) const
{
    const double h = modelTolerance();
    // All four bounds are inclusive, so a point exactly h away on either axis still hits.
    return point_.x() - h <= point.x() && point.x() <= point_.x() + h
        && point_.y() - h <= point.y() && point.y() <= point_.y() + h;
}

bool IdentifyPoint::testBox(const Box2 &box) const
{
    // Checked first, so an empty box never compares its bounds against the square.
    if (box.isEmpty())
        return false;
    const double h = modelTolerance();
    return box.minX() <= point_.x() - h && point_.x() + h <= box.maxX()
        && box.minY() <= point_.y() - h && point_.y() + h <= box.maxY();
}

void IdentifyPoint::display(EntityList &list) const
{
    const double h = modelTolerance();
    const double x = point_.x();
    const double y = point_.y();
    // The five points repeat the first corner, which closes the square into one outline.
    auto *outline = new EntityLine(Color(Color::magenta), 0.25, nullptr);
    outline->points_.append(Point2F(x - h, y - h));
    outline->points_.append(Point2F(x + h, y - h));
    outline->points_.append(Point2F(x + h, y + h));
    outline->points_.append(Point2F(x - h, y + h));
    outline->points_.append(Point2F(x - h, y - h));
    list.add(outline);
}

// The size starts at 2.5 here; it can be changed later through setSize.
IdentifyLine::IdentifyLine(const Canvas &canvas) : Identify(canvas, 2.5)
{
}

bool IdentifyLine::testPoint(const QPointF &point) const
{
    const int n = points_.count();
    // With fewer than two points there is no segment to build a band around.
    if (n < 2)
        return false;
    const double d = modelTolerance();
    // The band is a single outline: the vertices offset by +d run forward, then the vertices
    // offset by -d run backward, so the two sides meet at both ends.
    PolyLine2 band(true);
    for (int i = 0; i < n; ++i)
        band.append(points_.offsetVertex(i, d));
    for (int i = n - 1; i >= 0; --i)
        band.append(points_.offsetVertex(i, -d));
    return band.isInside(point);
}

bool IdentifyLine::testBox(const Box2 &box) const
{
    // This check comes before the empty-box check, so a line with no points passes even an empty
    // box.
    if (points_.count() == 0)
        return true;
    if (box.isEmpty())
        return false;
    for (const Point2F &p : points_.points()) {
        if (!box.contains(p))
            return false;
    }
    return true;
}

} // namespace Orx
