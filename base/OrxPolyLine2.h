#pragma once

#include "OrxBox2.h"
#include "OrxPoint2F.h"
#include "OrxPoint2FCol.h"
#include "OrxRay2.h"

namespace Orx {

// A polyline (open) or polygon (closed: a segment runs from the last point
// back to the first). Positions along it are vertex parameters: the integer
// part is a segment index, the fraction the position on that segment.
class PolyLine2
{
public:
    // Empty and closed: the form used for polygons.
    PolyLine2() = default;
    explicit PolyLine2(bool closed) : closed_(closed) {}
    PolyLine2(const Point2FCol &points, bool closed) : points_(points), closed_(closed) {}

    const Point2FCol &points() const { return points_; }
    Point2FCol &points() { return points_; }
    int count() const { return points_.count(); }
    void append(const Point2F &p) { points_.append(p); }
    bool closed() const { return closed_; }
    void setClosed(bool closed) { closed_ = closed; }

    // count - 1 when open, count when closed; never below 0.
    int segmentCount() const;
    // (int)p clamped into 0 .. count - 1. Needs at least one point.
    int segmentIndex(double p) const;
    // P(k) + (p - k) (P(k + 1) - P(k)) with k = (int)p and wrapping indices,
    // whatever the closed flag; (0, 0) without points, the point with one.
    Point2F pointAt(double p) const;
    // The ray from point i to point i + 1 for a valid segment index, else
    // the zero ray.
    Ray2 segment(int i) const;
    // Sum of all segment lengths (the closing one included when closed).
    double length() const;
    // Even-odd test against the points as a polygon; the closing edge
    // always counts, whatever the closed flag.
    bool isInside(const Point2F &p) const;
    // Unsigned area of the points as a polygon; 0 when empty.
    double area() const;
    Box2 boundingBox() const { return points_.boundingBox(); }

    // result gets this closed flag and one point per point: the polyline
    // parallel at distance (positive: left of the direction of travel).
    void offset(PolyLine2 &result, double distance) const;
    // Point i moved sideways by distance, left for a positive distance,
    // for hit bands: along the corner bisector (mitred, limited at sharp
    // corners), and at the ends of an open polyline along the segment
    // normal plus |distance| outward, so that the band of every vertex at
    // +distance followed by every vertex at -distance in reverse encloses
    // the whole line, its end points included.
    Point2F offsetVertex(int i, double distance) const;

private:
    // offset() keeps the ends of the parallel line level with the original
    // ones; offsetVertex() caps them.
    Point2F shiftedVertex(int i, double distance, bool capEnds) const;

    Point2FCol points_;
    bool closed_ = true;
};

} // namespace Orx
