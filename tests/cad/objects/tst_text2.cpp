/*
 * Tests the paragraph text object CadObject2_text, which shares the entity name "text" with the
 * single-line kind. It saves as two corner points followed by one text_pgraph entry per paragraph,
 * each entry being a size and four more fields, then ';' and the text. The helpers build an editor
 * of one-run paragraphs and flatten paragraphs into "paragraph:text:size" strings for comparison.
 * The tests cover save and reload, how the loader tells the two text kinds apart, the frame and
 * text entities it displays, its refusal to be picked or to exchange symbology, and cloning with a
 * separate editor.
 */
#include "objects_support.h"

#include "OrxCadAttrCol.h"
#include "OrxCadObject2_text.h"
#include "OrxCadObject_text.h"
#include "OrxCanvas.h"
#include "OrxEntity2Text.h"
#include "OrxEntityBox.h"
#include "OrxEntityList.h"
#include "OrxPgraphColEditor.h"

using namespace Orx;

namespace {

// One paragraph per text, each of one run of that text and size.
PgraphColEditor *editorOf(std::initializer_list<std::pair<const char *, double>> runs)
{
    // Each pair becomes its own paragraph, so {{"first", 0.5}, {"second", 1}} yields two
    // paragraphs of one run each.
    auto *editor = new PgraphColEditor;
    for (const auto &r : runs) {
        auto *paragraph = new Pgraph;
        auto *item = new PgraphItemText(r.first);
        item->size_ = r.second;
        paragraph->add(item);
        editor->add(paragraph);
    }
    return editor;
}

QStringList runsOf(const PgraphCol &paragraphs)
{
    QStringList runs;
    for (int p = 0; p < paragraphs.count(); ++p) {
        const Pgraph *paragraph = paragraphs.get(p);
        for (int i = 0; i < paragraph->count(); ++i) {
            const PgraphItemText *t = paragraph->get(i)->asText();
            // For example, "1:second:1" is the run "second" of size 1 in paragraph 1.
            runs << QStringLiteral("%1:%2:%3").arg(p).arg(t->text()).arg(t->size_);
        }
    }
    return runs;
}

// The corners {4,1} and {0,3} are saved as "0 1" and "4 3", the lower x and y first. Each run
// keeps zeros in the four fields after its size.
const QByteArray twoParagraphs =
    recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "text"}, {"point-num", "0 1"},
                {"point-num", "4 3"}, {"text_pgraph", "0.5,0,0,0,0;first"},
                {"text_pgraph", "1,0,0,0,0;second"}});

void buildTwoParagraphs(GFile *file)
{
    new CadObject2_text(editorOf({{"first", 0.5}, {"second", 1}}), true, {4, 1}, {0, 3}, file);
}

} // namespace

TEST_F(ObjectsTest, Text2SavesItsParagraphsAndReloads)
{
    auto file = roundTrip(buildTwoParagraphs, twoParagraphs);
    ASSERT_EQ(file->objects_.count(), 1);
    const auto *t = dynamic_cast<CadObject2_text *>(file->objects_.get(0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->gid_, 2);
    EXPECT_EQ(t->point(0), QPointF(0, 1));
    EXPECT_EQ(t->point(1), QPointF(4, 3));
    EXPECT_EQ(runsOf(*t->editor_), QStringList({"0:first:0.5", "1:second:1"}));

    // A new one has one empty run, which is saved and comes back.
    file = roundTrip([](GFile *f) { new CadObject2_text(nullptr, true, {0, 0}, {1, 1}, f, 9); },
                     recordText({{"sys_GID-num", "9"}, {"type", "entity"}, {"entity", "text"},
                                 {"point-num", "0 0"}, {"point-num", "1 1"}, {"text_pgraph", "1,0,0,0,0;"}}));
    t = dynamic_cast<CadObject2_text *>(file->objects_.get(0));
    ASSERT_TRUE(t);
    EXPECT_EQ(runsOf(*t->editor_), QStringList({"0::1"}));
}

TEST_F(ObjectsTest, Text2AndOrdinaryTextsShareTheEntityName)
{
    // One file of five records: the paragraph kind, a plain text, an old corner-only record, and
    // two records that load nothing. Those last two have one numeric corner, and in the second the
    // other corner is given as text. Three objects remain.
    auto file = open(QStringLiteral("t.zrd"),
                     twoParagraphs
                         + "type: entity\nentity: text\ntext: plain\nsize: 1\nbold: false\n"
                           "point-num: 5 5\npoint-num: 6 5\n\n"
                           // Older two-point records carry the corners alone.
                           "sys_GID-num: 12\ntype: entity\nentity: text\npoint-num: 0 0\npoint-num: 2 2\n\n"
                           // Neither kind: one corner, or corners given as text.
                           "type: entity\nentity: text\npoint-num: 0 0\n\n"
                           "type: entity\nentity: text\npoint-num: 0 0\npoint: 2 2\n\n");
    ASSERT_EQ(file->objects_.count(), 3);
    EXPECT_TRUE(dynamic_cast<CadObject2_text *>(file->objects_.get(0)));
    // A text key selects the single-line kind even when the record has two numeric points, and
    // both points are kept.
    const auto *plain = dynamic_cast<CadObject_text *>(file->objects_.get(1));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text(), QStringLiteral("plain"));
    EXPECT_EQ(plain->points_.count(), 2);
    const auto *old = dynamic_cast<CadObject2_text *>(file->objects_.get(2));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->gid_, 12);
    // The corner-only record loads with no paragraphs at all, yet it still displays a frame and a
    // text entity.
    EXPECT_EQ(old->editor_->count(), 0);
    Shown shown;
    old->display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 2);
}

TEST_F(ObjectsTest, Text2DisplaysFrameAndParagraphsInItsBox)
{
    auto file = newFile(QStringLiteral("t.zrd"));
    // Corners {4,1} and {0,3} give the box from (0,1) to (4,3). The frame is therefore anchored at
    // (0,3) with alignment (0,1), width 4 and height 2.
    auto *t = new CadObject2_text(nullptr, true, {4, 1}, {0, 3}, file.get());
    t->selected_ = true;
    Shown shown;
    t->display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 2);
    const auto *frame = dynamic_cast<EntityBox *>(shown.list.get(0));
    const auto *text = dynamic_cast<Entity2Text *>(shown.list.get(1));
    ASSERT_TRUE(frame && text);
    EXPECT_EQ(frame->anchor_, Point2F(0, 3));
    EXPECT_EQ(frame->alignment_, Vector2F(0, 1));
    EXPECT_EQ(frame->width_, 4);
    EXPECT_EQ(frame->height_, 2);
    EXPECT_EQ(frame->relative_, 0);
    EXPECT_EQ(frame->lineWidth_, 0.1);
    EXPECT_FALSE(frame->paperWidth_);
    EXPECT_EQ(text->corner1_, Point2F(0, 1));
    EXPECT_EQ(text->corner2_, Point2F(4, 3));
    EXPECT_TRUE(text->metric_);
    // A fresh text: one empty run holding the cursor.
    ASSERT_EQ(text->paragraphs_->count(), 1);
    ASSERT_EQ(text->paragraphs_->get(0)->count(), 1);
    EXPECT_EQ(text->paragraphs_->get(0)->get(0)->cursorPos_, 0);
    // Because the text is selected, the frame carries a style change.
    EXPECT_TRUE(shown.list.get(0)->styleChange_);

    // A preview without a file shows the same, without decoration, and
    // leaves a shared editor alone.
    PgraphColEditor shared;
    // After reset the shared editor counts one paragraph, the count checked again once the preview
    // has gone out of scope.
    shared.reset();
    {
        CadObject2_text preview(&shared, false, {0, 0}, {1, 1}, nullptr);
        Shown p;
        preview.display(p.list, nullptr);
        EXPECT_EQ(p.list.count(), 2);
        EXPECT_FALSE(p.list.get(0)->styleChange_);
    }
    EXPECT_EQ(shared.count(), 1);
}

TEST_F(ObjectsTest, Text2IsNeverPickedAndTakesNoSymbology)
{
    auto file = newFile(QStringLiteral("t.zrd"));
    auto *t = new CadObject2_text(nullptr, true, {0, 0}, {4, 2}, file.get());
    const Canvas canvas(1, 4000);
    // isTouched answers 2 even at the centre of the object's own box, and isTouchedByBox answers 2
    // for a box enclosing it.
    EXPECT_EQ(t->isTouched(canvas, {2, 1}), 2);
    EXPECT_EQ(t->isTouchedByBox(canvas, Box2(-1, 5, -1, 3)), 2);

    CadAttrCol *attrs = CadAttrCol::instance();
    attrs->reset();
    attrs->color_.set(Color(Color::red));
    attrs->width_.set(2);
    // Neither call changes the attributes: the red colour and width 2 set beforehand are still
    // there afterwards.
    t->setSymbology();
    t->captureSymbology();
    EXPECT_EQ(attrs->color_.value_, Color(Color::red));
    EXPECT_EQ(attrs->width_.value_, 2);
    // The attribute singleton is reset so later tests start from its defaults.
    attrs->reset();
}

TEST_F(ObjectsTest, Text2CloneCopiesCornersAndParagraphs)
{
    auto file = newFile(QStringLiteral("t.zrd"));
    buildTwoParagraphs(file.get());
    auto *t = dynamic_cast<CadObject2_text *>(file->objects_.get(0));
    ASSERT_TRUE(t);
    std::unique_ptr<ObjectDisplable> copy(t->clone());
    auto *c = dynamic_cast<CadObject2_text *>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_TRUE(file->objects_.contains(c));
    EXPECT_NE(c->gid_, t->gid_);
    EXPECT_EQ(c->point(0), QPointF(0, 1));
    EXPECT_EQ(c->point(1), QPointF(4, 3));
    // The clone holds its own editor, filled with the same runs.
    EXPECT_NE(c->editor_, t->editor_);
    EXPECT_EQ(runsOf(*c->editor_), runsOf(*t->editor_));
}
