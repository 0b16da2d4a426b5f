/*
 * Checks the symbol object: a named point symbol with a size, stored as a record and drawn as one
 * point entity in the style that the file's symbol library holds for that name. The case table is
 * shared with the round-trip suite. The other tests feed hand-written records of many shapes and
 * check display style and selection colour, and they cover hit testing by point and by box, a
 * preview that stays out of the file, cloning, and the static mapping between kind numbers, names
 * and styles.
 */
#include "objects_support.h"

#include "OrxCadObject_symbol.h"
#include "OrxCanvas.h"
#include "OrxEnPoint.h"
#include "OrxEntityList.h"
#include "OrxEntityPoint.h"
#include "OrxFilterCadObject.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"

using namespace Orx;

namespace {

CadObject_symbol *onlySymbol(const GFile *file)
{
    // Returns null unless the file holds exactly one object and that object is a symbol.
    return file->objects_.count() == 1 ? dynamic_cast<CadObject_symbol *>(file->objects_.get(0))
                                       : nullptr;
}

// A new symbol gets gid 2 and a default size of 1000. The second case keeps its own gid 70, a
// negative size and an unknown name, and all of them are written back verbatim.
const RecordCase symbolCases[] = {
    {"new symbol",
     [](GFile *f) { new CadObject_symbol({3, 4}, f, "point"); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "symbol"}, {"symbol", "point"},
                 {"size-num", "1000"}, {"point-num", "3 4"}})},
    {"paper size, own gid, unknown name",
     [](GFile *f) { (new CadObject_symbol({-1.5, 0.25}, f, "no such symbol", 70))->size_ = -2.5; },
     recordText({{"sys_GID-num", "70"}, {"type", "entity"}, {"entity", "symbol"},
                 {"symbol", "no such symbol"}, {"size-num", "-2.5"}, {"point-num", "-1.5 0.25"}})},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Symbols, RecordRoundTrip, ::testing::ValuesIn(symbolCases));

TEST_F(ObjectsTest, SymbolKeepsNameSizePositionAndGidAcrossReload)
{
    auto file = roundTrip(symbolCases[1].build, symbolCases[1].expected);
    const CadObject_symbol *s = onlySymbol(file.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->symbol_, QByteArray("no such symbol"));
    EXPECT_EQ(s->size_, -2.5);
    EXPECT_EQ(s->point(0), QPointF(-1.5, 0.25));
    EXPECT_EQ(s->gid_, 70);
}

TEST_F(ObjectsTest, SymbolRecordsOfEveryShape)
{
    struct Case
    {
        const char *name;
        QByteArray record;
        bool loads;
        double size;
    };
    // A missing gid still loads, and a missing size gives 1000, while a size that can't be read as
    // exactly one number gives 0. A record is dropped only when symbol, type or point is absent or
    // is given in the wrong text or number form.
    const Case cases[] = {
        {"older record without gid", "type: entity\nentity: symbol\nsymbol: point\nsize-num: 5\npoint-num: 1 2\n",
         true, 5},
        {"without size", "type: entity\nentity: symbol\nsymbol: point\npoint-num: 1 2\n", true, 1000},
        {"size as text", "type: entity\nentity: symbol\nsymbol: point\nsize: 7.5\npoint-num: 1 2\n", true, 7.5},
        {"size of two numbers", "type: entity\nentity: symbol\nsymbol: point\nsize-num: 1 2\npoint-num: 1 2\n",
         true, 0},
        {"size that is no number", "type: entity\nentity: symbol\nsymbol: point\nsize: big\npoint-num: 1 2\n",
         true, 0},
        {"point with one number", "type: entity\nentity: symbol\nsymbol: point\npoint-num: 1\n", true, 1000},
        {"no symbol", "type: entity\nentity: symbol\npoint-num: 1 2\n", false, 0},
        {"numeric symbol", "type: entity\nentity: symbol\nsymbol-num: 3\npoint-num: 1 2\n", false, 0},
        {"point as text", "type: entity\nentity: symbol\nsymbol: point\npoint: 1 2\n", false, 0},
        {"no type", "entity: symbol\nsymbol: point\npoint-num: 1 2\n", false, 0},
        {"numeric type", "type-num: 1\nentity: symbol\nsymbol: point\npoint-num: 1 2\n", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto file = open(QStringLiteral("s.zrd"), c.record + "\n");
        const CadObject_symbol *s = onlySymbol(file.get());
        if (!c.loads) {
            EXPECT_EQ(file->objects_.count(), 0);
            continue;
        }
        ASSERT_TRUE(s);
        EXPECT_EQ(s->symbol_, QByteArray("point"));
        EXPECT_EQ(s->size_, c.size);
        // Every loaded symbol ends up with a positive gid, including the record that named none.
        EXPECT_GT(s->gid_, 0);
    }
}

TEST_F(ObjectsTest, SymbolDisplaysOnePointEntityWithTheLibraryStyle)
{
    auto file = newFile(QStringLiteral("s.zrd"));
    auto *s = new CadObject_symbol({3, 4}, file.get(), "agregation");
    s->size_ = 2;
    // Selected, so the drawn entity is expected to carry a magenta style change.
    s->selected_ = true;
    {
        Shown shown;
        s->display(shown.list, nullptr);
        ASSERT_EQ(shown.list.count(), 1);
        const auto *e = dynamic_cast<EntityPoint *>(shown.list.get(0));
        ASSERT_TRUE(e);
        // The entity borrows the file library's style for its name instead of owning it.
        EXPECT_EQ(e->style_, file->symbols_.find("agregation"));
        EXPECT_FALSE(e->ownsStyle_);
        EXPECT_EQ(e->symbolFlag_, 1);
        EXPECT_EQ(e->size_, 2);
        EXPECT_EQ(e->point_->point(Canvas(1, 4000)), Point2F(3, 4));
        ASSERT_TRUE(e->styleChange_);
        EXPECT_EQ(e->styleChange_->color_, Color(Color::magenta));
    }

    // An unknown name draws "void", from the library or, where the library
    // has none, the kind style.
    s->symbol_ = "unknown";
    // Clearing the library forces the fallback to the kind style.
    file->symbols_.clear();
    Shown shown;
    s->display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 1);
    const auto *e = dynamic_cast<EntityPoint *>(shown.list.get(0));
    ASSERT_TRUE(e && e->style_);
    EXPECT_EQ(e->style_->name(), QByteArray("void"));
    // The fallback affects only drawing: the stored name stays "unknown".
    EXPECT_EQ(s->symbol_, QByteArray("unknown"));
}

TEST_F(ObjectsTest, SymbolHitWithinTwoPaperMillimetres)
{
    auto file = newFile(QStringLiteral("s.zrd"));
    auto *s = new CadObject_symbol({0, 0}, file.get(), "point");
    const Canvas canvas(1, 4000);
    // At this canvas, an offset of 0.002 in both x and y (about 0.00283 away) hits, while 0.0021
    // in x alone misses, so the reach is measured per axis rather than as a distance.
    EXPECT_EQ(s->isTouched(canvas, {0.002, -0.002}), 1);
    EXPECT_EQ(s->isTouched(canvas, {0.0021, 0}), 2);
    // A box hits only if it takes in more than the point itself: one spanning -0.003..0.003 hits,
    // while one starting at -0.001 on the left misses even though it contains the point.
    EXPECT_EQ(s->isTouchedByBox(canvas, Box2(-0.003, 0.003, -0.003, 0.003)), 1);
    EXPECT_EQ(s->isTouchedByBox(canvas, Box2(-0.001, 0.003, -0.003, 0.003)), 2);
    EXPECT_EQ(s->isTouched(Canvas(0, 4000), {0.001, 0}), 2);

    CadObject_symbol free({0, 0}, nullptr, "point");
    // Without a file, the symbol is never touched and draws nothing.
    EXPECT_EQ(free.isTouched(canvas, {0, 0}), 2);
    EXPECT_EQ(free.isTouchedByBox(canvas, Box2(-1, 1, -1, 1)), 2);
    Shown shown;
    free.display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 0);
}

TEST_F(ObjectsTest, SymbolPreviewUsesTheFileWithoutJoiningIt)
{
    auto file = newFile(QStringLiteral("s.zrd"));
    // GObject::Free keeps the object out of objects_, yet it can still draw from that file.
    CadObject_symbol preview({1, 1}, file.get(), "point", 0, GObject::Free);
    EXPECT_EQ(file->objects_.count(), 0);
    Shown shown;
    preview.display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 1);
}

TEST_F(ObjectsTest, SymbolCloneAndKinds)
{
    auto file = newFile(QStringLiteral("s.zrd"));
    auto *s = new CadObject_symbol({5, 6}, file.get(), "inheritance");
    s->size_ = 12;
    std::unique_ptr<ObjectDisplable> copy(s->clone());
    auto *c = dynamic_cast<CadObject_symbol *>(copy.get());
    ASSERT_TRUE(c);
    // The copy is placed in the file's objects_ under a new gid, with the same name, size and
    // point.
    EXPECT_TRUE(file->objects_.contains(c));
    EXPECT_NE(c->gid_, s->gid_);
    EXPECT_EQ(c->symbol_, s->symbol_);
    EXPECT_EQ(c->size_, 12);
    EXPECT_EQ(c->point(0), QPointF(5, 6));
    EXPECT_EQ(c->snapCount(), 1);
    EXPECT_TRUE(FilterCadObject(FilterCadObject::symbols).accepts(c));

    const char *names[] = {"void", "agregation", "inheritance", "point"};
    for (int kind = 0; kind < 4; ++kind) {
        // Kinds 0 to 3 map to names in both directions, and kindStyle returns the same style
        // object on repeated calls, carrying the matching name.
        EXPECT_EQ(CadObject_symbol::kindName(kind), QByteArray(names[kind]));
        EXPECT_EQ(CadObject_symbol::kindFromName(names[kind]), kind);
        ASSERT_TRUE(CadObject_symbol::kindStyle(kind));
        EXPECT_EQ(CadObject_symbol::kindStyle(kind)->name(), QByteArray(names[kind]));
        EXPECT_EQ(CadObject_symbol::kindStyle(kind), CadObject_symbol::kindStyle(kind));
    }
    // An out-of-range number falls back to "void", and name lookup is case-sensitive: "Point"
    // gives 0, not 3.
    EXPECT_EQ(CadObject_symbol::kindName(17), QByteArray("void"));
    EXPECT_EQ(CadObject_symbol::kindFromName("Point"), 0);
    // A negative kind gets the same style as kind 0.
    EXPECT_EQ(CadObject_symbol::kindStyle(-3), CadObject_symbol::kindStyle(0));
}
