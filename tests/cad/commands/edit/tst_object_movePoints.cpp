/*
 * Exercises the command that stretches lines by moving their vertices. Two clicks draw a fence, or
 * one when a fixed fence size is set, and two more points give the movement vector applied to
 * every vertex inside the fence. Tests check stored points, one change per edited line, the
 * preview, glued vertices, and that collected clicks are forgotten on a reset or when the active
 * drawing closes. Objects of the reference file are not moved even when they lie inside the fence.
 */
#include "edit_support.h"

#include "OrxCmd_object_movePoints.h"
#include "OrxObPointRel.h"

using namespace Orx;
using EditSupport::EditTest;
using EditSupport::Placement;
using EditSupport::savesLine;
using EditSupport::storedPoints;

namespace {

class MoveVertices : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        cmd_ = start<Cmd_object_movePoints>();
    }
    Cmd_object_movePoints *cmd_ = nullptr;   // owned by the stack
};

} // namespace

TEST_F(MoveVertices, VerticesInTheFenceMoveByTheVector)
{
    // Fence (5, 5)-(50, 35), vector (0, 0)-(10, 5). Only vertices inside move by (10, 5): the
    // first end of stretched and both ends of inside. The end of border at (50, 30) lies on the
    // edge and still counts. Crossing lies at y = 40, beyond the fence, and the reference line
    // stays put, so three lines are edited.
    CadObject_linePro *stretched = line({10, 10}, {100, 10});
    CadObject_linePro *inside = line({10, 20}, {40, 20});
    CadObject_linePro *crossing = line({0, 40}, {100, 40});
    CadObject_linePro *border = line({50, 30}, {150, 30});
    CadObject_linePro *theirs = line({20, 20}, {30, 20}, ref_);
    const QStringList prompts = {"enter corner of fence", "enter second corner of fence",
                                 "enter first point of movement", "enter second point of movement"};
    const QPointF clicks[] = {{5, 5}, {50, 35}, {0, 0}, {10, 5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hint(), prompts[i]);
        click(clicks[i]);
    }
    // After the fourth click the command returns to the first prompt.
    EXPECT_EQ(hint(), prompts[0]);
    EXPECT_TRUE(savesLine(stretched, {20, 15}, {100, 10}));
    EXPECT_TRUE(savesLine(inside, {20, 25}, {50, 25}));
    EXPECT_TRUE(savesLine(crossing, {0, 40}, {100, 40}));
    EXPECT_TRUE(savesLine(border, {60, 35}, {150, 30}));
    EXPECT_EQ(storedPoints(theirs), (QList<QPointF> {{20, 20}, {30, 20}}));
    EXPECT_EQ(file_->changeCounter_, 3);
    EXPECT_EQ(ref_->changeCounter_, 0);
}

TEST_F(MoveVertices, TheFenceDrawnIsTheFenceApplied)
{
    // Turned a quarter: stored (x, y) shows at (-y, x).
    place(file_, {{0, 0}, 1.0, 90.0});
    CadObject_linePro *l = line({10, -20}, {10, -80});   // shown (20, 10)-(80, 10)
    // The fence (0, 0)-(40, 30) is taken on screen and holds the shown vertex (20, 10) but not
    // (80, 10). After the second corner, a move shows one preview entity.
    click(0, 0);
    click(40, 30);
    move(40, 30);
    ASSERT_EQ(dynamicCount(), 1);
    click(0, 0);
    click(5, 0);   // five to the right on screen
    // A shift of 5 on screen takes the shown vertex to (25, 10); the other end stays.
    EXPECT_EQ(l->point(0), QPointF(25, 10));
    EXPECT_EQ(l->point(1), QPointF(80, 10));
    EXPECT_EQ(file_->changeCounter_, 1);
}

TEST_F(MoveVertices, AFixedSquareTakesOneClickAndTheMovement)
{
    // With a fixed size, one click places the square and also starts the movement, and a preview
    // shows before any click. The click at (52, 48) followed by (62, 58) moves the vertex at (50,
    // 50) by (10, 10) to (60, 60).
    CadSettings::instance()->fenceSizeUse_ = true;
    CadSettings::instance()->fenceSize_ = 10;
    CadObject_linePro *l = line({50, 50}, {100, 50});
    move(50, 50);
    EXPECT_EQ(dynamicCount(), 1);
    click(52, 48);
    EXPECT_EQ(hint(), QStringLiteral("enter second corner of fence"));
    click(62, 58);
    EXPECT_TRUE(savesLine(l, {60, 60}, {100, 50}));
    // The clicks are cleared once the movement is applied. The panel then shows the size switch
    // and its value.
    EXPECT_TRUE(cmd_->clicks().isEmpty());
    EXPECT_EQ(EditSupport::panelControls(cmd_->dialogZml()),
              (QStringList {"button icons/cad_set_draw_length_use.png -> cad_set_fence_size_use",
                            "edit 10 -> cad_set_fence_size \"$TEXT\""}));
}

TEST_F(MoveVertices, AGluedVertexThatMovesStaysWhereItWasPut)
{
    CadObject_linePro *target = line({0, 0}, {200, 0});
    // The lower end of l is glued to the right end of target, both at (200, 0).
    CadObject_linePro *l = line({200, 0}, {200, 100});
    {
        UpdateLock lock;
        l->points_.replace(0, new ObPointRel(target->gid_, 1, QPointF(200, 0), QPointF()));
        l->modifiedSet();
    }
    // A fence around (200, 100) only, moved by (-10, 0): the free end goes to (190, 100) and the
    // glued end stays.
    for (const QPointF &p : {QPointF(190, 90), QPointF(210, 110), QPointF(0, 0), QPointF(-10, 0)})
        click(p);
    EXPECT_EQ(storedPoints(l), (QList<QPointF> {{200, 0}, {190, 100}}));
    // Both ends of a glued pair inside the fence move once.
    for (const QPointF &p : {QPointF(150, -10), QPointF(250, 10), QPointF(0, 0), QPointF(0, 20)})
        click(p);
    EXPECT_EQ(storedPoints(target), (QList<QPointF> {{0, 0}, {200, 20}}));
    EXPECT_EQ(l->point(0), QPointF(200, 20));
}

TEST_F(MoveVertices, AResetOrAClosedFileForgetsTheClicks)
{
    click(0, 0);
    click(10, 10);
    // A reset after the two fence corners empties the collected clicks.
    reset();
    EXPECT_TRUE(cmd_->clicks().isEmpty());
    line({5, 5}, {50, 5});
    click(0, 0);
    click(10, 10);
    // Closing the active drawing drops the two corners as well. The next two clicks are collected
    // as a new start, and nothing reaches the reference.
    closeActive();
    click(0, 0);
    click(5, 5);
    EXPECT_EQ(cmd_->clicks().size(), 2);
    EXPECT_EQ(ref_->changeCounter_, 0);
}
