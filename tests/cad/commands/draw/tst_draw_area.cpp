/*
 * Drives the area command in its two modes, chosen by the rectangle setting: two corners build a
 * rectangle at once, while a polygon collects points until a reset closes it. SetUp turns on a red
 * boundary, a yellow fill and a transparency of 0.5, so records carry color-num for the fill and
 * color_line-num for the boundary. The tests check prompts, records, refused degenerate input, the
 * panel of each mode, the preview, a placed file, and points held while no file is active.
 */
#include "draw_support.h"

#include "OrxCadControls.h"
#include "OrxCadObject_area.h"
#include "OrxCmd_draw_area.h"
#include "OrxPanelSnippet.h"

using namespace Orx;
using namespace drawtest;

namespace {

class DrawArea : public DrawStage
{
protected:
    void SetUp() override
    {
        DrawStage::SetUp();
        CadAttrCol *attrs = CadAttrCol::instance();
        attrs->color_.set(Color(Color::red));
        attrs->color2_.set(Color(Color::yellow));
        attrs->color2Use_.set(true);
        attrs->colorUse_.set(true);
        attrs->transp_.set(0.5);
        cmd_ = start<Cmd_draw_area>();
    }

    // Writes the mode straight into the settings; the command's prompts and panel follow it, even
    // between points.
    static void rectangleMode(bool on) { CadSettings::instance()->drawRectangle_ = on; }

    Cmd_draw_area *cmd_ = nullptr; // owned by the stack
};

// One line of a record.
std::string field(const QByteArray &key, const QByteArray &value)
{
    // Drops the last character recordOf writes after the record, so single lines can be
    // concatenated; areaRecord adds the newline back once.
    const std::string one = recordOf({{key, value}});
    return one.substr(0, one.size() - 1);
}

std::string areaRecord(int gid, std::initializer_list<const char *> points, const char *transparency,
                       bool fill = true, bool line = true)
{
    // Fields in the order the file writes them: ids, points, fill, boundary, transparency. The
    // fill and line flags leave out the matching colour line.
    std::string text = field("sys_GID-num", QByteArray::number(gid)) + field("type", "entity")
        + field("entity", "area");
    for (const char *p : points)
        text += field("point-num", p);
    if (fill)
        text += field("color-num", "255 255 0");
    if (line)
        text += field("color_line-num", "255 0 0");
    return text + field("transparency-num", transparency) + "\n";
}

TEST_F(DrawArea, TwoCornersBuildARectangleAsEntered)
{
    rectangleMode(true);
    EXPECT_EQ(prompt(), QStringLiteral("enter first point of rectangle"));
    xy(5, 5);
    EXPECT_EQ(prompt(), QStringLiteral("enter second point of rectangle or reset"));
    EXPECT_EQ(objects(), 0);
    xy(1, 2);
    EXPECT_EQ(prompt(), QStringLiteral("enter first point of rectangle"));
    ASSERT_EQ(objects(), 1);
    // The corners are stored as entered, not sorted.
    EXPECT_EQ(record(0), areaRecord(object(0)->gid_, {"5 5", "1 2"}, "0.5"));
    EXPECT_EQ(object(0)->bound(), Box2(1, 5, 2, 5));
    EXPECT_EQ(file_->changeCounter_, 1);

    // An opacity beyond 1 is drawn as opaque, not wrapped round.
    CadAttrCol::instance()->transp_.set(1.7);
    // With the boundary off no color_line-num line is written; 1.7 saves as 1 and gives the full
    // alpha 255.
    CadAttrCol::instance()->colorUse_.set(false);
    xy(0, 0);
    xy(2, 2);
    ASSERT_EQ(objects(), 2);
    EXPECT_EQ(record(1), areaRecord(object(1)->gid_, {"0 0", "2 2"}, "1", true, false));
    EXPECT_EQ(static_cast<CadObject_area *>(object(1))->fillAlpha(), 255);
}

TEST_F(DrawArea, APolygonIsClosedByAResetFromThreePointsOn)
{
    rectangleMode(false);
    // Fewer than three points are dropped by the reset, which also empties the held points, so
    // each case starts clean.
    const struct Case
    {
        const char *what;
        std::vector<QPointF> points;
        bool built;
    } cases[] = {
        {"no point", {}, false},
        {"one point", {{1, 1}}, false},
        {"two points", {{1, 1}, {4, 1}}, false},
        {"three points", {{0, 0}, {4, 0}, {4, 3}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = objects();
        for (const QPointF &p : c.points) {
            xy(p.x(), p.y());
            EXPECT_EQ(prompt(), QStringLiteral("enter points and then click reset"));
        }
        EXPECT_EQ(objects(), before);
        reset();
        EXPECT_EQ(objects(), before + (c.built ? 1 : 0));
        EXPECT_TRUE(cmd_->heldPoints().isEmpty());
        // The change counter moves only when an object is built, so it tracks the object count.
        EXPECT_EQ(file_->changeCounter_, objects());
    }
    ASSERT_EQ(objects(), 1);
    EXPECT_EQ(record(0), areaRecord(object(0)->gid_, {"0 0", "4 0", "4 3"}, "1"));
}

TEST_F(DrawArea, DegenerateRectanglesAndResetsBuildNothing)
{
    rectangleMode(true);
    reset();
    xy(3, 3);
    reset();
    EXPECT_EQ(objects(), 0);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
    // A second corner on the first one's row or column spans no area.
    xy(3, 3);
    // (3, 3) repeats the corner, (3, 9) shares its column and (9, 3) its row; each is refused and
    // the first corner stays held.
    for (const QPointF &p : {QPointF(3, 3), QPointF(3, 9), QPointF(9, 3)}) {
        xy(p.x(), p.y());
        EXPECT_EQ(cmd_->heldPoints().count(), 1);
    }
    EXPECT_EQ(objects(), 0);
    // (9, 9) differs in both coordinates and completes the rectangle.
    xy(9, 9);
    EXPECT_EQ(objects(), 1);
}

TEST_F(DrawArea, ThePanelFollowsTheModeAndTheColourSwitches)
{
    const QString root = QStringLiteral(CADORX_SOURCE_DIR);
    // A mode row: a caption and an icon button whose command is cad_set_draw_rectangle, with the
    // icon under the source root.
    auto modeButton = [&](const char *text, const char *icon) {
        return QStringLiteral("type: control\ncontrol: text\ntext: ") + QLatin1String(text)
            + QStringLiteral("\n\ntype: control\ncontrol: button\nicon: ") + root + QStringLiteral("/resource/icons/")
            + QLatin1String(icon) + QStringLiteral(".png\ncmd: cad_set_draw_rectangle\n\n");
    };
    // Row separators as written without edit boxes.
    const QString hup = expanded(QStringLiteral("TC;CT;text: <hup>;;"), false);
    const QString space = expanded(QStringLiteral("TC;CT;text: <space>;;"), false);
    auto button = [](const char *text, const char *cmd) {
        return QStringLiteral("type: control\ncontrol: button\ntext: ") + QLatin1String(text)
            + QStringLiteral("\ncmd: ") + QLatin1String(cmd) + QStringLiteral("\n\n");
    };
    // The colour palette snippet: the background one passes "second", the boundary one no
    // argument.
    auto palette = [](const QByteArray &argument) {
        ZmlWriter w;
        addPanelSnippet(w, controlsColor(argument));
        return w.text();
    };

    rectangleMode(true);
    // Rectangle mode with both colours used: each colour gets a caption, a palette and a "not use"
    // button.
    EXPECT_EQ(cmd_->dialogZml(),
              modeButton("rectangle:", "area_rectangle") + hup
                  + expanded(QStringLiteral("TC;CT;text: background color:;;"), false) + space + palette("second")
                  + space + button("not use", "cad_set_color2_use") + hup
                  + expanded(QStringLiteral("TC;CT;text: boundary color:;;"), false) + palette(QByteArray())
                  + space + button("not use", "cad_set_color_use"));

    rectangleMode(false);
    CadAttrCol::instance()->color2Use_.set(false);
    CadAttrCol::instance()->colorUse_.set(false);
    // A held point does not change the panel.
    xy(1, 1);
    // With both colours unused, each colour shrinks to one button that toggles its use, and no
    // palette is shown.
    EXPECT_EQ(cmd_->dialogZml(), modeButton("polygon:", "area_polygon") + hup
                                     + button("background not used", "cad_set_color2_use") + hup
                                     + button("boundary not used", "cad_set_color_use"));
}

TEST_F(DrawArea, ThePreviewShowsTheAreaTheCursorWouldClose)
{
    rectangleMode(false);
    move(5, 5);
    EXPECT_EQ(dynamicCount(), 0);
    xy(0, 0);
    move(5, 0);
    // One polygon point: only the line to the cursor.
    ASSERT_EQ(dynamicCount(), 1);
    xy(5, 0);
    move(5, 5);
    // Boundary and fill.
    EXPECT_EQ(dynamicCount(), 2);
    // The preview builds nothing and leaves the change counter alone.
    EXPECT_EQ(objects(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);

    reset();
    rectangleMode(true);
    xy(0, 0);
    move(4, 3);
    ASSERT_EQ(dynamicCount(), 2);
    // The boundary polyline comes first and has six points.
    EXPECT_EQ(previewLines()[0]->points_.count(), 6);
}

TEST_F(DrawArea, InAPlacedFileTheAreaLiesWhereThePointsWereEntered)
{
    placeFile();
    rectangleMode(true);
    xy(100, 50);
    xy(104, 56);
    rectangleMode(false);
    // Rectangle mode is off again, so the next three points make a polygon that the reset closes.
    xy(100, 50);
    xy(110, 50);
    xy(110, 60);
    reset();
    ASSERT_EQ(objects(), 2);
    EXPECT_TRUE(near(object(0)->point(1), QPointF(104, 56)));
    // Second corner in file units: (104, 56) less (100, 50) is (4, 6), halved (2, 3), turned back
    // a quarter (3, -2).
    EXPECT_TRUE(near(object(0)->points_.at(1)->xy(), QPointF(3, -2)));
    EXPECT_TRUE(near(object(1)->point(2), QPointF(110, 60)));
}

TEST_F(DrawArea, ClosingTheFileKeepsThePointsForTheNextOne)
{
    rectangleMode(false);
    ActiveFile::set(nullptr);
    // With no active file the point is not held.
    xy(1, 1);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
    ActiveFile::set(file_.get());

    xy(0, 0);
    xy(4, 0);
    xy(4, 4);
    closeFile();
    // After the file closes the fourth point is not taken, and the reset keeps the three held
    // points, having nowhere to build.
    xy(0, 4);
    reset();
    EXPECT_EQ(cmd_->heldPoints().count(), 3);
    GFileObjects other(dir_.path() + QStringLiteral("/b.zrd"));
    ActiveFile::set(&other);
    // With another file active the reset closes the held triangle there and empties the held
    // points.
    reset();
    EXPECT_EQ(other.objects_.count(), 1);
    EXPECT_EQ(other.changeCounter_, 1);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
    // Cleared before other leaves scope, so the active file never names a destroyed object.
    ActiveFile::set(nullptr);
}

} // namespace
