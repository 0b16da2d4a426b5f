/*
 * Tests the trim-to-other command. The first pick selects the line to trim, the second the line to
 * trim by, and a third click anywhere confirms. On confirmation the first line is cut or extended
 * to where it crosses the second, keeping the part on the side of the first pick. With the both
 * setting on, the second line is cut or extended too, keeping the side of the second pick. Resets
 * step through further lines under a pick and then back one step at a time. Deleted lines and
 * closed files send the command back a step.
 */
#include "edit_support.h"

#include "OrxCmd_object_trimtoother.h"

using namespace Orx;
using EditSupport::EditTest;
using EditSupport::Placement;
using EditSupport::savesLine;
using EditSupport::storedPoints;

namespace {

class TrimToOther : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        cmd_ = start<Cmd_object_trimtoother>();
    }
    // Writes the global setting directly. The value it holds at the confirming click is the one
    // that counts.
    void setBoth(bool on) { CadSettings::instance()->trimtootherBoth_ = on; }

    Cmd_object_trimtoother *cmd_ = nullptr;   // owned by the stack
};

// hint() is compared with these strings verbatim.
const QString trimPrompt = QStringLiteral("select line to trim");
const QString byPrompt = QStringLiteral("select line to trim by");
const QString confirmPrompt = QStringLiteral("enter point to confirm");

} // namespace

// The trim line lies along y = 50, and the line to trim by crosses it at x = 60. A pick at (20,
// 50) lies left of the crossing, so vertex 1 moves to (60, 50). A pick at (80, 50) moves vertex 0
// instead. "end 1 extended" ends at 40, so vertex 1 is stretched out to 60. In "both cut", the
// second pick at (60, 80) keeps the upper part, (60, 50)-(60, 100).
TEST_F(TrimToOther, TheLineIsCutOrExtendedToTheOtherOnThePickedSide)
{
    const struct Case {
        const char *what;
        bool both;
        Placement placement;
        QPointF trimA, trimB, byA, byB;  // stored
        QPointF firstPick, secondPick;   // drawing coordinates
        QPointF savedA, savedB;          // the line to trim
        QPointF byA2, byB2;              // the line to trim by afterwards
    } cases[] = {
        {"left part remains", false, {}, {0, 50}, {100, 50}, {60, 0}, {60, 100}, {20, 50}, {60, 90},
         {0, 50}, {60, 50}, {60, 0}, {60, 100}},
        {"right part remains", false, {}, {0, 50}, {100, 50}, {60, 0}, {60, 100}, {80, 50}, {60, 90},
         {60, 50}, {100, 50}, {60, 0}, {60, 100}},
        {"end 1 extended", false, {}, {0, 50}, {40, 50}, {60, 0}, {60, 100}, {20, 50}, {60, 90},
         {0, 50}, {60, 50}, {60, 0}, {60, 100}},
        {"end 0 extended", false, {}, {80, 50}, {100, 50}, {60, 0}, {60, 100}, {90, 50}, {60, 90},
         {60, 50}, {100, 50}, {60, 0}, {60, 100}},
        {"both cut", true, {}, {0, 50}, {100, 50}, {60, 0}, {60, 100}, {20, 50}, {60, 80},
         {0, 50}, {60, 50}, {60, 50}, {60, 100}},
        {"both extended", true, {}, {0, 50}, {40, 50}, {60, 60}, {60, 100}, {20, 50}, {60, 90},
         {0, 50}, {60, 50}, {60, 50}, {60, 100}},
        // Stored x axis placed upwards at x = 100, doubled.
        {"in a placed file", true, {{100, 0}, 2.0, 90.0}, {0, 0}, {50, 0}, {20, 10}, {20, -10}, {100, 10},
         {90, 40}, {0, 0}, {20, 0}, {20, 10}, {20, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setBoth(c.both);
        place(file_, c.placement);
        CadObject_linePro *trim = line(c.trimA, c.trimB);
        CadObject_linePro *by = line(c.byA, c.byB);

        EXPECT_EQ(hint(), trimPrompt);
        click(c.firstPick);
        EXPECT_EQ(selection(), QList<GObject *> {trim});
        EXPECT_EQ(hint(), byPrompt);
        click(c.secondPick);
        EXPECT_EQ(selection(), (QList<GObject *> {trim, by}));
        EXPECT_EQ(hint(), confirmPrompt);
        // The preview holds one entity per line that will change.
        EXPECT_EQ(dynamicCount(), c.both ? 2 : 1);
        // The cursor leaves the result shown as it is.
        const Entity *shown = pack()->dynamicLayer_.first();
        move(5, 5);
        EXPECT_EQ(pack()->dynamicLayer_.first(), shown);
        EXPECT_EQ(file_->changeCounter_, 0);

        // The confirming click is far from both lines, because its position does not matter.
        click(300, 190);
        EXPECT_TRUE(savesLine(trim, c.savedA, c.savedB));
        EXPECT_TRUE(savesLine(by, c.byA2, c.byB2));
        // Changing one or both lines in a single confirmation counts as one change.
        EXPECT_EQ(file_->changeCounter_, 1);
        EXPECT_TRUE(selection().isEmpty());
        EXPECT_EQ(hint(), trimPrompt);
        EXPECT_EQ(dynamicCount(), 0);
        {
            UpdateLock lock;
            delete trim;
            delete by;
            file_->changeCounter_ = 0;
        }
    }
}

TEST_F(TrimToOther, ALineOfAReferenceIsTakenWhereItIsShown)
{
    // Stored at x = 50, shown at x = 60.
    place(ref_, {{10, 0}, 1.0, 0.0});
    // The reference's line is taken at its shown x of 60, so the active line is cut there while
    // the reference stays as stored.
    CadObject_linePro *theirs = line({50, 0}, {50, 100}, ref_);
    CadObject_linePro *trim = line({0, 50}, {100, 50});
    click(20, 50);
    click(60, 90);
    EXPECT_EQ(hint(), confirmPrompt);
    click(0, 0);
    EXPECT_TRUE(savesLine(trim, {0, 50}, {60, 50}));
    EXPECT_EQ(storedPoints(theirs), (QList<QPointF> {{50, 0}, {50, 100}}));
    EXPECT_EQ(file_->changeCounter_, 1);
    EXPECT_EQ(ref_->changeCounter_, 0);

    // With both lines trimmed only lines of the active drawing qualify.
    setBoth(true);
    click(20, 50);
    click(60, 90);
    EXPECT_EQ(hint(), byPrompt);
    EXPECT_EQ(selection(), QList<GObject *> {trim});
}

// Parallel lines have no crossing. Confirming leaves both as they were and counts nothing, yet the
// command still returns to its first step.
TEST_F(TrimToOther, ParallelLinesStayAsTheyAreAndCountNoChange)
{
    setBoth(true);
    CadObject_linePro *a = line({0, 50}, {100, 50});
    CadObject_linePro *b = line({0, 80}, {100, 80});
    click(50, 50);
    click(50, 80);
    EXPECT_EQ(hint(), confirmPrompt);
    click(0, 0);
    EXPECT_TRUE(savesLine(a, {0, 50}, {100, 50}));
    EXPECT_TRUE(savesLine(b, {0, 80}, {100, 80}));
    EXPECT_EQ(file_->changeCounter_, 0);
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(hint(), trimPrompt);
}

// The preview was built with the setting off (one entity). Switching it on before confirming still
// trims both lines.
TEST_F(TrimToOther, TheSettingAtTheConfirmingClickDecides)
{
    CadObject_linePro *trim = line({0, 50}, {100, 50});
    CadObject_linePro *by = line({60, 0}, {60, 100});
    click(20, 50);
    click(60, 90);
    ASSERT_EQ(dynamicCount(), 1);
    setBoth(true);
    click(0, 0);
    EXPECT_TRUE(savesLine(trim, {0, 50}, {60, 50}));
    EXPECT_TRUE(savesLine(by, {60, 50}, {60, 100}));
    EXPECT_EQ(file_->changeCounter_, 1);
}

// Three lines pass under (60, 50). The second pick takes one of the two vertical or sloped lines,
// in no fixed order, and one further candidate remains. Each reset then moves one step back: to
// the other candidate, then to the second prompt, then to the first. A reset at the first step
// changes nothing.
TEST_F(TrimToOther, ResetsStepThroughTheLinesUnderEachPickAndGoBack)
{
    CadObject_linePro *trim = line({0, 50}, {100, 50});
    CadObject_linePro *v1 = line({60, 0}, {60, 100});
    CadObject_linePro *v2 = line({0, 110}, {120, -10});   // crosses v1 at (60, 50)
    click(20, 50);
    click(60, 50);   // over both lines to trim by, and the line to trim
    ASSERT_EQ(selection().size(), 2);
    GObject *first = selection().at(1);
    EXPECT_TRUE(first == v1 || first == v2);
    EXPECT_EQ(cmd_->candidatesLeft(), 1);

    reset();
    EXPECT_EQ(hint(), confirmPrompt);
    ASSERT_EQ(selection().size(), 2);
    EXPECT_EQ(selection().at(0), trim);
    EXPECT_NE(selection().at(1), first);
    EXPECT_EQ(dynamicCount(), 1);

    reset();
    EXPECT_EQ(hint(), byPrompt);
    EXPECT_EQ(selection(), QList<GObject *> {trim});
    reset();
    EXPECT_EQ(hint(), trimPrompt);
    EXPECT_TRUE(selection().isEmpty());
    reset();
    EXPECT_EQ(hint(), trimPrompt);
    EXPECT_EQ(file_->changeCounter_, 0);
}

// Step 1 deletes the line to trim after the first pick, which returns the command to the first
// prompt. Step 2 deletes the line to trim by after the second pick, which returns it to the second
// prompt. Later input is harmless, and the file is unloaded so each step starts empty.
TEST_F(TrimToOther, ClosingTheFileOrDeletingALineInAnyStepIsHarmless)
{
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        CadObject_linePro *trim = line({0, 50}, {100, 50});
        CadObject_linePro *by = line({60, 0}, {60, 100});
        click(20, 50);
        if (step == 2)
            click(60, 90);
        {
            UpdateLock lock;
            delete (step == 1 ? trim : by);
        }
        EXPECT_EQ(hint(), step == 1 ? trimPrompt : byPrompt);
        move(60, 80);
        click(60, 80);
        reset();
        reset();
        {
            UpdateLock lock;
            CmdEdit::unselectAll();
            file_->unload();
        }
    }

    // Closing the active file while a confirmation is pending returns the command to the first
    // prompt.
    line({0, 50}, {100, 50});
    line({60, 0}, {60, 100});
    click(20, 50);
    click(60, 90);
    closeActive();
    EXPECT_EQ(hint(), trimPrompt);
    move(60, 80);
    click(0, 0);
    reset();

    // A reference line to trim by closes with its drawing.
    ActiveFile::set(ref_);
    GFileObjects other(dir_.path() + QStringLiteral("/c.zrd"));
    other.load();
    line({60, 0}, {60, 100}, &other);
    CadObject_linePro *trim = line({0, 50}, {100, 50}, ref_);
    click(20, 50);
    click(60, 90);
    ASSERT_EQ(hint(), confirmPrompt);
    other.unload();
    EXPECT_EQ(hint(), byPrompt);
    click(300, 190);
    EXPECT_TRUE(savesLine(trim, {0, 50}, {100, 50}));
    EXPECT_EQ(ref_->changeCounter_, 0);
}

// The panel's single button toggles the setting, and its icon shows the current value.
TEST_F(TrimToOther, ThePanelSwitchShowsTheSetting)
{
    EXPECT_EQ(EditSupport::panelControls(cmd_->dialogZml()),
              QStringList {"button icons/trimtoother_both_not.png -> cad_set_trimtoother_both"});
    setBoth(true);
    EXPECT_EQ(EditSupport::panelControls(cmd_->dialogZml()),
              QStringList {"button icons/trimtoother_both.png -> cad_set_trimtoother_both"});
}
