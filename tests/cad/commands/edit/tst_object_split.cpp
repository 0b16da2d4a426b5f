/*
 * Drives the split command on a plain line through its two clicks. The first click selects the
 * line under it and stores that point. A move previews the result. The second click shortens the
 * picked line and appends a new line that runs from the old vertex 1 back to the cut. The Split
 * fixture starts a fresh command before each test and keeps it, so tests can read the points it
 * has stored. The remaining tests cover symbology and glue on the new line, a line selected
 * beforehand, reset, deleting the line, closing the file, and lines that must never be split.
 */
#include "edit_support.h"

#include "OrxCmd_object_split.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"

using namespace Orx;
using EditSupport::EditTest;
using EditSupport::Placement;
using EditSupport::savesLine;
using EditSupport::storedPoints;

namespace {

class Split : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        // The command is started once per test. A test that needs a line selected before the
        // command starts selects it and then starts a second command itself.
        cmd_ = start<Cmd_object_split>();
    }
    // The click, with the trace lines it writes.
    std::string tracedClick(const QPointF &p)
    {
        // The second click prints text while it splits. The text is captured so the caller can
        // compare it exactly, for example "0.3\n0.7\n" for clicks at (30, 50) and (70, 50) on (0,
        // 50)-(100, 50).
        testing::internal::CaptureStdout();
        click(p);
        return testing::internal::GetCapturedStdout();
    }
    // The split appends its new line last, so the newest object of the active file is the rest.
    // The cast gives null when that object is not a line.
    CadObject_linePro *lastLine() const { return dynamic_cast<CadObject_linePro *>(file_->objects_.last()); }

    Cmd_object_split *cmd_ = nullptr;   // owned by the stack
};

// hint() is compared with these strings verbatim, so they must match the command's prompts
// character for character.
const QString pickPrompt = QStringLiteral("enter point to select line + forst point of splitting");
const QString splitPrompt = QStringLiteral("enter point where to split the line");

} // namespace

// Each case draws (0, 50)-(100, 50) anew and runs the pick, the preview and the split. The cut is
// ordered along the line, not by click order: "second nearer vertex 0" clicks at 70 and then 30,
// yet keeps (0, 50)-(30, 50). In both "beyond" cases, both parts end at the first click, x = 40.
// "clicks off the line" shows that the clicks are projected onto it, so (40, 53) becomes (40, 50).
TEST_F(Split, TheLineIsCutBetweenTheTwoClicksAndTheRestRunsBackFromVertexOne)
{
    const struct Case {
        const char *what;
        Placement placement;
        QPointF first, second;       // drawing coordinates
        QPointF keptB, restB;        // the picked line ends at keptB, the new one at restB
        const char *trace;
    } cases[] = {
        {"both at one place", {}, {40, 50}, {40, 50}, {40, 50}, {40, 50}, "0.4\n0.6\n"},
        {"second farther along", {}, {30, 50}, {70, 50}, {30, 50}, {70, 50}, "0.3\n0.7\n"},
        {"second nearer vertex 0", {}, {70, 50}, {30, 50}, {30, 50}, {70, 50}, "0.7\n0.3\n"},
        {"second beyond vertex 0", {}, {40, 50}, {-20, 50}, {40, 50}, {40, 50}, "0.4\n0.6\n"},
        {"second beyond vertex 1", {}, {40, 50}, {130, 50}, {40, 50}, {40, 50}, "0.4\n0.6\n"},
        {"clicks off the line", {}, {40, 53}, {60, 45}, {40, 50}, {60, 50}, "0.4\n0.6\n"},
        // Stored (0, 50)-(100, 50) placed at x = 0 .. -100, y = 100 + 50 / 2.
        {"shifted, scaled, turned", {{0, 100}, 0.5, 180.0}, {-20, 75}, {-35, 70}, {40, 50}, {70, 50},
         "0.4\n0.6\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The placement is applied before the line is drawn. The stored ends therefore stay (0,
        // 50)-(100, 50) while the clicks are in drawing coordinates.
        place(file_, c.placement);
        CadObject_linePro *l = line({0, 50}, {100, 50});
        // The count is taken before the split so that exactly one added object can be asserted.
        const int objects = file_->objects_.count();

        EXPECT_EQ(hint(), pickPrompt);
        click(c.first);
        EXPECT_EQ(selection(), QList<GObject *> {l});
        EXPECT_EQ(hint(), splitPrompt);
        // The command keeps the first click as given, in drawing coordinates. In the placed case
        // that is (-20, 75), not the stored (40, 50).
        EXPECT_EQ(cmd_->points_, QVector<QPointF> {c.first});

        // The preview shows the two lines the click would leave.
        testing::internal::CaptureStdout();
        move(c.second.x(), c.second.y());
        testing::internal::GetCapturedStdout();
        // The preview holds one entity for each line the split would leave.
        EXPECT_EQ(dynamicCount(), 2);

        EXPECT_EQ(tracedClick(c.second), c.trace);
        ASSERT_EQ(file_->objects_.count(), objects + 1);
        CadObject_linePro *rest = lastLine();
        EXPECT_TRUE(savesLine(l, {0, 50}, c.keptB));
        EXPECT_TRUE(savesLine(rest, {100, 50}, c.restB));
        // The new line gets a higher gid than the line it was cut from.
        EXPECT_GT(rest->gid_, l->gid_);
        // One split leaves the active file's change counter at 2 and does not touch the reference.
        EXPECT_EQ(file_->changeCounter_, 2);
        EXPECT_EQ(ref_->changeCounter_, 0);
        EXPECT_TRUE(selection().isEmpty());
        EXPECT_TRUE(cmd_->points_.isEmpty());
        EXPECT_EQ(hint(), pickPrompt);
        {
            // The lock wraps both deletions. The counter is cleared so the next case starts from
            // zero.
            UpdateLock lock;
            delete l;
            delete rest;
            file_->changeCounter_ = 0;
        }
    }
}

// The picked line has three vertices, and its vertex 1 is glued to vertex 0 of target. After a cut
// in the middle of the first segment, the new line takes style, colour and width. Its first point,
// and the picked line's vertex 1, are plain points. Moving target afterwards leaves vertex 1 at
// (50, 50), which shows the glue is gone.
TEST_F(Split, TheNewLineTakesTheSymbologyAndVertexOneLeavesItsGlue)
{
    CadObject_linePro *target = line({100, 50}, {100, 150});
    CadObject_linePro *l = line({0, 50}, {100, 50});
    {
        UpdateLock lock;
        l->style_ = "dashed";
        l->color_ = Color(Color::green);
        l->width_ = 1.5;
        // Vertex 1 becomes a point relative to target's vertex 0 at (100, 50), so the line is
        // glued before the split.
        l->points_.replace(1, new ObPointRel(target->gid_, 0, QPointF(100, 50), QPointF()));
        l->points_.append(new ObPointXy(QPointF(100, 100)));
        l->modifiedSet();
    }
    testing::internal::CaptureStdout();
    // Both clicks fall on (50, 50), the middle of the first segment.
    click(50, 50);
    click(50, 50);
    testing::internal::GetCapturedStdout();
    CadObject_linePro *rest = lastLine();
    ASSERT_NE(rest, l);
    EXPECT_EQ(rest->style_, QByteArray("dashed"));
    EXPECT_EQ(rest->color_, Color(Color::green));
    EXPECT_EQ(rest->width_, 1.5);
    EXPECT_EQ(storedPoints(rest), (QList<QPointF> {{100, 50}, {50, 50}}));
    EXPECT_EQ(rest->points_.at(0)->asRel(), nullptr);
    // Vertex 1 moved to the cut as a plain point; the third vertex stays.
    EXPECT_EQ(storedPoints(l), (QList<QPointF> {{0, 50}, {50, 50}, {100, 100}}));
    EXPECT_EQ(l->points_.at(1)->asRel(), nullptr);
    {
        UpdateLock lock;
        target->points_.at(0)->move(QPointF(0, 7));
        target->modifiedSet();
    }
    EXPECT_EQ(l->points_.at(1)->xy(), QPointF(50, 50));
}

// The selected line skips the pick, so the split prompt shows at once. The click at (25, 60) is
// projected to (25, 50), and the line is cut there.
TEST_F(Split, ALineSelectedBeforeTheCommandStartedSplitsAtTheClick)
{
    CadObject_linePro *l = line({0, 50}, {100, 50});
    {
        UpdateLock lock;
        l->setSelected(true);
    }
    cmd_ = start<Cmd_object_split>();
    EXPECT_EQ(hint(), splitPrompt);
    testing::internal::CaptureStdout();
    move(25, 60);
    EXPECT_EQ(dynamicCount(), 2);
    click(25, 60);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(savesLine(l, {0, 50}, {25, 50}));
    EXPECT_TRUE(savesLine(lastLine(), {100, 50}, {25, 50}));
    EXPECT_EQ(file_->changeCounter_, 2);
}

// Two crossing lines lie under (50, 50). Reset drops the pick and the stored point and stays at
// the pick prompt instead of selecting the other line. No object is created.
TEST_F(Split, AResetForgetsThePickWithoutSteppingOn)
{
    line({0, 50}, {100, 50});
    line({50, 0}, {50, 100});
    click(50, 50);
    ASSERT_EQ(selection().size(), 1);
    reset();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_TRUE(cmd_->points_.isEmpty());
    EXPECT_EQ(hint(), pickPrompt);
    EXPECT_EQ(file_->objects_.count(), 2);
}

// Deleting the picked line sends the command back to the pick prompt, and the later clicks create
// nothing. The file is then closed with a pick pending. The clicks and reset that follow must
// leave the reference without objects or changes.
TEST_F(Split, ClosingTheFileOrDeletingTheLineMeanwhileIsHarmless)
{
    CadObject_linePro *l = line({0, 50}, {100, 50});
    click(40, 50);
    {
        UpdateLock lock;
        delete l;
    }
    EXPECT_EQ(hint(), pickPrompt);
    move(60, 50);
    click(60, 50);
    EXPECT_EQ(file_->objects_.count(), 0);

    line({0, 50}, {100, 50});
    click(40, 50);
    closeActive();
    move(60, 50);
    click(60, 50);
    reset();
    EXPECT_EQ(hint(), pickPrompt);
    EXPECT_EQ(ref_->objects_.count(), 0);
    EXPECT_EQ(ref_->changeCounter_, 0);
}

// Under (40, 50) lie only a reference line and a line with end symbols. Neither is selected, two
// clicks change nothing, and the command offers no panel.
TEST_F(Split, NoLineOfAReferenceOrWithEndSymbolsIsSplit)
{
    line({0, 50}, {100, 50}, ref_);
    symbolLine({0, 50}, {100, 50});
    click(40, 50);
    EXPECT_TRUE(selection().isEmpty());
    click(40, 50);
    EXPECT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(ref_->objects_.count(), 1);
    EXPECT_EQ(file_->changeCounter_, 0);
    EXPECT_EQ(ref_->changeCounter_, 0);
    EXPECT_TRUE(cmd_->dialogZml().isEmpty());
}
