/*
 * Exercises the image placement command against a 200 by 100 PNG, which the fixture writes beside
 * the drawing and makes the active image before starting the command. In two-point mode with the
 * ratio kept, the dragged box grows on one side until it matches the picture's proportions. With
 * the ratio free, the two clicks become the box's corners, lower corner first, and in one-point
 * mode a single click places the image. Pictures that cannot be loaded build nothing and log an
 * error, a placed file stores corners in its own coordinates, and the panel lists the PNG files in
 * the drawing's folder.
 */
#include "text_image_support.h"

#include "OrxCadControls.h"
#include "OrxCadObject_image.h"
#include "OrxCmd_draw_image.h"

#include <QDir>

using namespace Orx;

namespace {

// A picture of 200 by 100 pixels beside the drawing, the active image.
class DrawImage : public TextImageTest
{
protected:
    void SetUp() override
    {
        TextImageTest::SetUp();
        writePicture(path(QStringLiteral("pic.png")), 200, 100);
        CadSettings::instance()->setActiveImage(path(QStringLiteral("pic.png")));
        cmd_ = start<Cmd_draw_image>();
    }

    // Null when the object at i is not an image.
    CadObject_image *imageAt(int i) const { return dynamic_cast<CadObject_image *>(file_->objects_.get(i)); }

    Cmd_draw_image *cmd_ = nullptr;
};

TEST_F(DrawImage, ClicksPlaceTheImageAsItSaves)
{
    struct Case
    {
        const char *name;
        bool twoPoints;
        bool keepRatio;
        QList<QPointF> clicks;
        QStringList hints; // before each click, then after the last
        QByteArray record;
    };
    const QStringList twoHints = {"enter first point", "enter second point or reset", "enter first point"};
    // Worked ratios for the 2:1 picture: a 10 by 10 drag is too tall, so the width grows to 20,
    // and a 10 by 2 drag is too wide, so the height grows to 5. The ratio-free drag from (10, 10)
    // to (0, 5) is stored as (0, 5) then (10, 10).
    const Case cases[] = {
        {"ratio kept, the width follows the drag", true, true, {{0, 0}, {10, 10}}, twoHints,
         recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "symbol_image"},
                     {"image_name", "pic.png"}, {"transparency-num", "0.9"}, {"point-num", "0 0"},
                     {"point-num", "20 10"}})},
        {"ratio kept, the height follows the drag", true, true, {{0, 0}, {10, 2}}, twoHints,
         recordText({{"sys_GID-num", "5"}, {"type", "entity"}, {"entity", "symbol_image"},
                     {"image_name", "pic.png"}, {"transparency-num", "0.9"}, {"point-num", "0 0"},
                     {"point-num", "10 5"}})},
        {"ratio free, dragged down and left", true, false, {{10, 10}, {0, 5}}, twoHints,
         recordText({{"sys_GID-num", "8"}, {"type", "entity"}, {"entity", "symbol_image"},
                     {"image_name", "pic.png"}, {"transparency-num", "0.9"}, {"point-num", "0 5"},
                     {"point-num", "10 10"}})},
        {"one point", false, true, {{5, -5}}, {"enter point", "enter point"},
         recordText({{"sys_GID-num", "11"}, {"type", "entity"}, {"entity", "symbol_image"},
                     {"image_name", "pic.png"}, {"transparency-num", "1"}, {"point-num", "5 -5"}})},
    };
    // Records accumulate in one file, so each case's saved text must be everything before it plus
    // its own record. The change counter rises by one per case.
    QByteArray expected;
    int changes = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CadSettings::instance()->image2points_ = c.twoPoints;
        CadSettings::instance()->keepRatio_ = c.keepRatio;
        for (int i = 0; i < c.clicks.size(); ++i) {
            EXPECT_EQ(hint(), c.hints.at(i));
            point(c.clicks.at(i).x(), c.clicks.at(i).y());
        }
        EXPECT_EQ(hint(), c.hints.last());
        // One-point images count as a change too.
        EXPECT_EQ(file_->changeCounter_, ++changes);
        expected += c.record;
        EXPECT_EQ(saved().toStdString(), expected.toStdString());
    }
}

TEST_F(DrawImage, WithoutAPictureThatLoadsNothingIsBuilt)
{
    struct Case
    {
        const char *name;
        QString activeImage;
    };
    // A file that exists but holds no picture data, alongside one that does not exist at all.
    writeBytes(path(QStringLiteral("broken.png")), "not a picture");
    const Case cases[] = {
        {"missing", path(QStringLiteral("none.png"))},
        {"unreadable", path(QStringLiteral("broken.png"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CadSettings::instance()->setActiveImage(c.activeImage);
        // The log is cleared per case so that the message found below belongs to this case.
        log_.lines.clear();
        EXPECT_EQ(hint(), QStringLiteral("select image"));
        point(1, 1);
        point(5, 5);
        move(8, 8);
        // Neither clicks nor moves leave a corner, a preview or a change behind.
        EXPECT_EQ(dynamicCount(), 0);
        EXPECT_TRUE(cmd_->points_.isEmpty());
        EXPECT_EQ(file_->objects_.count(), 0);
        EXPECT_EQ(file_->changeCounter_, 0);
        EXPECT_TRUE(log_.lines.join('\n').contains(QStringLiteral("the image cannot be read")))
            << log_.lines.join('\n').toStdString();
    }
}

TEST_F(DrawImage, TheCommandKeepsItsPictureWhenTheSettingsReplaceTheirs)
{
    writePicture(path(QStringLiteral("tall.png")), 50, 100);
    point(0, 0);
    move(10, 10);
    // A corner is already held when the active image changes.
    CadSettings::instance()->setActiveImage(path(QStringLiteral("tall.png")));
    // The settings' old picture is gone; the command fetches the new one.
    CadSettings::instance()->activeImage(dir_.path());
    move(10, 10);
    point(10, 10);
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(imageAt(0)->imageName(), QStringLiteral("tall.png"));
    // 50 by 100 pixels: the drag is relatively wider, the height follows.
    EXPECT_EQ(imageAt(0)->pointsBound(), Box2(0, 10, 0, 20));
}

TEST_F(DrawImage, InAPlacedFileTheImageIsStoredInTheFilesCoordinates)
{
    CadSettings::instance()->keepRatio_ = false;
    // Worked: (110, 60) minus the offset is (10, 10), which halves to (5, 5), and (130, 90)
    // becomes (15, 20). point(0) still reads the drawing position.
    file_->offset_ = QPointF(100, 50);
    file_->scale_ = 2.0;
    point(110, 60);
    point(130, 90);
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(imageAt(0)->points_.at(0)->xy(), QPointF(5, 5));
    EXPECT_EQ(imageAt(0)->points_.at(1)->xy(), QPointF(15, 20));
    EXPECT_EQ(imageAt(0)->point(0), QPointF(110, 60));
}

TEST_F(DrawImage, ThePreviewOutlinesTheBoxOfTheNextClick)
{
    move(10, 10);
    EXPECT_EQ(dynamicCount(), 0);
    point(0, 0);
    move(10, 10);
    // The held corner's preview is four entities, and the box for a 10 by 10 drag is 20 wide and
    // 10 high.
    EXPECT_EQ(dynamicCount(), 4);
    EXPECT_EQ(cmd_->imageRect(QPointF(0, 0), QPointF(10, 10)), Box2(0, 20, 0, 10));
    // One-point mode with a corner held: the picture's size at the cursor;
    // one-point clicks keep the corner.
    CadSettings::instance()->image2points_ = false;
    // In one-point mode the box is the picture's own 200 by 100, running from -50 to 150 across
    // and from 0 to 100 up.
    EXPECT_EQ(cmd_->imageRect(QPointF(0, 0), QPointF(50, 50)), Box2(-50, 150, 0, 100));
    point(50, 50);
    EXPECT_EQ(cmd_->points_.count(), 1);
    // The reset drops the corner and the preview but leaves the image built by the one-point
    // click.
    reset();
    EXPECT_TRUE(cmd_->points_.isEmpty());
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_EQ(file_->objects_.count(), 1);
}

TEST_F(DrawImage, ThePanelOffersThePngFilesBesideTheDrawing)
{
    writePicture(path(QStringLiteral("Another.png")), 4, 4);
    writePicture(path(QStringLiteral("photo.jpg")), 4, 4, "JPG");
    QString panel = active()->dialogZml();
    EXPECT_TRUE(panel.startsWith(QStringLiteral(
        "type: control\ncontrol: button\ntext: 2 points entry\ncmd: cad_set_image2points\n\n"
        "type: control\ncontrol: text\ntext: <space>\n\n"
        "type: control\ncontrol: button\ntext: keep ratio is on\ncmd: cad_set_keep_ratio\n\n")))
        << panel.left(300).toStdString();
    // The transparency snippet is written with abbreviations; the test expands them into the full
    // control lines the panel holds.
    EXPECT_TRUE(panel.contains(QString::fromUtf8(controlsTransparency().replace("TC;", "type: control;")
                                                     .replace("CT;", "control: text;")
                                                     .replace(';', '\n'))));
    const QString another = QDir(dir_.path()).absoluteFilePath(QStringLiteral("Another.png"));
    const QString pic = QDir(dir_.path()).absoluteFilePath(QStringLiteral("pic.png"));
    const QString expectedGallery = QStringLiteral("type: control\ncontrol: buttonex\n"
                                                   "cmd: cad_set_active_image \"%1\" show\nicon: %1\n"
                                                   "text: Another\niconsize: 50\n\n"
                                                   "type: control\ncontrol:spacer\nspacer:offset_x\nvalue:5\n\n"
                                                   "type: control\ncontrol: buttonex\n"
                                                   "cmd: cad_set_active_image \"%2\" show\nicon: %2\n"
                                                   "text: pic\nactive:on\niconsize: 50\n\n"
                                                   "type: control\ncontrol:spacer\nspacer:offset_x\nvalue:5\n\n")
                                        .arg(another, pic);
    // The gallery ends the panel: one buttonex per PNG, each followed by a spacer, with active:on
    // only on the active pic.png. The JPEG is not listed.
    EXPECT_TRUE(panel.endsWith(expectedGallery)) << panel.right(600).toStdString();
    EXPECT_FALSE(panel.contains(QStringLiteral("photo")));

    // One-point mode changes the entry button's label and drops the keep-ratio button.
    CadSettings::instance()->image2points_ = false;
    panel = active()->dialogZml();
    EXPECT_TRUE(panel.startsWith(QStringLiteral(
        "type: control\ncontrol: button\ntext: 1 point entry\ncmd: cad_set_image2points\n\n")));
    EXPECT_FALSE(panel.contains(QStringLiteral("keep ratio")));
}

TEST_F(DrawImage, ClosingTheFileWhileACornerIsHeldBuildsNothing)
{
    point(0, 0);
    move(10, 10);
    // Closing the file while a corner is held makes the next click do nothing: the corner stays,
    // the command stays active and the panel loses its gallery.
    closeFile();
    move(20, 20);
    point(20, 20);
    EXPECT_EQ(cmd_->points_.count(), 1);
    EXPECT_EQ(active(), cmd_);
    EXPECT_FALSE(active()->dialogZml().contains(QStringLiteral("buttonex")));
}

} // namespace
