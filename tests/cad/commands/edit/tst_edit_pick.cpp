/*
 * Tests CmdEdit's picking helpers through PickLines, a minimal subclass. A click picks one plain
 * line of the active file via pickAt and FilterLinePro, a reset steps to the next candidate under
 * that click via pickNext, and a move shows on the overlay what a click would take via hoverAt.
 * The pick is held as a WeakObject, which the tests show reading null once its object is deleted
 * or its file unloaded. The remaining tests cover moveVertex dropping a vertex's glue, vertexIn
 * carrying points between differently placed files, and countEdit charging the edit to the
 * object's own file.
 */
#include "edit_support.h"

#include "OrxCmdEdit.h"
#include "OrxFilterLinePro.h"
#include "OrxObPointRel.h"
#include "OrxWeakObject.h"

using namespace Orx;
using EditSupport::EditTest;

namespace {

// The smallest picking command: a click picks a line, a reset steps on,
// the cursor highlights what a click would take.
class PickLines : public CmdEdit
{
public:
    PickLines() : CmdEdit(QStringLiteral("pick lines")) {}
    // The lock groups the selection changes of one pick; clearing the overlay afterwards removes
    // the hover outline, which the highlight test expects gone after a click.
    void enterPoint(const QPointF &p, Display *view) override
    {
        UpdateLock lock;
        FilterLinePro lines;
        picked_.reset(pickAt(p, view, &lines));
        clearOverlay(view);
    }
    void enterMove(const QPointF &p, Display *view) override
    {
        FilterLinePro lines;
        hoverAt(p, view, &lines);
    }
    void enterReset(Display *view) override
    {
        // pickNext returns null after the last candidate, which leaves picked_ empty and nothing
        // selected.
        picked_.reset(pickNext());
        clearOverlay(view);
    }
    // Weak, so a pick deleted by other code reads as null rather than dangling.
    WeakObject picked_;
};

class EditPick : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        cmd_ = start<PickLines>();
    }
    PickLines *cmd_ = nullptr;   // owned by the stack
};

TEST_F(EditPick, AClickPicksOneLineAndResetsStepThroughTheOthers)
{
    // a and b cross at (50, 50); the third line is far from every click.
    CadObject_linePro *a = line({0, 50}, {100, 50});
    CadObject_linePro *b = line({50, 0}, {50, 100});
    line({200, 50}, {300, 50});   // far off

    // Both crossing lines are candidates, in no fixed order: one is selected, one is left.
    click(50, 50);
    ASSERT_EQ(selection().size(), 1);
    GObject *first = selection().first();
    EXPECT_TRUE(first == a || first == b);
    EXPECT_EQ(cmd_->candidatesLeft(), 1);
    EXPECT_EQ(CmdEdit::selectedLine(), first);

    reset();
    ASSERT_EQ(selection().size(), 1);
    EXPECT_NE(selection().first(), first);
    EXPECT_EQ(cmd_->candidatesLeft(), 0);

    reset();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(CmdEdit::selectedLine(), nullptr);

    // A click on nothing selects nothing and leaves no candidates.
    click(150, 150);
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(cmd_->candidatesLeft(), 0);
}

TEST_F(EditPick, ALineWithEndSymbolsNeverTakesThePickOfALineCommand)
{
    // Both lines lie on the same points, so only the filter decides: the symbol line never counts
    // as a candidate.
    CadObject_linePro *plain = line({0, 50}, {100, 50});
    symbolLine({0, 50}, {100, 50});
    click(50, 50);
    EXPECT_EQ(selection(), QList<GObject *> {plain});
    EXPECT_EQ(cmd_->candidatesLeft(), 0);

    // Nothing but the symbol line under the click: nothing is picked, and
    // the next click picks again.
    {
        UpdateLock lock;
        delete plain;
    }
    click(50, 50);
    EXPECT_TRUE(selection().isEmpty());
}

TEST_F(EditPick, OnlyObjectsOfTheActiveFileArePicked)
{
    line({0, 50}, {100, 50}, ref_);
    click(50, 50);
    EXPECT_TRUE(selection().isEmpty());

    // A selection made in another file is no selected line of this one.
    CadObject_linePro *other = line({0, 80}, {100, 80}, ref_);
    {
        UpdateLock lock;
        other->setSelected(true);
    }
    EXPECT_EQ(selection(), QList<GObject *> {other});
    // The line selected in the reference is in the selection, yet both helpers report nothing,
    // since they look only at the active file.
    EXPECT_EQ(CmdEdit::firstSelected(), nullptr);
    EXPECT_EQ(CmdEdit::selectedLine(), nullptr);

    // Without an active file a click changes nothing.
    CmdEdit::unselectAll();
    CadObject_linePro *mine = line({0, 20}, {100, 20});
    ActiveFile::set(nullptr);
    click(50, 20);
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_FALSE(mine->selected_);
}

TEST_F(EditPick, CandidatesOfAFileThatIsNoLongerActiveAreNotStepped)
{
    line({0, 50}, {100, 50});
    line({50, 0}, {50, 100});
    click(50, 50);
    ASSERT_EQ(cmd_->candidatesLeft(), 1);
    // Candidates belong to the file active at the click; once another file is active the reset
    // drops them instead of stepping.
    ActiveFile::set(ref_);
    reset();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(cmd_->candidatesLeft(), 0);
}

TEST_F(EditPick, TheCursorHighlightsWhatAClickWouldPickOnTheOverlayOnly)
{
    CadObject_linePro *a = line({0, 50}, {100, 50});
    CadObject_linePro *b = line({0, 150}, {100, 150});
    view_->show();
    view_->bitmap_->render();
    // Counts taken after one full render, so later hovering can be shown not to render the image
    // again.
    const int renders = view_->bitmap_->renderCount();
    const int parts = view_->bitmap_->partRenderCount();

    move(300, 100);   // nothing under the cursor
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_FALSE(cmd_->hovered().isSet());

    move(50, 51);
    EXPECT_EQ(dynamicCount(), 1);
    EXPECT_TRUE(cmd_->hovered().refersTo(a));
    // Hovering uses only the dynamic layer; the same entity staying while the cursor moves along
    // the line shows it is not rebuilt.
    const Entity *shown = pack()->dynamicLayer_.first();
    // Along the same line the highlight stays as it is.
    move(60, 50);
    EXPECT_EQ(pack()->dynamicLayer_.first(), shown);
    move(60, 149);
    EXPECT_TRUE(cmd_->hovered().refersTo(b));
    EXPECT_EQ(dynamicCount(), 1);
    move(300, 100);
    EXPECT_EQ(dynamicCount(), 0);

    // Nothing of the model changed, and the image was never rendered.
    EXPECT_FALSE(a->selected_ || a->highlighted_ || b->selected_ || b->highlighted_);
    EXPECT_EQ(GObjectPool::instance().pendingCount(), 0);
    EXPECT_EQ(view_->bitmap_->renderCount(), renders);
    EXPECT_EQ(view_->bitmap_->partRenderCount(), parts);

    // A line of another file, a selected line and a symbol line are never
    // highlighted.
    line({0, 100}, {100, 100}, ref_);
    symbolLine({0, 120}, {100, 120});
    move(50, 100);
    move(50, 120);
    EXPECT_EQ(dynamicCount(), 0);
    // After this click a is selected, and a selected line is not outlined.
    click(50, 50);
    move(50, 50);
    EXPECT_EQ(dynamicCount(), 0);
}

TEST_F(EditPick, AHighlightedObjectThatGoesLeavesNothingBehind)
{
    CadObject_linePro *a = line({0, 50}, {100, 50});
    move(50, 50);
    ASSERT_TRUE(cmd_->hovered().refersTo(a));
    {
        UpdateLock lock;
        delete a;
    }
    // The hover reference reads null at once, before any move refreshes it.
    EXPECT_EQ(cmd_->hovered().get(), nullptr);
    move(50, 50);
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_FALSE(cmd_->hovered().isSet());
}

TEST_F(EditPick, AWeakReferenceForgetsDeletedAndUnloadedObjects)
{
    CadObject_linePro *a = line({0, 50}, {100, 50});
    CadObject_linePro *b = line({0, 80}, {100, 80});
    WeakObject weakA(a);
    WeakObject weakB(b);
    EXPECT_EQ(weakA.get(), a);
    EXPECT_EQ(weakA.as<CadObject_linePro>(), a);
    EXPECT_EQ(weakA.as<CadLine>(), nullptr);
    {
        UpdateLock lock;
        delete a;
    }
    EXPECT_EQ(weakA.get(), nullptr);
    // isSet stays true after the delete: it tells whether an object was given, not whether it
    // still exists.
    EXPECT_TRUE(weakA.isSet());
    file_->unload();
    EXPECT_EQ(weakB.get(), nullptr);
    EXPECT_EQ(WeakObject().get(), nullptr);
}

TEST_F(EditPick, AMovedGluedVertexBecomesAPlainPoint)
{
    CadObject_linePro *target = line({0, 0}, {100, 0});
    CadObject_linePro *glued = line({100, 0}, {100, 50});
    {
        UpdateLock lock;
        // Vertex 0 is glued to the target's vertex 1, found by the target's gid.
        glued->points_.replace(0, new ObPointRel(target->gid_, 1, QPointF(100, 0), QPointF()));
        glued->modifiedSet();
    }
    // No move: the glue stays.
    CmdEdit::moveVertex(glued, 0, QPointF(100, 0));
    ASSERT_NE(glued->points_.at(0)->asRel(), nullptr);
    {
        UpdateLock lock;
        CmdEdit::moveVertex(glued, 0, QPointF(80, 10));
        CmdEdit::moveVertex(glued, 1, QPointF(80, 60));
    }
    EXPECT_EQ(glued->points_.at(0)->asRel(), nullptr);
    EXPECT_EQ(glued->points_.at(0)->xy(), QPointF(80, 10));
    EXPECT_EQ(glued->points_.at(1)->xy(), QPointF(80, 60));
    // The target's next change recalculates glued points: the moved vertex
    // stays where it was put.
    {
        UpdateLock lock;
        // The target's own change would recalculate glued points; the vertex is plain now and
        // stays at (80, 10).
        target->points_.at(1)->move(QPointF(0, 5));
        target->modifiedSet();
    }
    EXPECT_EQ(glued->points_.at(0)->xy(), QPointF(80, 10));
    EXPECT_FALSE(record(glued).contains(QStringLiteral("point_rel"))) << qPrintable(record(glued));
}

TEST_F(EditPick, VerticesAreBroughtIntoTheCoordinatesOfAnotherFile)
{
    EditSupport::EditTest::place(file_, {{100, 0}, 2.0, 0.0});
    EditSupport::EditTest::place(ref_, {{0, 10}, 1.0, 90.0});
    CadObject_linePro *theirs = line({10, 0}, {20, 0}, ref_);
    // Placed: (0, 20) and (0, 30); in the active file: (-50, 10), (-50, 15).
    const QPointF p0 = CmdEdit::vertexIn(theirs, 0, file_);
    const QPointF p1 = CmdEdit::vertexIn(theirs, 1, file_);
    EXPECT_NEAR(p0.x(), -50, 1e-9);
    EXPECT_NEAR(p0.y(), 10, 1e-9);
    EXPECT_NEAR(p1.x(), -50, 1e-9);
    EXPECT_NEAR(p1.y(), 15, 1e-9);
    // Within the object's own file the stored coordinates come back unchanged.
    EXPECT_EQ(CmdEdit::vertexIn(theirs, 1, ref_), QPointF(20, 0));

    CadObject_linePro *mine = line({1, 2}, {3, 4});
    // Each call adds one to the change counter of the object's own file: the reference gets one,
    // the active file two.
    CmdEdit::countEdit(theirs);
    CmdEdit::countEdit(mine);
    CmdEdit::countEdit(mine);
    EXPECT_EQ(ref_->changeCounter_, 1);
    EXPECT_EQ(file_->changeCounter_, 2);
}

} // namespace
