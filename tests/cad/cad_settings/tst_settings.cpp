/*
 * Tests CadSettings, the shared record of drawing and print settings, through its single instance,
 * which the fixture resets before and after each test. Besides the plain defaults, it checks the
 * reference scale mode cycle and the grid value, which can be bound to an outside double. It also
 * checks the active image, which is loaded from its path on demand, kept while the path stays the
 * same, and resolved against a base folder when the path is relative. writeImage makes small red
 * PNGs of known size, so each loaded image can be told apart by its dimensions.
 */
#include "OrxCadSettings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Orx::CadSettings;

namespace {

class CadSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { CadSettings::instance()->reset(); }
    void TearDown() override { CadSettings::instance()->reset(); }
};

bool writeImage(const QString &path, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    // This returns false when the PNG cannot be written, so callers wrap it in ASSERT_TRUE.
    return image.save(path, "PNG");
}

} // namespace

TEST_F(CadSettingsTest, FreshRecordHasDefaults)
{
    const CadSettings *s = CadSettings::instance();
    EXPECT_EQ(s->text_, QStringLiteral("text"));
    EXPECT_FALSE(s->ortho_);
    EXPECT_TRUE(s->link_.isEmpty());
    EXPECT_EQ(s->linkLine_, 1);
    EXPECT_EQ(s->trimExtension_, 10.0);
    EXPECT_FALSE(s->offsetEraseOriginal_);
    EXPECT_FALSE(s->attributeLinePick_);
    EXPECT_EQ(s->symbolScale_, 50.0);
    EXPECT_EQ(s->papperFactor_, 50.0);
    EXPECT_EQ(s->drawingUnitInMm_, 1.0);
    EXPECT_EQ(s->papperWidthInMm_, 210.0);
    EXPECT_EQ(s->papperHeightInMm_, 297.0);
    EXPECT_FALSE(s->papperMaskless_);
    EXPECT_EQ(s->fenceSize_, 10.0);
    EXPECT_FALSE(s->fenceSizeUse_);
    EXPECT_EQ(s->referenceScaleMode_, 0);
    EXPECT_EQ(s->qprintUse_, 1);
    EXPECT_EQ(s->qprintImgW_, 210.0);
    EXPECT_EQ(s->qprintImgH_, 297.0);
    EXPECT_EQ(s->qprintScale_, 50.0);
    EXPECT_EQ(s->qprintScale2_, 40000.0);
    EXPECT_EQ(s->qprintFactor_, 50.0);
    EXPECT_EQ(s->qprintPpm_, 8000.0);
    EXPECT_EQ(s->qprintPixToPap_, 8.0);
    EXPECT_TRUE(s->printFiles_.isEmpty());
    EXPECT_FALSE(s->trimtootherBoth_);
    EXPECT_TRUE(s->drawRectangle_);
    EXPECT_TRUE(s->keepRatio_);
    EXPECT_EQ(s->activeImage_, QStringLiteral("../pig.png"));
    EXPECT_TRUE(s->image2points_);
    EXPECT_FALSE(s->openInActiveView_);
    EXPECT_EQ(s->featcmd_, QStringLiteral("ann_set_category"));
    EXPECT_FALSE(s->unselectMode_);
    EXPECT_FALSE(s->textTwoPoints_);
    EXPECT_TRUE(s->nonactiveDisplay_);
    EXPECT_EQ(s->selectMode_, 0);
    // An unbound grid starts at 0.
    EXPECT_EQ(s->grid(), 0.0);
}

TEST_F(CadSettingsTest, ResetUndoesChanges)
{
    CadSettings *s = CadSettings::instance();
    s->ortho_ = true;
    s->text_ = QStringLiteral("other");
    s->symbolScale_ = 100.0;
    // reset also clears the grid kept inside the record.
    s->setGrid(2.5);
    s->reset();
    EXPECT_FALSE(s->ortho_);
    EXPECT_EQ(s->text_, QStringLiteral("text"));
    EXPECT_EQ(s->symbolScale_, 50.0);
    EXPECT_EQ(s->grid(), 0.0);
}

TEST_F(CadSettingsTest, ReferenceScaleModeCyclesThroughFiveSteps)
{
    CadSettings *s = CadSettings::instance();
    // Starting from 0, each step moves the mode to 1, 4, 2, 3 and back to 0, so five steps return
    // to the start.
    const int expected[] = {1, 4, 2, 3, 0};
    for (int mode : expected) {
        s->stepReferenceScaleMode();
        EXPECT_EQ(s->referenceScaleMode_, mode);
    }
    // A mode outside the cycle, such as 7, is left unchanged by a step.
    s->referenceScaleMode_ = 7;
    s->stepReferenceScaleMode();
    EXPECT_EQ(s->referenceScaleMode_, 7);
}

TEST_F(CadSettingsTest, GridUsesBoundStoreAndKeepsValueWhenUnbound)
{
    CadSettings *s = CadSettings::instance();
    // While unbound, setGrid stores the value in the record, negative values included.
    s->setGrid(-1.0);
    EXPECT_EQ(s->grid(), -1.0);

    double queueGrid = 5.0;
    // Once bound, grid() reads the outside double and setGrid writes to it.
    s->bindGrid(&queueGrid);
    EXPECT_EQ(s->grid(), 5.0);
    s->setGrid(0.25);
    EXPECT_EQ(queueGrid, 0.25);

    // After unbinding, grid() gives the last value seen through the binding, 0.25, not the 9.0
    // written later to the old store.
    s->bindGrid(nullptr);
    queueGrid = 9.0;
    EXPECT_EQ(s->grid(), 0.25);
}

TEST_F(CadSettingsTest, ActiveImageIsCachedPerPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath("a.png");
    const QString b = dir.filePath("b.png");
    ASSERT_TRUE(writeImage(a, 4, 3));
    ASSERT_TRUE(writeImage(b, 7, 2));

    CadSettings *s = CadSettings::instance();
    s->setActiveImage(a);
    QImage *first = s->activeImage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), QSize(4, 3));

    // Same path: the file is not read again, even after it changed on disk.
    ASSERT_TRUE(writeImage(a, 9, 9));
    QImage *second = s->activeImage();
    // The pointer is the same object, so no new image was made for an unchanged path.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->size(), QSize(4, 3));

    s->setActiveImage(b);
    QImage *third = s->activeImage();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->size(), QSize(7, 2));

    // An empty path gives no image.
    s->setActiveImage(QString());
    EXPECT_EQ(s->activeImage(), nullptr);
}

TEST_F(CadSettingsTest, ActiveImageThatCannotBeReadIsNull)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CadSettings *s = CadSettings::instance();
    s->setActiveImage(dir.filePath("missing.png"));
    EXPECT_EQ(s->activeImage(), nullptr);

    const QString junk = dir.filePath("junk.png");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These 15 bytes start with the PNG signature but hold no valid image, so the load must fail
    // and give null.
    f.write("\x89PNG not really", 15);
    f.close();
    s->setActiveImage(junk);
    EXPECT_EQ(s->activeImage(), nullptr);
}

TEST_F(CadSettingsTest, RelativeActiveImageResolvesAgainstBaseFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("drawings"));
    ASSERT_TRUE(writeImage(dir.filePath("pig.png"), 5, 5));

    CadSettings *s = CadSettings::instance();
    // The default ../pig.png is relative, so with the base folder drawings it names the pig.png
    // one level up, where it was written.
    EXPECT_EQ(s->activeImage_, QStringLiteral("../pig.png"));
    QImage *image = s->activeImage(dir.filePath("drawings"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(5, 5));

    // Another base folder is another file.
    EXPECT_EQ(s->activeImage(dir.path()), nullptr);
}
