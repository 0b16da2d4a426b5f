/*
 * Exercises the select command in its two modes. In single mode a click marks the smallest object
 * under the point first, and each reset unmarks that pick and marks the next larger one. In
 * unselect mode the same walk runs over marked objects and unmarks them. In rectangle mode two
 * corners invert the marks of objects lying wholly inside, with an outline preview between the
 * clicks. The reference square is never marked by the command, and the hint, the panel text and
 * the behaviour after a deletion or a closed drawing are checked too.
 */
#include "command_fixture.h"

#include "OrxCadObject_area.h"
#include "OrxCmd_object_select.h"
#include "OrxEntityLinear.h"

#include <vector>

using namespace Orx;

namespace {

// Three nested squares of the placed active drawing around (100, 50), of
// sides 10, 20 and 40 in the file (20, 40 and 80 as shown), a line L apart
// and a square of the reference over the same place.
class ObjectSelect : public cmdtest::CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        small_ = square(file_, 5);
        middle_ = square(file_, 10);
        large_ = square(file_, 20);
        line_ = line({40, 0}, {50, 0});   // shown from (100, 130) to (100, 150)
        // The reference halves and shifts by (-40, 10): around (100, 50) too.
        refSquare_ = square(ref_, 10, QPointF(280, 80));
        cmd_ = start<Cmd_object_select>();
    }

    // Makes a four-cornered area in the given file, with corners at centre ± half, created under a
    // lock.
    static CadObject_area *square(GFile *file, double half, const QPointF &centre = QPointF())
    {
        UpdateLock lock;
        const double x = centre.x(), y = centre.y();
        return new CadObject_area({Point2F(x - half, y - half), Point2F(x + half, y - half),
                                   Point2F(x + half, y + half), Point2F(x - half, y + half)},
                                  Color(Color::green), Color(Color::black), file, true, true, 0.5);
    }
    // Sets or clears marks directly, bypassing the command, under one lock.
    static void select(std::initializer_list<ObjectDisplable *> objects, bool on = true)
    {
        UpdateLock lock;
        for (ObjectDisplable *object : objects)
            object->setSelected(on);
    }
    // Marks in a fixed order: small, middle, large, line, reference square. The expected vectors
    // below use the same order.
    std::vector<bool> marks() const
    {
        return {small_->selected_, middle_->selected_, large_->selected_, line_->selected_,
                refSquare_->selected_};
    }
    // selectMode_ 1 is single picking and 0 is the rectangle.
    static void single(bool on) { CadSettings::instance()->selectMode_ = on ? 1 : 0; }

    const QPointF centre {100, 50};
    // A shown point with no object under it.
    const QPointF empty {-150, -80};

    CadObject_area *small_ = nullptr;
    CadObject_area *middle_ = nullptr;
    CadObject_area *large_ = nullptr;
    CadObject_linePro *line_ = nullptr;
    CadObject_area *refSquare_ = nullptr;
    Cmd_object_select *cmd_ = nullptr;   // owned by the stack
};

TEST_F(ObjectSelect, SinglePicksSmallestFirstAndResetsStepOutward)
{
    single(true);
    const QString picked = QStringLiteral(
        "enter point to select/unselect object, reset unselects and if possible it select another possible object");
    struct Step
    {
        bool reset;
        std::vector<bool> marks;   // small, middle, large, line, reference
        QString hint;
    };
    // A click at the centre marks the small square, and each reset unmarks the current pick and
    // marks the next larger square. After the large one nothing is left, since the line lies apart
    // and the reference square is no candidate. The hint then loses its reset part and shows 0,
    // and a further reset changes nothing.
    const Step steps[] = {
        {false, {true, false, false, false, false}, picked + " [1 selected ]"},
        {true, {false, true, false, false, false}, picked + " [1 selected ]"},
        {true, {false, false, true, false, false}, picked + " [1 selected ]"},
        {true, {false, false, false, false, false}, QStringLiteral("enter point to select object [0 selected ]")},
        {true, {false, false, false, false, false}, QStringLiteral("enter point to select object [0 selected ]")},
    };
    EXPECT_EQ(hint(), QStringLiteral("enter point to select object [0 selected ]"));
    for (const Step &step : steps) {
        if (step.reset)
            reset();
        else
            xy(centre.x(), centre.y());
        EXPECT_EQ(marks(), step.marks);
        EXPECT_EQ(hint(), step.hint);
    }
    // Two clicks keep two marks; nothing under the point picks nothing.
    click(centre);
    click(centre);
    EXPECT_EQ(marks(), (std::vector<bool> {true, true, false, false, false}));
    // A click on nothing leaves no pick and keeps both marks.
    click(empty);
    EXPECT_EQ(cmd_->picked(), nullptr);
    EXPECT_EQ(selectedCount(), 2);
    // Selecting is no edit.
    EXPECT_EQ(file_->changeCounter_, 0);
}

TEST_F(ObjectSelect, UnselectModeLooksOnlyAtMarkedObjects)
{
    single(true);
    // Small, middle, large and the reference square start marked. The click unmarks the small one
    // first. A reset marks it again and unmarks the middle one, and the next two resets unmark and
    // restore the large one, so all four end marked. The reference square keeps its mark
    // throughout.
    CadSettings::instance()->unselectMode_ = true;
    select({small_, middle_, large_, refSquare_});
    click(centre);
    EXPECT_EQ(marks(), (std::vector<bool> {false, true, true, false, true}));
    reset();
    EXPECT_EQ(marks(), (std::vector<bool> {true, false, true, false, true}));
    reset();
    reset();
    EXPECT_EQ(marks(), (std::vector<bool> {true, true, true, false, true}));
}

TEST_F(ObjectSelect, ARectangleTogglesWhatLiesWhollyInside)
{
    struct Case
    {
        const char *what;
        std::vector<ObjectDisplable *> markedBefore;
        QPointF first, second;
        std::vector<bool> marks;
    };
    // Shown sides are 20, 40 and 80 around (100, 50), so the squares span x 90-110, 80-120 and
    // 60-140. A rectangle from x = 70 to 130 holds the two smaller ones in either corner order,
    // while starting at x = 81 cuts off the middle square's edge at 80. From (50, 0) to (150, 100)
    // all three squares flip, and the line at y 130-150 stays outside and keeps its mark.
    const Case cases[] = {
        {"around the two smaller squares", {}, {70, 20}, {130, 80}, {true, true, false, false, false}},
        {"the same drawn the other way", {}, {130, 20}, {70, 80}, {true, true, false, false, false}},
        {"a square one unit too big is left out", {}, {81, 30}, {120, 70}, {true, false, false, false, false}},
        {"marks inside are inverted", {small_, large_, line_}, {50, 0}, {150, 100},
         {false, true, false, true, false}},
        {"everything of the drawing", {}, {0, -100}, {200, 200}, {true, true, true, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Pushing an empty command ends the running select, so each case restarts it with fresh
        // state.
        cmdQueue->push(new Cmd_void, false);
        select({small_, middle_, large_, line_, refSquare_}, false);
        {
            UpdateLock lock;
            for (ObjectDisplable *object : c.markedBefore)
                object->setSelected(true);
        }
        cmd_ = start<Cmd_object_select>();
        EXPECT_TRUE(hint().startsWith(QStringLiteral("enter first point of selection rectangle [")));
        click(c.first);
        EXPECT_TRUE(cmd_->hasCorner());
        EXPECT_TRUE(hint().startsWith(QStringLiteral("enter second point of selection rectangle [")));
        click(c.second);
        EXPECT_FALSE(cmd_->hasCorner());
        EXPECT_EQ(marks(), c.marks);
    }

    // Vertices exactly on the edge count as inside: the box of the middle
    // square as it is placed.
    cmdQueue->push(new Cmd_void, false);
    select({small_, middle_, large_, line_, refSquare_}, false);
    cmd_ = start<Cmd_object_select>();
    // Opposite corners of the middle square's placed bound. Its own vertices lie on the
    // rectangle's edge and still count, and the small square inside is marked too.
    const Box2 edge = middle_->bound();
    click(QPointF(edge.corner(0)));
    click(QPointF(edge.corner(2)));
    EXPECT_EQ(marks(), (std::vector<bool> {true, true, false, false, false}));
}

TEST_F(ObjectSelect, TheRectanglePreviewAndTheCornerAcrossModes)
{
    // With no corner yet, moving shows nothing.
    move(10, 10);
    EXPECT_EQ(dynamicCount(), 0);
    click(70, 80);
    move(130, 20);
    ASSERT_EQ(dynamicCount(), 1);
    const auto *box = dynamic_cast<const EntityLine *>(dynamicEntity(0));
    ASSERT_NE(box, nullptr);
    std::vector<QPointF> points;
    for (int i = 0; i < box->points_.count(); ++i)
        points.push_back(QPointF(box->points_.points().get(i)));
    // The outline is closed with five points and starts at (70, 20), though the clicked corner was
    // (70, 80).
    EXPECT_EQ(points, (std::vector<QPointF> {{70, 20}, {130, 20}, {130, 80}, {70, 80}, {70, 20}}));

    // The corner survives a trip to single mode, where no rectangle shows.
    single(true);
    // Single mode shows no rectangle, and its reset with nothing picked leaves the corner in
    // place. Back in rectangle mode, the next click completes (70, 80)-(130, 20).
    move(130, 20);
    EXPECT_EQ(dynamicCount(), 0);
    reset();
    single(false);
    EXPECT_TRUE(cmd_->hasCorner());
    click(130, 20);
    EXPECT_EQ(marks(), (std::vector<bool> {true, true, false, false, false}));
}

TEST_F(ObjectSelect, ThePanelOfEachMode)
{
    const QString icons = rootPath() + QStringLiteral("/resource/icons/");
    // Builds the expected panel text: a caption, then the select-mode and unselect-mode buttons
    // whose icons follow the modes. A line break and the unselect-all button follow, with icons
    // taken from the resource folder under rootPath().
    const auto panel = [&](const char *label, const char *mode, const char *unselect) {
        return QStringLiteral("type: control\ncontrol: text\ntext: ") + QString::fromUtf8(label)
            + QStringLiteral("\n\ntype: control\ncontrol: button\nicon: ") + icons + QString::fromUtf8(mode)
            + QStringLiteral(".png\ncmd: cad_set_select_mode\n\ntype: control\ncontrol: button\nicon: ")
            + icons + QString::fromUtf8(unselect)
            + QStringLiteral(".png\ncmd: cad_set_unselect_mode\n\n"
                             "type: control\ncontrol: text\ntext: <hup>\n\n"
                             "type: control\ncontrol: text\ntext: unselect all:\n\n"
                             "type: control\ncontrol: button\nicon: ")
            + icons + QStringLiteral("cad_unselect_all.png\ncmd: cad_unselect_all\n\n");
    };
    EXPECT_EQ(cmd_->dialogZml(),
              panel("select by rectangle:", "cad_set_select_mode_rectangle", "cad_set_unselect_mode_select"));
    single(true);
    CadSettings::instance()->unselectMode_ = true;
    EXPECT_EQ(cmd_->dialogZml(),
              panel("unselect single:", "cad_set_select_mode_single", "cad_set_unselect_mode_unselect"));
}

TEST_F(ObjectSelect, ClosingOrDeletingThePickMeanwhile)
{
    single(true);
    // Deleting the pick clears it and the count in the hint. The later reset still steps on to the
    // middle square.
    click(centre);
    ASSERT_EQ(cmd_->picked(), small_);
    {
        UpdateLock lock;
        delete small_;
    }
    EXPECT_EQ(cmd_->picked(), nullptr);
    EXPECT_EQ(hint(), QStringLiteral("enter point to select object [0 selected ]"));
    reset();
    EXPECT_TRUE(middle_->selected_);

    // After the active drawing closes there is no pick, and clicks or moves at the centre must not
    // mark the reference square lying there.
    closeActive();
    EXPECT_EQ(cmd_->picked(), nullptr);
    reset();
    click(centre);
    move(1, 1);
    EXPECT_FALSE(refSquare_->selected_);
    EXPECT_EQ(selectedCount(), 0);

    // Without an active drawing a rectangle corner is not taken either.
    single(false);
    // Back in rectangle mode, a click with no active drawing sets no corner.
    click(0, 0);
    EXPECT_FALSE(cmd_->hasCorner());
}

} // namespace
