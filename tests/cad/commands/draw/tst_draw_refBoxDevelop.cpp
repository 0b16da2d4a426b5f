/*
 * Tests the reference-box command, which takes two clicked points and saves a ref_box entity from
 * them. The grid value of the command queue decides whether a snapped first point is glued to a
 * vertex of another object, and a stdout trace reports each end as real or snap. Further tests
 * check a box drawn in a placed file, and that closing the file while a point is held leaves the
 * command usable.
 */
#include "draw_support.h"

#include "OrxCadObject_refBoxDevelop.h"
#include "OrxCmd_draw_refBoxDevelop.h"

using namespace Orx;
using namespace drawtest;

namespace {

class DrawRefBox : public DrawStage
{
protected:
    void SetUp() override
    {
        DrawStage::SetUp();
        cmd_ = start<Cmd_draw_refBoxDevelop>();
    }

    Cmd_draw_refBoxDevelop *cmd_ = nullptr; // owned by the stack
};

// Unglued corners are stored as (max x, min y) then (min x, max y): a first click at (48, 12) and
// a second at (1, 2) give "48 2" and "1 12". Glued ones keep the order of entry.
TEST_F(DrawRefBox, UngluedCornersAreOrderedAndGluedOnesKeptAsEntered)
{
    ObjectDisplable *target = addTarget();
    const QByteArray t = QByteArray::number(target->gid_);
    const struct Case
    {
        const char *what;
        double grid;
        bool snapFirst;
        QPointF second;
        QByteArray p0, p1;
        const char *trace;
    } cases[] = {
        {"corners in either order", 0, false, {1, 2}, "48 2", "1 12", ""},
        {"the other order", 0, false, {60, 20}, "60 12", "48 20", ""},
        {"a glued point", -1, true, {1, 2}, "50 10 " + t + " 1", "1 2", "point0 is snap - point1 is real\n"},
        {"a glued point with offset", -2, true, {1, 2}, "48 12 " + t + " 1", "1 2",
         "point0 is snap - point1 is real\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cmdQueue->grid_ = c.grid;
        const int before = objects();
        const int changes = file_->changeCounter_;
        testing::internal::CaptureStdout();
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        // At grid -1 the glued corner takes the vertex position (50, 10); at grid -2 it keeps the
        // clicked (48, 12). Both store the target gid and vertex index 1.
        if (c.snapFirst)
            snappedClick(QPointF(49, 11), QPointF(48, 12));
        else
            plainClick(QPointF(48, 12));
        EXPECT_EQ(prompt(), QStringLiteral("enter second point or reset"));
        plainClick(c.second);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.trace);
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        ASSERT_EQ(objects(), before + 1);
        EXPECT_EQ(record(before), twoPointRecord("ref_box", before, c.p0, c.p1));
        EXPECT_EQ(file_->changeCounter_, changes + 1);
        // Its ends would be the nearest vertices next time.
        UpdateLock lock;
        delete object(before);
    }
}

TEST_F(DrawRefBox, InAPlacedFileTheBoxLiesWhereThePointsWereEntered)
{
    placeFile();
    xy(100, 50);
    xy(104, 56);
    ASSERT_EQ(objects(), 1);
    const Box2 box = static_cast<CadObject_refBoxDevelop *>(object(0))->rectangle();
    // Centred on point 0 with point 1 a corner, in the drawing.
    const QPointF p0 = object(0)->point(0);
    const QPointF p1 = object(0)->point(1);
    // Whichever order the corners are stored in, their bounding corners are the two clicked
    // points.
    EXPECT_TRUE(near(QPointF(std::min(p0.x(), p1.x()), std::min(p0.y(), p1.y())), QPointF(100, 50)));
    EXPECT_TRUE(near(QPointF(std::max(p0.x(), p1.x()), std::max(p0.y(), p1.y())), QPointF(104, 56)));
    EXPECT_FALSE(box.isEmpty());
}

TEST_F(DrawRefBox, ClosingTheFileWhileWaitingIsSafe)
{
    // With no active file a click holds nothing.
    ActiveFile::set(nullptr);
    xy(1, 1);
    EXPECT_TRUE(cmd_->input().isEmpty());
    ActiveFile::set(file_.get());
    xy(1, 1);
    move(4, 4);
    EXPECT_EQ(dynamicCount(), 1);
    closeFile();
    xy(2, 2);
    // After the file closes, the command still holds exactly one point, and a reset clears it
    // together with the preview.
    EXPECT_EQ(cmd_->input().count(), 1);
    reset();
    EXPECT_TRUE(cmd_->input().isEmpty());
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_TRUE(cmd_->dialogZml().isEmpty());
}

} // namespace
