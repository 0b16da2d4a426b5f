/*
 * Tests planar geometry types. A point collection reads with a wrapping index and reports a
 * bounding box. A polyline is evaluated by a parameter whose integer part picks the segment and
 * whose fraction runs along it, and also reports segments, length, area, even-odd insideness and
 * sideways offsets. An oriented rectangle gives its corners. Stationing walks a distance along a
 * polyline and collects the points between two parameters. A small polyline, which may keep its
 * points in different storage, must behave like an ordinary point collection however it was
 * filled, edited or copied.
 */
#include "OrxOrientedRect2.h"
#include "OrxPoint2FCol.h"
#include "OrxPolyLine2.h"
#include "OrxSmallPolyLine2.h"
#include "OrxStationing2.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace Orx;

namespace {

constexpr double infValue = std::numeric_limits<double>::infinity();
constexpr double nanValue = std::numeric_limits<double>::quiet_NaN();

// The default tolerance of 1e-12 absorbs rounding in computed coordinates.
void expectPoint(const Point2F &actual, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(actual.x(), x, tol);
    EXPECT_NEAR(actual.y(), y, tol);
}

// openL is an L of two 10-unit segments, parameters 0 to 2. square is a counter-clockwise closed
// 10 × 10 square with area 100 and length 40.
PolyLine2 openL() { return PolyLine2({{0, 0}, {10, 0}, {10, 10}}, false); }
PolyLine2 square() { return PolyLine2({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true); }

} // namespace

TEST(GeoPointCol, GetWrapsAround)
{
    // Indices wrap modulo the count, negatives included: -6 gives 4, and INT_MAX and INT_MIN both
    // give 2. An empty collection returns the origin.
    const Point2FCol five{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    struct Case { int index; int expected; };
    const Case cases[] = {
        {0, 0}, {4, 4}, {-1, 4}, {7, 2}, {5, 0}, {-5, 0}, {-6, 4}, {10, 0},
        {INT_MAX, 2}, {INT_MIN, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(five.get(c.index), Point2F(c.expected, 0));
    }
    EXPECT_EQ(Point2FCol().get(0), Point2F(0, 0));
    EXPECT_EQ(Point2FCol().get(-3), Point2F(0, 0));
}

TEST(GeoPointCol, BoundingBoxCopyAndQtInterop)
{
    // An empty collection gives an inverted box with minimum 0 and maximum -1 in each axis. The
    // argument order is x range then y range, as the three-point case below, spanning x from -2 to
    // 3 and y from -1 to 4, shows.
    EXPECT_EQ(Point2FCol().boundingBox(), Box2(0, -1, 0, -1));

    Point2FCol col;
    col.append(QPointF(3, -1));
    col.append(Point2F(-2, 4));
    col.append(Point2F(1, 1));
    EXPECT_EQ(col.count(), 3);
    EXPECT_EQ(col.boundingBox(), Box2(-2, 3, -1, 4));

    const Point2FCol copy(col);
    ASSERT_EQ(copy.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(copy.get(i), col.get(i));

    const QPolygonF polygon = col.toPolygonF();
    EXPECT_EQ(polygon.size(), 3);
    EXPECT_EQ(polygon.at(1), QPointF(-2, 4));
    // Built back from the QPolygonF, get(-1) is the last point.
    EXPECT_EQ(Point2FCol(polygon).get(-1), Point2F(1, 1));
}

TEST(GeoPolyLine, PointAtAndSegments)
{
    const PolyLine2 l = openL();
    struct Case { double p; double x, y; };
    // 1.5 is halfway along segment 1, giving (10, 5). 2.5 wraps to a segment from (10, 10) back to
    // (0, 0), giving (5, 5). -0.5 extends segment 0 backwards by half its vector, giving (-5, 0).
    // 4.25 wraps to segment 1 at a quarter, giving (10, 2.5).
    const Case cases[] = {
        {0, 0, 0}, {1, 10, 0}, {1.5, 10, 5}, {2, 10, 10},
        {2.5, 5, 5},     // beyond the end: the closed flag is not looked at
        {-0.5, -5, 0},   // extrapolated before the first point
        {4.25, 10, 2.5}, // index wraps
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        expectPoint(l.pointAt(c.p), c.x, c.y);
    }
    EXPECT_EQ(PolyLine2().pointAt(0.5), Point2F(0, 0));
    PolyLine2 single(false);
    single.append(Point2F(3, 4));
    EXPECT_EQ(single.pointAt(7.5), Point2F(3, 4));
    // Non-finite or huge parameters must still yield a finite point.
    for (double p : {nanValue, infValue, -infValue, 1e300})
        EXPECT_TRUE(std::isfinite(l.pointAt(p).x()));

    EXPECT_EQ(l.segmentCount(), 2);
    EXPECT_EQ(square().segmentCount(), 4);
    EXPECT_EQ(l.segment(1).origin(), Point2F(10, 0));
    EXPECT_EQ(l.segment(1).end(), Point2F(10, 10));
    // Asking past the last segment, or for a negative one, gives a ray with zero direction rather
    // than a wrapped segment.
    const Ray2 none = l.segment(2); // open: no closing segment
    EXPECT_EQ(none.origin(), Point2F(0, 0));
    EXPECT_EQ(none.direction(), Vector2F(0, 0));
    EXPECT_EQ(l.segment(-1).direction(), Vector2F(0, 0));
    EXPECT_EQ(square().segment(3).end(), Point2F(0, 0));

    struct IndexCase { double p; int expected; };
    // The floor of the parameter is clamped to 0..count-1, here 0..2 for three points. NaN gives
    // 0, and 99 or 1e300 give 2.
    const IndexCase indexCases[] = {
        {0, 0}, {0.9, 0}, {1.5, 1}, {2, 2}, {2.7, 2}, {99, 2}, {-3, 0}, {nanValue, 0}, {1e300, 2},
    };
    for (const IndexCase &c : indexCases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(l.segmentIndex(c.p), c.expected);
    }
}

TEST(GeoPolyLineDeathTest, SegmentIndexNeedsAPoint)
{
    // An empty line fails an assertion; the regex matches its text.
    EXPECT_DEATH(PolyLine2().segmentIndex(0), "points\\(\\)\\.count\\(\\) >= 1");
}

TEST(GeoPolyLine, LengthAndArea)
{
    EXPECT_EQ(openL().length(), 20.0);
    EXPECT_EQ(square().length(), 40.0);
    EXPECT_EQ(PolyLine2().length(), 0.0);
    PolyLine2 single;
    single.append(Point2F(1, 1));
    EXPECT_EQ(single.length(), 0.0);

    struct Case { Point2FCol points; double area; };
    // Area is the unsigned shoelace area, and the closed flag is ignored. Clockwise order still
    // gives 100. The concave case sums cross terms 0 + 16 - 4 + 8 + 0 = 20, which halves to 10.
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
        {{{0, 10}, {10, 10}, {10, 0}, {0, 0}}, 100}, // clockwise
        {{{5, 5}, {8, 5}, {5, 9}}, 6},
        {{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 10}, // concave
        {{}, 0},
        {{{1, 1}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.points.count());
        EXPECT_NEAR(PolyLine2(c.points, true).area(), c.area, 1e-12);
        EXPECT_NEAR(PolyLine2(c.points, false).area(), c.area, 1e-12);
    }
}

TEST(GeoPolyLine, IsInsideEvenOdd)
{
    struct Case { double x, y; bool inside; };
    // Points on the left and bottom edges count as inside, and those on the right and top edges do
    // not.
    const Case squareCases[] = {
        {5, 5, true}, {10, 5, false}, {0, 5, true}, {5, 0, true}, {5, 10, false},
        {-1, 5, false}, {15, 5, false}, {5, -1, false}, {9.999, 9.999, true},
    };
    for (bool closed : {true, false}) { // the closing edge always counts
        const PolyLine2 s(square().points(), closed);
        for (const Case &c : squareCases) {
            SCOPED_TRACE(testing::Message() << closed << " (" << c.x << ", " << c.y << ")");
            EXPECT_EQ(s.isInside(Point2F(c.x, c.y)), c.inside);
        }
    }
    // (2, 3) lies in the notch above the dent at (2, 1), so it is outside; (1, 1) and (3.5, 3) are
    // inside.
    const PolyLine2 notch({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, true);
    EXPECT_TRUE(notch.isInside(Point2F(1, 1)));
    EXPECT_FALSE(notch.isInside(Point2F(2, 3)));
    EXPECT_TRUE(notch.isInside(Point2F(3.5, 3)));
    EXPECT_FALSE(PolyLine2().isInside(Point2F(0, 0)));
}

TEST(GeoPolyLine, OffsetKeepsShapeAndSide)
{
    PolyLine2 inner;
    // A positive distance moves to the left of travel, which is inward for this counter-clockwise
    // square. The result takes the source's closed flag, overriding the target's own.
    square().offset(inner, 1); // counter-clockwise: left is inside
    EXPECT_TRUE(inner.closed());
    ASSERT_EQ(inner.count(), 4);
    expectPoint(inner.points().get(0), 1, 1);
    expectPoint(inner.points().get(1), 9, 1);
    expectPoint(inner.points().get(2), 9, 9);
    expectPoint(inner.points().get(3), 1, 9);

    PolyLine2 shifted(true);
    openL().offset(shifted, -1);
    EXPECT_FALSE(shifted.closed());
    ASSERT_EQ(shifted.count(), 3);
    expectPoint(shifted.points().get(0), 0, -1);
    expectPoint(shifted.points().get(1), 11, -1);
    expectPoint(shifted.points().get(2), 11, 10);

    PolyLine2 self = openL();
    // Source and target may be the same line.
    self.offset(self, 2);
    expectPoint(self.points().get(0), 0, 2);
    expectPoint(self.points().get(2), 8, 10);

    // The hit band reaches beyond the ends of an open line.
    expectPoint(openL().offsetVertex(0, 1), -1, 1);
    expectPoint(openL().offsetVertex(-1, -1), 11, 11);
    expectPoint(openL().offsetVertex(1, 1), 9, 1);

    // Repeated points borrow the direction of their neighbours.
    const PolyLine2 repeated({{0, 0}, {0, 0}, {10, 0}, {10, 0}}, false);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(repeated.offsetVertex(i, 1).y(), 1.0, 1e-12);
    // With every point the same there is no direction, so the vertex stays put.
    EXPECT_EQ(PolyLine2({{2, 2}, {2, 2}}, false).offsetVertex(1, 5), Point2F(2, 2));
}

TEST(GeoPolyLine, OffsetBandEnclosesTheLine)
{
    // Left offsets going forward, then right offsets coming back, form a polygon around the line.
    // Every sample taken each 0.125 of parameter must lie inside it, including at a very sharp
    // corner, a zigzag, a repeated point and a leftward line.
    const PolyLine2 lines[] = {
        PolyLine2({{0, 0}, {10, 0}, {10, 10}}, false),
        PolyLine2({{0, 0}, {10, 0}, {0, 1}}, false),       // very sharp corner
        PolyLine2({{0, 0}, {5, 3}, {10, 0}, {15, 3}, {20, -4}}, false),
        PolyLine2({{0, 0}, {10, 0}, {10, 0}, {10, 10}}, false),
        PolyLine2({{0, 0}, {-10, 5}, {-20, 0}}, false),
    };
    int n = 0;
    for (const PolyLine2 &line : lines) {
        SCOPED_TRACE(n++);
        PolyLine2 band;
        for (int i = 0; i < line.count(); ++i)
            band.append(line.offsetVertex(i, 0.5));
        for (int i = line.count() - 1; i >= 0; --i)
            band.append(line.offsetVertex(i, -0.5));
        // The limit is count-1 for an open line and count for a closed one, as the following test
        // confirms.
        const double end = Stationing2::parameterLimit(line);
        for (double p = 0; p <= end; p += 0.125) {
            SCOPED_TRACE(p);
            EXPECT_TRUE(band.isInside(line.pointAt(p)));
        }
    }
}

TEST(GeoOrientedRect, Corners)
{
    // Built from an origin, a side vector and a height, with corners numbered counter-clockwise.
    // Indices wrap modulo 4, so 5 gives corner 1 and -3 gives corner 1.
    const OrientedRect2 r(Point2F(1, 1), Vector2F(4, 0), 2);
    struct Case { int index; double x, y; };
    const Case cases[] = {
        {0, 1, 1}, {1, 5, 1}, {2, 5, 3}, {3, 1, 3}, {5, 5, 1}, {-1, 1, 3}, {-3, 5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        expectPoint(r.corner(c.index), c.x, c.y);
    }
    // A negative height puts the rectangle to the right of the side vector: pointing up with
    // height -2, the height vector is (2, 0).
    const OrientedRect2 right(Point2F(0, 0), Vector2F(0, 3), -2); // pointing up, height to the right
    expectPoint(right.corner(2), 2, 3);
    expectPoint(right.corner(3), 2, 0);
    expectPoint(right.heightVector().toPointF(), 2, 0);
}

TEST(GeoStationing, AdvanceTable)
{
    struct Case { PolyLine2 line; double p, distance, expected; };
    const PolyLine2 one({{3, 3}}, false);
    const PolyLine2 zeroSegment({{0, 0}, {0, 0}, {10, 0}}, false);
    // From 0.8, 2 units finish segment 0 and 2 more reach 1.2. From 1.8 only 2 units remain, so
    // the result clamps at 2. Non-positive, NaN and tiny distances leave the parameter unchanged,
    // and infinity runs to the limit. On square, 3.5 + 10 reaches 4.
    const Case cases[] = {
        {openL(), 0, 4, 0.4},
        {openL(), 0.8, 4, 1.2},
        {openL(), 1.8, 4, 2},
        {openL(), 2, 1, 2},
        {openL(), 2, 1000, 2},
        {openL(), 0, 10, 1},      // ends exactly on a vertex
        {openL(), 0.5, 1e-9, 0.5}, // below the distance tolerance
        {openL(), 0.5, -3, 0.5},
        {openL(), 0.5, nanValue, 0.5},
        {openL(), 0, infValue, 2},
        {one, 0, 5, 0},
        {square(), 3.5, 10, 4},
        {square(), 0, 25, 2.5},
        {zeroSegment, 0, 4, 1.4}, // the zero-length segment uses up nothing
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n++);
        EXPECT_NEAR(Stationing2::advance(c.line, c.p, c.distance), c.expected, 1e-12);
    }
}

TEST(GeoStationing, WalkingReachesTheEnd)
{
    const PolyLine2 line = square();
    double p = 0;
    int steps = 0;
    for (;;) {
        // advance stops returning larger values once the limit is reached, which ends the loop.
        const double next = Stationing2::advance(line, p, 3);
        if (next <= p)
            break;
        p = next;
        ++steps;
        ASSERT_LT(steps, 100);
    }
    EXPECT_EQ(p, Stationing2::parameterLimit(line));
    EXPECT_EQ(steps, 14); // 40 / 3, rounded up
}

TEST(GeoStationing, PointsBetweenParameters)
{
    const PolyLine2 four({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    EXPECT_EQ(Stationing2::parameterLimit(four), 3.0);
    EXPECT_EQ(Stationing2::parameterLimit(square()), 4.0);
    EXPECT_EQ(Stationing2::parameterLimit(PolyLine2(false)), 0.0);

    struct Case { PolyLine2 line; double beg, end; Point2FCol expected; };
    // Output is the start point, each vertex strictly between, then the end point. End 7 is
    // clamped to 3, so the whole line comes out. Equal parameters still give two points. On
    // square, the clamped end of 4 closes back at (0, 0).
    const Case cases[] = {
        {four, 0.5, 2, {{5, 0}, {10, 0}, {10, 10}}},
        {four, 0, 7, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {four, 1, 1, {{10, 0}, {10, 0}}},
        {four, 1.25, 1.75, {{10, 2.5}, {10, 7.5}}},
        {square(), 2.5, 9, {{5, 10}, {0, 10}, {0, 0}}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n++);
        // The leading sentinel shows points are appended after it.
        Point2FCol out{{-1, -1}}; // appended to, not replaced
        Stationing2::points(c.line, out, c.beg, c.end);
        ASSERT_EQ(out.count(), c.expected.count() + 1);
        for (int i = 0; i < c.expected.count(); ++i)
            expectPoint(out.get(i + 1), c.expected.get(i).x(), c.expected.get(i).y());
    }
}

TEST(GeoStationingDeathTest, PointsChecksItsParameters)
{
    Point2FCol out;
    // A negative start, or a start beyond the end, fails an assertion.
    EXPECT_DEATH(Stationing2::points(square(), out, -1, 2), "parameterBeg >= 0");
    EXPECT_DEATH(Stationing2::points(square(), out, 3, 2), "parameterBeg <= parameterEnd");
}

TEST(SmallPolyLine, KeepsItsPointsWhereverTheyLive)
{
    const Point2FCol five{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    // However many points and whether the mutable sequence was asked for,
    // the points read back, wrap, bound and copy alike.
    for (int n = 0; n <= five.count(); ++n) {
        for (bool edited : {false, true}) {
            SCOPED_TRACE(n);
            SCOPED_TRACE(edited);
            SmallPolyLine2 line(false);
            for (int i = 0; i < n; ++i)
                line.append(five.at(i));
            // Asking for the mutable points may change where they are stored, so both paths are
            // checked.
            if (edited)
                line.points().append(Point2F(9, 9));
            Point2FCol expected;
            for (int i = 0; i < n; ++i)
                expected.append(five.at(i));
            if (edited)
                expected.append(Point2F(9, 9));

            const SmallPolyLine2 &read = line;
            EXPECT_EQ(read.count(), expected.count());
            EXPECT_TRUE(read.points() == expected);
            EXPECT_EQ(Point2FCol(read.points()), expected);
            EXPECT_EQ(read.points().get(-1), expected.get(-1));
            EXPECT_EQ(read.boundingBox(), expected.boundingBox());
            EXPECT_EQ(read.toPolyLine().points(), expected);
            EXPECT_FALSE(read.toPolyLine().closed());

            // Copy construction and assignment must take over points and closed flag. Both copies
            // are then checked to be unaffected by a later append to the source.
            SmallPolyLine2 copy(read);
            SmallPolyLine2 assigned(true);
            assigned.append(Point2F(7, 7));
            assigned = copy;
            line.append(Point2F(8, 8));   // the copies keep theirs
            EXPECT_TRUE(copy.points() == expected);
            EXPECT_TRUE(assigned.points() == expected);
            EXPECT_FALSE(assigned.closed());
            expected.append(Point2F(8, 8));
            EXPECT_TRUE(read.points() == expected);
        }
    }
}
