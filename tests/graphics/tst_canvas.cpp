/*
 * Checks how Orx::Canvas converts between model, paper and device units. Model to paper multiplies
 * by the scale and paper to model divides by it, while millimetres become device units as mm /
 * 1000 * ppm, so 0.25 mm at 4000 ppm is one unit. The conversions are built from overridable
 * steps, so a subclass that overrides one step changes every result built on it.
 */
#include "OrxCanvas.h"
#include "OrxElement.h"

#include <gtest/gtest.h>

using namespace Orx;

TEST(Canvas, ModelPaperRoundTrip)
{
    const Canvas c(0.01, 1.0);
    const Point2F paper = c.modelToPaper(Point2F(250, -40));
    EXPECT_DOUBLE_EQ(paper.x(), 2.5);
    EXPECT_DOUBLE_EQ(paper.y(), -0.4);
    const Point2F back = c.paperToModel(paper);
    EXPECT_DOUBLE_EQ(back.x(), 250);
    EXPECT_DOUBLE_EQ(back.y(), -40);

    // Round trips hold at awkward scales too.
    for (double scale : {1e-6, 0.00025, 1.0 / 3.0, -2.0, 1e5}) {
        const Canvas s(scale, 1.0);
        const Point2F p(123.456, -7.89);
        const Point2F q = s.paperToModel(s.modelToPaper(p));
        EXPECT_NEAR(q.x(), p.x(), 1e-9 * std::abs(p.x())) << scale;
        EXPECT_NEAR(q.y(), p.y(), 1e-9 * std::abs(p.y())) << scale;
    }
}

TEST(Canvas, MillimetresToDevice)
{
    EXPECT_DOUBLE_EQ(Canvas(0.01, 1.0).mmToDevice(0.25), 0.00025);
    EXPECT_DOUBLE_EQ(Canvas(0.01, 4000.0).mmToDevice(0.25), 1.0);
    const Point2F p = Canvas(1.0, 4000.0).mmToDevicePoint(Point2F(0.5, -1));
    EXPECT_DOUBLE_EQ(p.x(), 2.0);
    EXPECT_DOUBLE_EQ(p.y(), -4.0);
}

TEST(Canvas, BoxWithNegativeScaleIsOrdered)
{
    const Box2 b = Canvas(-2.0, 1.0).modelBoxToPaper(Box2(1, 3, 2, 5));
    // The negative scale flips each range, and the box puts the ends back in order: x 1..3 becomes
    // -6..-2 and y 2..5 becomes -10..-4.
    EXPECT_EQ(b, Box2(-6, -2, -10, -4));
}

// The conversions are a chain of overridable steps: overriding one step
// changes everything built on it.
TEST(Canvas, ConversionsGoThroughOverridableSteps)
{
    struct Doubling : Canvas
    {
        Doubling() : Canvas(1.0, 1.0) {}
        double scaleLength(double length) const override { return 2.0 * length; }
        double paperToDevice(double length) const override { return 3.0 * length; }
    } c;
    EXPECT_EQ(c.modelToPaper(Point2F(1, 2)), Point2F(2, 4));
    // mmToDevice passes mm / 1000 to paperToDevice: 1000 mm becomes 1 and then 3.
    EXPECT_DOUBLE_EQ(c.mmToDevice(1000.0), 3.0);
    EXPECT_EQ(c.mmToDevicePoint(Point2F(1000, 2000)), Point2F(3, 6));
    EXPECT_EQ(c.paperToDeviceVector(Vector2F(1, 1)), Vector2F(3, 3));

    struct Scaled : Canvas
    {
        Scaled() : Canvas(1.0, 1.0) {}
        double scale() const override { return 10.0; }
    } s;
    EXPECT_EQ(s.modelToPaper(Point2F(1, 2)), Point2F(10, 20));
    EXPECT_EQ(s.paperToModel(Point2F(10, 20)), Point2F(1, 2));
}

TEST(Canvas, BaseDrawsNothing)
{
    Canvas c(1.0, 1.0);
    const ElemLine line(Color(Color::red), 1.0);
    const ElemText text("abc", Point2F(), 1.0, Color(), 0, 0, false, Angle());
    // The base class draws nothing, measures any element as 1.0 wide and offers no clip box.
    EXPECT_FALSE(c.drawElement(line));
    EXPECT_FALSE(c.drawElement(text));
    EXPECT_DOUBLE_EQ(c.textWidth(text), 1.0);
    EXPECT_DOUBLE_EQ(c.textWidth(line), 1.0);
    Box2 box;
    EXPECT_FALSE(c.paperClipBox(&box));
}
