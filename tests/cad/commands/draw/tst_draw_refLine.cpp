/*
 * Tests the reference-line command: two clicks make a ref_line entity whose ends may glue to a
 * vertex of another object. The grid_ of the command queue picks the mode. At 0 a snapped click
 * keeps the vertex position but stays a real point; at -1 it glues at the vertex; below -1 it
 * glues but keeps the click's offset from the vertex. Stdout traces each end as real or snap.
 * Further tests cover offsets in a placed file, that only a shown marker glues, closing the file,
 * and resets.
 */
#include "draw_support.h"

#include "OrxCadObject_refLine.h"
#include "OrxCmd_draw_refLine.h"
#include "OrxObPointRel.h"

using namespace Orx;
using namespace drawtest;

namespace {

class DrawRefLine : public DrawStage
{
protected:
    void SetUp() override
    {
        DrawStage::SetUp();
        cmd_ = start<Cmd_draw_refLine>();
    }

    Cmd_draw_refLine *cmd_ = nullptr; // owned by the stack
};

TEST_F(DrawRefLine, EndsGlueWithTheOffsetOfTheClickBelowGridMinusOne)
{
    ObjectDisplable *target = addTarget();
    const QByteArray t = QByteArray::number(target->gid_);
    // In every case the first click is at (48, 12), near vertex 1 at (50, 10). The second click is
    // near vertex 0 at (10, 10), or at (12, 9) for the grid -2 cases.
    const struct Case
    {
        const char *what;
        double grid;
        bool snapFirst, snapSecond;
        QByteArray p0, p1;
        const char *trace;
    } cases[] = {
        {"grid 0 glues nothing", 0, true, true, "50 10", "10 10", "point0 is real - point1 is real\n"},
        {"vertex without offset", -1, true, false, "50 10 " + t + " 1", "80 80",
         "point0 is snap - point1 is real\n"},
        {"vertex with offset", -2, true, true, "48 12 " + t + " 1", "12 9 " + t + " 0",
         "point0 is snap - point1 is snap\n"},
        {"unsnapped clicks below -1", -2, false, false, "48 12", "12 9", "point0 is real - point1 is real\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cmdQueue->grid_ = c.grid;
        const int before = objects();
        const int changes = file_->changeCounter_;
        testing::internal::CaptureStdout();
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        if (c.snapFirst)
            snappedClick(QPointF(49, 11), QPointF(48, 12));
        else
            plainClick(QPointF(48, 12));
        EXPECT_EQ(prompt(), QStringLiteral("enter second point or reset"));
        // The preview starts at the held point: the raw click when it keeps
        // its offset.
        move(30, 30);
        ASSERT_EQ(previewLines().size(), 1u);
        // At grid 0 or -1 a snapped first point starts the preview at the vertex (50, 10);
        // otherwise it starts at the raw (48, 12).
        EXPECT_EQ(previewLines()[0]->points_.points().first(),
                  c.grid < -1 ? Point2F(48, 12) : (c.snapFirst ? Point2F(50, 10) : Point2F(48, 12)));
        if (c.snapSecond)
            snappedClick(QPointF(11, 11), c.grid < -1 ? QPointF(12, 9) : QPointF(10, 10));
        else
            plainClick(c.grid < -1 ? QPointF(12, 9) : QPointF(80, 80));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.trace);
        EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
        ASSERT_EQ(objects(), before + 1);
        EXPECT_EQ(record(before), twoPointRecord("ref_line", before, c.p0, c.p1));
        EXPECT_EQ(file_->changeCounter_, changes + 1);
        // Moving vertex 1 by (0, 5) moves the glued end from (48, 12) to (48, 17).
        if (c.grid < -1 && c.snapFirst) {
            // A glued end keeps its offset when the vertex moves.
            moveTarget(target, QPointF(0, 5), 1);
            EXPECT_EQ(object(before)->point(0), QPointF(48, 17));
            moveTarget(target, QPointF(0, -5), 1);
        }
        // Its ends would be the nearest vertices next time.
        UpdateLock lock;
        delete object(before);
    }
}

TEST_F(DrawRefLine, OffsetsAreKeptInTheFileCoordinates)
{
    ObjectDisplable *target = addTarget();
    // The target is re-marked as modified after the file is placed, so its vertices are
    // recalculated for the new placement before snapping.
    placeFile();
    {
        UpdateLock lock;
        target->modifiedSet();
    }
    const QPointF vertex = target->point(1);
    cmdQueue->grid_ = -2;
    testing::internal::CaptureStdout();
    // The click is (2, -1) from the vertex in drawing coordinates.
    snappedClick(vertex + QPointF(1, 1), vertex + QPointF(2, -1));
    plainClick(QPointF(150, 120));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is snap - point1 is real\n");
    ASSERT_EQ(objects(), 2);
    ObjectDisplable *line = object(1);
    // Where the user clicked, also after the glue was recalculated.
    EXPECT_TRUE(near(line->point(0), vertex + QPointF(2, -1)));
    EXPECT_TRUE(near(line->point(1), QPointF(150, 120)));
    const ObPointRel *rel = line->points_.at(0)->asRel();
    ASSERT_NE(rel, nullptr);
    // A quarter clockwise and halved.
    EXPECT_TRUE(near(rel->offset_, QPointF(-0.5, -1)));
}

// The marker is shown, but the clicks go through xy rather than the marker, so both ends stay
// real.
TEST_F(DrawRefLine, OnlyAPointFromTheShownMarkerGlues)
{
    addTarget();
    cmdQueue->grid_ = -2;
    cmdQueue->showTentative(QPointF(49, 11), view_, 0.5);
    ASSERT_TRUE(cmdQueue->tentative()->isShown());
    testing::internal::CaptureStdout();
    xy(30, 30);
    xy(60, 60);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is real - point1 is real\n");
    EXPECT_EQ(record(1), twoPointRecord("ref_line", 1, "30 30", "60 60"));
}

TEST_F(DrawRefLine, ClosingTheFileWhileWaitingDropsTheGlueOfThatFile)
{
    addTarget();
    cmdQueue->grid_ = -1;
    ActiveFile::set(nullptr);
    xy(1, 1);
    EXPECT_TRUE(cmd_->input().isEmpty());
    ActiveFile::set(file_.get());

    // The snapped first point holds the target's gid; after its file closes, the command still
    // holds one point.
    snappedClick(QPointF(49, 11), QPointF(49, 11));
    ASSERT_GT(cmd_->input().held(0).gid, 0);
    closeFile();
    xy(5, 5);
    EXPECT_EQ(cmd_->input().count(), 1);

    GFileObjects other(dir_.path() + QStringLiteral("/b.zrd"));
    ActiveFile::set(&other);
    testing::internal::CaptureStdout();
    // The second click lands in the other file; the line is saved there with a plain first point,
    // so no glue to the closed file's object survives.
    xy(70, 70);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is real - point1 is real\n");
    ASSERT_EQ(other.objects_.count(), 1);
    EXPECT_EQ(other.objects_.get(0)->points_.at(0)->asRel(), nullptr);
    EXPECT_EQ(other.changeCounter_, 1);
    ActiveFile::set(nullptr);
}

// The panel is empty. A move draws no preview until a first point is held, and a reset clears
// both.
TEST_F(DrawRefLine, AResetForgetsTheFirstPointAndThePanelIsEmpty)
{
    EXPECT_TRUE(cmd_->dialogZml().isEmpty());
    move(3, 3);
    EXPECT_EQ(dynamicCount(), 0);
    xy(1, 1);
    move(3, 3);
    EXPECT_EQ(dynamicCount(), 1);
    reset();
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_TRUE(cmd_->input().isEmpty());
    EXPECT_EQ(prompt(), QStringLiteral("enter first point"));
    EXPECT_TRUE(cmd_->dialogZml().isEmpty());
}

} // namespace
