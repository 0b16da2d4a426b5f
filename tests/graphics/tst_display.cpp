/*
 * Tests views of an EntityPack. Display renders the pack's static layer into a cached bitmap that
 * stays valid until origin, scale or size changes, and DisplayCol tracks every live Display and
 * which one is active. Widget adds margins and a preview overlay, dynamic_, that repaints without
 * rendering, and it shows a shifted copy of a stale image. Entities and displays are created with
 * new and handed to the pack, and the tests never delete them. Render and paint counters on the
 * bitmap and overlay tell whether a step rendered anew.
 */
#include "OrxDisplayBmp.h"
#include "OrxDisplayCol.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <limits>

using namespace Orx;

namespace {

EntityLine *hline(double y, double x0, double x1, const Color &color, double widthMm)
{
    auto *line = new EntityLine(color, widthMm, nullptr);
    line->points_.append(Point2F(x0, y));
    line->points_.append(Point2F(x1, y));
    return line;
}

EntityLine *vline(double x, double y0, double y1, const Color &color, double widthMm)
{
    auto *line = new EntityLine(color, widthMm, nullptr);
    line->points_.append(Point2F(x, y0));
    line->points_.append(Point2F(x, y1));
    return line;
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

void settle()
{
    // Several passes also run events posted while earlier ones were handled, such as repaints.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Scale 0.00025 at 4000 pixels per metre: one model unit per pixel.
constexpr double unitPerPixel = 0.00025;

TEST(Display, RendersTheStaticLayerIntoItsImage)
{
    EntityPack pack;
    auto *display = new Display(Point2F(0, 0), unitPerPixel);
    display->background_ = Color(Color::white);
    pack.addDisplay(display);
    // 1 mm at 4000 pixels per metre: 4 pixels wide.
    pack.add(hline(50, 10, 90, Color(Color::red), 1.0));
    // Drawn first although added last: it lies under the red line.
    auto *under = vline(50, 0, 100, Color(Color::blue), 1.0);
    under->drawOrder_ = -1;
    pack.add(under);

    pack.refreshBitmaps();
    ASSERT_TRUE(display->bitmap_->pixmap_);
    const QImage image = display->bitmap_->pixmap_->toImage();
    ASSERT_EQ(image.size(), QSize(100, 100));
    // Model y 50 is pixel row 50 (y up in the model, down in pixels).
    EXPECT_EQ(pixel(image, 30, 50), QColor(Qt::red));
    EXPECT_EQ(pixel(image, 30, 10), QColor(Qt::white));
    EXPECT_EQ(pixel(image, 5, 50), QColor(Qt::white));
    // Column 50 at row 20, model y 80, shows the blue line where the red one does not cover it; at
    // row 50 red lies on top.
    EXPECT_EQ(pixel(image, 50, 20), QColor(Qt::blue));
    EXPECT_EQ(pixel(image, 50, 50), QColor(Qt::red));
    EXPECT_TRUE(display->isBitmapValid());
}

TEST(Display, ImageValidityFollowsOriginAndScale)
{
    Display display(Point2F(0, 0), 0.01);
    // A new display has no image until refresh renders one.
    EXPECT_FALSE(display.isBitmapValid());
    display.bitmap_->refresh();
    EXPECT_TRUE(display.isBitmapValid());
    EXPECT_EQ(display.bitmap_->renderCount(), 1);

    // Every change of scale renders anew, however small.
    display.setScale(0.01 * (1 + 1e-9));
    EXPECT_FALSE(display.isBitmapValid());
    display.bitmap_->refresh();
    EXPECT_TRUE(display.isBitmapValid());

    // Unusable scales are ignored.
    const double kept = display.scale();
    display.setScale(0.0);
    display.setScale(std::numeric_limits<double>::quiet_NaN());
    display.setScale(std::numeric_limits<double>::infinity());
    EXPECT_EQ(display.scale(), kept);
    // None of the ignored calls invalidates the image.
    EXPECT_TRUE(display.isBitmapValid());

    display.setOrigin(Point2F(1e-12, 0));
    EXPECT_FALSE(display.isBitmapValid());
    display.bitmap_->refresh();
    display.invalidateBitmap();
    // invalidateBitmap forces a new render even right after refresh.
    EXPECT_FALSE(display.isBitmapValid());
}

TEST(Display, CanvasViewSizeAndFit)
{
    Display display(Point2F(3, 4), 0.01);
    const Canvas canvas = display.canvas();
    EXPECT_EQ(canvas.scale(), 0.01);
    // The display's canvas reports ppm 1 although ppm_ is 4000.
    EXPECT_EQ(canvas.ppm(), 1.0);
    EXPECT_EQ(display.viewSize(), Vector2F(100, 100));
    EXPECT_EQ(display.ppm_, 4000.0);
    EXPECT_EQ(display.background_, Color(Color::black));

    display.fitToBox(Box2(10, 30, 0, 5));
    EXPECT_EQ(display.origin(), Point2F(10, 0));
    // Box2(10, 30, 0, 5) is 20 wide and 5 high: the width needs 0.01 * 100 / 20 = 0.05, the height
    // would allow 0.2, and the smaller scale wins so the whole box shows. The origin moves to the
    // box's low corner.
    EXPECT_DOUBLE_EQ(display.scale(), 0.01 * 100 / 20);
    // A box without height fits its width.
    display.setScale(0.01);
    // The scale was reset to 0.01 first, so the expected value starts from the same base: 0.01 *
    // 100 / 50.
    display.fitToBox(Box2(0, 50, 7, 7));
    EXPECT_DOUBLE_EQ(display.scale(), 0.01 * 100 / 50);
}

// Counts repaint requests that reach the display.
class CountingDisplay : public Display
{
public:
    CountingDisplay() : Display(Point2F(0, 0), 1.0) {}
    void repaint() override { ++repaints; }
    int repaints = 0;
};

TEST(Display, RepaintRequestsAreHeldAndMerged)
{
    // Requests pass straight through until holdUpdates; holds nest, and requests made while held
    // merge into one repaint at the last release.
    CountingDisplay display;
    display.requestRepaint();
    EXPECT_EQ(display.repaints, 1);
    display.holdUpdates();
    display.holdUpdates();
    display.requestRepaint();
    display.requestRepaint();
    EXPECT_EQ(display.repaints, 1);
    display.releaseUpdates();
    EXPECT_EQ(display.repaints, 1);
    display.releaseUpdates();
    EXPECT_EQ(display.repaints, 2);
    display.releaseUpdates();   // unbalanced: harmless
    display.holdUpdates();
    display.releaseUpdates();
    // A hold and release with no request in between causes no repaint.
    EXPECT_EQ(display.repaints, 2);
}

TEST(DisplayCol, ActiveDisplay)
{
    DisplayCol &col = DisplayCol::instance();
    // DisplayCol is a singleton, so a display left alive by an earlier test would upset every
    // count here.
    ASSERT_EQ(col.count(), 0) << "another test left a display behind";
    EXPECT_EQ(col.active(), nullptr);
    auto *a = new Display(Point2F(), 1.0);
    auto *b = new Display(Point2F(), 1.0);
    // The first display constructed becomes active.
    EXPECT_EQ(col.active(), a);
    col.setActive(b);
    EXPECT_EQ(col.active(), b);
    delete b;
    // Deleting the active display makes the remaining one active.
    EXPECT_EQ(col.active(), a);
    delete a;
    EXPECT_EQ(col.active(), nullptr);
    EXPECT_EQ(col.count(), 0);
    EXPECT_EQ(PickDefaults::instance().z_, 0.0);
    EXPECT_EQ(PickDefaults::instance().dx_, 0.1);
}

TEST(Widget, SizeAndFirstPaint)
{
    Widget widget(Point2F(0, 0), unitPerPixel);
    widget.resize(800, 600);
    EXPECT_EQ(widget.pixelWidth(), 800);
    // The one-pixel top margin leaves 599 of the 600 rows to the view.
    EXPECT_EQ(widget.pixelHeight(), 599);
    // Before the first paint the cached image keeps its initial size; grab paints, which resizes
    // it to the view and renders once.
    EXPECT_EQ(widget.bitmap_->pixmap_->size(), QSize(600, 400));
    widget.grab();
    EXPECT_EQ(widget.bitmap_->pixmap_->size(), QSize(800, 599));
    EXPECT_EQ(widget.bitmap_->renderCount(), 1);
    // The overlay sits below the top margin and has the view's size.
    EXPECT_EQ(widget.dynamic_->geometry(), QRect(0, 1, 800, 599));

    // A repaint with a valid image does not render.
    widget.grab();
    EXPECT_EQ(widget.bitmap_->renderCount(), 1);
    // A resize always does.
    widget.resize(700, 600);
    widget.grab();
    EXPECT_EQ(widget.bitmap_->renderCount(), 2);

    const Vector2F size = widget.viewSize();
    EXPECT_DOUBLE_EQ(size.x(), 700);
    EXPECT_DOUBLE_EQ(size.y(), 599);
    EXPECT_EQ(widget.pixelToModel(Point2F(0, widget.height())), Point2F(0, 0));
    widget.setOrigin(Point2F(5, -3));
    // pixelToModel counts y up from the bottom edge and adds the origin: pixel (10, height - 20)
    // is 10 right and 20 up, plus (5, -3), giving (15, 17).
    EXPECT_EQ(widget.pixelToModel(Point2F(10, widget.height() - 20)), Point2F(15, 17));
}

TEST(Widget, StaleImageIsShiftedUntilRendered)
{
    EntityPack pack;
    auto *widget = new Widget(Point2F(0, 0), 0.01);   // 40 pixels per model unit
    pack.addDisplay(widget);
    widget->background_ = Color(Color::white);
    // With no top margin, image rows match widget rows.
    widget->marginTop_ = 0;
    widget->resize(400, 200);
    pack.add(vline(5, -100, 100, Color(Color::red), 1.0));   // at pixel column 200
    widget->grab();
    ASSERT_EQ(widget->bitmap_->renderCount(), 1);

    // Moving the origin one unit right invalidates the image, and paintCached draws the old image
    // shifted 40 pixels left without rendering, so the line shows at column 160.
    widget->setOrigin(Point2F(1, 0));
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        widget->paintCached(painter);
    }
    EXPECT_EQ(pixel(image, 160, 100), QColor(Qt::red));
    EXPECT_EQ(pixel(image, 200, 100), QColor(Qt::white));
    // The uncovered strip on the right takes the background colour.
    EXPECT_EQ(pixel(image, 370, 100), QColor(Qt::white));
    EXPECT_EQ(pixel(image, 399, 0), QColor(Qt::white));

    // The next paint renders for the new origin.
    const QImage painted = widget->grab().toImage();
    EXPECT_EQ(widget->bitmap_->renderCount(), 2);
    EXPECT_EQ(pixel(painted, 160, 100), QColor(Qt::red));
}

TEST(Widget, MarginsArePaintedGray)
{
    Widget widget(Point2F(0, 0), unitPerPixel);
    widget.marginLeft_ = 10;
    widget.marginBottom_ = 5;
    widget.resize(100, 100);
    widget.background_ = Color(Color::white);
    const QImage image = widget.grab().toImage();
    EXPECT_EQ(pixel(image, 5, 50), QColor(Qt::gray));
    EXPECT_EQ(pixel(image, 50, 0), QColor(Qt::gray));   // the 1-pixel top margin
    EXPECT_EQ(pixel(image, 50, 97), QColor(Qt::gray));
    EXPECT_EQ(pixel(image, 50, 50), QColor(Qt::white));
    // The image covers only the inside: 100 - 10 wide and 100 - 5 - 1 high.
    EXPECT_EQ(widget.bitmap_->pixmap_->size(), QSize(90, 94));
}

// The overlay of previews repaints without rendering the cached image.
TEST(Widget, MouseMovesRepaintOnlyTheOverlay)
{
    EntityPack pack;
    auto *widget = new Widget(Point2F(0, 0), unitPerPixel);
    pack.addDisplay(widget);
    widget->resize(200, 150);
    for (int i = 0; i < 50; ++i)
        pack.add(hline(i * 2, 0, 200, Color(Color::green), 0.25));
    widget->show();
    settle();
    widget->grab();
    const int renders = widget->bitmap_->renderCount();
    ASSERT_GE(renders, 1);
    const int overlayPaints = widget->dynamic_->paintCount();

    for (int step = 0; step < 5; ++step) {
        const QPointF at(20 + step * 10, 40);
        QMouseEvent move(QEvent::MouseMove, at, at, widget->mapToGlobal(at.toPoint()), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        // What an interactive command does on a cursor move.
        pack.clearDynamic();
        pack.addDynamic(vline(at.x(), 0, 150, Color(Color::red), 0.25));
        pack.updateDynamic();
        settle();
    }
    // Each of the five moves replaced the preview, yet none rendered the image; only the overlay
    // repainted, and only the last preview remains.
    EXPECT_EQ(widget->bitmap_->renderCount(), renders);
    EXPECT_GT(widget->dynamic_->paintCount(), overlayPaints);
    EXPECT_EQ(pack.dynamicLayer_.count(), 1);

    // The preview is on screen, over the image.
    const QImage shown = widget->grab().toImage();
    // The last preview lies at x 60 and is 0.25 mm, one pixel, wide, so either neighbouring column
    // may hold it.
    EXPECT_TRUE(pixel(shown, 59, 75) == QColor(Qt::red) || pixel(shown, 60, 75) == QColor(Qt::red));

    // Leaving the view takes the preview away, still without rendering.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    // The leave event empties the preview layer.
    EXPECT_EQ(pack.dynamicLayer_.count(), 0);
    settle();
    EXPECT_EQ(widget->bitmap_->renderCount(), renders);

    // A change of the scene renders at once.
    pack.refreshBitmaps();
    EXPECT_EQ(widget->bitmap_->renderCount(), renders + 1);
    widget->grab();
    // refreshBitmaps leaves the image valid, so the next paint does not render.
    EXPECT_EQ(widget->bitmap_->renderCount(), renders + 1);
}

TEST(Widget, CloseDeletesTheView)
{
    const int before = DisplayCol::instance().count();
    auto *widget = new Widget(Point2F(0, 0), 1.0);
    widget->show();
    settle();
    EXPECT_EQ(DisplayCol::instance().count(), before + 1);
    widget->close();
    // close deletes the widget through a deferred delete; processing those events destroys it, and
    // the count drops back, so a destroyed display leaves DisplayCol.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DisplayCol::instance().count(), before);
}

} // namespace
