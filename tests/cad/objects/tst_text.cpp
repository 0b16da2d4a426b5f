/*
 * Tests the single-line text object. Each RecordCase in textCases builds texts in a fresh file,
 * and the parameterised RecordRoundTrip suite compares them against the exact record they must
 * save. The fixture tests below reuse those same cases by index to check the fields that come back
 * after reload. Further tests feed hand-written records of old and current shapes and check which
 * ones load, with what text, size and bold flag. The rest cover display entities, the background
 * plate, bounds and hit testing, symbology exchange with the CadAttrCol and CadSettings
 * singletons, cloning, filtering, and writing numbers independently of the process locale.
 */
#include "objects_support.h"

#include "OrxCadAttrCol.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_text.h"
#include "OrxCadSettings.h"
#include "OrxCanvas.h"
#include "OrxEntityEnLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityText.h"
#include "OrxFilterCadObject.h"
#include "OrxObPointRel.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"

#include <clocale>
#include <cmath>

using namespace Orx;

namespace {

// Builds a text at the given point, drawn in red, with the background turned off and gray kept as
// its background colour. The constructor places it in the file's object list, which is where
// onlyText and the clone test later find it.
CadObject_text *newText(GFile *file, const QString &text, QPointF at = {1.5, -2})
{
    return new CadObject_text(text, Point2F(at), file, Color(Color::red), false, Color(Color::gray));
}

// Returns null unless the file holds exactly one object and that object is a CadObject_text. A
// record that loads nothing, or loads something else, therefore fails the caller's ASSERT_TRUE.
CadObject_text *onlyText(const GFile *file)
{
    return file->objects_.count() == 1 ? dynamic_cast<CadObject_text *>(file->objects_.get(0))
                                       : nullptr;
}

// The text and height the entity draws, from its own style.
double textHeight(const EntityText *entity)
{
    // Returns -1 for an entity without a style, with other than one style feature, or whose
    // feature is not a text feature. Comparisons against a real size then fail instead of reading
    // a wrong feature.
    if (!entity->style_ || entity->style_->features_.count() != 1)
        return -1;
    const SfeatText *feature = entity->style_->features_.get(0)->asText();
    return feature ? feature->height_ : -1;
}

// Each case holds a name, a builder run on a fresh file, and the exact record text it must save.
// TextKeepsEveryValueAcrossReload picks cases 1, 2 and 4 by index, so reordering this table
// changes what that test checks.
const RecordCase textCases[] = {
    {"plain text",
     [](GFile *f) { newText(f, QStringLiteral("Hello")); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "text"}, {"text", "Hello"},
                 {"size", "1"}, {"bold", "false"}, {"color", "255,0,0"}, {"point-num", "1.5 -2"}})},
    {"every option",
     [](GFile *f) {
         // Gid 40 is given explicitly and is saved as sys_GID-num 40. The expected record holds
         // the UTF-8 bytes of this non-ASCII text. Keys such as link_file, metric and color_back
         // appear only in this case, where they are set, and the second point is written after the
         // anchor.
         auto *t = new CadObject_text(QStringLiteral("Gr\u00fc\u00dfe"), Point2F(0, 0), f, Color(1, 2, 3),
                                      true, Color(200, 201, 202), 40);
         t->size_ = 2.5;
         t->bold_ = true;
         t->metric_ = true;
         t->setLink(QStringLiteral("src/main.cpp"), 42);
         t->points_.append(new ObPointXy({10, 0}));
     },
     recordText({{"sys_GID-num", "40"}, {"type", "entity"}, {"entity", "text"},
                 {"text", "Gr\xc3\xbc\xc3\x9f" "e"}, {"size", "2.5"}, {"bold", "true"},
                 {"link_file", "src/main.cpp"}, {"link_line-num", "42"}, {"metric", "true"},
                 {"color", "1,2,3"}, {"color_back", "200,201,202"}, {"point-num", "0 0"},
                 {"point-num", "10 0"}})},
    {"size 100 and a bar in the text",
     [](GFile *f) { newText(f, QStringLiteral("12|b|x"))->size_ = 100; },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "text"}, {"text", "12|b|x"},
                 {"size", "100"}, {"bold", "false"}, {"color", "255,0,0"}, {"point-num", "1.5 -2"}})},
    {"line breaks in text and link",
     [](GFile *f) { newText(f, QStringLiteral("two\nlines\r"))->setLink(QStringLiteral("a\nb"), 3); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "text"}, {"text", "two lines "},
                 {"size", "1"}, {"bold", "false"}, {"link_file", "a b"}, {"link_line-num", "3"},
                 {"color", "255,0,0"}, {"point-num", "1.5 -2"}})},
    {"anchor glued to a line",
     [](GFile *f) {
         // The line is made first, so it carries gid 2 and the text after it carries gid 5, as the
         // expected records show. The text's relative point refers to object 2, this line.
         new CadObject_linePro({{0, 0}, {4, 0}}, f, 0, QByteArrayLiteral("solid"));
         auto *t = new CadObject_text(QStringLiteral("on line"), f, Color(Color::black), false,
                                      Color(Color::white));
         // The anchor is a relative point and is saved as point_rel-num "4 0 2 1": the position
         // first, then the two leading constructor numbers. No plain point-num is written for it.
         t->points_.append(new ObPointRel(2, 1, {4, 0}, QPointF()));
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line"}, {"point-num", "0 0"},
                 {"point-num", "4 0"}, {"color-num", "0 0 255"}, {"width-num", "0.25"}})
         + recordText({{"sys_GID-num", "5"}, {"type", "entity"}, {"entity", "text"}, {"text", "on line"},
                       {"size", "1"}, {"bold", "false"}, {"color", "0,0,0"}, {"point_rel-num", "4 0 2 1"}})},
};

} // namespace

// Runs every textCases entry through the fixture's build, save and compare round trip.
INSTANTIATE_TEST_SUITE_P(Texts, RecordRoundTrip, ::testing::ValuesIn(textCases));

TEST_F(ObjectsTest, TextKeepsEveryValueAcrossReload)
{
    // roundTrip checks the saved record against the expected bytes and returns a reloaded file.
    // The field checks below therefore read values that came back from the record text.
    auto file = roundTrip(textCases[1].build, textCases[1].expected);
    const CadObject_text *t = onlyText(file.get());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), QStringLiteral("Gr\u00fc\u00dfe"));
    EXPECT_EQ(t->gid_, 40);
    EXPECT_EQ(t->size_, 2.5);
    EXPECT_TRUE(t->bold_);
    EXPECT_TRUE(t->metric_);
    EXPECT_EQ(t->color_, Color(1, 2, 3));
    EXPECT_TRUE(t->colorBackUse_);
    EXPECT_EQ(t->colorBack_, Color(200, 201, 202));
    EXPECT_EQ(t->linkFile_, QStringLiteral("src/main.cpp"));
    EXPECT_EQ(t->linkLine_, 42);
    ASSERT_EQ(t->points_.count(), 2);
    // The appended second point, (10, 0), survives the reload in its place after the anchor.
    EXPECT_EQ(t->point(1), QPointF(10, 0));

    // A bar of the user's text is not taken for the old size|flag|text form.
    file = roundTrip(textCases[2].build, textCases[2].expected);
    t = onlyText(file.get());
    ASSERT_TRUE(t);
    // The record also carries size and bold keys, so the bars in "12|b|x" are kept as part of the
    // text rather than split as the old form.
    EXPECT_EQ(t->text(), QStringLiteral("12|b|x"));
    EXPECT_EQ(t->size_, 100);
    EXPECT_FALSE(t->bold_);

    // The glued anchor comes back glued.
    file = roundTrip(textCases[4].build, textCases[4].expected);
    ASSERT_EQ(file->objects_.count(), 2);
    // Index 1, because the line built first occupies index 0.
    const auto *glued = dynamic_cast<CadObject_text *>(file->objects_.get(1));
    ASSERT_TRUE(glued);
    ASSERT_TRUE(glued->points_.at(0)->asRel());
    EXPECT_EQ(glued->points_.at(0)->asRel()->objectGid(), 2);
}

TEST_F(ObjectsTest, TextRecordsOfEveryAgeAndShape)
{
    // One hand-written record per case, with whether it must load and, if it does, the text, size
    // and bold flag the loaded object must show.
    struct Case
    {
        const char *name;
        QByteArray record;
        bool loads;
        QString text;
        double size;
        bool bold;
    };
    // Every loadable case shares this type, entity name and numeric anchor, so the cases differ
    // only in their text, size and bold keys.
    const QByteArray head = "type: entity\nentity: text\npoint-num: 1 2\n";
    // The old form is size|flag|text. "12|b|word" gives size 12 and bold; "3|word" has no flag and
    // is not bold; a non-numeric size gives 0; only the first two bars split, so "4|b|a|b" keeps
    // "a|b". In the current form a missing size gives 2.0, and a size that is no finite number
    // gives 0. "bold: yes" reads as false. A record with no text, a point given as text, or "Text"
    // in capitals loads nothing.
    const Case cases[] = {
        {"old form, bold", head + "text: 12|b|word\n", true, "word", 12, true},
        {"old form without a flag", head + "text: 3|word\n", true, "word", 3, false},
        {"old form, no number", head + "text: big|x|word\n", true, "word", 0, false},
        {"old form, rest keeps its bars", head + "text: 4|b|a|b\n", true, "a|b", 4, true},
        {"current form without size", head + "text: plain\nbold: true\n", true, "plain", 2.0, true},
        {"bold alone keeps the bars", head + "text: 1|b|c\nbold: false\n", true, "1|b|c", 2.0, false},
        {"size alone keeps the bars", head + "text: 1|b|c\nsize: 5\n", true, "1|b|c", 5, false},
        {"size that is no number", head + "text: t\nsize: huge\nbold: yes\n", true, "t", 0, false},
        {"infinite size", head + "text: t\nsize: inf\nbold: true\n", true, "t", 0, true},
        {"numeric text", head + "text-num: 7\nsize: 1\nbold: false\n", true, "7", 1, false},
        {"no text", head + "size: 1\nbold: false\n", false, "", 0, false},
        {"point as text", "type: entity\nentity: text\npoint: 1 2\ntext: t\n", false, "", 0, false},
        {"no point", "type: entity\nentity: text\ntext: t\n", false, "", 0, false},
        {"entity in capitals", "type: entity\nentity: Text\npoint-num: 1 2\ntext: t\n", false, "", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each record is opened alone and closed with a blank line, the separator between records
        // that the multi-record files below also use.
        auto file = open(QStringLiteral("t.zrd"), c.record + "\n");
        const CadObject_text *t = onlyText(file.get());
        // A rejected record must leave the file with no object at all.
        if (!c.loads) {
            EXPECT_EQ(file->objects_.count(), 0);
            continue;
        }
        ASSERT_TRUE(t);
        EXPECT_EQ(t->text(), c.text);
        EXPECT_EQ(t->size_, c.size);
        EXPECT_EQ(t->bold_, c.bold);
        // Every loading case takes its anchor from "point-num: 1 2".
        EXPECT_EQ(t->point(0), QPointF(1, 2));
    }
}

TEST_F(ObjectsTest, TextColoursGidAndLinkFromRecords)
{
    // Two records separated by a blank line. The first uses the text kind's own colour forms, a
    // name and an r,g,b triple, plus a textual link_line. The second uses numeric colour keys, has
    // no gid, and gives its second point as text.
    auto file = open(QStringLiteral("t.zrd"),
                     "sys_GID-num: 33\ntype: entity\nentity: text\ntext: a\nsize: 1\nbold: false\n"
                     "color: red\ncolor_back: 1,2,3\nlink_file: f.txt\nlink_line: 9\npoint-num: 0 0\n"
                     "point-num: 5 5\n\n"
                     "type: entity\nentity: text\ntext: b\ncolor-num: 255 0 0\ncolor_back-num: 1 1 1\n"
                     "link_file: g.txt\npoint-num: 0 0\npoint: 5 5\n\n");
    ASSERT_EQ(file->objects_.count(), 2);
    const auto *a = dynamic_cast<CadObject_text *>(file->objects_.get(0));
    const auto *b = dynamic_cast<CadObject_text *>(file->objects_.get(1));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->gid_, 33);
    EXPECT_EQ(a->color_, Color(Color::red));
    EXPECT_TRUE(a->colorBackUse_);
    EXPECT_EQ(a->colorBack_, Color(1, 2, 3));
    EXPECT_EQ(a->linkFile_, QStringLiteral("f.txt"));
    EXPECT_EQ(a->linkLine_, 0);     // a text "link_line" is no line number
    EXPECT_EQ(a->points_.count(), 2);
    // Numeric colours are not the text kind's form; a text second point is
    // left out.
    EXPECT_EQ(b->color_, Color(Color::black));
    EXPECT_FALSE(b->colorBackUse_);
    // With no accepted colour key the text keeps its defaults: black text and a white background
    // colour, with the background off.
    EXPECT_EQ(b->colorBack_, Color(Color::white));
    EXPECT_EQ(b->points_.count(), 1);
    // The second record carries no sys_GID-num, so it is given a fresh gid above the 33 already
    // taken.
    EXPECT_GT(b->gid_, 33);
}

TEST_F(ObjectsTest, TextDisplaysItsTextThenTheSelection)
{
    auto file = newFile(QStringLiteral("t.zrd"));
    CadObject_text *t = newText(file.get(), QStringLiteral("abc"));
    t->size_ = 3;
    {
        Shown shown;
        t->display(shown.list, nullptr);
        ASSERT_EQ(shown.list.count(), 1);
        const auto *e = dynamic_cast<EntityText *>(shown.list.get(0));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text_, QStringLiteral("abc"));
        // The entity sits at the anchor given to newText. Without metric_, its height equals
        // size_, here 3.
        EXPECT_EQ(e->position_, Point2F(1.5, -2));
        EXPECT_EQ(textHeight(e), 3);
        EXPECT_FALSE(e->metric_);
    }
    // A link, metric_ and selection each change the output. The text gains " ->", the entity
    // carries a magenta style change, and with file scale 2 the height becomes 3 × 2 = 6.
    t->setLink(QStringLiteral("x.cpp"), 1);
    t->metric_ = true;
    file->scale_ = 2;   // a metric text follows the file's placement scale
    t->selected_ = true;
    Shown shown;
    t->display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 1);
    const auto *e = dynamic_cast<EntityText *>(shown.list.get(0));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text_, QStringLiteral("abc ->"));
    EXPECT_EQ(textHeight(e), 6);
    EXPECT_TRUE(e->metric_);
    ASSERT_TRUE(e->styleChange_);
    EXPECT_EQ(e->styleChange_->color_, Color(Color::magenta));
}

TEST_F(ObjectsTest, TextPlateComesFirstAndCoversTheText)
{
    auto file = newFile(QStringLiteral("t.zrd"));
    CadObject_text *t = newText(file.get(), QStringLiteral("wide text"), {0, 0});
    t->colorBackUse_ = true;
    t->colorBack_ = Color(Color::yellow);
    t->size_ = 2;

    // The plate, when shown, is the first of exactly two entities, so the text entity after it is
    // drawn over it.
    const auto plateOf = [](const Shown &shown) {
        return shown.list.count() == 2 ? dynamic_cast<EntityEnLinear *>(shown.list.get(0)) : nullptr;
    };
    Shown paper;
    t->display(paper.list, nullptr);
    const EntityEnLinear *plate = plateOf(paper);
    ASSERT_TRUE(plate);
    EXPECT_TRUE(dynamic_cast<EntityText *>(paper.list.get(1)));
    EXPECT_EQ(plate->fillColor_, Color(Color::yellow));
    ASSERT_EQ(plate->offsets_.size(), 4);
    // Paper millimetres around the anchor: 1 mm left and above, 1.5 x size
    // below, the measured width to the right.
    for (const Point2F &a : plate->anchors_)
        EXPECT_EQ(a, Point2F(0, 0));
    // w is the measured text width, read back from the plate rather than computed here, so the
    // test only requires it to be positive.
    const double w = plate->offsets_[1].x();
    EXPECT_GT(w, 0.0);
    // The offsets run upper-left, upper-right, lower-right, lower-left. With size 2 the lower edge
    // lies at -3.
    EXPECT_EQ(plate->offsets_[0], Vector2F(-1, 1));
    EXPECT_EQ(plate->offsets_[2], Vector2F(w, -3));
    EXPECT_EQ(plate->offsets_[3], Vector2F(-1, -3));

    // Metric: the plate spans drawing units, widened by 1 mm on each side;
    // bold plates are taller.
    t->metric_ = true;
    t->bold_ = true;
    Shown metric;
    t->display(metric.list, nullptr);
    plate = plateOf(metric);
    ASSERT_TRUE(plate);
    ASSERT_EQ(plate->anchors_.size(), 4);
    EXPECT_EQ(plate->anchors_[0], Point2F(0, 0));
    EXPECT_GT(plate->anchors_[1].x(), 0.0);
    // In metric mode the size moves into the anchors. Size 2 with bold puts the lower edge at
    // -3.4, against the -3 offset of the plain paper plate. The offsets keep only the 1 mm margin:
    // up and right on the upper-right corner, down and left on the lower-left.
    EXPECT_EQ(plate->anchors_[2].y(), -3.4);
    EXPECT_EQ(plate->anchors_[3], Point2F(0, -3.4));
    EXPECT_EQ(plate->offsets_[1], Vector2F(1, 1));
    EXPECT_EQ(plate->offsets_[3], Vector2F(-1, -1));
}

TEST_F(ObjectsTest, TextBoundAndHitTest)
{
    auto file = newFile(QStringLiteral("t.zrd"));
    CadObject_text *t = newText(file.get(), QStringLiteral("abcd"), {0, 0});
    t->size_ = 2;
    const Canvas canvas(0.02, 4000);
    Box2 box = t->textBound(canvas);
    EXPECT_NEAR(box.maxX(), 0.64, 1e-12);
    EXPECT_NEAR(box.minX(), -0.1, 1e-12);
    EXPECT_NEAR(box.minY(), -0.2, 1e-12);
    EXPECT_NEAR(box.maxY(), 0.05, 1e-12);
    t->setText(QStringLiteral("aBcd"));
    // Swapping one lower-case letter for an upper-case one widens the right edge from 0.64 to
    // 0.67. The next line shows that a non-ASCII upper-case letter widens it the same amount.
    EXPECT_NEAR(t->textBound(canvas).maxX(), 0.67, 1e-12);
    t->setText(QStringLiteral("a\u00c4cd"));    // an upper-case letter above ASCII
    EXPECT_NEAR(t->textBound(canvas).maxX(), 0.67, 1e-12);

    // isTouched gives 1 inside the bound and 2 outside. (0.6, -0.19) lies within x -0.1..0.67 and
    // y -0.2..0.05. (0.68, 0) is just right of 0.67, and (0, 0.06) is just above 0.05.
    EXPECT_EQ(t->isTouched(canvas, {0.6, -0.19}), 1);
    EXPECT_EQ(t->isTouched(canvas, {0.68, 0}), 2);
    EXPECT_EQ(t->isTouched(canvas, {0, 0.06}), 2);

    t->metric_ = true;
    box = t->textBound(canvas);
    EXPECT_NEAR(box.minX(), -0.2, 1e-12);
    // With metric_ on and size 2, the bound runs 0.2 left of the anchor, 4.5 × 2 + 0.4 = 9.4 to
    // the right, 4 below and 0.4 above.
    EXPECT_NEAR(box.maxX(), 0.4 + 4.5 * 2, 1e-12);
    EXPECT_NEAR(box.minY(), -4, 1e-12);
    EXPECT_NEAR(box.maxY(), 0.4, 1e-12);

    // Without a file, the text reports no touch even on its own first letter.
    CadObject_text free(QStringLiteral("abcd"), Point2F(0, 0), nullptr, Color(), false, Color());
    EXPECT_EQ(free.isTouched(canvas, {0.1, 0}), 2);
    Shown shown;
    free.display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 1);   // a preview shows, undecorated
    EXPECT_EQ(shown.list.get(0)->styleChange_, nullptr);
}

TEST_F(ObjectsTest, TextSymbologyRoundTripsThroughTheCurrentAttributes)
{
    // Both singletons are shared with other tests, so the current symbol scale is saved here and
    // restored, with the attributes reset, at the end.
    CadAttrCol *attrs = CadAttrCol::instance();
    CadSettings *settings = CadSettings::instance();
    const double scale = settings->symbolScale_;
    attrs->reset();
    // With a symbol scale of 50, a metric size of 100 is captured as 2, and setSymbology turns
    // that 2 back into 100.
    settings->symbolScale_ = 50;

    CadObject_text t(QStringLiteral("x"), Point2F(), nullptr, Color(Color::green), true, Color(4, 5, 6));
    t.metric_ = true;
    t.size_ = 100;
    t.bold_ = true;
    t.captureSymbology();
    EXPECT_EQ(attrs->size_.value_, 2);
    EXPECT_TRUE(attrs->metric_.value_);
    EXPECT_EQ(attrs->color_.value_, Color(Color::green));
    EXPECT_TRUE(attrs->color2Use_.value_);
    EXPECT_EQ(attrs->color2_.value_, Color(4, 5, 6));
    EXPECT_TRUE(attrs->bold_.value_);

    // This object starts with other colours and with its background off, so every field asserted
    // below must have come from the attributes.
    CadObject_text u(QStringLiteral("y"), Point2F(), nullptr, Color(), false, Color(9, 9, 9));
    u.setSymbology();
    EXPECT_EQ(u.size_, 100);
    EXPECT_TRUE(u.metric_);
    EXPECT_TRUE(u.bold_);
    EXPECT_EQ(u.color_, Color(Color::green));
    EXPECT_TRUE(u.colorBackUse_);
    EXPECT_EQ(u.colorBack_, Color(4, 5, 6));

    // Without a background the background colour stays; a symbol scale of 0
    // never gives an infinite size.
    attrs->color2Use_.set(false);
    attrs->color2_.set(Color(Color::red));
    u.setSymbology();
    EXPECT_FALSE(u.colorBackUse_);
    EXPECT_EQ(u.colorBack_, Color(4, 5, 6));
    settings->symbolScale_ = 0;
    u.captureSymbology();
    EXPECT_TRUE(std::isfinite(attrs->size_.value_));

    settings->symbolScale_ = scale;
    attrs->reset();
}

TEST_F(ObjectsTest, TextCloneCopiesEverything)
{
    auto file = newFile(QStringLiteral("t.zrd"));
    CadObject_text *t = newText(file.get(), QStringLiteral("linked"));
    t->size_ = 4;
    t->metric_ = true;
    t->bold_ = true;
    t->colorBackUse_ = true;
    t->setLink(QStringLiteral("a.cpp"), 7);
    t->points_.append(new ObPointXy({9, 9}));
    // clone places the copy in the same file under a new gid and copies every other field,
    // including the gray background colour set at construction.
    std::unique_ptr<ObjectDisplable> copy(t->clone());
    auto *c = dynamic_cast<CadObject_text *>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_TRUE(file->objects_.contains(c));
    EXPECT_NE(c->gid_, t->gid_);
    EXPECT_EQ(c->text(), t->text());
    EXPECT_EQ(c->size_, 4);
    EXPECT_TRUE(c->metric_);
    EXPECT_TRUE(c->bold_);
    EXPECT_TRUE(c->colorBackUse_);
    EXPECT_EQ(c->colorBack_, Color(Color::gray));
    EXPECT_EQ(c->color_, Color(Color::red));
    EXPECT_EQ(c->linkFile_, QStringLiteral("a.cpp"));
    EXPECT_EQ(c->linkLine_, 7);
    ASSERT_EQ(c->points_.count(), 2);
    EXPECT_EQ(c->point(0), QPointF(1.5, -2));
    EXPECT_EQ(c->point(1), QPointF(9, 9));
}

TEST_F(ObjectsTest, TextFilterAcceptsTextsOnly)
{
    auto file = newFile(QStringLiteral("t.zrd"));
    CadObject_text *t = newText(file.get(), QStringLiteral("a"));
    auto *line = new CadObject_linePro({{0, 0}, {1, 1}}, file.get(), 0, QByteArrayLiteral("solid"));
    const FilterCadObject filter(FilterCadObject::texts);
    EXPECT_TRUE(filter.accepts(t));
    EXPECT_FALSE(filter.accepts(line));
}

TEST_F(ObjectsTest, TextSizeIgnoresTheProcessLocale)
{
    // The locale name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // The test is skipped where the system lacks this locale. Under it, C number formatting writes
    // 2.5 with a comma, which the saved record must not contain.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not available";
    auto file = roundTrip([](GFile *f) { newText(f, QStringLiteral("x"))->size_ = 2.5; },
                          recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "text"},
                                      {"text", "x"}, {"size", "2.5"}, {"bold", "false"},
                                      {"color", "255,0,0"}, {"point-num", "1.5 -2"}}));
    // The locale is restored before the assertions, so a failing ASSERT, which returns at once,
    // does not leave later tests in the German locale.
    std::setlocale(LC_ALL, old.c_str());
    ASSERT_TRUE(onlyText(file.get()));
    EXPECT_EQ(onlyText(file.get())->size_, 2.5);
}
