/*
 * Exercises the parallel copy command through simulated input. A click on a line picks it, pointer
 * moves show a preview, and a second click stores a copy shifted parallel either through the click
 * or by the set offset towards it. Each test starts from a freshly started command and checks
 * prompts, stored points, the preview layer, the change counter and the selection. With the
 * erase-original setting the picked line itself moves instead of being copied. Lines of no length,
 * resets, a line selected before the start, a drawing closed midway and the option panel are
 * covered too.
 */
#include "edit_support.h"

#include "OrxCmd_object_mocopy_parallel.h"
#include "OrxEntityLinear.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"
#include "OrxPoint2FCol.h"

using namespace Orx;
using EditSupport::EditTest;
using EditSupport::Placement;
using EditSupport::savesLine;
using EditSupport::storedPoints;

namespace {

class CopyParallel : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        // Started once per test after the base setup. Settings changed later in a test still
        // count: the erase-original case gets the move prompt without a restart.
        cmd_ = start<Cmd_object_mocopy_parallel>();
    }
    // The tests rely on a new copy being the last object of the file. The cast yields null if that
    // object is not a line.
    CadObject_linePro *lastLine() const { return dynamic_cast<CadObject_linePro *>(file_->objects_.last()); }
    // Writes the global settings the command reads. With use false, the copy goes through the
    // click and the offset value is ignored.
    static void setOffset(bool use, double offset)
    {
        CadSettingsItemCol::instance()->offsetUse_.value_ = use;
        CadSettingsItemCol::instance()->offset_.value_ = offset;
    }

    Cmd_object_mocopy_parallel *cmd_ = nullptr;   // owned by the stack
};

const QString copyPrompt = QStringLiteral("select line to copy");
const QString movePrompt = QStringLiteral("select line to move");
const QString placePrompt = QStringLiteral("enter position");

} // namespace

TEST_F(CopyParallel, TheCopyLiesParallelThroughTheClickOrAtTheOffset)
{
    // Each case places the drawing, sets the offset and expects the copy's stored ends. Without an
    // offset the copy passes through the click: a click at (50, 70) takes y = 50 to 70, also
    // beyond the end of the line. With an offset of 5 only the side of the click counts: above
    // gives 55 and below gives 45. An offset of -5 with a click above gives 45.
    const struct Case {
        const char *what;
        Placement placement;
        bool offsetUse;
        double offset;
        QPointF at;                 // drawing coordinates
        QPointF copyA, copyB;       // stored
    } cases[] = {
        {"left of the direction", {}, false, 0, {50, 70}, {0, 70}, {100, 70}},
        {"right of it", {}, false, 0, {30, 30}, {0, 30}, {100, 30}},
        {"beyond the end", {}, false, 0, {150, 60}, {0, 60}, {100, 60}},
        {"on the line", {}, false, 0, {50, 50}, {0, 50}, {100, 50}},
        {"the offset towards the click", {}, true, 5, {50, 90}, {0, 55}, {100, 55}},
        {"the offset below", {}, true, 5, {50, 10}, {0, 45}, {100, 45}},
        {"a negative offset", {}, true, -5, {50, 90}, {0, 45}, {100, 45}},
        // Placed: x = 100 + 2 * (50 - y)... the stored line runs down at x = 0.
        {"shifted, scaled, turned", {{100, 0}, 2.0, 90.0}, false, 0, {40, 60}, {0, 30}, {100, 30}},
    };
    // The same file serves every case, so each iteration makes its own line and deletes it and the
    // copy at the end.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Placement is set per case, so the placed case changes nothing for the others.
        place(file_, c.placement);
        setOffset(c.offsetUse, c.offset);
        CadObject_linePro *l = line({0, 50}, {100, 50});
        // Counted after the line exists, so the later checks compare against exactly one new
        // object.
        const int objects = file_->objects_.count();
        EXPECT_EQ(hint(), copyPrompt);
        // point() is in drawing coordinates, so this midpoint lies on the line whatever the
        // placement; this click is the pick.
        click(l->point(0) + (l->point(1) - l->point(0)) * 0.5);
        EXPECT_EQ(hint(), placePrompt);

        move(c.at.x(), c.at.y());
        // Moving after the pick yields exactly one preview entity, a two-point line, and adds
        // nothing to the file.
        ASSERT_EQ(dynamicCount(), 1);
        const auto *shown = dynamic_cast<const EntityLine *>(pack()->dynamicLayer_.first());
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->points_.points().count(), 2);
        const QPointF shownStart = shown->points_.points().get(0);
        EXPECT_EQ(file_->objects_.count(), objects);

        click(c.at);
        // The placing click stores exactly one new line and leaves the original's stored ends as
        // they were.
        ASSERT_EQ(file_->objects_.count(), objects + 1);
        CadObject_linePro *copy = lastLine();
        EXPECT_TRUE(savesLine(copy, c.copyA, c.copyB));
        EXPECT_TRUE(savesLine(l, {0, 50}, {100, 50}));
        // The preview showed where the copy went.
        EXPECT_LT(QLineF(shownStart, copy->point(0)).length(), 1e-9);
        // One edit for the copy. The pick is dropped and the prompt returns to picking, ready for
        // the next line.
        EXPECT_EQ(file_->changeCounter_, 1);
        EXPECT_TRUE(selection().isEmpty());
        EXPECT_EQ(hint(), copyPrompt);
        {
            // Deleting under a lock and zeroing the counter restores the state the next case
            // expects.
            UpdateLock lock;
            delete l;
            delete copy;
            file_->changeCounter_ = 0;
        }
    }
}

TEST_F(CopyParallel, EveryVertexShiftsAndTheCopyKeepsTheLinesSymbology)
{
    // The current colour is blue, yet the copy must come out red like the line: the copy takes the
    // line's symbology, not the current attributes.
    CadAttrCol::instance()->color_.set(Color(Color::blue));
    CadObject_linePro *l = line({0, 50}, {100, 50});
    {
        UpdateLock lock;
        // A style and a third vertex are added to the line. The copy must carry both, with every
        // vertex moved down by 10.
        l->style_ = "dashed";
        l->points_.append(new ObPointXy(QPointF(100, 150)));
        l->modifiedSet();
    }
    click(50, 50);
    // Moving to y = 40 places the copy 10 below the line. The preview still holds two points
    // though the line has three.
    move(50, 40);
    const auto *shown = dynamic_cast<const EntityLine *>(pack()->dynamicLayer_.first());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->points_.points().count(), 2);
    click(50, 40);
    CadObject_linePro *copy = lastLine();
    ASSERT_NE(copy, l);
    EXPECT_EQ(storedPoints(copy), (QList<QPointF> {{0, 40}, {100, 40}, {100, 140}}));
    EXPECT_EQ(copy->color_, Color(Color::red));
    EXPECT_EQ(copy->width_, 0.5);
    EXPECT_EQ(copy->style_, QByteArray("dashed"));

    // One pick, one copy: the next click picks again.
    click(50, 200);
    EXPECT_EQ(file_->objects_.count(), 2);
    EXPECT_EQ(hint(), copyPrompt);
}

TEST_F(CopyParallel, WithEraseOriginalTheLineItselfMoves)
{
    // Turned on after the start; the prompt already reads move.
    CadSettings::instance()->offsetEraseOriginal_ = true;
    CadObject_linePro *target = line({0, 0}, {0, 50});
    CadObject_linePro *l = line({0, 50}, {100, 50});
    {
        UpdateLock lock;
        // Vertex 0 is glued to the end of the target line. After the move it must be a plain point
        // at the new place, no longer tied to the target.
        l->points_.replace(0, new ObPointRel(target->gid_, 1, QPointF(0, 50), QPointF()));
        l->modifiedSet();
    }
    EXPECT_EQ(hint(), movePrompt);
    click(50, 50);
    click(50, 80);
    // Still two objects: the line moved and no copy was added.
    EXPECT_EQ(file_->objects_.count(), 2);
    EXPECT_TRUE(savesLine(l, {0, 80}, {100, 80}));
    // The glued end moved too and stays moved.
    EXPECT_EQ(l->points_.at(0)->asRel(), nullptr);
    EXPECT_EQ(file_->changeCounter_, 1);
}

TEST_F(CopyParallel, ALineOfNoLengthIsRefused)
{
    CadObject_linePro *dot = line({50, 50}, {50, 50});
    // A line of no length has no band to hit: a click never picks it.
    click(50, 50);
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(hint(), copyPrompt);

    // Selected by other means, it is refused at the placing click.
    {
        // Selecting the dot directly skips the pick and goes straight to the placing prompt. No
        // preview is shown, and the click is refused with a log message, leaving the file and
        // counter unchanged and the selection cleared.
        UpdateLock lock;
        dot->setSelected(true);
    }
    EXPECT_EQ(hint(), placePrompt);
    move(60, 60);
    EXPECT_EQ(dynamicCount(), 0);
    click(60, 60);
    EXPECT_TRUE(log_.lines.join('\n').contains(QStringLiteral("no length")))
        << qPrintable(log_.lines.join('\n'));
    EXPECT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(file_->changeCounter_, 0);
    EXPECT_TRUE(selection().isEmpty());
    QList<QPointF> shifted;
    // offsetVector fails for two equal points and for a single point, and leaves the output list
    // empty.
    EXPECT_FALSE(Cmd_object_mocopy_parallel::offsetVector({1, 1}, {{2, 2}, {2, 2}}, &shifted));
    EXPECT_FALSE(Cmd_object_mocopy_parallel::offsetVector({1, 1}, {{2, 2}}, &shifted));
    EXPECT_TRUE(shifted.isEmpty());
}

TEST_F(CopyParallel, ALineSelectedBeforeTheStartIsNotUsed)
{
    CadObject_linePro *l = line({0, 50}, {100, 50});
    {
        UpdateLock lock;
        l->setSelected(true);
    }
    // Restarting the command while the line is selected must clear that selection, not use it. The
    // click at (50, 90) lies 40 away from the line and picks nothing, so no copy appears.
    cmd_ = start<Cmd_object_mocopy_parallel>();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(hint(), copyPrompt);
    click(50, 90);
    EXPECT_EQ(file_->objects_.count(), 1);
}

TEST_F(CopyParallel, AResetStepsToTheNextLine)
{
    // The two lines cross at (50, 50), so the click has two candidates.
    line({0, 50}, {100, 50});
    line({50, 0}, {50, 100});
    click(50, 50);
    GObject *first = selection().value(0);
    // The first reset drops the first pick and takes the other line. The second finds no more
    // candidates and leaves nothing selected and no preview.
    reset();
    ASSERT_EQ(selection().size(), 1);
    EXPECT_NE(selection().first(), first);
    reset();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(dynamicCount(), 0);
}

TEST_F(CopyParallel, ClosingTheFileOrAReferenceMeanwhileIsHarmless)
{
    // A reference line shares the start (0, 50) in its file. After the active drawing closes, the
    // prompt returns to picking, and later moves, clicks and resets touch neither the reference's
    // objects nor its counter.
    line({0, 50}, {100, 80}, ref_);
    CadObject_linePro *l = line({0, 50}, {100, 50});
    click(20, 50);
    EXPECT_EQ(selection(), QList<GObject *> {l});
    closeActive();
    EXPECT_EQ(hint(), copyPrompt);
    move(50, 70);
    click(50, 70);
    reset();
    EXPECT_EQ(ref_->objects_.count(), 1);
    EXPECT_EQ(ref_->changeCounter_, 0);
}

TEST_F(CopyParallel, ThePanelShowsBothSwitches)
{
    // With offset use off, the panel holds only the two switch buttons with a line break between
    // them. With erase-original on and an offset of 10, the erase icon changes, the offset
    // button's command flips to false, and a gap, a caption and a text field with the value
    // follow.
    EXPECT_EQ(EditSupport::panelControls(cmd_->dialogZml()),
              (QStringList {"button icons/offset_erase_original_off.png -> cad_set_offset_erase_original",
                            "newline", "button icons/offset_use.png -> cad_set_offset_use true"}));
    CadSettings::instance()->offsetEraseOriginal_ = true;
    setOffset(true, 10);
    EXPECT_EQ(EditSupport::panelControls(cmd_->dialogZml()),
              (QStringList {"button icons/offset_erase_original_on.png -> cad_set_offset_erase_original",
                            "newline", "button icons/offset_use.png -> cad_set_offset_use false", "gap",
                            "text offset:", "edit 10 -> cad_set_offset \"$TEXT\""}));
}
