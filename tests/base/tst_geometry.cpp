/*
 * Tests the 2-D geometry types. It covers Angle normalisation, Vector2F direction and length, and
 * Point2F arithmetic with its QPointF conversions. It also covers Ray2 intersection and
 * projection, and Box2 and Interval extents together with boxWithAspectRatio. Table-driven cases
 * run under SCOPED_TRACE so a failure names its input. Many cases pin down degenerate input:
 * non-finite or huge angles, zero or subnormal vectors, near-parallel rays and box corner indexes
 * far outside 0..3. Each must give a defined, finite result rather than NaN or a hang.
 */
#include "OrxAngle.h"
#include "OrxBox2.h"
#include "OrxInterval.h"
#include "OrxPoint2F.h"
#include "OrxRay2.h"
#include "OrxVector2F.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace Orx;

namespace {

constexpr double pi = Angle::pi;
constexpr double infValue = std::numeric_limits<double>::infinity();
constexpr double nanValue = std::numeric_limits<double>::quiet_NaN();

// Both coordinates are checked against the same absolute tolerance, 1e-12 unless given.
void expectPoint(const Point2F &actual, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(actual.x(), x, tol);
    EXPECT_NEAR(actual.y(), y, tol);
}

void expectBox(const Box2 &b, double minX, double maxX, double minY, double maxY, double tol = 1e-12)
{
    EXPECT_NEAR(b.minX(), minX, tol);
    EXPECT_NEAR(b.maxX(), maxX, tol);
    EXPECT_NEAR(b.minY(), minY, tol);
    EXPECT_NEAR(b.maxY(), maxY, tol);
}

} // namespace

TEST(GeoAngle, NormalisesIntoOneTurn)
{
    // The second field is a flag: zero reads the value as degrees, anything else as radians. The
    // result lies in [0, 2π), so −90° becomes 3π/2 and 7π becomes π.
    struct Case { double value; int inRadians; double expected; };
    const Case cases[] = {
        {360, 0, 0},
        {-90, 0, 3 * pi / 2},
        {90, 0, pi / 2},
        {7 * pi, 1, pi},
        {2 * pi, 1, 0},
        {-2 * pi, 1, 0},
        {-pi / 2, 1, 3 * pi / 2},
        {1.0, 1, 1.0},
        {0.0, 5, 0.0}, // any non-zero flag means radians
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.inRadians ? " rad" : " deg"));
        EXPECT_NEAR(Angle(c.value, c.inRadians).radians(), c.expected, 1e-12);
    }
}

TEST(GeoAngle, HugeAndNonFiniteValuesEndPromptly)
{
    // These inputs must still land in [0, 2π): values so large their fractional turn is lost to
    // rounding, tiny negatives such as −1e-20 where adding 2π would round to 2π itself, values
    // just below 2π, and ±DBL_MAX. The constructor must agree with normalize() exactly.
    const double values[] = {1e300, -1e300, 7.3e16, -7.3e16, 1e17 + 0.5, -1e-300, -1e-20,
                             std::nextafter(Angle::twoPi, 0.0), DBL_MAX, -DBL_MAX};
    for (double v : values) {
        SCOPED_TRACE(v);
        const double r = Angle::normalize(v);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, Angle::twoPi);
        EXPECT_EQ(Angle(v, 1).radians(), r);
    }
    // Infinities and NaN normalise to 0 in either unit.
    for (double v : {infValue, -infValue, nanValue}) {
        EXPECT_EQ(Angle::normalize(v), 0.0);
        EXPECT_EQ(Angle(v, 1).radians(), 0.0);
        EXPECT_EQ(Angle(v, 0).radians(), 0.0);
    }
    // fromRadians(inf) behaves as a zero angle, so the sum stays at 1.0 rather than becoming NaN.
    Angle a(1.0, 1);
    a += Angle::fromRadians(infValue);
    EXPECT_EQ(a.radians(), 1.0);
}

TEST(GeoAngle, DegreesAndSums)
{
    // get(0) returns degrees and get(1) radians, both from the normalised value, so −45° reads
    // back as 315.
    EXPECT_NEAR(Angle(90, 0).get(0), 90.0, 1e-12);
    EXPECT_NEAR(Angle(-45, 0).get(0), 315.0, 1e-12);
    EXPECT_NEAR(Angle(pi, 1).get(1), pi, 0.0);

    // Sums and differences wrap: 3π/2 + π gives π/2, and 0.5 − 1.0 gives 2π − 0.5.
    Angle a(3 * pi / 2, 1);
    a += Angle(pi, 1);
    EXPECT_NEAR(a.radians(), pi / 2, 1e-12);
    EXPECT_NEAR((Angle(0.5, 1) - Angle(1.0, 1)).radians(), Angle::twoPi - 0.5, 1e-12);
}

TEST(GeoVector, DirectionByQuadrant)
{
    struct Case { double x, y, expected; };
    // The zero vector and vectors as short as (1e-11, 1e-11) give direction 0, though the latter
    // would otherwise point at π/4. (−3, −4) lies in the third quadrant at π + asin(0.8).
    const Case cases[] = {
        {0, 0, 0}, {1e-12, -1e-12, 0}, {1e-11, 1e-11, 0},
        {1, 0, 0}, {0, 1, pi / 2}, {-1, 0, pi}, {0, -1, 3 * pi / 2},
        {1, -1, 7 * pi / 4}, {1, 1, pi / 4}, {-1, 1, 3 * pi / 4}, {-1, -1, 5 * pi / 4},
        {-3, -4, pi + std::asin(0.8)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        const double r = Vector2F(c.x, c.y).angle().radians();
        EXPECT_NEAR(r, c.expected, 1e-12);
        EXPECT_LT(r, Angle::twoPi);
    }
    // Exact checks: the positive x axis must give 0, not 2π, and a NaN component gives 0.
    EXPECT_EQ(Vector2F(1, 0).angle().radians(), 0.0); // not 2 pi
    EXPECT_EQ(Vector2F(nanValue, 1).angle().radians(), 0.0);
}

TEST(GeoVector, AngleBetween)
{
    struct Case { Vector2F a, b; double expected; };
    // Each case lists two vectors and the unsigned angle between them, which is always in [0, π].
    const Case cases[] = {
        {{1, 0}, {-1, 0}, pi},
        {{1, 0}, {2, 0}, 0},
        {{1, 0}, {0, 3}, pi / 2},
        {{0, 3}, {1, 0}, pi / 2},
        {{1, 0}, {1, -1}, pi / 4},
        // Rounding puts this cosine at 1.0000000000000002.
        {{0.1, 0.37}, {0.1 * 3, 0.37 * 3}, 0},
        // Zero vectors have no direction; they give 0, never NaN.
        {{0, 0}, {1, 0}, 0},
        {{1, 0}, {0, 0}, 0},
        {{0, 0}, {0, 0}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.x() << ", " << c.a.y() << ") (" << c.b.x() << ", " << c.b.y() << ")");
        const double r = c.a.angleBetween(c.b).radians();
        EXPECT_FALSE(std::isnan(r));
        EXPECT_NEAR(r, c.expected, 1e-12);
        // The static form must return exactly what the member form does.
        EXPECT_EQ(Vector2F::angleBetween(c.a, c.b).radians(), r);
    }
    // Opposite vectors must give exactly π, and the rounded-up cosine case exactly 0.
    EXPECT_EQ(Vector2F(1, 0).angleBetween(Vector2F(-1, 0)).radians(), pi);
    EXPECT_EQ(Vector2F(0.1, 0.37).angleBetween(Vector2F(0.1 * 3, 0.37 * 3)).radians(), 0.0);
}

TEST(GeoVector, LengthRotateAndConstruction)
{
    Vector2F v(3, 4);
    EXPECT_EQ(v.length(), 5.0);
    // setLength keeps the direction for a positive length, and a negative length flips it, so (6,
    // 8) becomes (−3, −4).
    v.setLength(10);
    expectPoint(Point2F() + v, 6, 8);
    v.setLength(-5);
    expectPoint(Point2F() + v, -3, -4);

    Vector2F zero;
    // A zero vector stays zero, while the subnormal (1e-310, 0) still has a direction and scales
    // to length 2.
    zero.setLength(7);
    EXPECT_EQ(zero, Vector2F(0, 0));
    Vector2F tiny(1e-310, 0);
    tiny.setLength(2);
    expectPoint(Point2F() + tiny, 2, 0);

    Vector2F r(2, 0);
    // rotate accepts angles in either unit; the −90° rotation undoes the +π/2 one and the length
    // is kept.
    r.rotate(Angle(pi / 2, 1));
    expectPoint(Point2F() + r, 0, 2);
    EXPECT_NEAR(r.length(), 2.0, 1e-15);
    r.rotate(Angle(-90, 0));
    expectPoint(Point2F() + r, 2, 0);

    // The angle-and-length constructor gives the unit vector at that angle times the length.
    expectPoint(Point2F() + Vector2F(Angle(pi / 2, 1), 2), 0, 2);
    expectPoint(Point2F() + Vector2F(Angle(180, 0), 3), -3, 0);
}

TEST(GeoPoint, ArithmeticAndQPointF)
{
    const Point2F a(1, 2);
    const Point2F b(4, 6);
    EXPECT_EQ(b - a, Vector2F(3, 4));
    EXPECT_EQ(a + Vector2F(3, 4), b);
    EXPECT_EQ(a.distanceTo(b), 5.0);
    // isNear accepts an offset of 5e-9 on each axis but not 2e-8 on one, so its threshold lies
    // between them.
    EXPECT_TRUE(a.isNear(Point2F(1 + 5e-9, 2 - 5e-9)));
    EXPECT_FALSE(a.isNear(Point2F(1 + 2e-8, 2)));
    EXPECT_EQ(Point2F(), Point2F(0, 0));

    // Point2F converts to and from QPointF implicitly, and point differences accept either type on
    // each side.
    const QPointF q = a;
    EXPECT_EQ(q, QPointF(1, 2));
    const Point2F back = QPointF(5, 6);
    EXPECT_EQ(back, QPointF(5, 6));
    EXPECT_EQ(b - QPointF(1, 2), Vector2F(3, 4));
    EXPECT_EQ(QPointF(4, 6) - a, Vector2F(3, 4));
}

TEST(GeoRay, IntersectTable)
{
    struct Case {
        Ray2 a, b;
        bool expected;
        double t; // parameter on a when crossing
    };
    // A ray built from two points takes end − start as its direction. t is the crossing's
    // parameter on a, in lengths of a's direction: (0,0)+(1,1)t meets x = 10 at t = 10.
    // Near-parallel (1, 2e-11) crosses y = 0 at −5e10.
    const Case cases[] = {
        {Ray2(Point2F(0, 0), Point2F(10, 0)), Ray2(Point2F(5, -5), Point2F(5, 5)), true, 0.5},
        {Ray2(Point2F(5, -5), Point2F(5, 5)), Ray2(Point2F(0, 0), Point2F(10, 0)), true, 0.5},
        // Crossing outside both segments still gives its parameter.
        {Ray2(Point2F(0, 0), Vector2F(1, 1)), Ray2(Point2F(10, 0), Vector2F(0, 1)), true, 10},
        {Ray2(Point2F(0, 0), Vector2F(1, 0)), Ray2(Point2F(-3, 2), Vector2F(0, -1)), true, -3},
        // Parallel: cross products within 1e-11 of zero.
        {Ray2(Point2F(0, 0), Vector2F(1, 0)), Ray2(Point2F(0, 1), Vector2F(1, 5e-12)), false, 0},
        {Ray2(Point2F(0, 0), Vector2F(1, 0)), Ray2(Point2F(0, 1), Vector2F(-1, -5e-12)), false, 0},
        {Ray2(Point2F(0, 0), Vector2F(1, 0)), Ray2(Point2F(0, 0), Vector2F(1, 0)), false, 0},
        {Ray2(Point2F(0, 0), Vector2F(0, 0)), Ray2(Point2F(0, 1), Vector2F(1, 1)), false, 0},
        {Ray2(Point2F(0, 0), Vector2F(nanValue, 1)), Ray2(Point2F(0, 1), Vector2F(1, 1)), false, 0},
        // Just beyond the tolerance counts as crossing.
        {Ray2(Point2F(0, 0), Vector2F(1, 0)), Ray2(Point2F(0, 1), Vector2F(1, 2e-11)), true, -5e10},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(i++);
        // t starts at a sentinel so the test sees that a failed intersection leaves it unwritten.
        double t = 1234.5;
        EXPECT_EQ(c.a.intersect(c.b, t), c.expected);
        if (c.expected)
            EXPECT_NEAR(t, c.t, std::abs(c.t) * 1e-9 + 1e-12);
        else
            EXPECT_EQ(t, 1234.5);

        // With the third argument true, t2 is never written, even when the rays cross.
        double t2 = 1234.5;
        EXPECT_EQ(c.a.intersect(c.b, t2, true), c.expected);
        EXPECT_EQ(t2, 1234.5);
    }
}

TEST(GeoRay, FootParameter)
{
    const Ray2 r(Point2F(0, 0), Point2F(10, 0));
    // footParameter projects the point onto the ray's line and returns its parameter, so (3, 5) on
    // direction (10, 0) gives 3/10. Points behind the start give negative values.
    EXPECT_NEAR(r.footParameter(Point2F(3, 5)), 0.3, 1e-15);
    EXPECT_NEAR(r.footParameter(Point2F(-20, -1)), -2.0, 1e-15);
    expectPoint(r.foot(Point2F(3, 5)), 3, 0);

    const Ray2 slanted(Point2F(1, 1), Vector2F(1, 1));
    // (3, 1) projects to (2, 2), one direction length from (1, 1).
    EXPECT_NEAR(slanted.footParameter(Point2F(3, 1)), 1.0, 1e-15);

    // A zero direction gives parameter 0, not NaN.
    EXPECT_EQ(Ray2(Point2F(4, 4), Vector2F(0, 0)).footParameter(Point2F(9, 9)), 0.0);
}

TEST(GeoRay, PointAtWithOffsets)
{
    const Ray2 r(Point2F(0, 0), Point2F(2, 0));
    expectPoint(r.pointAt(0.5), 1, 0);
    expectPoint(r.pointAt(0.5, 1), 1, 1);   // positive offset: left
    expectPoint(r.pointAt(0.5, -1), 1, -1);
    // pointAtDistance measures in absolute units, not direction lengths: 3 along a ray of length 2
    // gives (3, 0).
    expectPoint(r.pointAtDistance(3), 3, 0);
    expectPoint(r.pointAtDistance(3, 2), 3, 2);
    EXPECT_EQ(r.end(), Point2F(2, 0));

    // A zero direction never yields NaN: the origin comes back.
    const Ray2 zero(Point2F(7, 8), Vector2F(0, 0));
    for (double offset : {0.0, 1.0, -3.0}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(zero.pointAt(5, offset), Point2F(7, 8));
        EXPECT_EQ(zero.pointAtDistance(5, offset), Point2F(7, 8));
    }
    const Ray2 tiny(Point2F(0, 0), Vector2F(1e-310, 0));
    // A subnormal direction still yields a left normal, so offset 1 lands at (0, 1).
    expectPoint(tiny.pointAt(0, 1), 0, 1);
}

TEST(GeoRay, SegmentsCross)
{
    const Ray2 a(Point2F(0, 0), Point2F(10, 10));
    double t = -1;
    // Unlike intersect, segmentsCross limits both parameters to their segments. The third case's
    // lines meet at (15, 15), beyond both, and give false. a's parameter comes back through the
    // optional pointer.
    EXPECT_TRUE(a.segmentsCross(Ray2(Point2F(0, 10), Point2F(10, 0)), &t));
    EXPECT_NEAR(t, 0.5, 1e-15);
    EXPECT_TRUE(a.segmentsCross(Ray2(Point2F(10, 10), Point2F(20, 0)))); // touching at an end
    EXPECT_FALSE(a.segmentsCross(Ray2(Point2F(0, 30), Point2F(30, 0))));
    EXPECT_FALSE(a.segmentsCross(Ray2(Point2F(1, 0), Point2F(11, 10)))); // parallel
}

TEST(GeoBox, CornersWrap)
{
    // The box is given its corners in reverse order; corners still start at (minX, minY) and run
    // counter-clockwise, so the constructor must sort the coordinates.
    const Box2 box(Point2F(10, 5), Point2F(0, 0));
    struct Case { int index; double x, y; };
    // Indexes wrap modulo 4 with negatives counted back from corner 0: −1 is corner 3 and −6 is
    // corner 2. INT_MIN and INT_MAX give corners 0 and 3 without overflow.
    const Case cases[] = {
        {0, 0, 0}, {1, 10, 0}, {2, 10, 5}, {3, 0, 5},
        {4, 0, 0}, {5, 10, 0}, {-1, 0, 5}, {-2, 10, 5}, {-4, 0, 0}, {-6, 10, 5},
        {INT_MIN, 0, 0}, {INT_MAX, 0, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(box.corner(c.index), Point2F(c.x, c.y));
    }
    const QPointF q = box.corner(2);
    EXPECT_EQ(q, QPointF(10, 5));
}

TEST(GeoBox, EmptyExtendAndQueries)
{
    const Box2 empty;
    EXPECT_TRUE(empty.isEmpty());
    // An empty box has its minimum above its maximum, 0 against −1, on both axes.
    EXPECT_EQ(empty, Box2(0, -1, 0, -1));
    EXPECT_TRUE(Interval().isEmpty());
    EXPECT_TRUE(empty.toRectF().isNull());

    Box2 b;
    b.extend(Point2F(3, -2));
    EXPECT_FALSE(b.isEmpty());
    EXPECT_EQ(b, Box2(3, 3, -2, -2)); // the first point replaces the start value
    b.extend(Point2F(-1, 4));
    b.extend(Point2F(1, 1));
    EXPECT_EQ(b, Box2(-1, 3, -2, 4));
    EXPECT_EQ(b.width(), 4.0);
    EXPECT_EQ(b.height(), 6.0);
    EXPECT_EQ(b.center(), Point2F(1, 1));
    // contains includes the border: the corner (3, 4) is inside and 3.1 is not.
    EXPECT_TRUE(b.contains(Point2F(3, 4)));
    EXPECT_FALSE(b.contains(Point2F(3.1, 4)));
    EXPECT_EQ(b.toRectF(), QRectF(-1, -2, 4, 6));

    // Touching at the corner (3, 4) counts as intersecting, and an empty box intersects nothing.
    EXPECT_TRUE(b.intersects(Box2(3, 5, 4, 9)));
    EXPECT_FALSE(b.intersects(Box2(3.5, 5, 0, 1)));
    EXPECT_FALSE(b.intersects(empty));

    Box2 merged;
    // Extending by an empty box changes nothing, so merging b into an empty start copies it
    // exactly.
    merged.extend(empty);
    EXPECT_TRUE(merged.isEmpty());
    merged.extend(b);
    EXPECT_EQ(merged, b);

    Interval i;
    i.extend(2);
    i.extend(5);
    i.extend(3);
    EXPECT_EQ(i, Interval(2, 5));
    EXPECT_EQ(i.length(), 3.0);
}

TEST(GeoBox, AspectRatioTable)
{
    struct Case { Point2F f, d; double ratio; double minX, maxX, minY, maxY; };
    // Fields are the fixed corner, the dragged corner, the width/height ratio and the expected
    // box. The short side grows toward the dragged corner: (10, 1) at ratio 2 keeps width 10 and
    // lifts height to 5, while (1, 10) keeps height 10 and widens to 20.
    const Case cases[] = {
        {{0, 0}, {10, 1}, 2, 0, 10, 0, 5},
        {{0, 0}, {1, 10}, 2, 0, 20, 0, 10},
        {{0, 0}, {-10, -1}, 2, -10, 0, -5, 0},
        {{0, 0}, {-1, 10}, 2, -20, 0, 0, 10},
        {{5, 5}, {9, 7}, 2, 5, 9, 5, 7}, // already in proportion
        {{0, 0}, {4, -4}, 0.5, 0, 4, -8, 0},
        // The fixed corner within 1e-8 of the dragged one on x.
        {{0, 0}, {0, 10}, 2, -1e-8, 20 - 1e-8, 0, 10},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n++);
        const Box2 b = boxWithAspectRatio(c.f, c.d, c.ratio);
        expectBox(b, c.minX, c.maxX, c.minY, c.maxY, 1e-9);
        EXPECT_NEAR(b.width() / b.height(), c.ratio, 1e-9);
    }

    // Dragging onto the fixed corner still gives a finite box of the ratio.
    const Box2 dot = boxWithAspectRatio(Point2F(1, 1), Point2F(1, 1), 2);
    EXPECT_TRUE(std::isfinite(dot.width()) && std::isfinite(dot.height()));
    EXPECT_GT(dot.height(), 0.0);
    EXPECT_NEAR(dot.width() / dot.height(), 2.0, 1e-6);
}

TEST(GeoBox, AspectRatioWithoutUsableRatio)
{
    // A zero, negative or non-finite ratio is ignored, and the plain box spanned by the two
    // corners comes back.
    for (double ratio : {0.0, -2.0, nanValue, infValue}) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(boxWithAspectRatio(Point2F(0, 0), Point2F(3, -4), ratio), Box2(0, 3, -4, 0));
    }
}
