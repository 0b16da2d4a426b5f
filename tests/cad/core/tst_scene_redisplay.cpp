#include "core_support.h"

#include "OrxDisplay.h"
#include "OrxDisplayBmp.h"
#include "OrxUpdateLock.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <vector>

using namespace Orx;
using namespace coretest;

namespace {

// An offscreen display of 200 by 100 pixels, one model unit per pixel.
class SmallDisplay : public Display
{
public:
    SmallDisplay() : Display(Point2F(0, 0), 0.00025) { background_ = Color(Color::white); }
    int pixelWidth() const override { return 200; }
    int pixelHeight() const override { return 100; }
};

QImage imageOf(const Display &display)
{
    return display.bitmap_->pixmap_->toImage().convertToFormat(QImage::Format_ARGB32);
}

using SceneRedisplay = PoolTest;

// The end of an update batch renders anew only where the batch's objects
// are and were, and the image then matches one rendered from scratch.
TEST_F(SceneRedisplay, BatchRendersOnlyWhereItsObjectsAreAndWere)
{
    Scene scene;
    auto *view = new SmallDisplay;
    auto *reference = new SmallDisplay;
    scene.pack()->addDisplay(view);
    scene.pack()->addDisplay(reference);
    pool().addRefCol(&scene);

    std::vector<std::unique_ptr<TestObject>> objects;
    {
        UpdateLock lock;
        for (int i = 0; i < 10; ++i) {
            objects.push_back(std::make_unique<TestObject>());
            objects.back()->a = QPointF(0, 5 + i * 10);
            objects.back()->b = QPointF(200, 5 + i * 10);
        }
    }
    ASSERT_TRUE(view->isBitmapValid());
    const int renders = view->bitmap_->renderCount();
    const QColor planted(255, 0, 255);
    const QPoint far(195, 2);
    {
        QPainter painter(view->bitmap_->pixmap_);
        painter.setPen(planted);
        painter.drawPoint(far);
    }
    auto expectAsFullRender = [&] {
        reference->bitmap_->render();
        QImage got = imageOf(*view);
        EXPECT_EQ(got.pixelColor(far), planted);
        got.setPixelColor(far, imageOf(*reference).pixelColor(far));
        EXPECT_TRUE(got == imageOf(*reference));
        EXPECT_EQ(view->bitmap_->renderCount(), renders);
    };

    // Added: a short vertical line at x 30, between rows of model y.
    auto *added = new TestObject;
    {
        UpdateLock lock;
        added->a = QPointF(30, 12);
        added->b = QPointF(30, 48);
        added->modifiedSet();
    }
    objects.emplace_back(added);
    const int parts = view->bitmap_->partRenderCount();
    EXPECT_GT(parts, 0);
    EXPECT_EQ(imageOf(*view).pixelColor(30, 70), QColor(Qt::black));   // model y 30
    expectAsFullRender();

    // Moved: the old place is background again.
    {
        UpdateLock lock;
        added->a = QPointF(60, 12);
        added->b = QPointF(60, 48);
        added->modifiedSet();
    }
    EXPECT_GT(view->bitmap_->partRenderCount(), parts);
    EXPECT_EQ(imageOf(*view).pixelColor(30, 70), QColor(Qt::white));
    EXPECT_EQ(imageOf(*view).pixelColor(60, 70), QColor(Qt::black));
    expectAsFullRender();

    // Deleted.
    {
        UpdateLock lock;
        objects.pop_back();
    }
    EXPECT_EQ(imageOf(*view).pixelColor(60, 70), QColor(Qt::white));
    expectAsFullRender();
}

} // namespace
