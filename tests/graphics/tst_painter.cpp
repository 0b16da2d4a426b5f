/*
 * Drives CanvasPainter against an offscreen QImage and judges the result only by which pixels are
 * no longer white. The helpers build a white image at a chosen resolution, run a drawing callback
 * through a canvas whose pixel height flips paper y, and find the bounding box of all ink. The
 * tests cover the paper-to-pixel mapping and clip box, pen widths, the size below which circles
 * and areas vanish, elements the canvas declines, element clips that leave the caller's clip in
 * force, pixmap placement and rounding, box outlines, text alignment and text size that does not
 * depend on the device.
 */
#include "OrxCanvasPainter.h"
#include "OrxElementEx.h"
#include "OrxStyle.h"
#include "OrxSymbol.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>

using namespace Orx;

namespace {

QImage whiteImage(int w, int h, int dpi = 96)
{
    // Opaque white everywhere, so inked() can compare each pixel against plain qRgb(255, 255,
    // 255).
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // Dots per inch become dots per metre by dividing by 0.0254 metres per inch: 96 dpi gives
    // qRound(3779.5...) = 3780.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

bool inked(const QImage &image, int x, int y)
{
    // Any colour other than opaque white counts, including the grey edge pixels of antialiased
    // drawing.
    return image.pixel(x, y) != qRgb(255, 255, 255);
}

// Bounding rectangle of every pixel that is not white; null when none is.
QRect inkedRect(const QImage &image)
{
    // A default QRect is null, and uniting a null rect with a 1x1 rect yields that rect, so the
    // first inked pixel seeds the box and an all-white image returns null.
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (inked(image, x, y))
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// Paints on a white image through a canvas whose paper space is pixels
// divided by ppm, origin at the lower-left corner.
QImage paint(int w, int h, double ppm, const std::function<void(CanvasPainter &)> &draw, int dpi = 96)
{
    QImage image = whiteImage(w, h, dpi);
    QPainter painter(&image);
    // Origin (0, 0) and scale 1.0 leave ppm as the only factor between paper and pixels: paper
    // point (0.01, 0.02) at ppm 1000 lands at pixel (10, h - 20).
    CanvasPainter canvas(&painter, Point2F(0, 0), w, h, 1.0, ppm);
    draw(canvas);
    // Ending the painter before returning flushes all drawing into the image and releases it, so
    // callers get the finished pixels.
    painter.end();
    return image;
}

ElemLine line(const Point2F &a, const Point2F &b, double width, const Color &color = Color(Color::red))
{
    // The line has exactly the two vertices a and b; width is in paper units, so at ppm 1000 a
    // width of 0.001 is one pixel.
    ElemLine l(color, width, 255);
    l.line_.append(a);
    l.line_.append(b);
    return l;
}

} // namespace

TEST(CanvasPainter, PaperToPixelFlipsY)
{
    QImage image = whiteImage(10, 10);
    QPainter painter(&image);
    // By the expected clip box, origin (10, 20) at scale 0.01 starts paper at (0.1, 0.2); so x =
    // (0.15 - 0.1) * 4000 = 200 and y = 400 - (0.25 - 0.2) * 4000 = 200 counted from the top.
    const CanvasPainter c(&painter, Point2F(10, 20), 600, 400, 0.01, 4000, false);
    const Point2F p = c.paperToPixel(Point2F(0.15, 0.25));
    EXPECT_NEAR(p.x(), 200, 1e-9);
    EXPECT_NEAR(p.y(), 200, 1e-9);
    const Point2F back = c.pixelToPaper(p);
    EXPECT_NEAR(back.x(), 0.15, 1e-12);
    EXPECT_NEAR(back.y(), 0.25, 1e-12);
    // The base canvas works in paper metres.
    EXPECT_DOUBLE_EQ(c.mmToDevice(1.0), 0.001);

    Box2 box;
    // The clip box is the whole 600 x 400 surface in paper units: 600 / 4000 = 0.15 wide and 400 /
    // 4000 = 0.1 high from the origin.
    ASSERT_TRUE(c.paperClipBox(&box));
    EXPECT_NEAR(box.minX(), 0.1, 1e-12);
    EXPECT_NEAR(box.maxX(), 0.1 + 600 / 4000.0, 1e-12);
    EXPECT_NEAR(box.minY(), 0.2, 1e-12);
    EXPECT_NEAR(box.maxY(), 0.2 + 0.1, 1e-12);
}

TEST(CanvasPainter, LineHighOnPaperLandsInTopRows)
{
    const QImage image = paint(100, 100, 1000, [](CanvasPainter &c) {
        // At ppm 1000 the width 0.001 is one pixel, and x from 0.01 to 0.09 spans columns 10 to
        // 90, which crosses column 50.
        EXPECT_TRUE(c.drawElement(line(Point2F(0.01, 0.0895), Point2F(0.09, 0.0895), 0.001)));
    });
    // Paper y 0.0895 is 89.5 pixels above the bottom: row 10.
    EXPECT_TRUE(inked(image, 50, 10));
    // Row 89 would be inked if y were not flipped, and row 11 would be if the one-pixel pen spread
    // to a second row.
    EXPECT_FALSE(inked(image, 50, 89));
    EXPECT_FALSE(inked(image, 50, 11));
}

TEST(CanvasPainter, PenWidthIsPaperWidthTimesPixelsPerMetre)
{
    // Each width times ppm 4000 gives the expected row count: 0.00025 gives 1, 0.0005 gives 2,
    // 0.001 gives 4.
    for (const auto &[width, rows] : {std::pair{0.00025, 1}, std::pair{0.0005, 2}, std::pair{0.001, 4}}) {
        const QImage image = paint(100, 100, 4000, [&](CanvasPainter &c) {
            // Pixel row centre 50 is paper y (100 - 50) / 4000.
            c.drawElement(line(Point2F(0.0025, 0.0125), Point2F(0.02, 0.0125), width));
        });
        // Rows are counted only in column 50, inside the line's x range of 10 to 80 pixels.
        int inkedRows = 0;
        for (int y = 0; y < 100; ++y)
            inkedRows += inked(image, 50, y) ? 1 : 0;
        EXPECT_EQ(inkedRows, rows) << width;
    }
}

TEST(CanvasPainter, CircleThreshold)
{
    // Draws a circle centred on pixel (10, 10) and reports whether any pixel changed; the radius
    // is in paper metres, times 4000 for pixels.
    auto circleInk = [](double radius) {
        QImage image = whiteImage(20, 20);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);   // so that a half-pixel radius shows
        CanvasPainter c(&painter, Point2F(), 20, 20, 1.0, 4000);
        c.drawElement(ElemCircle(Color(Color::blue), Point2F(0.0025, 0.0025), radius, true, 0.0));
        painter.end();
        return !inkedRect(image).isNull();
    };
    // Below half a pixel of radius the circle leaves no ink even with antialiasing on; at exactly
    // half a pixel it does.
    EXPECT_FALSE(circleInk(0.0001));    // 0.4 pixel
    EXPECT_TRUE(circleInk(0.000125));   // 0.5 pixel
}

TEST(CanvasPainter, AreaCollapsingToAPixelDrawsNothing)
{
    const QImage image = paint(20, 20, 1, [](CanvasPainter &c) {
        // At ppm 1 all three vertices lie between 10.1 and 10.5 on both axes, so the area spans
        // less than one pixel.
        ElemArea a(Color(Color::green));
        a.area_.append(Point2F(10.1, 10.1));
        a.area_.append(Point2F(10.3, 10.2));
        a.area_.append(Point2F(10.2, 10.5));
        // The element still counts as handled although it leaves no ink.
        EXPECT_TRUE(c.drawElement(a));
    });
    EXPECT_TRUE(inkedRect(image).isNull());
}

TEST(CanvasPainter, DeclinesExpandableAndUnknownElements)
{
    // An element whose type() returns any chosen code, used to offer codes the canvas has no
    // drawing for.
    struct Odd : Element
    {
        explicit Odd(int code) : Element(Color()), code_(code) {}
        int type() const override { return code_; }
        int code_;
    };
    Symbol symbol;
    const QImage image = paint(20, 20, 1, [&](CanvasPainter &c) {
        // Expandable line and symbol elements are declined with false and must leave no ink.
        EXPECT_FALSE(c.drawElement(ElexLine(Color(), 1, 0, nullptr, false, nullptr)));
        EXPECT_FALSE(c.drawElement(ElexSymbol(Point2F(), &symbol, Color(), Angle(), 0, nullptr, 1)));
        for (int code : {6, 8, 10, -1})
            EXPECT_FALSE(c.drawElement(Odd(code))) << code;
        // textWidth of an element that is not text returns 1.0 instead of measuring anything.
        EXPECT_DOUBLE_EQ(c.textWidth(line(Point2F(), Point2F(1, 1), 1)), 1.0);
    });
    EXPECT_TRUE(inkedRect(image).isNull());
}

TEST(CanvasPainter, ClipRestrictsWithoutOutlineAndKeepsCallerClip)
{
    QImage image = whiteImage(100, 100);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 100, 50));   // the caller paints the upper half only
    {
        // Scale 1 and ppm 1 make paper units equal pixels; the canvas lives in its own scope so it
        // is destroyed before painter.end().
        CanvasPainter c(&painter, Point2F(), 100, 100, 1.0, 1.0);
        // Clipped to paper x 0..40 (pixel columns 0..39).
        ElemLine clipped = line(Point2F(0, 75.5), Point2F(100, 75.5), 1.0, Color(Color::black));
        PolyLine2 clip(true);
        clip.append(Point2F(0, 0));
        clip.append(Point2F(40, 100));
        clipped.clip_.append(clip);
        // Paper y 75.5 is pixel y 100 - 75.5 = 24.5, inside the caller's upper half, so only the
        // element's own clip can cut this line.
        c.drawElement(clipped);
        // Unclipped element: the caller's clip applies again.
        c.drawElement(line(Point2F(50.5, 0), Point2F(50.5, 100), 1.0, Color(Color::black)));
    }
    painter.end();

    // Column 20 lies inside the element clip and column 45 outside it, both on row 24.
    EXPECT_TRUE(inked(image, 20, 24));
    EXPECT_FALSE(inked(image, 45, 24));
    // The vertical line at x 50.5 covers column 50; row 10 is inside the caller's upper-half clip
    // and row 70 is not, which shows that clip is back in force.
    EXPECT_TRUE(inked(image, 50, 10));
    EXPECT_FALSE(inked(image, 50, 70));
    // No frame is drawn around the clipped element.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_NE(image.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
    }
}

TEST(CanvasPainter, PixmapTargetRoundsHalvesUp)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::red);
    const QImage image = paint(100, 100, 1, [&](CanvasPainter &c) {
        // The 10 x 10 pixmap is stretched to the 20 x 20 target box; its y range 20.5 to 40.5
        // becomes pixel rows 100 - 40.5 = 59.5 to 100 - 20.5 = 79.5 before rounding.
        c.drawElement(ElemPixmap(&pixmap, Box2(10.5, 30.5, 20.5, 40.5), 1.0));
    });
    // Columns round(10.5) = 11 up to 31, rows round(59.5) = 60 up to 80.
    EXPECT_EQ(inkedRect(image), QRect(QPoint(11, 60), QPoint(30, 79)));
}

TEST(CanvasPainter, NullPixmapDrawsNothing)
{
    QPixmap empty;
    const QImage image = paint(20, 20, 1, [&](CanvasPainter &c) {
        // An empty pixmap and a null pointer are both reported as handled and leave no ink.
        EXPECT_TRUE(c.drawElement(ElemPixmap(&empty, Box2(0, 10, 0, 10), 1.0)));
        // The cast gives the null argument the QPixmap pointer type, which selects that
        // constructor.
        EXPECT_TRUE(c.drawElement(ElemPixmap(static_cast<const QPixmap *>(nullptr), Box2(0, 10, 0, 10), 1.0)));
    });
    EXPECT_TRUE(inkedRect(image).isNull());
}

TEST(CanvasPainter, ImageFormFillsTheFrame)
{
    QImage source(4, 4, QImage::Format_RGB32);
    source.fill(Qt::blue);
    const QImage image = paint(100, 100, 1, [&](CanvasPainter &c) {
        // The frame starts at (10, 10), runs 20 along x and 30 across it; the 4 x 4 source is
        // scaled to fill all of it.
        c.drawElement(ElemPixmap(&source, OrientedRect2(Point2F(10, 10), Vector2F(20, 0), 30)));
    });
    // Paper y 10 to 40 becomes rows 100 - 40 = 60 to 89, so the ink is exactly 20 wide and 30
    // high.
    EXPECT_EQ(inkedRect(image), QRect(10, 60, 20, 30));
}

TEST(CanvasPainter, BoxOutlineInModelCoordinates)
{
    QImage image = whiteImage(100, 100);
    QPainter painter(&image);
    {
        CanvasPainter c(&painter, Point2F(), 100, 100, 1.0, 1.0);
        // Corners (10, 10) and (50, 30) at ppm 1 put the vertical edges on columns 10 and 50 and
        // the horizontal edges on rows 100 - 30 = 70 and 100 - 10 = 90.
        c.drawElement(ElemBox(Point2F(10, 10), Point2F(50, 30), Color(Color::black), 1.0, true, 255,
                              Point2F(), false));
        // Coordinates far outside int's range are clamped, never converted
        // out of range.
        c.drawElement(ElemBox(Point2F(-1e300, -1e300), Point2F(1e300, 1e300), Color(Color::black),
                              1.0, true, 255, Point2F(), false));
    }
    painter.end();
    // Model y 30 is the upper edge, 70 rows from the top; the outline
    // lies on the corners' pixels up to the rasteriser's half pixel.
    auto near = [&](int x, int y, bool alongX) {
        for (int d = -1; d <= 1; ++d) {
            if (inked(image, alongX ? x + d : x, alongX ? y : y + d))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(near(30, 70, false));
    EXPECT_TRUE(near(30, 90, false));
    EXPECT_TRUE(near(10, 80, true));
    EXPECT_TRUE(near(50, 80, true));
    EXPECT_FALSE(inked(image, 30, 80));   // outline only
    // (30, 30) lies inside the huge box but outside the first one, so it stays white only if the
    // huge box's outline falls off the image.
    EXPECT_FALSE(inked(image, 30, 30));
}

namespace {

QRect textInk(const QString &text, int alignH, double heightPx, int dpi, double angleDeg = 0)
{
    // Anchor (200, 100) at ppm 1 is the middle of the 400 x 200 image, and heightPx is in pixels
    // because paper units are pixels here.
    const QImage image = paint(400, 200, 1, [&](CanvasPainter &c) {
        // As the tests below check, alignH 0 puts the ink right of the anchor, 1 centres it on the
        // anchor and 2 puts it left of the anchor.
        c.drawElement(ElemText(text, Point2F(200, 100), heightPx, Color(Color::black), alignH, 1, false,
                               Angle(angleDeg, 0)));
    }, dpi);
    return inkedRect(image);
}

} // namespace

// Glyph shapes differ between machines; these checks rely only on
// symmetry and on the same text giving the same size on every device.
TEST(CanvasPainter, CentredTextIsCentredOnItsAnchor)
{
    const QRect centred = textInk("HHHH", 1, 30, 96);
    // No ink means no usable font, so the test is skipped instead of failed.
    if (centred.isNull())
        GTEST_SKIP() << "no font renders here";
    EXPECT_NEAR(centred.center().x(), 200, 3);
    // Right alignment ends the ink at the anchor column; the width check keeps an empty or tiny
    // rendering from passing.
    const QRect right = textInk("HHHH", 2, 30, 96);
    EXPECT_LE(right.right(), 201);
    EXPECT_GT(right.width(), 30);
    const QRect left = textInk("HHHH", 0, 30, 96);
    // Left alignment starts the ink at the anchor, with one pixel of slack.
    EXPECT_GE(left.left(), 199);
}

TEST(CanvasPainter, TextHasTheSameSizeOnEveryDevice)
{
    const QRect at96 = textInk("HHHH", 0, 40, 96);
    if (at96.isNull())
        GTEST_SKIP() << "no font renders here";
    // The 192 dpi image differs only in its dots per metre, so equal ink sizes show the text is
    // sized from its paper height and not from the device resolution.
    const QRect at192 = textInk("HHHH", 0, 40, 192);
    EXPECT_NEAR(at96.height(), at192.height(), 2);
    EXPECT_NEAR(at96.width(), at192.width(), 3);
    // A cap height is well below the em height.
    EXPECT_LT(at96.height(), 40);
    EXPECT_GT(at96.height(), 15);

    // Height 0.04 at ppm 1000 is 40 pixels, the same as the drawn text; textWidth answers in paper
    // metres.
    auto measured = [](int dpi) {
        QImage image = whiteImage(10, 10, dpi);
        QPainter painter(&image);
        CanvasPainter c(&painter, Point2F(), 10, 10, 1.0, 1000.0);
        return c.textWidth(ElemText("HHHH", Point2F(), 0.04, Color(), 0, 0, false, Angle()));
    };
    // 0.002 metres is two pixels at ppm 1000.
    EXPECT_NEAR(measured(96), measured(192), 0.002);
    // Measured in paper metres with the font the text is drawn in.
    EXPECT_NEAR(measured(96) * 1000, at96.width(), 0.25 * at96.width());
}

TEST(CanvasPainter, TextFarOffTheSurfaceIsNotLaidOut)
{
    const QImage image = paint(100, 100, 1, [](CanvasPainter &c) {
        // An anchor 1e9 pixels away and a zero height both leave the image white.
        c.drawElement(ElemText("far away", Point2F(1e9, 1e9), 20, Color(), 0, 0, false, Angle()));
        c.drawElement(ElemText("zero", Point2F(50, 50), 0.0, Color(), 0, 0, false, Angle()));
    });
    EXPECT_TRUE(inkedRect(image).isNull());
}
