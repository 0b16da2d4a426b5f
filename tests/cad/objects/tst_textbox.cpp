/*
 * Tests the text box object. It keeps the two corners it is given, in any order, as an upper-left
 * corner plus the box centre, and holds its paragraphs in a PgraphColEditor. Its record lists the
 * upper-left and the opposite corner, then each run as text_pgraph (which starts a paragraph) or
 * text_item (which continues one) in the form "size,bold,r,g,b;text", then the colour, width,
 * style and transparency keys. The helpers build runs and editors and describe paragraphs as
 * "[text size bold r,g,b]" groups joined by " / ". The tests cover round trips, geometry and
 * picking, the sequence of display entities, cloning, symbology, tolerant reading of odd records,
 * and corners that stay put across repeated saves.
 */
#include "objects_support.h"

#include "OrxCadAttrCol.h"
#include "OrxCadObject_textBox.h"
#include "OrxCanvas.h"
#include "OrxEntity2Text.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxFilterCadObject.h"
#include "OrxPgraphColEditor.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"

using namespace Orx;

namespace {

// The defaults are size 1, not bold, and a default Color, which describe prints as 0,0,0.
PgraphItemText *run(const char *text, double size = 1.0, bool bold = false, Color color = Color())
{
    auto *item = new PgraphItemText(text);
    item->size_ = size;
    item->bold_ = bold;
    item->color_ = color;
    return item;
}

// An editor of the given paragraphs of runs.
PgraphColEditor *editorOf(std::initializer_list<std::initializer_list<PgraphItemText *>> paragraphs)
{
    auto *editor = new PgraphColEditor;
    for (const auto &runs : paragraphs) {
        auto *paragraph = new Pgraph;
        for (PgraphItemText *item : runs)
            paragraph->add(item);
        editor->add(paragraph);
    }
    return editor;
}

// "text size bold r,g,b" per run, "/" between paragraphs.
QString describe(const PgraphCol &paragraphs)
{
    // For example, "[Hi 2.5 0 0,0,0][there 1 0 0,0,0] / [a;b 3 1 255,0,0]"; bold prints as 0 or 1.
    QString s;
    for (int p = 0; p < paragraphs.count(); ++p) {
        if (p)
            s += QStringLiteral(" / ");
        const Pgraph *paragraph = paragraphs.get(p);
        for (int i = 0; i < paragraph->count(); ++i) {
            const PgraphItemText *t = paragraph->get(i)->asText();
            s += QStringLiteral("[%1 %2 %3 %4]").arg(t->text()).arg(t->size_).arg(t->bold_).arg(t->color_.toString());
        }
    }
    return s;
}

CadObject_textBox *onlyBox(const GFile *file)
{
    return file->objects_.count() == 1 ? dynamic_cast<CadObject_textBox *>(file->objects_.get(0))
                                       : nullptr;
}

const RecordCase boxCases[] = {
    {"new box with two paragraphs and an empty third",
     [](GFile *f) {
         // The text "a;b" is saved after the first ';' of its run, so the ';' it contains stays
         // part of the text. The empty third paragraph writes nothing. A new box shows a green
         // background (color-num) and a blue outline (color_line-num) at width 0.25.
         new CadObject_textBox(editorOf({{run("Hi", 2.5), run("there")}, {run("a;b", 3, true, Color(Color::red))}, {}}),
                               true, {0, 0}, {4, 2}, f);
     },
     recordText({{"type", "entity"}, {"entity", "textbox"}, {"sys_GID-num", "2"}, {"point-num", "0 2"},
                 {"point-num", "4 0"}, {"text_pgraph", "2.5,0,0,0,0;Hi"}, {"text_item", "1,0,0,0,0;there"},
                 {"text_pgraph", "3,1,255,0,0;a;b"}, {"color-num", "0 255 0"}, {"color_line-num", "0 0 255"},
                 {"width-num", "0.25"}})},
    {"hidden background and outline, dashed, half opaque",
     [](GFile *f) {
         // Size 1234567 is written to six significant digits, as 1.23457e+06. The hidden
         // background and outline drop their colour keys, and an opacity of 0.5 is saved as
         // transparency-num.
         auto *b = new CadObject_textBox(editorOf({{run("x", 1234567)}}), true, {10, 1}, {2, 5}, f, 30);
         b->backShown_ = false;
         b->lineShown_ = false;
         b->style_ = "dashed";
         b->width_ = 0.5;
         b->backOpacity_ = 0.5;
     },
     recordText({{"type", "entity"}, {"entity", "textbox"}, {"sys_GID-num", "30"}, {"point-num", "2 5"},
                 {"point-num", "10 1"}, {"text_pgraph", "1.23457e+06,0,0,0,0;x"}, {"width-num", "0.5"},
                 {"style", "dashed"}, {"transparency-num", "0.5"}})},
};

} // namespace

// Runs both boxCases entries through the fixture's build, save and compare round trip.
INSTANTIATE_TEST_SUITE_P(TextBoxes, RecordRoundTrip, ::testing::ValuesIn(boxCases));

TEST_F(ObjectsTest, TextBoxKeepsTextAndSymbologyAcrossReload)
{
    auto file = roundTrip(boxCases[0].build, boxCases[0].expected);
    const CadObject_textBox *b = onlyBox(file.get());
    ASSERT_TRUE(b);
    // The empty third paragraph does not come back, because nothing of it was saved.
    EXPECT_EQ(describe(*b->editor_),
              QStringLiteral("[Hi 2.5 0 0,0,0][there 1 0 0,0,0] / [a;b 3 1 255,0,0]"));
    EXPECT_EQ(b->point(0), QPointF(0, 2));
    // point(1) is the centre (2, 1) of the box from (0, 0) to (4, 2), not its opposite corner.
    EXPECT_EQ(b->point(1), QPointF(2, 1));
    EXPECT_EQ(b->gid_, 2);
    EXPECT_TRUE(b->backShown_);
    EXPECT_EQ(b->backColor_, Color(Color::green));
    EXPECT_TRUE(b->lineShown_);
    EXPECT_EQ(b->color_, Color(Color::blue));

    file = roundTrip(boxCases[1].build, boxCases[1].expected);
    b = onlyBox(file.get());
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->backShown_);
    EXPECT_FALSE(b->lineShown_);
    EXPECT_EQ(b->style_, QByteArray("dashed"));
    EXPECT_EQ(b->width_, 0.5);
    EXPECT_EQ(b->backOpacity_, 0.5);
    EXPECT_EQ(b->gid_, 30);
}

TEST_F(ObjectsTest, TextBoxGeometry)
{
    auto file = newFile(QStringLiteral("b.zrd"));
    // Corners given lower-right first still yield the upper-left corner (0, 2) as point 0 and the
    // centre (2, 1) as point 1. The opposite corner is point 0 mirrored through the centre: 2 ×
    // (2, 1) − (0, 2) = (4, 0).
    auto *b = new CadObject_textBox(nullptr, true, {4, 0}, {0, 2}, file.get());
    EXPECT_EQ(b->point(0), QPointF(0, 2));
    EXPECT_EQ(b->point(1), QPointF(2, 1));
    EXPECT_EQ(b->oppositeCorner(), QPointF(4, 0));
    EXPECT_EQ(b->bound(), Box2(0, 4, 0, 2));
    ASSERT_EQ(b->linearPointCount(), 5);
    // The outline runs clockwise from the upper-left corner and closes back on it, so four sides
    // take five points.
    const QPointF chain[] = {{0, 2}, {4, 2}, {4, 0}, {0, 0}, {0, 2}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(b->linearPoint(i), chain[i]) << i;
    ASSERT_EQ(b->snapCount(), 3);
    EXPECT_EQ(b->snapPoint(0), QPointF(0, 2));
    EXPECT_EQ(b->snapPoint(1), QPointF(2, 1));
    // The third snap point, (1, 1.5), lies midway between the upper-left corner and the centre.
    EXPECT_EQ(b->snapPoint(2), QPointF(1, 1.5));
    EXPECT_EQ(b->info(), QStringLiteral("LINEREF: "));
    EXPECT_TRUE(FilterCadObject(FilterCadObject::textBoxes).accepts(b));

    // Picked on the box of its two points: the upper-left quarter.
    const Canvas canvas(1, 4000);
    // The picked area spans (0, 2) to the centre (2, 1), so (0.1, 1.9) hits, while (3, 0.5) misses
    // although it lies inside the drawn box.
    EXPECT_EQ(b->isTouched(canvas, {0.1, 1.9}), 1);
    EXPECT_EQ(b->isTouched(canvas, {3, 0.5}), 2);
}

TEST_F(ObjectsTest, TextBoxDisplaysFrameBackgroundTextOutline)
{
    auto file = newFile(QStringLiteral("b.zrd"));
    auto *b = new CadObject_textBox(nullptr, true, {0, 0}, {4, 2}, file.get());
    // This opacity of 0.5 comes out as a fill alpha of 127.
    b->backOpacity_ = 0.5;
    b->selected_ = true;
    {
        Shown shown;
        b->display(shown.list, nullptr);
        ASSERT_EQ(shown.list.count(), 4);
        // The entities come in the order frame line, background area, text, outline, and each
        // carries the selection's magenta style change.
        const auto *frame = dynamic_cast<EntityLine *>(shown.list.get(0));
        const auto *area = dynamic_cast<EntityArea *>(shown.list.get(1));
        const auto *text = dynamic_cast<Entity2Text *>(shown.list.get(2));
        const auto *outline = dynamic_cast<EntityLine *>(shown.list.get(3));
        ASSERT_TRUE(frame && area && text && outline);
        EXPECT_EQ(frame->points_.count(), 5);
        ASSERT_EQ(area->style_->features_.count(), 1);
        const SfeatArea *fill = area->style_->features_.get(0)->asArea();
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->color_, Color(Color::green));
        EXPECT_EQ(fill->alpha_, 127);
        EXPECT_EQ(text->corner1_, Point2F(0, 0));
        EXPECT_EQ(text->corner2_, Point2F(4, 2));
        EXPECT_TRUE(text->metric_);
        // The entity has a copy, with the sample's cursor.
        EXPECT_NE(static_cast<PgraphCol *>(b->editor_), text->paragraphs_);
        ASSERT_GE(text->paragraphs_->count(), 2);
        EXPECT_EQ(text->paragraphs_->get(1)->get(1)->cursorPos_, 2);
        EXPECT_EQ(outline->points_.count(), 5);
        const SfeatLine *line = outline->style_->features_.get(0)->asLine();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->color_, Color(Color::blue));
        EXPECT_EQ(line->width_, 0.25);
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(shown.list.get(i)->styleChange_);
            EXPECT_EQ(shown.list.get(i)->styleChange_->color_, Color(Color::magenta));
        }
    }
    // Without background, a dashed outline is drawn side by side.
    b->backShown_ = false;
    b->style_ = "dashed";
    {
        Shown shown;
        b->display(shown.list, nullptr);
        // The frame and the text, then four two-point sides in place of the single five-point
        // outline.
        ASSERT_EQ(shown.list.count(), 2 + 4);
        EXPECT_FALSE(dynamic_cast<EntityArea *>(shown.list.get(1)));
        for (int i = 2; i < 6; ++i)
            EXPECT_EQ(dynamic_cast<EntityLine *>(shown.list.get(i))->points_.count(), 2);
    }
    b->lineShown_ = false;
    {
        Shown shown;
        b->display(shown.list, nullptr);
        // With both the background and the outline off, only the frame and the text remain.
        EXPECT_EQ(shown.list.count(), 2);
    }
    // A gid of -1 makes display produce no entities at all.
    b->gid_ = -1;
    Shown shown;
    b->display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 0);
}

TEST_F(ObjectsTest, TextBoxCloneCopiesTextCursorAndSymbology)
{
    auto file = newFile(QStringLiteral("b.zrd"));
    auto *b = new CadObject_textBox(nullptr, true, {0, 0}, {4, 2}, file.get());
    b->backColor_ = Color(Color::yellow);
    b->backShown_ = false;
    b->backOpacity_ = 0.25;
    b->color_ = Color(Color::red);
    b->lineShown_ = false;
    b->width_ = 0.7;
    b->style_ = "dotted";
    // clone places the copy in the same file under a new gid. It gets a separate editor whose
    // paragraphs and cursor position match, and every symbology field is copied.
    std::unique_ptr<ObjectDisplable> copy(b->clone());
    auto *c = dynamic_cast<CadObject_textBox *>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_TRUE(file->objects_.contains(c));
    EXPECT_NE(c->gid_, b->gid_);
    EXPECT_EQ(c->point(0), b->point(0));
    EXPECT_EQ(c->point(1), b->point(1));
    EXPECT_NE(c->editor_, b->editor_);
    EXPECT_EQ(describe(*c->editor_), describe(*b->editor_));
    EXPECT_EQ(c->editor_->cursor_.position(), b->editor_->cursor_.position());
    EXPECT_EQ(c->backColor_, Color(Color::yellow));
    EXPECT_FALSE(c->backShown_);
    EXPECT_EQ(c->backOpacity_, 0.25);
    EXPECT_EQ(c->color_, Color(Color::red));
    EXPECT_FALSE(c->lineShown_);
    EXPECT_EQ(c->width_, 0.7);
    EXPECT_EQ(c->style_, QByteArray("dotted"));
}

TEST_F(ObjectsTest, TextBoxSymbologyTakesColourWidthAndStyle)
{
    CadAttrCol *attrs = CadAttrCol::instance();
    attrs->reset();
    // This box belongs to no file. captureSymbology writes its colour, width and style to the
    // attributes; setSymbology on a second box reads them back, while that box's background keeps
    // its green default.
    CadObject_textBox b(nullptr, true, {0, 0}, {1, 1}, nullptr);
    b.color_ = Color(Color::orange);
    b.width_ = 0.6;
    b.style_ = "dashdot";
    b.captureSymbology();
    EXPECT_EQ(attrs->color_.value_, Color(Color::orange));
    EXPECT_EQ(attrs->width_.value_, 0.6);
    EXPECT_EQ(attrs->style_.value_, QByteArray("dashdot"));
    CadObject_textBox other(nullptr, true, {0, 0}, {1, 1}, nullptr);
    other.setSymbology();
    EXPECT_EQ(other.color_, Color(Color::orange));
    EXPECT_EQ(other.width_, 0.6);
    EXPECT_EQ(other.style_, QByteArray("dashdot"));
    EXPECT_EQ(other.backColor_, Color(Color::green));
    attrs->reset();
}

TEST_F(ObjectsTest, TextBoxRecordsOfEveryShape)
{
    // Two numeric corners make a loadable box; each case then adds run keys or breaks the corners.
    const QByteArray head = "type: entity\nentity: textbox\npoint-num: 0 2\npoint-num: 4 0\n";
    struct Case
    {
        const char *name;
        QByteArray record;
        bool loads;
        QString text;
    };
    // A text_item before any text_pgraph opens the first paragraph itself. A value without ';'
    // becomes the text while its fields still give size 3 and bold. A non-numeric field or fewer
    // than five fields make the run fall back to size 1, not bold, 0,0,0. Colours wrap into 0..255
    // (256 → 0, -1 → 255, 300 → 44), and a bold of 7 counts as 1. Numeric run keys are skipped.
    // One corner, a textual corner or the entity name "textBox" load nothing.
    const Case cases[] = {
        {"run before any paragraph", head + "text_item: 2,1,0,0,255;early\ntext_pgraph: 1,0,0,0,0;next\n",
         true, "[early 2 1 0,0,255] / [next 1 0 0,0,0]"},
        {"form without ';'", head + "text_pgraph: 3,1,0,0,0\n", true, "[3,1,0,0,0 3 1 0,0,0]"},
        {"form with a word", head + "text_pgraph: 3,x,0,0,0;w\n", true, "[w 1 0 0,0,0]"},
        {"form with too few fields", head + "text_pgraph: 3,1;w\n", true, "[w 1 0 0,0,0]"},
        {"colours out of range", head + "text_pgraph: 2,7,256,-1,300;w\n", true, "[w 2 1 0,255,44]"},
        {"numeric run is skipped", head + "text_pgraph-num: 1 2\n", true, ""},
        {"one point", "type: entity\nentity: textbox\npoint-num: 0 2\n", false, ""},
        {"second point as text", "type: entity\nentity: textbox\npoint-num: 0 2\npoint: 4 0\n", false, ""},
        {"other entity", "type: entity\nentity: textBox\npoint-num: 0 2\npoint-num: 4 0\n", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto file = open(QStringLiteral("b.zrd"), c.record + "\n");
        const CadObject_textBox *b = onlyBox(file.get());
        if (!c.loads) {
            EXPECT_EQ(file->objects_.count(), 0);
            continue;
        }
        ASSERT_TRUE(b);
        EXPECT_EQ(describe(*b->editor_), c.text);
        // Nothing of the record's missing keys is shown.
        EXPECT_FALSE(b->backShown_);
        EXPECT_FALSE(b->lineShown_);
        EXPECT_EQ(b->width_, 0.25);
        EXPECT_EQ(b->style_, QByteArray("solid"));
        EXPECT_EQ(b->point(0), QPointF(0, 2));
        EXPECT_EQ(b->oppositeCorner(), QPointF(4, 0));
        Shown shown;
        b->display(shown.list, nullptr);
        // With the background and outline both hidden, display gives two entities: the frame and
        // the text.
        EXPECT_EQ(shown.list.count(), 2);
    }
}

TEST_F(ObjectsTest, TextBoxCornersSaveAsTheyWereRead)
{
    // The box keeps its upper-left corner and centre; the opposite corner
    // mirrored through a centre of 30.35 would not come out as 0.7 again,
    // and every save would move it.
    const QByteArray record = "type: entity\nentity: textbox\npoint-num: 60 30\npoint-num: 0.7 0\n";
    auto first = open(QStringLiteral("first.zrd"), record + "\n");
    ASSERT_TRUE(onlyBox(first.get()));
    const QByteArray saved = first->drawingText().toUtf8();
    // The read corners give the centre (30.35, 15), and the save writes the upper-left (0.7, 30)
    // and the opposite corner (60, 0). Loading and saving a second time must reproduce the same
    // bytes.
    EXPECT_TRUE(saved.contains(" 0.7 30\n")) << saved.constData();
    EXPECT_TRUE(saved.contains(" 60 0\n")) << saved.constData();
    auto second = open(QStringLiteral("second.zrd"), saved);
    ASSERT_TRUE(onlyBox(second.get()));
    EXPECT_EQ(second->drawingText().toUtf8(), saved);

    // Moved, the box saves the corner its new centre gives.
    CadObject_textBox *box = onlyBox(second.get());
    // Only the centre point moves, to x 31.35, so the opposite corner is now worked out from it: 2
    // × 31.35 − 0.7, about 62.
    box->points_.at(1)->move(QPointF(1, 0));
    EXPECT_EQ(box->oppositeCorner(), QPointF(2 * 31.35 - 0.7, 0));
}
