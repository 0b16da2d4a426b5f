/*
 * Tests the three-click text box command: two clicks give the corners, typed keys fill the editor,
 * and a third click anywhere builds the box. Each test starts the command on a test file and
 * checks the saved records, the change counter, the held corners, the dynamic preview and the
 * panel text. Colours, bold, size and line settings come from the global CadAttrCol attributes.
 * Tests therefore set them before the keys or clicks they should affect, and the values persist
 * into later steps.
 */
#include "text_image_support.h"

#include "OrxCadObject_textBox.h"
#include "OrxCmd_draw_textBox.h"
#include "OrxPgraphColEditor.h"

using namespace Orx;

namespace {

class DrawTextBox : public TextImageTest
{
protected:
    void SetUp() override
    {
        TextImageTest::SetUp();
        cmd_ = start<Cmd_draw_textBox>();
    }

    // dynamic_cast yields null for an object of another type, and callers dereference the result
    // directly.
    CadObject_textBox *boxAt(int i) const { return dynamic_cast<CadObject_textBox *>(file_->objects_.get(i)); }
    // Keys are sent in order. An empty string is sent as well, and the run-formatting test relies
    // on that.
    void type(const QStringList &keys)
    {
        for (const QString &k : keys)
            key(k);
    }

    Cmd_draw_textBox *cmd_ = nullptr;
};

TEST_F(DrawTextBox, ThreeClicksPlaceTheTypedBoxAsItSaves)
{
    struct Case
    {
        const char *name;
        std::function<void()> attributes;
        QPointF a;
        QPointF b;
        QByteArray record;
    };
    // Corners are stored left-top first: (10, 40) and (30, 20) keep their order, while (50, 0) and
    // (20, 30) are saved as (20, 30) then (50, 0). Without a boundary, the second case saves
    // color-num and style instead of color_line-num.
    const Case cases[] = {
        {"defaults", [] {}, {10, 40}, {30, 20},
         recordText({{"type", "entity"}, {"entity", "textbox"}, {"sys_GID-num", "2"}, {"point-num", "10 40"},
                     {"point-num", "30 20"}, {"text_pgraph", "2,0,255,165,0;ab"}, {"color_line-num", "64 64 64"},
                     {"width-num", "0.5"}})},
        {"background, no boundary, dashed, bold",
         [] {
             CadAttrCol *a = CadAttrCol::instance();
             a->color2Use_.set(true);
             a->colorUse_.set(false);
             a->style_.set("dashed");
             a->width_.set(1.0);
             a->bold_.set(true);
             a->size_.set(3.0);
         },
         {50, 0}, {20, 30},
         recordText({{"type", "entity"}, {"entity", "textbox"}, {"sys_GID-num", "5"}, {"point-num", "20 30"},
                     {"point-num", "50 0"}, {"text_pgraph", "3,1,255,165,0;ab"}, {"color-num", "211 211 211"},
                     {"width-num", "1"}, {"style", "dashed"}})},
    };
    QByteArray expected;
    int changes = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The lambdas set global attributes that stay set, so the defaults case must run before
        // the one that changes them.
        c.attributes();
        EXPECT_EQ(hint(), QStringLiteral("enter first point"));
        point(c.a.x(), c.a.y());
        // The prompt stays the same after the second corner, because the box now waits for text.
        EXPECT_EQ(hint(), QStringLiteral("enter second point or reset"));
        point(c.b.x(), c.b.y());
        EXPECT_EQ(hint(), QStringLiteral("enter second point or reset"));
        type({"a", "b"});
        // Typing builds nothing: the count still equals the boxes from earlier cases, which is the
        // same as changes.
        EXPECT_EQ(file_->objects_.count(), changes);
        // The third click may be anywhere.
        point(300, 150);
        EXPECT_EQ(hint(), QStringLiteral("enter first point"));
        EXPECT_TRUE(cmd_->corners().isEmpty());
        EXPECT_EQ(file_->changeCounter_, ++changes);
        expected += c.record;
        EXPECT_EQ(saved().toStdString(), expected.toStdString());
    }
}

TEST_F(DrawTextBox, TypingRecoloursTheCurrentRunAndInsertStartsANewOne)
{
    // Text typed under red and then blue becomes one run saved with the colour current at the last
    // key. __INSERT__ starts a second run that takes the later colour, bold and size.
    CadAttrCol *a = CadAttrCol::instance();
    a->color3_.set(Color(Color::red));
    type({"a", "b"});
    a->color3_.set(Color(Color::blue));
    type({"c"});
    type({"__INSERT__"});
    a->color3_.set(Color(Color::green));
    a->bold_.set(true);
    type({"d", "#"});
    // A key without text formats the run too.
    a->size_.set(4.0);
    type({""});
    // The third click lands on the second corner, which still builds the box. Corners (0, 0) and
    // (10, 10) are saved as (0, 10) then (10, 0).
    point(0, 0);
    point(10, 10);
    point(10, 10);
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(saved().toStdString(),
              recordText({{"type", "entity"}, {"entity", "textbox"}, {"sys_GID-num", "2"}, {"point-num", "0 10"},
                          {"point-num", "10 0"}, {"text_pgraph", "2,0,0,0,255;abc"},
                          {"text_item", "4,1,0,255,0;d#"}, {"color_line-num", "64 64 64"}, {"width-num", "0.5"}})
                  .toStdString());
    // The next box starts empty.
    EXPECT_EQ(cmd_->editor().count(), 1);
}

TEST_F(DrawTextBox, AResetStepsBackOneCornerAndKeepsTheText)
{
    // A reset with no corner changes nothing.
    reset();
    EXPECT_EQ(hint(), QStringLiteral("enter first point"));
    point(1, 1);
    point(5, 5);
    type({"x"});
    move(9, 9);
    EXPECT_GT(dynamicCount(), 0);
    // The first reset drops only the second corner and clears the preview. The second reset drops
    // the first corner, and the typed x survives both.
    reset();
    EXPECT_EQ(cmd_->corners(), QList<QPointF>({QPointF(1, 1)}));
    EXPECT_EQ(dynamicCount(), 0);
    reset();
    EXPECT_EQ(hint(), QStringLiteral("enter first point"));
    point(2, 2);
    point(6, 6);
    point(0, 0);
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_TRUE(saved().contains(";x\n"));
}

TEST_F(DrawTextBox, InAPlacedFileTheBoxLiesWhereItWasDrawn)
{
    // With offset (100, 50) and scale 2, the click (110, 90) is stored as (5, 20): (110 − 100) / 2
    // and (90 − 50) / 2. point(0) maps it back to the view.
    file_->offset_ = QPointF(100, 50);
    file_->scale_ = 2.0;
    point(110, 90);
    point(130, 70);
    point(0, 0);
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(boxAt(0)->points_.at(0)->xy(), QPointF(5, 20));
    EXPECT_EQ(boxAt(0)->point(0), QPointF(110, 90));
    EXPECT_EQ(boxAt(0)->oppositeCorner(), QPointF(130, 70));

    // Turned a quarter: the same box in the view.
    file_->scale_ = 1.0;
    // The offset stays at (100, 50). Since a turn can swap which diagonal is kept, the check
    // compares the spanned box.
    file_->angle_ = Angle::fromDegrees(90);
    point(110, 90);
    point(130, 70);
    point(0, 0);
    ASSERT_EQ(file_->objects_.count(), 2);
    const Box2 shown(Point2F(boxAt(1)->point(0)), Point2F(boxAt(1)->oppositeCorner()));
    EXPECT_NEAR(shown.minX(), 110, 1e-9);
    EXPECT_NEAR(shown.maxX(), 130, 1e-9);
    EXPECT_NEAR(shown.minY(), 70, 1e-9);
    EXPECT_NEAR(shown.maxY(), 90, 1e-9);
}

TEST_F(DrawTextBox, ThePreviewFollowsTheCursorThenStaysOnTheBox)
{
    move(5, 5);
    EXPECT_EQ(dynamicCount(), 0);
    point(10, 10);
    move(40, 30);
    const int shown = dynamicCount();
    EXPECT_GT(shown, 0);
    // After the second corner, cursor moves no longer change the preview. Nothing is built and the
    // file is not marked changed.
    point(40, 30);
    move(90, 90);
    EXPECT_EQ(dynamicCount(), shown);
    EXPECT_EQ(file_->objects_.count(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);
}

TEST_F(DrawTextBox, ThePanelFollowsBackgroundBoundaryAndBold)
{
    struct Case
    {
        bool background;
        bool boundary;
        bool bold;
        QStringList present;
    };
    const Case cases[] = {
        {false, true, false,
         {"text: background not used\ncmd: cad_set_color2_use", "text: boundary color:\n\ntype: control\ncontrol: button\ncolor:",
          "text: text normal\ncmd: cad_set_text_bold", "text: not use\ncmd: cad_set_color_use"}},
        {true, false, true,
         {"text: background color:", "cmd: cad_set_color lgray second", "text: boundary not used\ncmd: cad_set_color_use",
          "text: <b>text bold</b>\ncmd: cad_set_text_bold"}},
    };
    // Each case flips all three toggles at once, and the panel is regenerated after setting them.
    for (const Case &c : cases) {
        CadAttrCol::instance()->color2Use_.set(c.background);
        CadAttrCol::instance()->colorUse_.set(c.boundary);
        CadAttrCol::instance()->bold_.set(c.bold);
        const QString panel = active()->dialogZml();
        // No metric toggle; the size row is always metric.
        EXPECT_TRUE(panel.startsWith(QStringLiteral("type: control\ncontrol: text\ntext: metric text size:\n\n")))
            << panel.left(200).toStdString();
        EXPECT_TRUE(panel.contains(QStringLiteral("text: scale:")));
        EXPECT_TRUE(panel.contains(QStringLiteral("cmd: cad_set_color orange 3")));
        EXPECT_TRUE(panel.contains(QStringLiteral("cmd: cad_set_line_style")));
        for (const QString &p : c.present)
            EXPECT_TRUE(panel.contains(p)) << p.toStdString();
    }
}

TEST_F(DrawTextBox, ClosingTheFileWhileTheBoxWaitsBuildsNothing)
{
    // After closeFile, keys, moves and the third click neither build nor drop corners, and the
    // command stays active.
    point(10, 10);
    point(20, 20);
    move(30, 30);
    closeFile();
    type({"z"});
    move(31, 31);
    point(0, 0);
    EXPECT_EQ(cmd_->corners().count(), 2);
    EXPECT_EQ(active(), cmd_);
    // Replacing the command with Cmd_void must leave no preview behind.
    cmdQueue->push(new Cmd_void, false);
    EXPECT_EQ(dynamicCount(), 0);
}

} // namespace
