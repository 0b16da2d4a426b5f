/*
 * Drives the arc command that takes the two ends of a chord and then a point fixing the centre,
 * with points fed through the engine's "xy" line. It checks the prompts, the saved record, the
 * preview and the panel. Each test starts with green, 0.7 wide, dotted symbology and the command
 * on the stack, so every arc record carries those three fields. The cases show the arc bulging to
 * the left of the chord from the first end to the second and being stored counter-clockwise. They
 * also cover a placed file, a closed file and a file swapped while points are held.
 */
#include "draw_support.h"

#include "OrxCadControls.h"
#include "OrxCadObject_arc.h"
#include "OrxCmd_draw_arc.h"
#include "OrxPanelSnippet.h"

using namespace Orx;
using namespace drawtest;

namespace {

class DrawArc : public DrawStage
{
protected:
    void SetUp() override
    {
        DrawStage::SetUp();
        CadAttrCol *attrs = CadAttrCol::instance();
        attrs->color_.set(Color(Color::green));
        attrs->width_.set(0.7);
        attrs->style_.set("dotted");
        cmd_ = start<Cmd_draw_arc>();
    }

    // Feeds each point as a typed "xy" line; three points build one arc.
    void enter(const std::vector<QPointF> &points)
    {
        for (const QPointF &p : points)
            xy(p.x(), p.y());
    }

    Cmd_draw_arc *cmd_ = nullptr; // owned by the stack
};

// The expected record of one arc: ids first, then start, middle and end, then the symbology SetUp
// sets (green as 0 255 0).
std::string arcRecord(int gid, const char *s, const char *m, const char *e)
{
    return recordOf({{"sys_GID-num", QByteArray::number(gid)}, {"type", "entity"}, {"entity", "arc"},
                       {"point-num", s}, {"point-num", m}, {"point-num", e}, {"color-num", "0 255 0"},
                       {"width-num", "0.7"}, {"style", "dotted"}});
}

TEST_F(DrawArc, TwoEndsAndTheCentreBuildTheArc)
{
    // In these cases the centre is the foot of the third point on the chord's perpendicular
    // bisector: (5, 0) becomes (1, 0), radius 1, so the middle is (1, 1), left of the chord from
    // (0, 0) to (2, 0). In the last case (0.75, 1) is on the bisector already, radius 1.25, and
    // left of the downward chord is +x, giving the middle (2, 1).
    const struct Case
    {
        const char *what;
        QPointF p0, p1, third;
        const char *s, *m, *e;
    } cases[] = {
        // Stored counter-clockwise: the ends swap.
        {"half circle", {0, 0}, {2, 0}, {5, 0}, "2 0", "1 1", "0 0"},
        {"centre on the chord", {0, 0}, {2, 0}, {1, 0}, "2 0", "1 1", "0 0"},
        {"vertical chord", {0, 0}, {0, 2}, {0, 1}, "0 2", "-1 1", "0 0"},
        {"vertical chord downwards", {0, 2}, {0, 0}, {0.75, 1}, "0 0", "2 1", "0 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = objects();
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        xy(c.p0.x(), c.p0.y());
        EXPECT_EQ(prompt(), QStringLiteral("enter second point or reset"));
        xy(c.p1.x(), c.p1.y());
        // The second end keeps the same prompt; nothing is built until the third point.
        EXPECT_EQ(prompt(), QStringLiteral("enter second point or reset"));
        EXPECT_EQ(objects(), before);
        xy(c.third.x(), c.third.y());
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        ASSERT_EQ(objects(), before + 1);
        // The gid is read back from the object, so the comparison checks the fields and their
        // order.
        EXPECT_EQ(record(before), arcRecord(object(before)->gid_, c.s, c.m, c.e));
        // One change per arc, so after each case the counter equals the object count.
        EXPECT_EQ(file_->changeCounter_, before + 1);
    }
}

TEST_F(DrawArc, TheArcBulgesToTheLeftOfTheChord)
{
    // The radii are sqrt(1 + 9) about (1, 3) and sqrt(1 + 25) about (1, -5). In both arcs the
    // middle is on the +y side of the chord, at 3 + sqrt 10 and at sqrt 26 - 5, about 0.1.
    enter({{0, 0}, {2, 0}, {1, 3}});
    enter({{0, 0}, {2, 0}, {1, -5}});
    ASSERT_EQ(objects(), 2);
    // More than a half circle about (1, 3), less than one about (1, -5).
    EXPECT_TRUE(near(object(0)->point(1), QPointF(1, 3 + std::sqrt(10.0))));
    EXPECT_TRUE(near(object(1)->point(1), QPointF(1, std::sqrt(26.0) - 5)));
    // The static the command builds from also yields the centre, here (1, 3) itself, since that
    // point already lies on the bisector x = 1.
    Point2F middle, centre;
    ASSERT_TRUE(Cmd_draw_arc::arcMiddle({0, 0}, {2, 0}, {1, 3}, &middle, &centre));
    EXPECT_TRUE(near(centre, QPointF(1, 3)));
}

TEST_F(DrawArc, ASecondEndOnTheFirstIsRefused)
{
    xy(4, 4);
    // The repeated end is dropped, not held, and the prompt stays on the second point.
    xy(4, 4);
    EXPECT_EQ(cmd_->heldPoints().count(), 1);
    EXPECT_EQ(prompt(), QStringLiteral("enter second point or reset"));
    // With coincident ends arcMiddle returns false even with a null output.
    EXPECT_FALSE(Cmd_draw_arc::arcMiddle({4, 4}, {4, 4}, {9, 9}, nullptr));
    xy(6, 4);
    // A third point on the chord's midpoint puts the centre there: a half circle whose points must
    // all be finite.
    xy(5, 4);
    ASSERT_EQ(objects(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(DrawInput::isFinite(object(0)->point(i)));
}

TEST_F(DrawArc, ThePreviewShowsTheCentreAndTheArc)
{
    move(9, 9);
    EXPECT_EQ(dynamicCount(), 0);
    xy(0, 0);
    move(3, 3);
    // One point held: only the line to the cursor.
    EXPECT_EQ(dynamicCount(), 1);
    xy(0, 2);
    // Centre marker, arc, gray chord, black chord; a vertical chord too.
    move(-4, 1);
    EXPECT_EQ(dynamicCount(), 4);
    ASSERT_EQ(previewLines().size(), 3u);
    // The first polyline is the arc, sampled into more than ten points.
    EXPECT_GT(previewLines()[0]->points_.count(), 10);
    EXPECT_TRUE(previewIsFinite());
    // On the first point: the line only.
    move(0, 0);
    EXPECT_EQ(dynamicCount(), 1);
    EXPECT_EQ(objects(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);
    reset();
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
    EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
}

TEST_F(DrawArc, ThePanelIsTheSymbologyOfPlainLines)
{
    // The expected panel: <hup> rows around the colour, width and line style snippets, the same
    // before and after points are held.
    ZmlWriter expected(true);
    expected.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    addPanelSnippet(expected, controlsColor());
    expected.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(expected, controlsWidth());
    expected.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(expected, controlsLineStyle());
    EXPECT_EQ(cmd_->dialogZml(), expected.text());
    xy(1, 1);
    xy(2, 1);
    EXPECT_EQ(cmd_->dialogZml(), expected.text());
    // The dotted style SetUp chose is the one marked active.
    EXPECT_TRUE(cmd_->dialogZml().contains(QStringLiteral("cmd: cad_set_line_style dotted\nactive: on")));
}

TEST_F(DrawArc, InAPlacedFileTheArcLiesWhereThePointsWereEntered)
{
    placeFile();
    // The third point on the chord's middle gives a half circle of radius 2 about (102, 50).
    enter({{100, 50}, {104, 50}, {102, 50}});
    ASSERT_EQ(objects(), 1);
    EXPECT_TRUE(near(object(0)->point(0), QPointF(104, 50)));
    EXPECT_TRUE(near(object(0)->point(1), QPointF(102, 52)));
    EXPECT_TRUE(near(object(0)->point(2), QPointF(100, 50)));
    // Stored in file units: (102, 52) less the offset is (2, 2), halved is (1, 1), and turned back
    // a quarter is (1, -1).
    EXPECT_TRUE(near(object(0)->points_.at(1)->xy(), QPointF(1, -1)));
}

TEST_F(DrawArc, ClosingTheFileWhileWaitingBuildsNothingThere)
{
    // With no active file the first point is not held at all.
    ActiveFile::set(nullptr);
    xy(0, 0);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
    ActiveFile::set(file_.get());

    xy(0, 0);
    xy(2, 0);
    move(1, 5);
    EXPECT_EQ(dynamicCount(), 4);
    // With both ends held, the file closes: the third point is not taken, the ends stay, and the
    // next move clears the preview.
    closeFile();
    xy(1, 5);
    EXPECT_EQ(cmd_->heldPoints().count(), 2);
    move(1, 6);
    EXPECT_EQ(dynamicCount(), 0);

    // Another active file takes the held ends; (1, 0) lies on the bisector, so the centre is (1,
    // 0) and the middle (1, 1).
    GFileObjects other(dir_.path() + QStringLiteral("/b.zrd"));
    ActiveFile::set(&other);
    xy(1, 0);
    ASSERT_EQ(other.objects_.count(), 1);
    EXPECT_EQ(other.changeCounter_, 1);
    EXPECT_TRUE(near(other.objects_.get(0)->point(1), QPointF(1, 1)));
    // Cleared before other leaves scope, so the active file never names a destroyed object.
    ActiveFile::set(nullptr);
}

} // namespace
