/*
 * Tests the two commands that act on an existing image. Cmd_transform_image maps two image points
 * onto two target points, and Cmd_image_properties applies the current transparency. The shared
 * fixture writes a 20 by 20 picture and places one image with corners (0, 0) and (10, 10); further
 * images or lines are added under an UpdateLock. Each test picks an object by clicking on it, then
 * checks corners, the selection pool, held points, the change counter and saved records.
 */
#include "text_image_support.h"

#include "OrxCadControls.h"
#include "OrxCadLine.h"
#include "OrxCadObject_image.h"
#include "OrxCmd_image_properties.h"
#include "OrxCmd_transform_image.h"
#include "OrxPanelSnippet.h"
#include "OrxRefColSelection.h"
#include "OrxZmlWriter.h"

#include <cmath>

using namespace Orx;

namespace {

// An image with corners (0, 0) and (10, 10) in the file.
class ImageCommand : public TextImageTest
{
protected:
    void SetUp() override
    {
        TextImageTest::SetUp();
        writePicture(path(QStringLiteral("pic.png")), 20, 20);
        image_ = addImage({{0, 0}, {10, 10}});
    }

    // Objects are created under an UpdateLock, and the constructor adds them to the test file.
    CadObject_image *addImage(const QList<Point2F> &corners)
    {
        UpdateLock lock;
        return new CadObject_image(QStringLiteral("pic.png"), corners, file_.get());
    }
    int selected() const { return GObjectPool::instance().selection()->count(); }
    QPointF corner(int i) const { return image_->points_.at(i)->xy(); }
    void clicks(const QList<QPointF> &points)
    {
        for (const QPointF &p : points)
            point(p.x(), p.y());
    }

    CadObject_image *image_ = nullptr;
};

using TransformImage = ImageCommand;

TEST_F(TransformImage, TwoPairsOfPointsScaleAndShiftTheImage)
{
    struct Case
    {
        const char *name;
        QList<QPointF> pairs; // S1, T1, S2, T2
        QPointF corner0;
        QPointF corner1;
    };
    // Each axis is scaled on its own. In the last case, x maps 65 to 0 and 25 to 10, a factor of
    // −0.25, while y maps 25 to 10 and 15 to 0. The corners thus become (10, 0) and (0, 10).
    const Case cases[] = {
        {"scale 2 along x", {{0, 0}, {5, 5}, {10, 10}, {25, 15}}, {5, 5}, {25, 15}},
        {"the same pairs swapped", {{25, 15}, {65, 25}, {5, 5}, {25, 15}}, {25, 15}, {65, 25}},
        {"reversed along x", {{65, 25}, {0, 10}, {25, 15}, {10, 0}}, {10, 0}, {0, 10}},
    };
    const QStringList hints = {"enter point on image, to be transformed", "enter point where to transform image point",
                               "enter point on image, to be transformed", "enter point where to transform image point",
                               "enter point to confirm transformation"};
    start<Cmd_transform_image>();
    int changes = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hint(), QStringLiteral("select image to transform"));
        // Clicking the image's current centre selects it. The centre moves from case to case as
        // the image is transformed.
        const QPointF inside = image_->pointsBound().center();
        point(inside.x(), inside.y());
        ASSERT_EQ(selected(), 1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(hint(), hints.at(i));
            point(c.pairs.at(i).x(), c.pairs.at(i).y());
        }
        EXPECT_EQ(hint(), hints.at(4));
        // Once four points are held, a cursor move shows two preview items.
        move(1, 1);
        EXPECT_EQ(dynamicCount(), 2);
        // The confirming click may be anywhere. It applies the transform, clears the selection and
        // the held points, and adds exactly one change.
        point(300, 150);
        EXPECT_EQ(corner(0), c.corner0);
        EXPECT_EQ(corner(1), c.corner1);
        EXPECT_EQ(selected(), 0);
        EXPECT_TRUE(active()->points_.isEmpty());
        EXPECT_EQ(file_->changeCounter_, ++changes);
    }
    // The reversed corners are saved in the order the transform gave them, (10, 0) before (0, 10).
    EXPECT_EQ(saved().toStdString(),
              recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "symbol_image"},
                          {"image_name", "pic.png"}, {"transparency-num", "1"}, {"point-num", "10 0"},
                          {"point-num", "0 10"}})
                  .toStdString());
}

TEST_F(TransformImage, ASecondImagePointInLineWithTheFirstIsRefused)
{
    start<Cmd_transform_image>();
    clicks({{5, 5}, {0, 0}, {1, 1}});
    // A second image point sharing x, sharing y, or equal to the first would leave an axis without
    // a span. Each is refused with a logged message, and the two held points stay.
    for (const QPointF &s2 : {QPointF(0, 8), QPointF(8, 0), QPointF(0, 0)}) {
        // The log is cleared so each refusal is checked on its own.
        log_.lines.clear();
        point(s2.x(), s2.y());
        EXPECT_EQ(active()->points_.count(), 2);
        EXPECT_EQ(hint(), QStringLiteral("enter point on image, to be transformed"));
        EXPECT_TRUE(log_.lines.join('\n').contains(QStringLiteral("must differ")));
    }
    // With S1 (0, 0) to (1, 1) and S2 (10, 10) to (21, 11), x scales by 2 and y by 1, giving
    // corners (1, 1) and (21, 11).
    clicks({{10, 10}, {21, 11}, {0, 0}});
    EXPECT_EQ(corner(0), QPointF(1, 1));
    EXPECT_EQ(corner(1), QPointF(21, 11));
    EXPECT_TRUE(std::isfinite(corner(1).x()));
}

TEST_F(TransformImage, InAPlacedFileTheImageLandsOnTheTargets)
{
    {
        UpdateLock lock;
        // With offset (100, 0) and scale 2, a local point is (view − offset) / 2. The view targets
        // (0, 0) and (40, 40) thus become (−50, 0) and (−30, 20) in the file.
        file_->offset_ = QPointF(100, 0);
        file_->scale_ = 2.0;
        image_->modifiedSet();
    }
    start<Cmd_transform_image>();
    clicks({{110, 10}, {100, 0}, {0, 0}, {120, 20}, {40, 40}, {0, 0}});
    EXPECT_EQ(image_->point(0), QPointF(0, 0));
    EXPECT_EQ(image_->point(1), QPointF(40, 40));
    EXPECT_EQ(corner(0), QPointF(-50, 0));
    EXPECT_EQ(corner(1), QPointF(-30, 20));
}

TEST_F(TransformImage, AnObjectThatIsNoImageIsLeftAsItIs)
{
    CadLine *line = nullptr;
    {
        UpdateLock lock;
        line = new CadLine({QPointF(2, 5), QPointF(8, 5)}, file_.get(), 0);
    }
    start<Cmd_transform_image>();
    // The line is smaller than the image: it is picked first.
    clicks({{5, 5}});
    ASSERT_EQ(selected(), 1);
    EXPECT_TRUE(line->selected_);
    clicks({{0, 0}, {1, 1}, {10, 10}, {20, 20}, {0, 0}});
    EXPECT_EQ(corner(0), QPointF(0, 0));
    EXPECT_EQ(line->point(0), QPointF(2, 5));
    EXPECT_EQ(selected(), 0);
    EXPECT_TRUE(active()->points_.isEmpty());
    EXPECT_EQ(file_->changeCounter_, 0);

    // A reset steps from the line to the image under the same click.
    clicks({{5, 5}});
    reset();
    EXPECT_EQ(selected(), 1);
    EXPECT_TRUE(image_->selected_);
    EXPECT_FALSE(line->selected_);
}

TEST_F(TransformImage, ClosingTheFileWhileTheCommandWaitsChangesNothing)
{
    start<Cmd_transform_image>();
    clicks({{5, 5}, {0, 0}, {1, 1}});
    move(3, 3);
    closeFile();
    // The pointer is cleared so that nothing later touches the closed file's image.
    image_ = nullptr;
    point(10, 10);
    move(4, 4);
    reset();
    // With the file closed, clicks and resets neither add nor drop the two held points.
    EXPECT_EQ(active()->points_.count(), 2);
    EXPECT_EQ(selected(), 0);
}

using ImageProperties = ImageCommand;

TEST_F(ImageProperties, APickedImageTakesTheCurrentTransparency)
{
    CadObject_image *inner = addImage({{2, 2}, {6, 6}});
    auto *cmd = start<Cmd_image_properties>();
    EXPECT_EQ(hint(), QStringLiteral("enter point to select image"));
    // The panel must equal the transparency snippet alone, written the same way.
    EXPECT_EQ(active()->dialogZml().toStdString(), [] {
        ZmlWriter w(true);
        addPanelSnippet(w, controlsTransparency());
        return w.text().toStdString();
    }());
    // The click at (3, 3) lies in both images, and the smaller inner one is picked first.
    point(3, 3);
    EXPECT_EQ(hint(), QStringLiteral("enter point to apply image properties"));
    EXPECT_TRUE(inner->selected_);
    // A reset steps to the larger image under the click.
    reset();
    EXPECT_TRUE(image_->selected_);
    EXPECT_FALSE(inner->selected_);
    CadAttrCol::instance()->transp_.set(0.4);
    // The apply click may be anywhere. Only the selected image takes 0.4, and the command goes
    // back to picking.
    point(300, 150);
    EXPECT_EQ(hint(), QStringLiteral("enter point to select image"));
    EXPECT_EQ(image_->transparency_, 0.4);
    EXPECT_EQ(inner->transparency_, 1.0);
    EXPECT_EQ(file_->changeCounter_, 1);
    EXPECT_TRUE(saved().contains("transparency-num:  0.4\n"));

    // The value it already has still counts as a change; an opacity out of
    // range is clamped.
    CadAttrCol::instance()->transp_.set(7.0);
    // The first click at (8, 8) picks the outer image, since only it covers that point, and the
    // second applies. A value of 7 is stored as 1.0.
    clicks({{8, 8}, {8, 8}});
    EXPECT_EQ(image_->transparency_, 1.0);
    EXPECT_EQ(file_->changeCounter_, 2);
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_EQ(cmd, active());
}

TEST_F(ImageProperties, APreselectedObjectThatIsNoImageBlocksUntilAReset)
{
    CadLine *line = nullptr;
    {
        UpdateLock lock;
        line = new CadLine({QPointF(20, 20), QPointF(30, 20)}, file_.get(), 0);
        line->setSelected(true);
    }
    start<Cmd_image_properties>();
    EXPECT_EQ(hint(), QStringLiteral("enter point to apply image properties"));
    // A preselected line puts the command straight into the apply step. Clicks there change
    // nothing and keep the line selected until a reset returns to picking.
    clicks({{5, 5}, {5, 5}});
    EXPECT_EQ(file_->changeCounter_, 0);
    EXPECT_TRUE(line->selected_);
    reset();
    EXPECT_EQ(hint(), QStringLiteral("enter point to select image"));
    clicks({{5, 5}});
    EXPECT_TRUE(image_->selected_);
    closeFile();
    image_ = nullptr;
    // After closeFile, a click and a reset leave nothing selected.
    point(5, 5);
    reset();
    EXPECT_EQ(selected(), 0);
}

} // namespace
