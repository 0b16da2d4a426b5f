/*
 * Drives the dimension command through the shared drawing stage: two points and then a position
 * build one dimm record. The tests read that record's size, metric field and direction from the
 * attribute and settings singletons. Each fixture starts the command on top of a fresh stage, and
 * angle() sets the draw-angle switch and its value together, since settings persist from one loop
 * case to the next. The tests also cover the panel text, a repeated first point, preview counts, a
 * placed file and running with no active file.
 */
#include "draw_support.h"

#include "OrxCadControls.h"
#include "OrxCadObject_dimm.h"
#include "OrxCmd_draw_dimm.h"
#include "OrxPanelSnippet.h"

using namespace Orx;
using namespace drawtest;

namespace {

class DrawDimm : public DrawStage
{
protected:
    void SetUp() override
    {
        DrawStage::SetUp();
        cmd_ = start<Cmd_draw_dimm>();
    }

    static void angle(bool use, double degrees)
    {
        CadSettingsItemCol::instance()->drawAngleUse_.value_ = use;
        CadSettingsItemCol::instance()->drawAngle_.value_ = degrees;
    }

    Cmd_draw_dimm *cmd_ = nullptr; // owned by the stack
};

TEST_F(DrawDimm, ThreePointsBuildAMetricDimension)
{
    // sizeText is size times the symbol scale whether metric is set or not: 2.0 × 50 gives 100 and
    // 2.5 × 10 gives 25, and the record's metric field reads true in every case. dir is the draw
    // angle brought within one turn: -30 gives 330 and 765 − 720 gives 45. It is -1 when the angle
    // is off.
    const struct Case
    {
        const char *what;
        bool angleUse;
        double angle, size, scale;
        bool metric;
        const char *dir, *sizeText;
    } cases[] = {
        {"aligned", false, 0, 2.0, 50, false, "-1", "100"},
        {"negative angle", true, -30, 2.5, 10, true, "330", "25"},
        {"right angle", true, 90, 1.0, 1, false, "90", "1"},
        {"more than a turn", true, 765, 1.0, 1, false, "45", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        angle(c.angleUse, c.angle);
        CadAttrCol::instance()->size_.set(c.size);
        CadAttrCol::instance()->metric_.set(c.metric);
        CadSettings::instance()->symbolScale_ = c.scale;
        // The cases share one file, so counts are taken relative to what earlier cases built.
        const int before = objects();
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        xy(0, 0);
        EXPECT_EQ(prompt(), QStringLiteral("enter dimension position or reset"));
        xy(100, 0);
        EXPECT_EQ(prompt(), QStringLiteral("enter dimension position or reset"));
        // The second point only joins the held points; nothing is built before the position
        // arrives.
        EXPECT_EQ(objects(), before);
        xy(50, 20);
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        ASSERT_EQ(objects(), before + 1);
        EXPECT_EQ(record(before),
                  recordOf({{"sys_GID-num", QByteArray::number(object(before)->gid_)},
                              {"type", "entity"},
                              {"entity", "dimm"},
                              {"point-num", "0 0"},
                              {"point-num", "100 0"},
                              {"point-num", "50 20"},
                              {"size", c.sizeText},
                              {"metric", "true"},
                              {"dir-num", c.dir}}));
        EXPECT_EQ(file_->changeCounter_, before + 1);
    }
}

TEST_F(DrawDimm, ThePanelShowsTheAngleEditWhileTheAngleIsOn)
{
    const QString root = QStringLiteral(CADORX_SOURCE_DIR);
    auto button = [&](const char *state) {
        return QStringLiteral("type: control\ncontrol: button\nicon: ") + root
            + QStringLiteral("/resource/icons/cad_set_draw_angle_use.png\ncmd: cad_set_draw_angle_use ")
            + QLatin1String(state) + QStringLiteral("\n\n");
    };
    CadSettings::instance()->symbolScale_ = 25;
    // The expected size controls come from the same snippet, so the comparisons below differ only
    // in what precedes them.
    ZmlWriter sizes(true);
    sizes.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    addPanelSnippet(sizes, controlsTextSize(1, 25, "size"));
    // Without the metric toggle the scale row is always there.
    CadAttrCol::instance()->metric_.set(false);
    EXPECT_TRUE(sizes.text().contains(QStringLiteral("text: scale:")));

    angle(false, 15);
    // With the angle off, the button offers to switch it on and no edit box follows. Once the
    // angle is on, the button offers false and the angle edit shows the value in six significant
    // digits, so 1234567 appears as 1.23457e+06.
    EXPECT_EQ(cmd_->dialogZml(), button("true") + sizes.text());
    xy(1, 1);
    angle(true, 1234567);
    EXPECT_EQ(cmd_->dialogZml(),
              button("false")
                  + QStringLiteral("type: control\ncontrol: edit\ntext: 1.23457e+06\nwidth: 40\n"
                                   "cmd: cad_set_draw_angle \"$TEXT\"\n\n")
                  + sizes.text());
}

TEST_F(DrawDimm, ASecondPointOnTheFirstIsRefused)
{
    xy(5, 5);
    xy(5, 5);
    EXPECT_EQ(cmd_->heldPoints().count(), 1);
    xy(15, 5);
    xy(15, 5); // the position may lie on a measured point
    ASSERT_EQ(objects(), 1);
    // Even with the position on the second measured point, both ends of the dimension line are
    // finite.
    const auto [a, b] = static_cast<CadObject_dimm *>(object(0))->dimensionLine();
    EXPECT_TRUE(DrawInput::isFinite(a));
    EXPECT_TRUE(DrawInput::isFinite(b));
}

TEST_F(DrawDimm, ThePreviewFollowsTheHeldPointsAlsoWithoutAFile)
{
    move(3, 3);
    EXPECT_EQ(dynamicCount(), 0);
    xy(0, 0);
    move(10, 0);
    ASSERT_EQ(dynamicCount(), 1);
    xy(100, 0);
    move(50, 20);
    // The measured line, then the dimension: its line, two extension
    // lines, two ticks and the value.
    EXPECT_EQ(dynamicCount(), 7);
    EXPECT_EQ(objects(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);

    // After the file closes the preview stays, but a position click builds nothing. Both measured
    // points remain held until the reset clears them along with the preview.
    closeFile();
    move(50, 30);
    EXPECT_EQ(dynamicCount(), 7);
    xy(50, 30);
    EXPECT_EQ(cmd_->heldPoints().count(), 2);
    reset();
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
}

TEST_F(DrawDimm, InAPlacedFileTheDimensionLiesWhereThePointsWereEntered)
{
    placeFile();
    xy(100, 50);
    xy(110, 50);
    xy(105, 56);
    ASSERT_EQ(objects(), 1);
    // (110, 50) lies 10 to the right of (100, 50); turned a quarter clockwise and halved, it is
    // stored as (0, -5). The dimension line sits at the position's height, 56.
    const auto [a, b] = static_cast<CadObject_dimm *>(object(0))->dimensionLine();
    EXPECT_TRUE(near(a, QPointF(100, 56)));
    EXPECT_TRUE(near(b, QPointF(110, 56)));
    EXPECT_TRUE(near(object(0)->points_.at(1)->xy(), QPointF(0, -5)));
}

TEST_F(DrawDimm, WithoutAFileNoPointIsHeld)
{
    // With no active file the first point is not taken and the prompt does not advance.
    ActiveFile::set(nullptr);
    xy(1, 1);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
    EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
}

} // namespace
