/*
 * Tests the box object of a CAD file. It checks that its record survives a save and reload, that
 * older records load with defaults, and that it displays as one centred box entity. It also checks
 * how near a point or rectangle must come to count as a hit, and what a clone keeps. The shared
 * RecordRoundTrip suite runs every entry of boxCases: it builds each one into a file and compares
 * the written record with the expected text. The tests here reuse the same cases to compare
 * reloaded fields against a freshly built box.
 */
#include "objects_support.h"

#include "OrxCadObject_box.h"
#include "OrxCanvas.h"
#include "OrxEntityBox.h"
#include "OrxEntityList.h"
#include "OrxStyleChange.h"

using namespace Orx;

namespace {

// Each case builds a box into a fresh file and gives the record it must write. Without a gid
// argument the record carries 2, while the second case passes 17 and gets it back. The two boolean
// flags are written as 1 and 0.
const RecordCase boxCases[] = {
    {"paper-size box with a paper outline width",
     [](GFile *f) { new CadObject_box({1.5, -2}, f, 0.002, true, 0.00035, true); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "box"}, {"size-num", "0.002"},
                 {"point-num", "1.5 -2"}, {"relative-num", "1"}, {"line_width-num", "0.00035"},
                 {"paper_width-num", "1"}})},
    {"drawing-unit box with a drawing-unit outline",
     [](GFile *f) { new CadObject_box({10, 20}, f, 25, false, 0.5, false, 17); },
     recordText({{"sys_GID-num", "17"}, {"type", "entity"}, {"entity", "box"}, {"size-num", "25"},
                 {"point-num", "10 20"}, {"relative-num", "0"}, {"line_width-num", "0.5"},
                 {"paper_width-num", "0"}})},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Boxes, RecordRoundTrip, ::testing::ValuesIn(boxCases));

TEST_F(ObjectsTest, BoxKeepsFlagsAndOutlineWidthAcrossReload)
{
    for (const RecordCase &c : boxCases) {
        SCOPED_TRACE(c.name);
        // roundTrip checks the written text and returns the reloaded file. The same lambda then
        // builds a reference box in a second file, so each reloaded field is compared with what
        // the constructor set.
        auto file = roundTrip(c.build, c.expected);
        ASSERT_EQ(file->objects_.count(), 1);
        auto *box = dynamic_cast<CadObject_box *>(file->objects_.get(0));
        ASSERT_TRUE(box);
        std::unique_ptr<GFileObjects> original = newFile(QStringLiteral("o.zrd"));
        c.build(original.get());
        auto *built = dynamic_cast<CadObject_box *>(original->objects_.get(0));
        ASSERT_TRUE(built);
        EXPECT_EQ(box->gid_, built->gid_);
        EXPECT_EQ(box->size_, built->size_);
        EXPECT_EQ(box->relative_, built->relative_);
        EXPECT_EQ(box->lineWidth_, built->lineWidth_);
        EXPECT_EQ(box->paperWidth_, built->paperWidth_);
        EXPECT_EQ(box->point(0), built->point(0));
    }
}

TEST_F(ObjectsTest, BoxRecordsOfOlderFilesLoadWithTheirDefaults)
{
    // Five records in an older shape. The first lacks every flag, the second lacks a size and the
    // third gives the size as text. The fourth gives the point as text and the fifth has no point
    // at all.
    const QByteArray text =
        recordText({{"type", "entity"}, {"entity", "box"}, {"size-num", "0.002"}, {"point-num", "1 2"}})
        + recordText({{"type", "entity"}, {"entity", "box"}, {"point-num", "3 4"}})
        + recordText({{"type", "entity"}, {"entity", "box"}, {"size", "big"}, {"point-num", "5 6"}})
        + recordText({{"type", "entity"}, {"entity", "box"}, {"size-num", "3"}, {"point", "5 6"}})
        + recordText({{"type", "entity"}, {"entity", "box"}, {"size-num", "3"}});
    auto file = open(QStringLiteral("old.zrd"), text);
    // Only the first three records load, since a record needs a numeric point. The fourth and
    // fifth are left out, so get(2) is the third record.
    ASSERT_EQ(file->objects_.count(), 3);
    auto *first = dynamic_cast<CadObject_box *>(file->objects_.get(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size_, 0.002);
    EXPECT_FALSE(first->relative_);
    // With no flags written, the test expects relative_ false, a line width of 1.0 and paperWidth_
    // true.
    EXPECT_EQ(first->lineWidth_, 1.0);
    EXPECT_TRUE(first->paperWidth_);
    EXPECT_EQ(first->point(0), QPointF(1, 2));
    // A missing size gives 10, while a size written under the text key gives 0.
    EXPECT_EQ(dynamic_cast<CadObject_box *>(file->objects_.get(1))->size_, 10.0);
    EXPECT_EQ(dynamic_cast<CadObject_box *>(file->objects_.get(2))->size_, 0.0);
}

TEST_F(ObjectsTest, BoxDisplaysOneCentredBoxEntity)
{
    auto file = newFile(QStringLiteral("b.zrd"));
    auto *box = new CadObject_box({3, 4}, file.get(), 0.002, true, 0.00035, true);
    // With selected_ set, the entity's style change is expected to carry magenta.
    box->selected_ = true;
    Shown shown;
    box->display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 1);
    auto *entity = dynamic_cast<EntityBox *>(shown.list.get(0));
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->anchor_, Point2F(3, 4));
    // Alignment 0.5, 0.5 puts the anchor at the box centre, and width and height both equal size_.
    EXPECT_EQ(entity->alignment_, Vector2F(0.5, 0.5));
    EXPECT_EQ(entity->width_, 0.002);
    EXPECT_EQ(entity->height_, 0.002);
    EXPECT_EQ(entity->relative_, 1);
    EXPECT_EQ(entity->lineWidth_, 0.00035);
    EXPECT_TRUE(entity->paperWidth_);
    ASSERT_TRUE(entity->styleChange_);
    EXPECT_EQ(entity->styleChange_->color_, Color(Color::magenta));
}

TEST_F(ObjectsTest, BoxIsHitWithinTwoPaperMillimetresWhateverItsSize)
{
    auto file = newFile(QStringLiteral("b.zrd"));
    // At 1 : 100 a paper millimetre is 0.1 drawing units.
    const Canvas canvas(0.01, 4000);
    // Sizes far below and far above the tolerance give the same results, so hit testing ignores
    // size_. Two paper millimetres are 0.2 units here: 9.85 lies 0.15 from the centre and hits,
    // while 9.75 lies 0.25 away and misses.
    for (double size : {0.0005, 50.0}) {
        std::unique_ptr<CadObject_box> box(new CadObject_box({10, 10}, file.get(), size, true, 1, true));
        EXPECT_EQ(box->isTouched(canvas, {9.85, 10}), 1) << size;
        // (10.15, 10.15) is about 0.21 away in a straight line yet still hits, so the tolerance is
        // ±0.2 on each axis, a square rather than a circle.
        EXPECT_EQ(box->isTouched(canvas, {10.15, 10.15}), 1) << size;
        EXPECT_EQ(box->isTouched(canvas, {9.75, 10}), 2) << size;
        // A rectangle from 9.7 to 10.3 covers the whole ±0.2 square and hits. Starting at 9.9, it
        // still holds the centre but cuts into the square, and the test expects a miss.
        EXPECT_EQ(box->isTouchedByBox(canvas, Box2(9.7, 10.3, 9.7, 10.3)), 1) << size;
        EXPECT_EQ(box->isTouchedByBox(canvas, Box2(9.9, 10.3, 9.7, 10.3)), 2) << size;
    }
    // A canvas without a scale leaves only the centre itself.
    CadObject_box *box = new CadObject_box({10, 10}, file.get(), 1, true, 1, true);
    // With a scale of 0 the tolerance shrinks to nothing: only the exact centre hits, and 0.01
    // away already misses.
    EXPECT_EQ(box->isTouched(Canvas(0.0, 4000), {10, 10}), 1);
    EXPECT_EQ(box->isTouched(Canvas(0.0, 4000), {10.01, 10}), 2);
}

TEST_F(ObjectsTest, BoxWithoutFileShowsNothingAndIsNeverHit)
{
    // With a null file the box displays nothing, and every hit test returns 2, even for its own
    // centre.
    CadObject_box box({0, 0}, nullptr, 1, false, 1, false);
    Shown shown;
    box.display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 0);
    const Canvas canvas(1, 4000);
    EXPECT_EQ(box.isTouched(canvas, {0, 0}), 2);
    EXPECT_EQ(box.isTouchedByBox(canvas, Box2(-1, 1, -1, 1)), 2);
}

TEST_F(ObjectsTest, BoxCloneKeepsFlagsAndWidthInTheSameFile)
{
    auto file = newFile(QStringLiteral("b.zrd"));
    auto *box = new CadObject_box({1, 2}, file.get(), 0.003, true, 0.25, false);
    // The clone is expected to join the same file's object list under a new gid and to copy every
    // field. Its single snap point is the centre.
    std::unique_ptr<ObjectDisplable> copy(box->clone());
    auto *c = dynamic_cast<CadObject_box *>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->parent_, file.get());
    EXPECT_TRUE(file->objects_.contains(c));
    EXPECT_NE(c->gid_, box->gid_);
    EXPECT_EQ(c->point(0), QPointF(1, 2));
    EXPECT_EQ(c->size_, 0.003);
    EXPECT_TRUE(c->relative_);
    EXPECT_EQ(c->lineWidth_, 0.25);
    EXPECT_FALSE(c->paperWidth_);
    EXPECT_EQ(c->snapCount(), 1);
    EXPECT_EQ(c->snapPoint(0), QPointF(1, 2));
}
