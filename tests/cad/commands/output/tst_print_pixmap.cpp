#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxDisplayCol.h"
#include "OrxGFileObjects.h"
#include "OrxPrintPixmap.h"
#include "OrxRootPath.h"
#include "OrxUpdateLock.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Orx;

namespace {

class PrintPixmapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setRootPath(QStringLiteral(CADORX_BINARY_DIR));
        file_ = std::make_unique<GFileObjects>(QStringLiteral("/nonexistent/print.zrd"));
        ActiveFile::set(file_.get());
    }
    void TearDown() override
    {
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
        return image.pixelColor(x, y) == PrintPixmap::background();
    }

    std::unique_ptr<GFileObjects> file_;
};

} // namespace

TEST_F(PrintPixmapTest, PixelSizeIsTruncated)
{
    PrintPixmap pixmap(1680.9, 10.2, 1.0, 8000.0);
    EXPECT_EQ(pixmap.width(), 1680);
    EXPECT_EQ(pixmap.height(), 10);
    PrintPixmap square(300, 300, 1.0, 4000.0);
    EXPECT_EQ(square.width(), 300);
    EXPECT_EQ(square.height(), 300);
}

TEST_F(PrintPixmapTest, NonsenseSizesGiveAnEmptyPixmap)
{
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
    EXPECT_TRUE(isBackground(image, 100, image.height() - 20));
}

TEST_F(PrintPixmapTest, RenderLeavesNoDisplayBehind)
{
    addLine(QPointF(0, 0), QPointF(100, 0));
    const int before = DisplayCol::instance().count();
    PrintPixmap pixmap(50, 50, 1.0, 4000.0);
    pixmap.renderActiveFile(QPointF(0, 0));
    EXPECT_EQ(DisplayCol::instance().count(), before);
}

TEST(SquareBox, CentresTheLargerSide)
{
    struct Case { QPointF a, b; Box2 expected; };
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
