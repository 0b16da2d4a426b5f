/*
 * Tests the pick shapes: a square around a point and a band around a polyline. Both are sized from
 * a paper size and the canvas scale. The parameterised suite pins how the model-space tolerance is
 * derived, including zero, negative, NaN, infinite and tiny scales. The remaining tests check
 * point and box hits at the edges, the closed outline the square draws into an entity list, and
 * how the band behaves with too few points or a bad scale.
 */
#include "OrxCanvas.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxIdentify.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Orx;

namespace {

// One row of the suite: a canvas scale, a size, and the model tolerance expected from them.
struct ToleranceCase {
    double scale;
    double size;
    double tolerance;
};

} // namespace

class IdentifyTolerance : public ::testing::TestWithParam<ToleranceCase>
{
};

TEST_P(IdentifyTolerance, UsesTheMagnitudeOfTheScale)
{
    const ToleranceCase c = GetParam();
    const Canvas canvas(c.scale, 4000);
    const IdentifyPoint shape(canvas, QPointF(0, 0), c.size);
    EXPECT_DOUBLE_EQ(shape.modelTolerance(), c.tolerance);
    EXPECT_TRUE(std::isfinite(shape.modelTolerance()));
}

// The rows fit size / (1000 × |scale|): 2.0 / (1000 × 0.01) = 0.2 and 2.5 / (1000 × 1.0) = 0.0025.
// Zero, NaN, infinite scales and negative sizes give 0, and a tiny scale is capped at 1e150 rather
// than overflowing.
INSTANTIATE_TEST_SUITE_P(Scales, IdentifyTolerance,
    ::testing::Values(
        ToleranceCase {0.01, 2.0, 0.2},
        ToleranceCase {-0.01, 2.0, 0.2},
        ToleranceCase {1.0, 2.5, 0.0025},
        ToleranceCase {0.01, -3.0, 0.0},            // negative size is 0
        ToleranceCase {0.0, 2.0, 0.0},              // no division by zero
        ToleranceCase {-0.0, 2.0, 0.0},
        ToleranceCase {std::numeric_limits<double>::quiet_NaN(), 2.0, 0.0},
        ToleranceCase {std::numeric_limits<double>::infinity(), 2.0, 0.0},
        ToleranceCase {1e-300, 2.0, 1e150},         // bounded, never infinite
        ToleranceCase {-1e-300, 2.0, 1e150}));

TEST(IdentifyPointTest, SquareIncludesItsBounds)
{
    const Canvas canvas(0.01, 4000);
    const IdentifyPoint shape(canvas, QPointF(10, 10), 2.0);
    // A tolerance of 0.2 around (10,10) puts the corner (10.2, 9.8) exactly on the edge, so the
    // bounds are inclusive; 10.21 and 9.79 fall just outside.
    EXPECT_TRUE(shape.testPoint(QPointF(10.2, 9.8)));
    EXPECT_TRUE(shape.testPoint(QPointF(10, 10)));
    EXPECT_FALSE(shape.testPoint(QPointF(10.21, 10)));
    EXPECT_FALSE(shape.testPoint(QPointF(10, 9.79)));
}

TEST(IdentifyPointTest, ZeroScaleHitsOnlyThePointItself)
{
    const Canvas canvas(0.0, 4000);
    const IdentifyPoint shape(canvas, QPointF(1, 1), 2.0);
    EXPECT_TRUE(shape.testPoint(QPointF(1, 1)));
    // Zero tolerance leaves a square of no size, so even 0.0001 away misses.
    EXPECT_FALSE(shape.testPoint(QPointF(1, 1.0001)));
}

TEST(IdentifyPointTest, TinyScaleReachesFarButStaysFinite)
{
    const Canvas canvas(1e-300, 4000);
    const IdentifyPoint shape(canvas, QPointF(0, 0), 2.0);
    // With a tolerance of 1e150, a point at 1e100 lies inside the square, but a box spanning
    // ±1e100 is far too small to hold it.
    EXPECT_TRUE(shape.testPoint(QPointF(1e100, -1e100)));
    EXPECT_FALSE(shape.testBox(Box2(-1e100, 1e100, -1e100, 1e100)));
}

TEST(IdentifyPointTest, BoxMustHoldTheWholeSquare)
{
    const Canvas canvas(0.01, 4000);
    const IdentifyPoint shape(canvas, QPointF(10, 10), 2.0);
    EXPECT_TRUE(shape.testBox(Box2(9.8, 10.2, 9.8, 10.2)));
    EXPECT_TRUE(shape.testBox(Box2(0, 20, 0, 20)));
    // xmin 9.9 is greater than the square's left edge at 9.8, so the box fails; an empty box holds
    // nothing.
    EXPECT_FALSE(shape.testBox(Box2(9.9, 20, 0, 20)));
    EXPECT_FALSE(shape.testBox(Box2()));
}

TEST(IdentifyPointTest, DisplayOutlinesTheSquareInMagenta)
{
    const Canvas canvas(0.01, 4000);
    const IdentifyPoint shape(canvas, QPointF(10, 10), 2.0);
    EntityList list;
    shape.display(list);
    ASSERT_EQ(list.count(), 1);
    auto *line = dynamic_cast<EntityLine *>(list.get(0));
    ASSERT_NE(line, nullptr);
    // The outline runs counter-clockwise from the lower-left corner and repeats it at the end to
    // close, which is why there are five points.
    const Point2FCol expected = {Point2F(9.8, 9.8), Point2F(10.2, 9.8), Point2F(10.2, 10.2),
                                 Point2F(9.8, 10.2), Point2F(9.8, 9.8)};
    ASSERT_EQ(line->points_.count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(line->points_.points()[i].x(), expected[i].x(), 1e-12);
        EXPECT_NEAR(line->points_.points()[i].y(), expected[i].y(), 1e-12);
    }
    delete line;
}

TEST(IdentifyLineTest, BandAroundThePolyline)
{
    const Canvas canvas(0.01, 4000);
    IdentifyLine band(canvas);
    // This uses the same formula as the point square: 2.5 / (1000 × 0.01).
    EXPECT_DOUBLE_EQ(band.size(), 2.5);   // 0.25 model units here
    EXPECT_FALSE(band.testPoint(QPointF(0, 0)));   // no points
    band.points_.append(Point2F(0, 0));
    EXPECT_FALSE(band.testPoint(QPointF(0, 0)));   // one point
    band.points_.append(Point2F(10, 0));
    band.points_.append(Point2F(10, 10));
    // (5, 0.2) lies 0.2 from the first segment and (9.8, 5) lies 0.2 from the second, both within
    // 0.25. (5, 0.3) and (5, 5) are too far from either.
    EXPECT_TRUE(band.testPoint(QPointF(5, 0.2)));
    EXPECT_TRUE(band.testPoint(QPointF(9.8, 5)));
    EXPECT_FALSE(band.testPoint(QPointF(5, 0.3)));
    EXPECT_FALSE(band.testPoint(QPointF(5, 5)));
}

TEST(IdentifyLineTest, ZeroOrNegativeScaleNeverCrashes)
{
    for (double scale : {0.0, -0.01, 1e-300, std::numeric_limits<double>::quiet_NaN()}) {
        const Canvas canvas(scale, 4000);
        IdentifyLine band(canvas);
        band.points_.append(Point2F(0, 0));
        band.points_.append(Point2F(10, 0));
        const bool near = band.testPoint(QPointF(5, 0.2));
        // A negative scale uses its magnitude and 1e-300 gives a huge band, so both hit. Zero and
        // NaN give a tolerance of 0, so a point 0.2 away misses; NaN fails both comparisons, which
        // matches that expectation.
        EXPECT_EQ(near, scale < 0 || scale == 1e-300) << scale;
    }
}

TEST(IdentifyLineTest, BoxTest)
{
    const Canvas canvas(1.0, 4000);
    IdentifyLine band(canvas);
    // With no points the box test passes for any box, whereas the point test fails.
    EXPECT_TRUE(band.testBox(Box2()));   // no points: true, even for an empty box
    band.points_.append(Point2F(0, 0));
    band.points_.append(Point2F(10, 5));
    EXPECT_FALSE(band.testBox(Box2()));
    // A box exactly around the vertices passes, so the band's width is not added here. Trimming
    // xmax to 9.99 leaves out the end at x = 10.
    EXPECT_TRUE(band.testBox(Box2(0, 10, 0, 5)));
    EXPECT_FALSE(band.testBox(Box2(0, 9.99, 0, 5)));
}
