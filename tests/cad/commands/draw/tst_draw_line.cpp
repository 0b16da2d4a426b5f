/*
 * Tests the two-point line command on the drawing stage: the first click is held and the second
 * builds a CadLine with the current color, width, style, end symbols and size. The command then
 * prints one line to standard output saying whether each end was snapped or real. Ortho corrects
 * only the second point, and input with no file, view or entity pack is dropped. Previews live in
 * the pack's dynamic layer, never touch the model, and are cleared when the command is replaced
 * for good. The glued fixture adds a target line and the snapping engine, so snapped ends are
 * stored as references to the target's vertices.
 */
#include "draw_support.h"

#include "OrxCadLine.h"
#include "OrxColor.h"
#include "OrxCmd_draw_line.h"
#include "OrxDisplayBmp.h"
#include "OrxObPointRel.h"

#include <string>

using namespace Orx;

namespace {

// The drawing stage with the draw-line command started.
class DrawLine : public drawtest::DrawStage
{
protected:
    void SetUp() override
    {
        DrawStage::SetUp();
        cmd_ = start<Cmd_draw_line>();
    }

    // Passing the display explicitly lets tests send a null display or one without an entity pack.
    void point(double x, double y, Display *view) { cmdQueue->enterPoint(Point3(x, y, 0), view); }
    void point(double x, double y) { point(x, y, view_); }

    CadLine *lineAt(int i) const { return dynamic_cast<CadLine *>(file_->objects_.get(i)); }

    Cmd_draw_line *cmd_ = nullptr;  // owned by the stack
};

TEST_F(DrawLine, TwoPointsBuildALineWithTheCurrentAttributes)
{
    CadAttrCol *attrs = CadAttrCol::instance();
    attrs->color_.set(Color(Color::red));
    attrs->width_.set(1.5);
    attrs->style_.set("dashed");
    attrs->symbolBeg_.set("arrow");
    attrs->symbolEnd_.set("dot");
    attrs->size_.set(2.0);
    attrs->metric_.set(false);

    EXPECT_EQ(cmd_->hint(), QStringLiteral("enter first point"));
    point(10, 20);
    EXPECT_EQ(cmd_->hint(), QStringLiteral("enter second point or reset"));
    EXPECT_EQ(file_->objects_.count(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);

    // The built line's trace is captured so it can be checked; later tests capture it only to keep
    // it out of the output.
    testing::internal::CaptureStdout();
    point(30, 40);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is real - point1 is real\n");

    ASSERT_EQ(file_->objects_.count(), 1);
    CadLine *line = lineAt(0);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->points_.count(), 2);
    EXPECT_EQ(line->point(0), QPointF(10, 20));
    EXPECT_EQ(line->point(1), QPointF(30, 40));
    EXPECT_EQ(line->points_.at(0)->asRel(), nullptr);
    EXPECT_EQ(line->points_.at(1)->asRel(), nullptr);
    EXPECT_EQ(line->color_, Color(Color::red));
    EXPECT_EQ(line->width_, 1.5);
    EXPECT_EQ(line->style_, QByteArray("dashed"));
    EXPECT_EQ(line->symbolBeg_, QByteArray("arrow"));
    EXPECT_EQ(line->symbolEnd_, QByteArray("dot"));
    // With metric off the size is stored negated, so 2.0 becomes -2.0. Later, with metric on and a
    // symbol scale of 50, the same 2.0 becomes 100.
    EXPECT_EQ(line->size_, -2.0);
    EXPECT_GT(line->gid_, 0);
    EXPECT_EQ(file_->changeCounter_, 1);
    // The lock of the click has ended: the scene shows the line.
    EXPECT_NE(line->refIn(scene_.get()), nullptr);

    // Ready for the next line, which starts from its own first point.
    EXPECT_EQ(cmd_->hint(), QStringLiteral("enter first point"));
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
    attrs->metric_.set(true);
    CadSettings::instance()->symbolScale_ = 50.0;
    testing::internal::CaptureStdout();
    point(0, 0);
    point(0, 0);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(file_->objects_.count(), 2);
    EXPECT_EQ(lineAt(1)->size_, 100.0);
    // A line of length zero is built like any other.
    EXPECT_EQ(lineAt(1)->point(0), lineAt(1)->point(1));
    EXPECT_EQ(file_->changeCounter_, 2);
}

TEST_F(DrawLine, OrthoKeepsTheSecondPointHorizontalOrVertical)
{
    struct Case
    {
        QPointF entered;
        bool ortho;
        QPointF stored;
    };
    // Worked: (10, 3) has the larger x step, so y drops to 0, and (3, 10) keeps only y. On a tie
    // such as (5, 5) or (-5, 5), x is dropped. With ortho off the entry is kept.
    const Case cases[] = {
        {{10, 3}, true, {10, 0}},
        {{3, 10}, true, {0, 10}},
        {{5, 5}, true, {0, 5}},      // a tie is vertical
        {{-5, 5}, true, {0, 5}},
        {{-7, -2}, true, {-7, 0}},
        {{10, 3}, false, {10, 3}},
        {{5, 5}, false, {5, 5}},
    };
    testing::internal::CaptureStdout();
    for (const Case &c : cases) {
        CadSettings::instance()->ortho_ = c.ortho;
        // The first point is never corrected.
        EXPECT_EQ(cmd_->adjustPoint(QPointF(7, 9)), QPointF(7, 9));
        // Each case draws a new line from (0, 0), so line i belongs to case i.
        point(0, 0);
        EXPECT_EQ(cmd_->heldPoints().get(0), Point2F(0, 0));
        point(c.entered.x(), c.entered.y());
    }
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(file_->objects_.count(), int(std::size(cases)));
    for (int i = 0; i < file_->objects_.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lineAt(i)->point(0), QPointF(0, 0));
        EXPECT_EQ(lineAt(i)->point(1), cases[i].stored);
    }
}

TEST_F(DrawLine, InAPlacedFileTheLineLiesWhereThePointsWereEntered)
{
    // Worked: (110, 70) minus the offset (100, 50) is (10, 20), which halves to (5, 10), and (130,
    // 50) gives (15, 0). point() maps back to the entered positions.
    file_->offset_ = QPointF(100, 50);
    file_->scale_ = 2.0;
    testing::internal::CaptureStdout();
    point(110, 70);
    point(130, 50);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(lineAt(0)->points_.at(0)->xy(), QPointF(5, 10));
    EXPECT_EQ(lineAt(0)->points_.at(1)->xy(), QPointF(15, 0));
    EXPECT_EQ(lineAt(0)->point(0), QPointF(110, 70));
    EXPECT_EQ(lineAt(0)->point(1), QPointF(130, 50));
}

TEST_F(DrawLine, ResetForgetsTheFirstPoint)
{
    // A reset with nothing held leaves the command active and waiting for a first point.
    cmdQueue->enterReset(view_);
    EXPECT_EQ(cmd_->hint(), QStringLiteral("enter first point"));
    point(1, 1);
    move(5, 5);
    EXPECT_GT(pack()->dynamicLayer_.count(), 0);
    // The second reset drops the held point and the preview but does not end the command.
    cmdQueue->enterReset(view_);
    EXPECT_EQ(cmdQueue->active(), cmd_);
    EXPECT_EQ(cmd_->hint(), QStringLiteral("enter first point"));
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
    testing::internal::CaptureStdout();
    point(2, 3);
    point(4, 5);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(lineAt(0)->point(0), QPointF(2, 3));
}

TEST_F(DrawLine, APointWithoutFileViewOrPackIsIgnored)
{
    Display bare(Point2F(0, 0), 1.0);   // a display with no entity pack
    point(1, 1, nullptr);
    point(1, 1, &bare);
    EXPECT_TRUE(cmd_->heldPoints().isEmpty());
    cmdQueue->enterMove(QPointF(2, 2), nullptr);

    point(1, 1);
    // With a point held, the same inputs neither add a second point nor build a line.
    point(5, 5, nullptr);
    point(5, 5, &bare);
    cmdQueue->enterMove(QPointF(2, 2), &bare);
    EXPECT_EQ(cmd_->heldPoints().count(), 1);
    EXPECT_EQ(file_->objects_.count(), 0);

    // Without an active file the second click is dropped as well, and the first point stays held.
    ActiveFile::set(nullptr);
    point(5, 5);
    EXPECT_EQ(cmd_->heldPoints().count(), 1);
    EXPECT_EQ(file_->objects_.count(), 0);
    // Without a file the preview keeps its plain line.
    move(8, 8);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 1);
}

TEST_F(DrawLine, APreviewChangesNothingInTheModel)
{
    CadAttrCol::instance()->symbolBeg_.set("arrow");
    CadAttrCol::instance()->symbolEnd_.set("arrow");
    ASSERT_GT(file_->symbolsBeg_.count(), 0);
    view_->show();
    view_->bitmap_->render();

    // Before the first point a move shows nothing.
    move(50, 50);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);

    point(10, 10);
    // Snapshots of every counter the model, the object pool, the scene and the view could change;
    // a preview must leave all of them as they were.
    const int gidCounter = file_->gidCounter_;
    const int objects = GObjectPool::instance().objectCount();
    const int renders = view_->bitmap_->renderCount();
    const int staticEntities = pack()->staticLayer_.count();
    const bool modified = file_->modified_;
    // Twenty moves keep the count at five, so each move replaces the previous preview rather than
    // adding to it.
    for (int i = 0; i < 20; ++i) {
        move(20 + i, 30 + i);
        // The plain line, then the symbol line: line, middle marker, two
        // end symbols.
        EXPECT_EQ(pack()->dynamicLayer_.count(), 5);
    }
    EXPECT_EQ(file_->gidCounter_, gidCounter);
    EXPECT_EQ(file_->changeCounter_, 0);
    EXPECT_EQ(file_->modified_, modified);
    EXPECT_EQ(file_->objects_.count(), 0);
    EXPECT_EQ(GObjectPool::instance().objectCount(), objects);
    EXPECT_EQ(GObjectPool::instance().pendingCount(), 0);
    EXPECT_EQ(scene_->count(), 0);
    EXPECT_EQ(pack()->staticLayer_.count(), staticEntities);
    EXPECT_EQ(view_->bitmap_->renderCount(), renders);
}

TEST_F(DrawLine, APreviewOutlivesTheFileAndTheCommandItWasMadeFor)
{
    CadAttrCol::instance()->symbolBeg_.set("arrow");
    CadAttrCol::instance()->symbolEnd_.set("dot");
    view_->show();
    point(10, 10);
    move(40, 30);
    ASSERT_EQ(pack()->dynamicLayer_.count(), 5);

    // The drawing closes while its preview is still shown: the overlay
    // still paints. Another command replacing this one takes the preview
    // away.
    ActiveFile::set(nullptr);
    // The file itself is destroyed, not just deactivated.
    file_.reset();
    view_->grab();
    EXPECT_EQ(pack()->dynamicLayer_.count(), 5);
    // A non-temporary push of a different command is what removes the preview.
    cmdQueue->push(new Cmd_void, false);
    view_->grab();
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
}

TEST_F(DrawLine, ACommandThatReplacesThisOneClearsThePreview)
{
    // A second view of another scene, its overlay holding a preview too.
    Scene other;
    auto *otherView = new WidgetFile(QStringLiteral("b.zrd"), Point2F(0, 0), 1.0 / 4000.0);
    other.pack()->addDisplay(otherView);

    const struct {
        const char *what;
        bool temporary;
        bool sameKind;
    } cases[] = {
        {"a pan pushed for a while keeps the preview", true, false},
        {"a new command replaces the line", false, false},
        {"draw line started again", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts a fresh draw-line command non-temporarily, which also replaces
        // whatever the previous case pushed.
        cmd_ = new Cmd_draw_line;
        cmdQueue->push(cmd_, false);
        point(10, 10);
        move(40, 30);
        const int preview = pack()->dynamicLayer_.count();
        ASSERT_GT(preview, 0);
        // A preview in the other scene shows whether a replacement clears only this scene's
        // overlay or every overlay.
        other.pack()->addDynamic(new EntityLine(Point2F(0, 0), Point2F(1, 1), Color(Color::red), 1.0));

        Cmd *next = c.sameKind ? static_cast<Cmd *>(new Cmd_draw_line) : new Cmd_void;
        // The second argument marks the push as temporary; only then do both previews survive.
        cmdQueue->push(next, c.temporary);
        EXPECT_EQ(cmdQueue->active(), next);
        if (c.temporary) {
            EXPECT_EQ(pack()->dynamicLayer_.count(), preview);
            EXPECT_EQ(other.pack()->dynamicLayer_.count(), 1);
        } else {
            EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
            EXPECT_EQ(other.pack()->dynamicLayer_.count(), 0);
            // The new command starts empty: a move shows nothing.
            move(60, 60);
            EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
        }
        // The other overlay is emptied so the next case's check starts from the single entity
        // added above.
        other.pack()->clearDynamic();
    }
    // The view belongs to the test, so it leaves the pack before being deleted.
    other.pack()->removeDisplay(otherView);
    delete otherView;
}

// A line (10, 10)-(50, 10) in the file, the CAD snapping engine installed:
// a middle click shows the nearest vertex, the left click takes it.
class DrawLineGlued : public DrawLine
{
protected:
    void SetUp() override
    {
        DrawLine::SetUp();
        {
            // The target is built under its own lock, which ends before the snapping engine is
            // installed.
            UpdateLock lock;
            target_ = new CadLine({QPointF(10, 10), QPointF(50, 10)}, file_.get(), 0);
        }
        cmdQueue->setTentative(new TentativeImplementationCad);
    }

    // Snaps at the point, then clicks the raw position.
    void snappedClick(const QPointF &near, const QPointF &raw)
    {
        // The marker is shown at near, then the click is sent at raw; a glued end takes the
        // marker's vertex, not raw.
        cmdQueue->showTentative(near, view_, 0.5);
        ASSERT_TRUE(cmdQueue->tentative()->isShown());
        cmdQueue->click(Point3(raw.x(), raw.y(), 0), view_);
    }
    void plainClick(const QPointF &raw) { cmdQueue->click(Point3(raw.x(), raw.y(), 0), view_); }

    // Index 1, because the target line is object 0.
    CadLine *built() const { return lineAt(1); }

    CadLine *target_ = nullptr;
};

TEST_F(DrawLineGlued, AnEndSnappedToAVertexIsGluedWithoutOffset)
{
    // Both negative grid values glue; each pass deletes its line so that built() finds the new
    // one.
    for (double grid : {-1.0, -2.0}) {
        SCOPED_TRACE(grid);
        cmdQueue->grid_ = grid;
        testing::internal::CaptureStdout();
        // Worked: the marker near (49, 11) takes the target's vertex 1 at (50, 10). The raw (48,
        // 12) is not used and the offset stays zero.
        snappedClick(QPointF(49, 11), QPointF(48, 12));
        plainClick(QPointF(80, 80));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is snap - point1 is real\n");
        ASSERT_EQ(file_->objects_.count(), 2);
        const ObPointRel *rel = built()->points_.at(0)->asRel();
        ASSERT_NE(rel, nullptr);
        EXPECT_EQ(rel->objectGid(), target_->gid_);
        EXPECT_EQ(rel->pointIndex_, 1);
        EXPECT_EQ(rel->offset_, QPointF(0, 0));
        EXPECT_EQ(built()->point(0), QPointF(50, 10));
        EXPECT_EQ(built()->points_.at(1)->asRel(), nullptr);
        EXPECT_EQ(built()->point(1), QPointF(80, 80));

        // The glued end follows its vertex.
        {
            UpdateLock lock;
            target_->points_.at(1)->move(QPointF(0, 5));
            target_->modifiedSet();
        }
        EXPECT_EQ(built()->point(0), QPointF(50, 15));
        {
            UpdateLock lock;
            // The vertex is moved back and the built line deleted inside the lock, so the next
            // pass starts from the same file.
            target_->points_.at(1)->move(QPointF(0, -5));
            target_->modifiedSet();
            delete built();
        }
    }
}

TEST_F(DrawLineGlued, BothEndsGlueAndAPositiveGridGluesNothing)
{
    cmdQueue->grid_ = -1;
    testing::internal::CaptureStdout();
    // Near (11, 11) takes vertex 0 and near (49, 9) takes vertex 1, so the two ends glue to both
    // ends of the target.
    snappedClick(QPointF(11, 11), QPointF(11, 11));
    snappedClick(QPointF(49, 9), QPointF(49, 9));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is snap - point1 is snap\n");
    ASSERT_EQ(file_->objects_.count(), 2);
    ASSERT_NE(built()->points_.at(0)->asRel(), nullptr);
    ASSERT_NE(built()->points_.at(1)->asRel(), nullptr);
    EXPECT_EQ(built()->points_.at(0)->asRel()->pointIndex_, 0);
    EXPECT_EQ(built()->points_.at(1)->asRel()->pointIndex_, 1);

    // With a positive grid the same snapped clicks are stored as plain points.
    cmdQueue->grid_ = 5;
    testing::internal::CaptureStdout();
    snappedClick(QPointF(11, 11), QPointF(11, 11));
    snappedClick(QPointF(49, 9), QPointF(49, 9));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is real - point1 is real\n");
    ASSERT_EQ(file_->objects_.count(), 3);
    EXPECT_EQ(lineAt(2)->points_.at(0)->asRel(), nullptr);
    EXPECT_EQ(lineAt(2)->points_.at(1)->asRel(), nullptr);
}

TEST_F(DrawLineGlued, AFirstPointGluedInAnotherFileDoesNotGlueInThisOne)
{
    cmdQueue->grid_ = -1;
    snappedClick(QPointF(11, 11), QPointF(11, 11));
    // The held first point carries the target's gid from this file.
    ASSERT_GT(cmd_->firstGid(), 0);
    GFileObjects other(dir_.path() + QStringLiteral("/b.zrd"));
    ActiveFile::set(&other);
    testing::internal::CaptureStdout();
    // The line is built in the other file, where the first point becomes a plain point.
    plainClick(QPointF(70, 70));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is real - point1 is real\n");
    ASSERT_EQ(other.objects_.count(), 1);
    EXPECT_EQ(other.objects_.get(0)->points_.at(0)->asRel(), nullptr);
    // other is a local, so the active file is restored before it goes out of scope.
    ActiveFile::set(file_.get());
}

} // namespace
