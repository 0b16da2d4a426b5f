/*
 * Tests the trim command, which moves one end of a line's first segment along that segment's
 * direction. A click selects the line and chooses the end nearer to it. A move previews the line
 * from the end that stays to the cursor projected onto the line. The next click stores the moved
 * end and returns to the first step. The fixture starts a command per test and reads the preview
 * back from the dynamic layer. Other tests cover the offset mode, a line selected beforehand,
 * reset, symbol and reference lines, closing files, the panel and input without a view.
 */
#include "edit_support.h"

#include "OrxCmd_object_trim.h"
#include "OrxEntityLinear.h"
#include "OrxObPointXy.h"
#include "OrxPoint2FCol.h"

using namespace Orx;
using EditSupport::EditTest;
using EditSupport::Placement;
using EditSupport::savesLine;
using EditSupport::storedPoints;

namespace {

class Trim : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        cmd_ = start<Cmd_object_trim>();
    }
    // The points of the preview line on the overlay.
    QList<QPointF> preview() const
    {
        // Only a line entity at the front of the dynamic layer yields points. Anything else gives
        // an empty list, so a size of 2 shows that a line preview is up.
        QList<QPointF> points;
        const auto *entity = dynamic_cast<const EntityLine *>(pack()->dynamicLayer_.first());
        if (entity) {
            for (int i = 0; i < entity->points_.points().count(); ++i)
                points.append(entity->points_.points().get(i));
        }
        return points;
    }
    // Preview points are computed through the placement, so they are compared within 1e-9 instead
    // of exactly.
    static bool near(const QPointF &a, const QPointF &b) { return QLineF(a, b).length() < 1e-9; }

    Cmd_object_trim *cmd_ = nullptr;   // owned by the stack
};

// hint() is compared with these strings verbatim.
const QString selectPrompt = QStringLiteral("enter point to select line");
const QString extendPrompt = QStringLiteral("enter point where to extend the line");

} // namespace

// a and b are stored; pick and moveTo are in drawing coordinates; savedA and savedB are stored. In
// "shorten end 0", (10, 51) is nearer vertex 0, which moves to (30, 40) projected, that is (30,
// 50). In "halfway", the exact middle chooses vertex 1. In "past the other end", vertex 1 lands at
// (-20, 50), beyond vertex 0. On the sloped line, (60, 40) projects to (50, 50).
TEST_F(Trim, APickChoosesTheNearerEndAndTheNextClickMovesItOntoTheLine)
{
    const struct Case {
        const char *what;
        Placement placement;
        QPointF a, b;          // stored
        QPointF pick, moveTo;  // drawing coordinates
        QPointF savedA, savedB;
    } cases[] = {
        {"extend end 1", {}, {0, 50}, {100, 50}, {90, 50}, {150, 60}, {0, 50}, {150, 50}},
        {"shorten end 0", {}, {0, 50}, {100, 50}, {10, 51}, {30, 40}, {30, 50}, {100, 50}},
        {"halfway moves end 1", {}, {0, 50}, {100, 50}, {50, 50}, {20, 50}, {0, 50}, {20, 50}},
        {"past the other end", {}, {0, 50}, {100, 50}, {95, 50}, {-20, 10}, {0, 50}, {-20, 50}},
        {"on a sloped line", {}, {0, 0}, {100, 100}, {90, 90}, {60, 40}, {0, 0}, {50, 50}},
        // Placed: x = 100, y from 0 to 100.
        {"shifted, scaled, turned", {{100, 0}, 2.0, 90.0}, {0, 0}, {50, 0}, {100, 90}, {110, 150},
         {0, 0}, {75, 0}},
        {"shifted only", {{10, 20}, 1.0, 0.0}, {0, 0}, {100, 0}, {15, 20}, {0, 30}, {-10, 0}, {100, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        place(file_, c.placement);
        CadObject_linePro *l = line(c.a, c.b);
        // The counter is read before the pick, so the test can show that the move adds no change
        // and the click adds exactly one.
        const int counter = file_->changeCounter_;
        EXPECT_EQ(hint(), selectPrompt);
        click(c.pick);
        EXPECT_EQ(hint(), extendPrompt);
        EXPECT_EQ(selection(), QList<GObject *> {l});
        // The pick point is kept in drawing coordinates, exactly as clicked.
        EXPECT_EQ(cmd_->pickPoint(), c.pick);

        // The preview runs from the end that stays to where the click at
        // the cursor puts the other one, in drawing coordinates.
        move(c.moveTo.x(), c.moveTo.y());
        const QList<QPointF> shown = preview();
        ASSERT_EQ(shown.size(), 2);
        // 1 - chosenEnd is the vertex that does not move, so the preview must start there.
        EXPECT_TRUE(near(shown[0], l->point(1 - cmd_->chosenEnd())));
        EXPECT_EQ(file_->changeCounter_, counter);

        click(c.moveTo);
        EXPECT_TRUE(savesLine(l, c.savedA, c.savedB));
        // After the click, the second preview point must match the stored end carried to drawing
        // coordinates. The preview therefore showed the final result.
        EXPECT_TRUE(near(shown[1], file_->toGlobal(l->points_.at(cmd_->chosenEnd())->xy())));
        EXPECT_EQ(file_->changeCounter_, counter + 1);
        EXPECT_EQ(ref_->changeCounter_, 0);
        // After the click, the command is back at its first step with nothing selected and nothing
        // drawn.
        EXPECT_TRUE(selection().isEmpty());
        EXPECT_EQ(hint(), selectPrompt);
        EXPECT_EQ(dynamicCount(), 0);
        {
            UpdateLock lock;
            delete l;
        }
    }
}

// The pick near (100, 50) chooses vertex 1. (120, 80) projects onto the first segment's direction
// at (120, 50). The third vertex is left alone.
TEST_F(Trim, OnALongerLineOnlyTheFirstSegmentsEndsMove)
{
    CadObject_linePro *l = line({0, 50}, {100, 50});
    {
        UpdateLock lock;
        l->points_.append(new ObPointXy(QPointF(100, 100)));
        l->modifiedSet();
    }
    click(99, 50);
    click(120, 80);
    EXPECT_EQ(storedPoints(l), (QList<QPointF> {{0, 50}, {120, 50}, {100, 100}}));
}

// With the line selected beforehand, the end to move is chosen anew for each cursor position. The
// move to (130, 70) previews vertex 1 at (130, 50), but the click at (-30, 10) moves vertex 0
// instead.
TEST_F(Trim, ALineSelectedBeforeTheCommandStartedMovesItsEndNearerTheClick)
{
    CadObject_linePro *l = line({0, 50}, {100, 50});
    {
        UpdateLock lock;
        l->setSelected(true);
    }
    cmd_ = start<Cmd_object_trim>();
    EXPECT_EQ(hint(), extendPrompt);
    move(130, 70);
    ASSERT_EQ(preview().size(), 2);
    EXPECT_EQ(preview()[0], QPointF(0, 50));
    EXPECT_EQ(preview()[1], QPointF(130, 50));
    click(-30, 10);
    EXPECT_TRUE(savesLine(l, {-30, 50}, {100, 50}));
    EXPECT_EQ(file_->changeCounter_, 1);
    EXPECT_EQ(hint(), selectPrompt);
}

// Both lines pass under (80, 50). Reset selects the other line and chooses its end again. A second
// reset drops the selection, and neither line changes.
TEST_F(Trim, AResetStepsToTheNextLineAndChoosesItsEndAnew)
{
    CadObject_linePro *h = line({0, 50}, {100, 50});
    CadObject_linePro *v = line({80, 0}, {80, 100});
    click(80, 50);
    ASSERT_EQ(selection().size(), 1);
    GObject *first = selection().first();
    reset();
    ASSERT_EQ(selection().size(), 1);
    auto *other = static_cast<CadObject_linePro *>(selection().first());
    EXPECT_NE(other, first);
    // (80, 50) is nearer vertex 1 of the horizontal line and equally far
    // from both ends of the vertical one: vertex 1 either way.
    EXPECT_EQ(cmd_->chosenEnd(), 1);
    EXPECT_EQ(hint(), extendPrompt);
    reset();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(hint(), selectPrompt);
    EXPECT_EQ(file_->changeCounter_, 0);
    EXPECT_TRUE(savesLine(h, {0, 50}, {100, 50}));
    EXPECT_TRUE(savesLine(v, {80, 0}, {80, 100}));
}

// In offset mode the chosen end moves outwards along the line by the offset as soon as the pick is
// made. With 5 at end 1 it moves to 105; with -20 to 80, shortening the line; with 5 at end 0 to
// -5. An offset of 0 changes nothing.
TEST_F(Trim, WithTheOffsetModeTheEndMovesByTheOffsetAndShowsAtOnce)
{
    CadSettingsItemCol::instance()->offsetUse_.value_ = true;
    const struct {
        double offset;
        QPointF pick;
        QPointF savedA, savedB;
    } cases[] = {
        {5, {90, 50}, {0, 50}, {105, 50}},
        {-20, {90, 50}, {0, 50}, {80, 50}},
        {5, {10, 50}, {-5, 50}, {100, 50}},
        {0, {10, 50}, {0, 50}, {100, 50}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset);
        // The offset setting is global and is rewritten for each case before the line is drawn.
        CadSettingsItemCol::instance()->offset_.value_ = c.offset;
        CadObject_linePro *l = line({0, 50}, {100, 50});
        click(c.pick);
        ASSERT_EQ(preview().size(), 2);
        click(40, 90);   // where does not matter
        EXPECT_TRUE(savesLine(l, c.savedA, c.savedB));
        {
            UpdateLock lock;
            delete l;
        }
    }
}

// A line with end symbols covers the plain line exactly. The pick still selects the plain line and
// trims it.
TEST_F(Trim, ALineWithEndSymbolsDoesNotHideThePlainLineUnderIt)
{
    CadObject_linePro *l = line({0, 50}, {100, 50});
    symbolLine({0, 50}, {100, 50});
    click(90, 50);
    EXPECT_EQ(selection(), QList<GObject *> {l});
    click(120, 50);
    EXPECT_TRUE(savesLine(l, {0, 50}, {120, 50}));

    // Alone under the click it is never picked: the command is not stuck.
    {
        UpdateLock lock;
        delete l;
    }
    // With only the symbol line under the click, nothing is selected and the command stays at its
    // first prompt.
    click(50, 50);
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(hint(), selectPrompt);
}

// A line of the reference that is not active is not selected, so neither file changes.
TEST_F(Trim, LinesOfAReferenceAreNeverTrimmed)
{
    CadObject_linePro *theirs = line({0, 50}, {100, 50}, ref_);
    click(90, 50);
    click(150, 50);
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(storedPoints(theirs), (QList<QPointF> {{0, 50}, {100, 50}}));
    EXPECT_EQ(ref_->changeCounter_, 0);
    EXPECT_EQ(file_->changeCounter_, 0);
}

// Deleting the picked line, or closing the active file during the extend step, returns the command
// to its first prompt. The clicks and reset that follow change nothing, and the overlay is left
// empty.
TEST_F(Trim, ClosingTheFileOrDeletingTheLineMeanwhileIsHarmless)
{
    CadObject_linePro *l = line({0, 50}, {100, 50});
    click(90, 50);
    ASSERT_EQ(hint(), extendPrompt);
    {
        UpdateLock lock;
        delete l;
    }
    EXPECT_EQ(hint(), selectPrompt);
    move(120, 50);
    click(120, 50);
    reset();
    EXPECT_TRUE(selection().isEmpty());

    line({0, 50}, {100, 50});
    click(90, 50);
    ASSERT_EQ(hint(), extendPrompt);
    closeActive();
    EXPECT_EQ(hint(), selectPrompt);
    move(120, 50);
    click(120, 50);
    reset();
    EXPECT_EQ(dynamicCount(), 0);

    // The next drawing is trimmed as usual.
    ActiveFile::set(ref_);
    CadObject_linePro *next = line({0, 50}, {100, 50}, ref_);
    click(90, 50);
    click(110, 50);
    EXPECT_TRUE(savesLine(next, {0, 50}, {110, 50}));
    EXPECT_EQ(ref_->changeCounter_, 1);
}

// With the offset mode off, the panel has a single button that turns it on. With the mode on, it
// shows the button that turns it off, a gap, a label, and an edit field holding 2.5 that sends the
// typed text as the new offset.
TEST_F(Trim, ThePanelOffersTheOffsetMode)
{
    EXPECT_EQ(EditSupport::panelControls(cmd_->dialogZml()),
              QStringList {"button icons/offset_use.png -> cad_set_offset_use true"});
    CadSettingsItemCol::instance()->offsetUse_.value_ = true;
    CadSettingsItemCol::instance()->offset_.value_ = 2.5;
    EXPECT_EQ(EditSupport::panelControls(cmd_->dialogZml()),
              (QStringList {"button icons/offset_use.png -> cad_set_offset_use false", "gap",
                            "text offset:", "edit 2.5 -> cad_set_offset \"$TEXT\""}));
}

// A display with no scene, and a null display, must both be ignored. Points entered through them
// select nothing, and after a real pick, a null-display point neither trims the line nor drops the
// selection.
TEST_F(Trim, WithoutAViewShowingASceneAClickChangesNothing)
{
    CadObject_linePro *l = line({0, 50}, {100, 50});
    Display bare(Point2F(0, 0), 1.0 / 4000.0);
    cmdQueue->enterPoint(Point3(90, 50, 0), &bare);
    cmdQueue->enterPoint(Point3(90, 50, 0), nullptr);
    cmdQueue->enterMove(QPointF(90, 50), nullptr);
    cmdQueue->enterReset(nullptr);
    EXPECT_TRUE(selection().isEmpty());
    click(90, 50);
    cmdQueue->enterPoint(Point3(150, 50, 0), nullptr);
    EXPECT_EQ(selection(), QList<GObject *> {l});
    EXPECT_EQ(file_->changeCounter_, 0);
}
