/*
 * Drives the arc command that takes a start, a second point and an end direction. The cases place
 * the end on the circle about the second point through the start, and store clockwise input with
 * its ends swapped. They also close the circle when the end direction is nearly the start's. Each
 * test starts with blue, 2 wide symbology and the command on the stack; points go through "xy".
 */
#include "draw_support.h"

#include "OrxCadObject_arc.h"
#include "OrxCmd_draw_arc.h"
#include "OrxCmd_draw_arc2.h"

using namespace Orx;
using namespace drawtest;

namespace {

class DrawArc2 : public DrawStage
{
protected:
    void SetUp() override
    {
        DrawStage::SetUp();
        CadAttrCol::instance()->color_.set(Color(Color::blue));
        CadAttrCol::instance()->width_.set(2.0);
        cmd_ = start<Cmd_draw_arc2>();
    }

    Cmd_draw_arc2 *cmd_ = nullptr; // owned by the stack
};

// Same field order as the other arc command's record, without a style line.
std::string arcRecord(int gid, const char *s, const char *m, const char *e)
{
    return recordOf({{"sys_GID-num", QByteArray::number(gid)}, {"type", "entity"}, {"entity", "arc"},
                       {"point-num", s}, {"point-num", m}, {"point-num", e}, {"color-num", "0 0 255"},
                       {"width-num", "2"}});
}

TEST_F(DrawArc2, StartMiddleAndEndDirectionBuildTheArc)
{
    // First case: the start is 5 from (3, 4), so the end taken toward (3, 10) lands at (3, 9).
    // Second: (8, 4) is also 5 away and the input is clockwise, so start and end are stored
    // swapped. Third: (0, 0.1) seen from (3, 4) is under a degree off the start's direction, so
    // the end becomes the start.
    const struct Case
    {
        const char *what;
        QPointF s, m, e;
        const char *rs, *rm, *re;
    } cases[] = {
        {"end moved to the start's distance", {0, 0}, {3, 4}, {3, 10}, "0 0", "3 4", "3 9"},
        {"clockwise input is swapped", {0, 0}, {3, 4}, {8, 4}, "8 4", "3 4", "0 0"},
        {"below 10 degrees a full circle", {0, 0}, {3, 4}, {0, 0.1}, "0 0", "3 4", "0 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = objects();
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        xy(c.s.x(), c.s.y());
        EXPECT_EQ(prompt(), QStringLiteral("enter second point or reset"));
        xy(c.m.x(), c.m.y());
        EXPECT_EQ(prompt(), QStringLiteral("enter second point or reset"));
        xy(c.e.x(), c.e.y());
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        ASSERT_EQ(objects(), before + 1);
        EXPECT_EQ(record(before), arcRecord(object(before)->gid_, c.rs, c.rm, c.re));
        EXPECT_EQ(file_->changeCounter_, before + 1);
    }
}

TEST_F(DrawArc2, CoincidentOrCollinearPointsAreRefused)
{
    const struct
    {
        const char *what;
        QPointF refused;
        int held;
    } cases[] = {
        {"middle on the start", {0, 0}, 1},
        {"end on the middle", {1, 0}, 2},
        {"end on the start", {0, 0}, 2},
        {"end in line beyond the middle", {2, 0}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no point held.
        reset();
        xy(0, 0);
        if (c.held == 2)
            xy(1, 0);
        xy(c.refused.x(), c.refused.y());
        // A refused point leaves the held count where it was and builds nothing.
        EXPECT_EQ(cmd_->heldPoints().count(), c.held);
        EXPECT_EQ(objects(), 0);
    }
    // The command still takes a good point.
    xy(1, 1);
    // The last case left (0, 0) and (1, 0) held, so (1, 1) completes an arc.
    EXPECT_EQ(objects(), 1);
}

TEST_F(DrawArc2, ThePreviewShowsTheArcAndItsChords)
{
    move(1, 1);
    EXPECT_EQ(dynamicCount(), 0);
    xy(0, 0);
    move(2, 2);
    EXPECT_EQ(dynamicCount(), 1);
    xy(3, 4);
    move(8, 4);
    // The arc plus its two chords; the first polyline is the arc.
    ASSERT_EQ(dynamicCount(), 3);
    EXPECT_GT(previewLines()[0]->points_.count(), 10);
    EXPECT_TRUE(previewIsFinite());
    // A cursor on the middle point: a full circle, no NaN.
    move(3, 4);
    EXPECT_TRUE(previewIsFinite());
    move(0, 0);
    // Cursor on the start: only the line remains.
    EXPECT_EQ(dynamicCount(), 1);
    EXPECT_EQ(objects(), 0);
    reset();
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
}

TEST_F(DrawArc2, InAPlacedFileTheArcLiesWhereThePointsWereEntered)
{
    placeFile();
    xy(100, 50);
    xy(103, 54);
    xy(103, 60);
    ASSERT_EQ(objects(), 1);
    EXPECT_TRUE(near(object(0)->point(0), QPointF(100, 50)));
    EXPECT_TRUE(near(object(0)->point(1), QPointF(103, 54)));
    // (103, 60) is 6 from (103, 54); the end is pulled in to 5, the start's distance, giving (103,
    // 59) in view units although the file is placed.
    EXPECT_TRUE(near(object(0)->point(2), QPointF(103, 59)));
}

TEST_F(DrawArc2, ClosingTheFileWhileWaitingIsSafe)
{
    xy(0, 0);
    closeFile();
    // Once the file is gone the second point is not taken, and the preview is dropped.
    xy(3, 4);
    EXPECT_EQ(cmd_->heldPoints().count(), 1);
    move(5, 5);
    EXPECT_EQ(dynamicCount(), 0);
    // Another command replaces this one and starts empty.
    auto *arc = start<Cmd_draw_arc>();
    // The replacing command holds nothing from the one before.
    EXPECT_TRUE(arc->heldPoints().isEmpty());
}

} // namespace
