/*
 * Tests PrintPixmap, which renders the active drawing into an image. Its first two arguments are
 * the pixel width and height, the third is model units per pixel and the fourth is pixels per
 * metre. The origin passed to renderActiveFile lands at the image's lower-left corner. The fixture
 * makes an empty drawing active; the tests add lines, areas and texts, then check pixel placement,
 * sizes and colours. They also check that printing a view's existing entities (ShownEntities)
 * gives the same image as building entities anew (NewEntities), even when a view filters objects
 * or an UpdateLock holds changes back from it. A last test checks squareBox.
 */
#include "OrxActiveFile.h"
#include "OrxCadObject_area.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_text.h"
#include "OrxDisplay.h"
#include "OrxDisplayBmp.h"
#include "OrxDisplayCol.h"
#include "OrxFilter.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxPrintPixmap.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxUpdateLock.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Orx;

namespace {

class PrintPixmapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setRootPath(QStringLiteral(CADORX_BINARY_DIR));
        // The drawing's path lies in a folder that does not exist; the tests only use the objects
        // the file holds in memory.
        file_ = std::make_unique<GFileObjects>(QStringLiteral("/nonexistent/print.zrd"));
        ActiveFile::set(file_.get());
    }
    void TearDown() override
    {
        // The file stops being active before it is destroyed.
        ActiveFile::set(nullptr);
        file_.reset();
        setRootPath(QString());
    }

    void addLine(const QPointF &a, const QPointF &b)
    {
        UpdateLock lock;
        new CadObject_linePro({a, b}, file_.get(), 0, "solid");
    }

    static bool isBackground(const QImage &image, int x, int y)
    {
        // This is exact equality, so any blend with a drawn colour counts as drawn.
        return image.pixelColor(x, y) == PrintPixmap::background();
    }

    // Overlapping lines, areas and texts of several draw orders, one of
    // them selected, one edited after the others (its entities then come
    // last in a view's layer, though not in the file).
    std::vector<ObjectDisplable *> addMixedDrawing()
    {
        std::vector<ObjectDisplable *> objects;
        UpdateLock lock;
        // Each pass adds a line, an area and a text, in that order. Line i runs from (0, 4i) to
        // (60, 30 - 4i) and is dashed for odd i, so the lines cross one another and the areas,
        // which are shifted 8 units apart.
        for (int i = 0; i < 6; ++i) {
            const double y = 4.0 * i;
            objects.push_back(new CadObject_linePro({QPointF(0, y), QPointF(60, 30 - y)}, file_.get(), 0,
                                                    i % 2 ? "dashed" : "solid"));
            auto *area = new CadObject_area({Point2F(5 + 8 * i, 2), Point2F(25 + 8 * i, 2),
                                             Point2F(15 + 8 * i, 20)},
                                            Color(40 * i, 200, 0), Color(0, 0, 90), file_.get(), true, true, 0.5);
            objects.push_back(area);
            auto *text = new CadObject_text(QStringLiteral("label %1").arg(i), Point2F(3 + 9 * i, 12),
                                            file_.get(), Color(Color::red), i == 2, Color(Color::gray));
            objects.push_back(text);
        }
        // Index 4 is the area of pass 1.
        objects[4]->setSelected(true);
        return objects;
    }

    QImage render(PrintPixmap::Source source)
    {
        // 400 x 220 pixels at 0.16 units per pixel cover 64 x 35.2 model units, starting from the
        // origin (-2, -2).
        PrintPixmap pixmap(400, 220, 0.16, 8000.0);
        pixmap.renderActiveFile(QPointF(-2, -2), source);
        return pixmap.toImage();
    }

    std::unique_ptr<GFileObjects> file_;
};

// A view of 200 by 100 pixels, one model unit per pixel, as a print of
// one unit per pixel at 4000 pixels per metre.
class SmallDisplay : public Display
{
public:
    SmallDisplay() : Display(Point2F(0, 0), 0.00025) { background_ = Color(Color::white); }
    int pixelWidth() const override { return 200; }
    int pixelHeight() const override { return 100; }
};

// Shows every object but one.
class AllBut : public Filter
{
public:
    explicit AllBut(const GObject *left) : left_(left) {}
    // Compared by identity, so every other object passes.
    bool accepts(const GObject *object) const override { return object != left_; }

private:
    const GObject *left_;
};

} // namespace

TEST_F(PrintPixmapTest, PixelSizeIsTruncated)
{
    // The fraction is dropped: 1680.9 gives 1680 and 10.2 gives 10.
    PrintPixmap pixmap(1680.9, 10.2, 1.0, 8000.0);
    EXPECT_EQ(pixmap.width(), 1680);
    EXPECT_EQ(pixmap.height(), 10);
    PrintPixmap square(300, 300, 1.0, 4000.0);
    EXPECT_EQ(square.width(), 300);
    EXPECT_EQ(square.height(), 300);
}

TEST_F(PrintPixmapTest, NonsenseSizesGiveAnEmptyPixmap)
{
    // Zero, a negative size and NaN each give a null pixmap, which rendering must still handle.
    for (double size : {0.0, -5.0, std::nan("")}) {
        PrintPixmap pixmap(size, 10.0, 1.0, 8000.0);
        EXPECT_TRUE(pixmap.isNull()) << size;
        pixmap.renderActiveFile(QPointF(0, 0)); // must not crash
    }
}

TEST_F(PrintPixmapTest, EmptyFileAndNoActiveFileGiveTheBackgroundOnly)
{
    PrintPixmap empty(40, 30, 1.0, 8000.0);
    empty.renderActiveFile(QPointF(0, 0));
    const QImage image = empty.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(isBackground(image, x, y)) << x << "," << y;

    addLine(QPointF(0, 0), QPointF(40, 30));
    // The line exists, but with no active file nothing is drawn.
    ActiveFile::set(nullptr);
    PrintPixmap none(40, 30, 1.0, 8000.0);
    none.renderActiveFile(QPointF(0, 0));
    const QImage noneImage = none.toImage();
    for (int y = 0; y < noneImage.height(); ++y)
        for (int x = 0; x < noneImage.width(); ++x)
            ASSERT_TRUE(isBackground(noneImage, x, y)) << x << "," << y;
}

TEST_F(PrintPixmapTest, LineLandsOnThePixelsTheMappingGives)
{
    // 0.5 units per pixel: a line of 100 units spans 200 pixels. The origin
    // (0, -10) puts y = 0 at 20 pixels above the bottom edge.
    addLine(QPointF(0, 0), QPointF(100, 0));
    PrintPixmap pixmap(300, 100, 0.5, 8000.0);
    pixmap.renderActiveFile(QPointF(0, -10));
    const QImage image = pixmap.toImage();
    // Row = 100 - 20 = 80. x = 10, 100 and 190 lie on the line, which ends at pixel 100 / 0.5 =
    // 200. x = 215 and 280 lie beyond it, and row 10 and the bottom row are far from it.
    const int row = image.height() - 20;
    EXPECT_FALSE(isBackground(image, 10, row));
    EXPECT_FALSE(isBackground(image, 100, row));
    EXPECT_FALSE(isBackground(image, 190, row));
    EXPECT_TRUE(isBackground(image, 215, row));
    EXPECT_TRUE(isBackground(image, 280, row));
    EXPECT_TRUE(isBackground(image, 100, 10));
    EXPECT_TRUE(isBackground(image, 100, image.height() - 1));
}

TEST_F(PrintPixmapTest, RenderingTwiceStartsFromTheBackgroundAgain)
{
    addLine(QPointF(0, 0), QPointF(100, 0));
    PrintPixmap pixmap(300, 100, 0.5, 8000.0);
    pixmap.renderActiveFile(QPointF(0, -10));
    // Moved so that the line lies far outside the image.
    pixmap.renderActiveFile(QPointF(1000, 1000));
    const QImage image = pixmap.toImage();
    // The line's old row is background again, so the second render did not paint over the first.
    EXPECT_TRUE(isBackground(image, 100, image.height() - 20));
}

TEST_F(PrintPixmapTest, RenderLeavesNoDisplayBehind)
{
    addLine(QPointF(0, 0), QPointF(100, 0));
    // The render must leave the display collection with the count it had before.
    const int before = DisplayCol::instance().count();
    PrintPixmap pixmap(50, 50, 1.0, 4000.0);
    pixmap.renderActiveFile(QPointF(0, 0));
    EXPECT_EQ(DisplayCol::instance().count(), before);
}

TEST_F(PrintPixmapTest, PrintFromAViewsEntitiesEqualsAPrintBuiltAnew)
{
    const std::vector<ObjectDisplable *> objects = addMixedDrawing();
    Scene view;
    // Once the scene is registered with the object pool, its static layer fills with the objects'
    // entities, as the check below confirms.
    GObjectPool::instance().addRefCol(&view);
    {
        // Edited: regenerated into the view's layer after all the others.
        UpdateLock lock;
        objects[1]->move(QPointF(1.5, 0.5));
        objects[1]->modifiedSet();
    }
    // There are more entities than the 18 objects, so the view really holds the drawing, edited
    // object included.
    ASSERT_GT(view.pack()->staticLayer_.count(), int(objects.size()));
    const QImage built = render(PrintPixmap::NewEntities);
    const QImage shown = render(PrintPixmap::ShownEntities);
    EXPECT_EQ(shown, built);
    // Not the background alone: the comparison means something.
    EXPECT_NE(built, PrintPixmap(400, 220, 0.16, 8000.0).toImage());
}

TEST_F(PrintPixmapTest, PrintShowsWhatAViewLeavesOutAndWhatWaitsForTheViews)
{
    const std::vector<ObjectDisplable *> objects = addMixedDrawing();
    const QImage full = render(PrintPixmap::NewEntities);
    {
        // A view that leaves one line out: the print still has it.
        Scene partial(new AllBut(objects[0]));
        GObjectPool::instance().addRefCol(&partial);
        EXPECT_EQ(render(PrintPixmap::ShownEntities), full);
    }
    Scene view;
    GObjectPool::instance().addRefCol(&view);
    {
        // Moved while the lock holds the change back from the view.
        UpdateLock lock;
        objects[3]->move(QPointF(0, 6));
        objects[3]->modifiedSet();
        const QImage moved = render(PrintPixmap::NewEntities);
        EXPECT_NE(moved, full);
        EXPECT_EQ(render(PrintPixmap::ShownEntities), moved);
    }
}

TEST_F(PrintPixmapTest, LinesDrawInTheirOwnColourAndSelectedOnesInTheSelectionColour)
{
    const Color red(200, 30, 40);
    const Color green(20, 160, 60);
    const Color selection(Color::magenta);
    struct Case
    {
        double y;
        Color color;
        double width;
        bool selected;
        Color drawn;
    };
    // 8 pixels wide (2 mm at 4000 pixels per metre): the middle row is
    // wholly covered, so it has the exact colour.
    const Case cases[] = {
        {15, red, 2.0, false, red},
        {35, green, 2.0, false, green},
        {55, red, 2.0, true, selection},
        {75, green, 1.0, false, green},
    };
    {
        UpdateLock lock;
        for (const Case &c : cases) {
            auto *line = new CadObject_linePro({QPointF(0, c.y), QPointF(200, c.y)}, file_.get(), 0, "solid");
            // Colour and width are set directly on the fields. The last case is 1 mm wide, which
            // is 4 pixels.
            line->color_ = c.color;
            line->width_ = c.width;
            line->setSelected(c.selected);
        }
    }
    auto expectColours = [&](const QImage &image, const char *what) {
        for (const Case &c : cases) {
            SCOPED_TRACE(what);
            SCOPED_TRACE(c.y);
            // With origin (0, 0), one unit per pixel and 100 rows, model y lands on row 100 - y;
            // for example, y = 15 lands on row 85.
            EXPECT_EQ(image.pixelColor(100, 100 - int(c.y)), c.drawn.toQColor());
        }
    };
    auto print = [](PrintPixmap::Source source) {
        PrintPixmap pixmap(200, 100, 1.0, 4000.0);
        pixmap.renderActiveFile(QPointF(0, 0), source);
        return pixmap.toImage();
    };
    expectColours(print(PrintPixmap::NewEntities), "print");

    Scene scene;
    auto *view = new SmallDisplay;
    scene.pack()->addDisplay(view);
    // Registered with the pool, the scene's view receives the lines. Rendering its own bitmap lets
    // the view's colours be checked against the same cases.
    GObjectPool::instance().addRefCol(&scene);
    view->bitmap_->render();
    expectColours(view->bitmap_->pixmap_->toImage(), "view");
    // Printed from the view's entities, the colours must still match.
    expectColours(print(PrintPixmap::ShownEntities), "print of the shown entities");
}

TEST(SquareBox, CentresTheLargerSide)
{
    struct Case { QPointF a, b; Box2 expected; };
    // Box2 takes x from, x to, y from, y to. For (0, 0) and (10, 4), the larger side is 10, so the
    // height is widened to 10 around its middle y = 2, giving -3 to 7. The corners may come in
    // either order, and a single point gives a box of size zero.
    const Case cases[] = {
        {{0, 0}, {10, 4}, Box2(0, 10, -3, 7)},
        {{10, 4}, {0, 0}, Box2(0, 10, -3, 7)},
        {{0, 0}, {2, 8}, Box2(-3, 5, 0, 8)},
        {{3, 3}, {3, 3}, Box2(3, 3, 3, 3)},
        {{-5, 1}, {5, -1}, Box2(-5, 5, -5, 5)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(squareBox(c.a, c.b), c.expected) << c.a.x() << "," << c.a.y();
}
