/*
 * Tests the two-corner text command. Each test starts the command on a fresh test file and drives
 * it with the clicks, keys, moves and resets inherited from TextImageTest. It then checks the
 * saved file text, the object count, the file's change counter, the dynamic preview count and the
 * panel text. paragraphRecords turns an editor into name=value lines, so the command's editor and
 * a placed text's editor can be compared record by record. Several tests first call placeSample to
 * use up the demo text the command begins with.
 */
#include "text_image_support.h"

#include "OrxCadObject2_text.h"
#include "OrxCadObject_textBox.h"
#include "OrxCmd_draw2_text.h"
#include "OrxPgraphColEditor.h"
#include "OrxStoredAttr.h"
#include "OrxStoredItem.h"

using namespace Orx;

namespace {

// The paragraph records of an editor, as a text saves them.
QStringList paragraphRecords(const PgraphCol &paragraphs)
{
    // The paragraphs go through the textbox saver, so the comparison sees exactly the attributes a
    // file would receive, in stored order.
    StoredItem item;
    CadObject_textBox::saveParagraphs(paragraphs, &item);
    QStringList lines;
    for (int i = 0; i < item.count(); ++i)
        lines << QString::fromUtf8(item.attr(i)->name()) + QLatin1Char('=') + item.attr(i)->valueText();
    return lines;
}

class DrawText2 : public TextImageTest
{
protected:
    void SetUp() override
    {
        TextImageTest::SetUp();
        cmd_ = start<Cmd_draw2_text>();
    }

    // dynamic_cast yields null when object i has another type, and callers dereference the result
    // directly.
    CadObject2_text *textAt(int i) const { return dynamic_cast<CadObject2_text *>(file_->objects_.get(i)); }

    // Places the sample text the command starts with, so that the next
    // text starts empty.
    void placeSample()
    {
        // The second click builds the text. ASSERT_EQ inside a void helper returns only from the
        // helper, not from the calling test.
        point(0, 0);
        point(1, 1);
        ASSERT_EQ(file_->objects_.count(), 1);
    }

    Cmd_draw2_text *cmd_ = nullptr;
};

TEST_F(DrawText2, TheFirstTextStartsFromTheSampleAndLaterOnesEmpty)
{
    PgraphColEditor sample;
    sample.fillDemo();
    EXPECT_EQ(paragraphRecords(cmd_->editor()), paragraphRecords(sample));
    placeSample();
    EXPECT_EQ(paragraphRecords(*textAt(0)->editor_), paragraphRecords(sample));
    // After the first placement the command's editor must equal a freshly reset editor, so the
    // demo text is used only once.
    PgraphColEditor empty;
    empty.reset();
    EXPECT_EQ(paragraphRecords(cmd_->editor()), paragraphRecords(empty));
}

TEST_F(DrawText2, TwoCornersAndTypedKeysMakeTheSavedText)
{
    struct Case
    {
        const char *name;
        QStringList keys;
        QPointF a;
        QPointF b;
        QByteArray record;
    };
    // The second case gives corners (30, 5) then (10, -5), yet the record stores (10, -5) first.
    // The keys type a and c, step left to insert b, step right, start a new paragraph, type d and
    // erase it, then type # and the lowercase __left__ as plain text.
    const Case cases[] = {
        {"corners in order", {"a", "b", "c"}, {10, 20}, {30, 40},
         recordText({{"sys_GID-num", "5"}, {"type", "entity"}, {"entity", "text"}, {"point-num", "10 20"},
                     {"point-num", "30 40"}, {"text_pgraph", "1,0,0,0,0;abc"}})},
        {"corners swapped, keys edit", {"a", "c", "__LEFT__", "b", "__RIGHT__", "__ENTER__", "d", "__BACKSPACE__",
                                        "#", "__left__"},
         {30, 5}, {10, -5},
         recordText({{"sys_GID-num", "8"}, {"type", "entity"}, {"entity", "text"}, {"point-num", "10 -5"},
                     {"point-num", "30 5"}, {"text_pgraph", "1,0,0,0,0;abc"},
                     {"text_pgraph", "1,0,0,0,0;#__left__"}})},
    };
    placeSample();
    // The sample's record comes first in every save, and each case appends its own record to
    // expected.
    const QByteArray sample = saved();
    QByteArray expected;
    int changes = file_->changeCounter_;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hint(), QStringLiteral("enter point to position text"));
        for (const QString &k : c.keys)
            key(k);
        // One held corner builds nothing: the change counter is untouched and the prompt stays the
        // same.
        point(c.a.x(), c.a.y());
        EXPECT_EQ(hint(), QStringLiteral("enter point to position text"));
        EXPECT_EQ(cmd_->points_.count(), 1);
        EXPECT_EQ(file_->changeCounter_, changes);
        // The second corner builds the text, clears the held points and raises the counter by
        // exactly one.
        point(c.b.x(), c.b.y());
        EXPECT_TRUE(cmd_->points_.isEmpty());
        EXPECT_EQ(file_->changeCounter_, ++changes);
        expected += c.record;
        EXPECT_EQ(saved().toStdString(), (sample + expected).toStdString());
    }
}

TEST_F(DrawText2, InAPlacedFileTheBoxLiesWhereItWasDrawn)
{
    struct Case
    {
        const char *name;
        QPointF offset;
        double scale;
        double degrees;
    };
    const Case cases[] = {
        {"shifted and scaled", {100, 50}, 2.0, 0},
        {"turned a quarter", {100, 50}, 1.0, 90},
        {"turned a half, scaled", {-20, 10}, 0.5, 180},
    };
    placeSample();
    int built = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The placement changes before the clicks, which are given in view coordinates.
        file_->offset_ = c.offset;
        file_->scale_ = c.scale;
        file_->angle_ = Angle::fromDegrees(c.degrees);
        const QPointF a(110, 70);
        const QPointF b(130, 90);
        point(a.x(), a.y());
        point(b.x(), b.y());
        ASSERT_EQ(file_->objects_.count(), ++built);
        const CadObject2_text *text = textAt(built - 1);
        // The box the user spanned, whichever diagonal the file keeps.
        const Box2 shown(Point2F(text->point(0)), Point2F(text->point(1)));
        EXPECT_NEAR(shown.minX(), 110, 1e-9);
        EXPECT_NEAR(shown.maxX(), 130, 1e-9);
        EXPECT_NEAR(shown.minY(), 70, 1e-9);
        EXPECT_NEAR(shown.maxY(), 90, 1e-9);
        // points_ hold file-local coordinates, so they must span the same box as toLocal of the
        // clicked corners.
        const Box2 stored(Point2F(text->points_.at(0)->xy()), Point2F(text->points_.at(1)->xy()));
        const Box2 expected(Point2F(file_->toLocal(a)), Point2F(file_->toLocal(b)));
        EXPECT_NEAR(stored.minX(), expected.minX(), 1e-9);
        EXPECT_NEAR(stored.maxY(), expected.maxY(), 1e-9);
    }
}

TEST_F(DrawText2, APreviewFollowsTheCursorOnlyWithACorner)
{
    // Without a corner a move shows nothing. After one corner the preview appears, and a key plus
    // another move keep the same number of items.
    move(50, 50);
    EXPECT_EQ(dynamicCount(), 0);
    point(10, 10);
    move(50, 50);
    const int shown = dynamicCount();
    EXPECT_GT(shown, 0);
    key(QStringLiteral("x"));
    move(60, 60);
    EXPECT_EQ(dynamicCount(), shown);
    EXPECT_EQ(file_->objects_.count(), 0);
    // A reset keeps the corner.
    reset();
    EXPECT_EQ(cmd_->points_.count(), 1);
}

TEST_F(DrawText2, ThePanelFollowsBold)
{
    // bold is a global attribute, and the panel is read afresh for each value so both labels are
    // checked.
    for (bool bold : {false, true}) {
        CadAttrCol::instance()->bold_.set(bold);
        const QString panel = active()->dialogZml();
        EXPECT_TRUE(panel.startsWith(QStringLiteral(
            "type: control\ncontrol: text\ntext: <hup>\n\ntype: control\ncontrol: text\ntext: <hup>\n\n"
            "type: control\ncontrol: button\ncmd: cad_set_text_metric\ntext: symbolic\n\n")))
            << panel.left(300).toStdString();
        EXPECT_TRUE(panel.contains(bold ? QStringLiteral("text: <b>text bold</b>\ncmd: cad_set_text_bold")
                                        : QStringLiteral("text: text normal\ncmd: cad_set_text_bold")));
        EXPECT_TRUE(panel.contains(QStringLiteral("text: text color:\n")));
        EXPECT_TRUE(panel.contains(QStringLiteral("text: box color:\n")));
        EXPECT_TRUE(panel.endsWith(QStringLiteral("text: not use\ncmd: cad_set_color2_use\n\n")));
    }
}

TEST_F(DrawText2, ClosingTheFileWhileACornerIsHeldBuildsNothing)
{
    // After closeFile, moves, keys and clicks are ignored: the single held corner stays and the
    // command stays active.
    point(10, 10);
    move(20, 20);
    closeFile();
    move(30, 30);
    key(QStringLiteral("y"));
    point(40, 40);
    EXPECT_EQ(cmd_->points_.count(), 1);
    EXPECT_EQ(active(), cmd_);
    // The next drawing gets the box.
    GFileObjects next(path(QStringLiteral("b.zrd")));
    ActiveFile::set(&next);
    point(40, 40);
    ActiveFile::set(nullptr);
    ASSERT_EQ(next.objects_.count(), 1);
    EXPECT_EQ(next.changeCounter_, 1);
}

} // namespace
