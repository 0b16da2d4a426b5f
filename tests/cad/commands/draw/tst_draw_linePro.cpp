/*
 * Tests the constrained line command: the first click is held, and the second is corrected by the
 * ortho, fixed-length and fixed-angle settings before a line record is saved. SetUp puts the red,
 * 1.5-wide, dashed attributes in place before starting the command, so every saved record carries
 * them. constrain() writes all four settings each time because they live in singletons shared by
 * every case. The tests also check angles in degrees counter-clockwise, the panel's edit boxes,
 * placed files, a closed or missing file, the reset, and gluing only from a shown snap marker.
 */
#include "draw_support.h"

#include "OrxCadControls.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmd_draw_linePro.h"
#include "OrxObPointRel.h"
#include "OrxPanelSnippet.h"

using namespace Orx;
using namespace drawtest;

namespace {

class DrawLinePro : public DrawStage
{
protected:
    void SetUp() override
    {
        DrawStage::SetUp();
        CadAttrCol *attrs = CadAttrCol::instance();
        attrs->color_.set(Color(Color::red));
        attrs->width_.set(1.5);
        attrs->style_.set("dashed");
        cmd_ = start<Cmd_draw_linePro>();
    }

    static void constrain(bool ortho, bool lengthUse, double length, bool angleUse, double angle)
    {
        CadSettings::instance()->ortho_ = ortho;
        CadSettingsItemCol *items = CadSettingsItemCol::instance();
        items->drawLengthUse_.value_ = lengthUse;
        items->drawLength_.value_ = length;
        items->drawAngleUse_.value_ = angleUse;
        items->drawAngle_.value_ = angle;
    }

    CadObject_linePro *line(int i) const { return dynamic_cast<CadObject_linePro *>(object(i)); }

    Cmd_draw_linePro *cmd_ = nullptr; // owned by the stack
};

// Expected text of a saved line from p0 to p1 with the fixture's attributes, the color written as
// 255 0 0.
QByteArray lineRecord(int gid, const QByteArray &p0, const QByteArray &p1)
{
    return recordText({{"sys_GID-num", QByteArray::number(gid)}, {"type", "entity"}, {"entity", "line"},
                       {"point-num", p0}, {"point-num", p1}, {"color-num", "255 0 0"}, {"width-num", "1.5"},
                       {"style", "dashed"}});
}

// Worked ends: a set length of 10 along (3, 4), which is 5 long, gives (6, 8), while a set length
// of 0 keeps the entered distance. An angle of 0 turns the 5-long entry to (5, 0). Length 5 at 360
// degrees from (1, 1) ends at (6, 1) whichever side was entered. An entry on the first point stays
// there even with length and angle set.
TEST_F(DrawLinePro, TwoPointsBuildTheConstrainedLine)
{
    const struct Case
    {
        const char *what;
        bool ortho, lengthUse;
        double length;
        bool angleUse;
        double angle;
        QPointF a, b;
        QByteArray end;
    } cases[] = {
        {"as entered", false, false, 10, false, 0, {10, 20}, {30, 40}, "30 40"},
        {"set length", false, true, 10, false, 0, {0, 0}, {3, 4}, "6 8"},
        {"ortho", true, false, 10, false, 0, {0, 0}, {10, 3}, "10 0"},
        {"ortho tie is vertical", true, false, 10, false, 0, {0, 0}, {5, -5}, "0 -5"},
        {"length 0 keeps the distance", false, true, 0, false, 0, {0, 0}, {3, 4}, "3 4"},
        {"set direction", false, false, 10, true, 0, {0, 0}, {3, 4}, "5 0"},
        {"length and direction", false, true, 5, true, 360, {1, 1}, {-9, 1}, "6 1"},
        {"zero length keeps its end", false, true, 10, true, 45, {5, 5}, {5, 5}, "5 5"},
    };
    testing::internal::CaptureStdout();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        constrain(c.ortho, c.lengthUse, c.length, c.angleUse, c.angle);
        const int before = objects();
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        xy(c.a.x(), c.a.y());
        EXPECT_EQ(prompt(), QStringLiteral("enter second point or reset"));
        EXPECT_EQ(objects(), before);
        xy(c.b.x(), c.b.y());
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        ASSERT_EQ(objects(), before + 1);
        EXPECT_EQ(record(before), lineRecord(object(before)->gid_, xyText(c.a.x(), c.a.y()), c.end));
        EXPECT_EQ(file_->changeCounter_, before + 1);
    }
    // One trace line per built line, each end real since nothing snaps.
    std::string trace;
    for (size_t i = 0; i < std::size(cases); ++i)
        trace += "point0 is real - point1 is real\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), trace);
}

TEST_F(DrawLinePro, AnAngleIsTakenInDegreesCounterClockwise)
{
    const struct
    {
        double angle;
        QPointF end;
    } cases[] = {{90, {0, 5}}, {-90, {0, -5}}, {270, {0, -5}}, {180, {-5, 0}}, {450, {0, 5}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.angle);
        constrain(false, false, 0, true, c.angle);
        xy(0, 0);
        // The end keeps the entry's distance of 5 from (0, 0) and turns it counter-clockwise: 90
        // and 450 give (0, 5), while -90 and 270 give (0, -5).
        EXPECT_TRUE(near(cmd_->adjustPoint(QPointF(3, 4)), c.end));
        // Resetting drops the held point so the next case starts again from (0, 0).
        reset();
    }
}

TEST_F(DrawLinePro, ThePanelShowsTheEditBoxesOfTheSwitchedOnConstraints)
{
    const QString root = QStringLiteral(CADORX_SOURCE_DIR);
    auto button = [&](const char *icon, const char *cmd) {
        return QStringLiteral("type: control\ncontrol: button\nicon: ") + root + QStringLiteral("/resource/icons/")
            + QLatin1String(icon) + QStringLiteral(".png\ncmd: ") + QLatin1String(cmd) + QStringLiteral("\n\n");
    };
    auto edit = [](const char *value, const char *cmd) {
        return QStringLiteral("type: control\ncontrol: edit\ntext: ") + QLatin1String(value)
            + QStringLiteral("\nwidth: 40\ncmd: ") + QLatin1String(cmd) + QStringLiteral(" \"$TEXT\"\n\n");
    };
    // The symbology tail is the same under every switch setting and follows the constraint
    // controls.
    ZmlWriter symbology(true);
    symbology.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    addPanelSnippet(symbology, controlsColor());
    symbology.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(symbology, controlsWidth());
    symbology.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(symbology, controlsLineStyle());

    constrain(false, false, 10, false, 0);
    // Each button offers the opposite of its current switch, and an edit box follows a button only
    // while that switch is on. Values show in six significant digits, so 1/3 becomes 0.333333.
    EXPECT_EQ(cmd_->dialogZml(), button("cad_set_draw_length_use", "cad_set_draw_length_use true")
                                     + button("cad_set_draw_angle_use", "cad_set_draw_angle_use true")
                                     + symbology.text());
    constrain(false, true, 12.5, false, 0);
    EXPECT_EQ(cmd_->dialogZml(), button("cad_set_draw_length_use", "cad_set_draw_length_use false")
                                     + edit("12.5", "cad_set_draw_length")
                                     + button("cad_set_draw_angle_use", "cad_set_draw_angle_use true")
                                     + symbology.text());
    // The panel is the same with a point held.
    xy(1, 1);
    constrain(false, true, 1.0 / 3, true, -30);
    EXPECT_EQ(cmd_->dialogZml(), button("cad_set_draw_length_use", "cad_set_draw_length_use false")
                                     + edit("0.333333", "cad_set_draw_length")
                                     + button("cad_set_draw_angle_use", "cad_set_draw_angle_use false")
                                     + edit("-30", "cad_set_draw_angle") + symbology.text());
}

TEST_F(DrawLinePro, InAPlacedFileTheLineLiesWhereThePointsWereEntered)
{
    placeFile();
    // The length is measured in the drawing, not in the file.
    constrain(false, true, 10, false, 0);
    testing::internal::CaptureStdout();
    xy(100, 50);
    xy(103, 54);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(objects(), 1);
    EXPECT_TRUE(near(line(0)->point(0), QPointF(100, 50)));
    EXPECT_TRUE(near(line(0)->point(1), QPointF(106, 58)));
    // Stored in the file's own coordinates: back by the offset, a quarter
    // clockwise, halved.
    EXPECT_TRUE(near(line(0)->points_.at(0)->xy(), QPointF(0, 0)));
    EXPECT_TRUE(near(line(0)->points_.at(1)->xy(), QPointF(4, -3)));
}

TEST_F(DrawLinePro, WithoutAFileNothingIsHeldAndClosingTheFileWhileWaitingIsSafe)
{
    GFileObjects *closed = file_.get();
    ActiveFile::set(nullptr);
    // With no file the click is not held and the prompt stays at the first point.
    xy(1, 1);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
    EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
    ActiveFile::set(closed);

    xy(1, 1);
    move(5, 5);
    EXPECT_EQ(dynamicCount(), 1);
    // Closing the file while the first point is held makes the second click do nothing, so the
    // command still waits for it.
    closeFile();
    xy(2, 2);
    EXPECT_EQ(cmd_->heldPoints().count(), 1);
    EXPECT_EQ(prompt(), QStringLiteral("enter second point or reset"));
    // No file, no preview.
    move(6, 6);
    EXPECT_EQ(dynamicCount(), 0);

    GFileObjects other(dir_.path() + QStringLiteral("/b.zrd"));
    // With another file active, the held point (1, 1) and the next click build the line there.
    ActiveFile::set(&other);
    testing::internal::CaptureStdout();
    xy(3, 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is real - point1 is real\n");
    ASSERT_EQ(other.objects_.count(), 1);
    EXPECT_EQ(other.objects_.get(0)->point(0), QPointF(1, 1));
    EXPECT_EQ(other.changeCounter_, 1);
    // other is a local, so no file stays active once it is destroyed.
    ActiveFile::set(nullptr);
}

TEST_F(DrawLinePro, AResetForgetsTheFirstPointAndAPreviewChangesNoModel)
{
    move(50, 50);
    EXPECT_EQ(dynamicCount(), 0);
    xy(10, 10);
    // The gid counter shows that previews allocate no ids.
    const int gids = file_->gidCounter_;
    for (int i = 0; i < 5; ++i) {
        move(20 + i, 30);
        // Each move replaces the single preview line.
        EXPECT_EQ(dynamicCount(), 1);
    }
    EXPECT_EQ(file_->gidCounter_, gids);
    EXPECT_EQ(file_->changeCounter_, 0);
    EXPECT_EQ(objects(), 0);
    reset();
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
    EXPECT_EQ(cmdQueue->active(), cmd_);
    // After the reset the next click becomes the new first point.
    xy(20, 20);
    EXPECT_EQ(cmd_->heldPoints().get(0), Point2F(20, 20));
}

TEST_F(DrawLinePro, EndsGlueOnlyFromTheShownMarkerAndWithoutOffset)
{
    // addTarget supplies an object whose vertex 1 is at (50, 10), as the saved point_rel record
    // shows.
    ObjectDisplable *target = addTarget();
    for (double grid : {-1.0, -2.0}) {
        SCOPED_TRACE(grid);
        cmdQueue->grid_ = grid;
        const int before = objects();
        testing::internal::CaptureStdout();
        // The snapped end is saved as point_rel with the vertex position, the target's gid and
        // index 1, and with a zero offset even though the raw click was (48, 12).
        snappedClick(QPointF(49, 11), QPointF(48, 12));
        plainClick(QPointF(80, 80));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is snap - point1 is real\n");
        ASSERT_EQ(objects(), before + 1);
        EXPECT_EQ(record(before).toStdString(),
                  recordText({{"sys_GID-num", QByteArray::number(object(before)->gid_)},
                              {"type", "entity"},
                              {"entity", "line"},
                              {"point_rel-num", "50 10 " + QByteArray::number(target->gid_) + " 1"},
                              {"point-num", "80 80"},
                              {"color-num", "255 0 0"},
                              {"width-num", "1.5"},
                              {"style", "dashed"}})
                      .toStdString());
        EXPECT_EQ(object(before)->points_.at(0)->asRel()->offset_, QPointF(0, 0));
        // Its glued end would be the nearest vertex next time.
        UpdateLock lock;
        delete object(before);
    }

    // A marker shown, then a typed point: the point did not come from the
    // marker and glues to nothing.
    cmdQueue->grid_ = -1;
    cmdQueue->showTentative(QPointF(11, 11), view_, 0.5);
    testing::internal::CaptureStdout();
    xy(20, 30);
    xy(40, 30);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is real - point1 is real\n");
}

} // namespace
