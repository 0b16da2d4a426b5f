/*
 * Checks two line kinds: CadObject_linePro, whose record entity is line with points, colour, width
 * and style, and CadLine, whose record entity is line_symb and which adds a size and begin and end
 * symbols. recordCases feed the shared RecordRoundTrip suite, which builds objects into a file,
 * saves it and compares the bytes. Later tests reload particular cases by index and check values,
 * glue and gids. Other tests cover hand-written records, display into entity lists, hit testing,
 * snap points, cloning, symbology exchange with the CadAttrCol singleton, info text, filters and
 * prototype registration. SymbologyCaptureAndSet resets that singleton at its end so later tests
 * see its defaults.
 */
#include "objects_support.h"
#include "prototype_kinds.h"

#include "OrxCadAttrCol.h"
#include "OrxCadLine.h"
#include "OrxCadObject_linePro.h"
#include "OrxCanvas.h"
#include "OrxEnPoint.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityPoint.h"
#include "OrxFilterCadObject.h"
#include "OrxObPointRel.h"
#include "OrxStyle.h"

#include <clocale>
#include <cmath>

using namespace Orx;

namespace {

// Gives a point entity's position evaluated on a fixed canvas. Any other entity gives (-999,-999),
// so comparing it with a real position fails.
Point2F at(const Entity *entity)
{
    const auto *point = dynamic_cast<const EntityPoint *>(entity);
    return point ? point->point_->point(Canvas(1.0, 4000.0)) : Point2F(-999, -999);
}

// Builds a glued point referring to point index of the object with gid. position is the stored
// position used when the target cannot be found, and box is the target bound that cutting a line
// back works with.
ObPointRel *glued(int gid, int index, const QPointF &position, const Box2 &box = Box2())
{
    auto *p = new ObPointRel(gid, index, position, QPointF());
    p->box_ = box;
    return p;
}

// Gid 0 lets the file choose one. The first new object gets 2 and the next gets 5, as the
// solidTarget and glue records show.
CadObject_linePro *plainLine(GFile *file, QPointF a, QPointF b)
{
    return new CadObject_linePro({a, b}, file, 0, QByteArrayLiteral("solid"));
}

} // namespace

// ---------------------------------------------------------------------------
// Records: saved byte for byte, read back to the same text.

static const QByteArray solidTarget = recordText({{"sys_GID-num", "2"},
                                                  {"type", "entity"},
                                                  {"entity", "line"},
                                                  {"point-num", "0 0"},
                                                  {"point-num", "10 0"},
                                                  {"color-num", "0 0 255"},
                                                  {"width-num", "0.25"}});

// Each case has a name, a builder that puts objects into the given file, and the exact saved
// bytes. Tests below pick cases 1, 4 and 5 by index, so reordering this array changes what they
// check.
static const RecordCase recordCases[] = {
    {"default line",
     [](GFile *f) { plainLine(f, {1.5, -2}, {3, 4}); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line"}, {"point-num", "1.5 -2"},
                 {"point-num", "3 4"}, {"color-num", "0 0 255"}, {"width-num", "0.25"}})},
    {"dashed line with its own colour and width",
     [](GFile *f) {
         // A dashed style with its own colour. The record gains a style key, while the solid lines
         // above leave it out.
         auto *l = new CadObject_linePro({{0, 0}, {1, 1}}, f, 0, QByteArrayLiteral("dashed"));
         l->color_ = Color(12, 57, 89);
         l->width_ = 0.35;
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line"}, {"point-num", "0 0"},
                 {"point-num", "1 1"}, {"color-num", "12 57 89"}, {"width-num", "0.35"},
                 {"style", "dashed"}})},
    {"line glued to another line",
     [](GFile *f) {
         plainLine(f, {0, 0}, {10, 0});
         // Built without points so the first point appended is glued. Its record is point_rel-num,
         // holding the stored position 10 0, the target gid 2 and the target point index 1.
         auto *l = new CadObject_linePro({}, f, 0, QByteArrayLiteral("solid"));
         l->points_.append(glued(2, 1, {10, 0}));
         l->points_.append(new ObPointXy({20, 5}));
     },
     solidTarget
         + recordText({{"sys_GID-num", "5"}, {"type", "entity"}, {"entity", "line"},
                       {"point_rel-num", "10 0 2 1"}, {"point-num", "20 5"}, {"color-num", "0 0 255"},
                       {"width-num", "0.25"}})},
    {"new line with end symbols",
     [](GFile *f) { new CadLine({{0, 0}, {10, 5}}, f, 0); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line_symb"}, {"point-num", "0 0"},
                 {"point-num", "10 5"}, {"color-num", "0 0 255"}, {"width-num", "0.25"},
                 {"size-num", "-1"}, {"symbol_beg", "null"}, {"symbol_end", "null"}})},
    {"line with end symbols, style and size",
     [](GFile *f) {
         // The explicit gid 40 is kept in the record instead of a new one being chosen.
         auto *l = new CadLine({{0, 0}, {10, 5}}, f, 40);
         l->style_ = "dotted";
         l->size_ = 2.5;
         l->symbolBeg_ = "arrow";
         l->symbolEnd_ = "dot";
         l->color_ = Color(Color::red);
     },
     recordText({{"sys_GID-num", "40"}, {"type", "entity"}, {"entity", "line_symb"}, {"point-num", "0 0"},
                 {"point-num", "10 5"}, {"color-num", "255 0 0"}, {"width-num", "0.25"},
                 {"style", "dotted"}, {"size-num", "2.5"}, {"symbol_beg", "arrow"},
                 {"symbol_end", "dot"}})},
    {"line with end symbols glued at both ends",
     [](GFile *f) {
         plainLine(f, {0, 0}, {10, 0});
         auto *l = new CadLine({}, f, 0);
         l->points_.append(glued(2, 1, {10, 0}));
         // The begin is glued to the target's point 1 and the end to its point 0, so both ends are
         // written as point_rel-num.
         l->points_.append(glued(2, 0, {0, 0}));
     },
     solidTarget
         + recordText({{"sys_GID-num", "5"}, {"type", "entity"}, {"entity", "line_symb"},
                       {"point_rel-num", "10 0 2 1"}, {"point_rel-num", "0 0 2 0"},
                       {"color-num", "0 0 255"}, {"width-num", "0.25"}, {"size-num", "-1"},
                       {"symbol_beg", "null"}, {"symbol_end", "null"}})},
};

// Runs the save-and-compare round trip for every case above under the prefix Lines.
INSTANTIATE_TEST_SUITE_P(Lines, RecordRoundTrip, ::testing::ValuesIn(recordCases));

TEST_F(ObjectsTest, RecordsDoNotDependOnTheLocale)
{
    // German number formatting uses a decimal comma, and case 1 writes width 0.35, which must
    // still come out with a point. Where that locale is missing, the test is skipped.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    roundTrip(recordCases[1].build, recordCases[1].expected);
    // Puts the C locale back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST_F(ObjectsTest, ReloadedLinesKeepTheirValues)
{
    // Case 4 is the CadLine with gid 40, its own style and size, both symbols and red.
    auto file = roundTrip(recordCases[4].build, recordCases[4].expected);
    ASSERT_EQ(file->objects_.count(), 1);
    auto *l = dynamic_cast<CadLine *>(file->objects_.get(0));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->gid_, 40);
    EXPECT_EQ(l->style_, "dotted");
    EXPECT_EQ(l->size_, 2.5);
    EXPECT_EQ(l->symbolBeg_, "arrow");
    EXPECT_EQ(l->symbolEnd_, "dot");
    EXPECT_EQ(l->color_, Color(Color::red));
    EXPECT_EQ(l->point(1), QPointF(10, 5));
    // The next new object of that file comes after the stored gid.
    EXPECT_EQ(plainLine(file.get(), {0, 0}, {1, 1})->gid_, 43);
}

// Glue is stored, comes back glued and keeps following its target.
TEST_F(ObjectsTest, GlueSurvivesSaveAndReload)
{
    // Case 5 has a plain target with gid 2 and a CadLine glued to it at both ends.
    auto file = roundTrip(recordCases[5].build, recordCases[5].expected);
    ASSERT_EQ(file->objects_.count(), 2);
    auto *target = file->objects_.get(0);
    auto *l = dynamic_cast<CadLine *>(file->objects_.get(1));
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->points_.at(0)->asRel());
    EXPECT_EQ(l->points_.at(0)->asRel()->objectGid(), 2);
    EXPECT_EQ(l->points_.at(0)->asRel()->pointIndex_, 1);
    EXPECT_EQ(l->point(0), QPointF(10, 0));
    // Only the target's point 1 moves, by (0,3). The begin glued to it follows to (10,3), while
    // the end glued to point 0 stays at the origin.
    moveTarget(target, {0, 3}, 1);
    EXPECT_EQ(l->point(0), QPointF(10, 3));
    EXPECT_EQ(l->point(1), QPointF(0, 0));
}

// ---------------------------------------------------------------------------
// Loading records written by hand.

TEST_F(ObjectsTest, LoaderDeclinesWhatIsNoLineRecord)
{
    // Each record breaks one rule and is dropped: only one point, no type key, the entity name in
    // another letter case, the first point under "point" rather than "point-num", and the type
    // under "type-num".
    const QByteArray text = recordText({{"type", "entity"}, {"entity", "line"}, {"point-num", "1 2"}})
        + recordText({{"entity", "line"}, {"point-num", "1 2"}, {"point-num", "3 4"}})
        + recordText({{"type", "entity"}, {"entity", "Line"}, {"point-num", "1 2"}, {"point-num", "3 4"}})
        + recordText({{"type", "entity"}, {"entity", "line_symb"}, {"point", "1 2"}, {"point-num", "3 4"}})
        + recordText({{"type-num", "1"}, {"entity", "line"}, {"point-num", "1 2"}, {"point-num", "3 4"}});
    auto file = open(QStringLiteral("declined.zrd"), text);
    EXPECT_EQ(file->objects_.count(), 0);
}

TEST_F(ObjectsTest, LoaderDefaultsAndOutOfRangeValues)
{
    const QByteArray text =
        recordText({{"type", "entity"}, {"entity", "line"}, {"point-num", "1 2"}, {"point-num", "3"}})
        + recordText({{"type", "entity"}, {"entity", "line"}, {"point-num", "0 0"}, {"point-num", "1 1"},
                      {"color-num", "256 0 -1"}, {"style", "zigzag"}})
        + recordText({{"type", "entity"}, {"entity", "line_symb"}, {"point-num", "0 0"}, {"point-num", "1 1"},
                      {"size", "2.5"}})
        + recordText({{"type", "entity"}, {"entity", "line_symb"}, {"point-num", "0 0"}, {"point-num", "1 1"},
                      {"size", "abc"}, {"symbol_beg", "tick"}});
    auto file = open(QStringLiteral("defaults.zrd"), text);
    ASSERT_EQ(file->objects_.count(), 4);

    auto *first = dynamic_cast<CadObject_linePro *>(file->objects_.get(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->color_, Color(Color::black));   // although a new line is blue
    EXPECT_EQ(first->width_, 0.25);
    EXPECT_EQ(first->style_, "solid");
    // The point "3" has no y and reads as (3,0), and the first point stays absolute.
    EXPECT_EQ(first->point(1), QPointF(3, 0));
    EXPECT_FALSE(first->points_.at(0)->asRel());

    auto *second = dynamic_cast<CadObject_linePro *>(file->objects_.get(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->color_, Color(0, 0, 255));
    // An unknown style name is kept exactly as read.
    EXPECT_EQ(second->style_, "zigzag");

    auto *third = dynamic_cast<CadLine *>(file->objects_.get(2));
    ASSERT_TRUE(third);
    // The size is read from a plain "size" key, and a missing symbol_beg becomes "null".
    EXPECT_EQ(third->size_, 2.5);
    EXPECT_EQ(third->symbolBeg_, "null");
    EXPECT_EQ(third->style_, "solid");

    auto *fourth = dynamic_cast<CadLine *>(file->objects_.get(3));
    ASSERT_TRUE(fourth);
    // A size that is not a number reads as 0, not the -1 a new CadLine gets.
    EXPECT_EQ(fourth->size_, 0.0);
    EXPECT_EQ(fourth->symbolBeg_, "tick");
}

TEST_F(ObjectsTest, BadGlueIsIgnoredNotFatal)
{
    // Gid 99 names no object and -7 is no point index, yet the record still loads.
    const QByteArray text = recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line_symb"},
                                        {"point_rel-num", "4 4 99 0"}, {"point_rel-num", "5 5 2 -7"}});
    auto file = open(QStringLiteral("badglue.zrd"), text);
    ASSERT_EQ(file->objects_.count(), 1);
    auto *l = dynamic_cast<CadLine *>(file->objects_.get(0));
    // Resolving the bad glue leaves both ends at their stored positions.
    l->updateGluedPoints();
    EXPECT_EQ(l->point(0), QPointF(4, 4));
    EXPECT_EQ(l->point(1), QPointF(5, 5));
    Shown shown;
    l->display(shown.list, nullptr);
    // Draws the polyline and the middle marker, as any CadLine with "null" symbols does.
    EXPECT_EQ(shown.count(), 2);
}

// ---------------------------------------------------------------------------
// Display.

TEST_F(ObjectsTest, LineDisplaysOneStyledPolyline)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    // A line with no file draws nothing, even when it is selected.
    CadObject_linePro free({{0, 0}, {1, 1}}, nullptr, 0, "solid");
    free.selected_ = true;
    Shown none;
    free.display(none.list, nullptr);
    EXPECT_EQ(none.count(), 0);

    auto *l = new CadObject_linePro({{0, 0}, {4, 0}, {4, 3}}, file.get(), 0, "dashed");
    Shown shown;
    // Three points come out as a single polyline entity, not one entity per segment.
    l->display(shown.list, nullptr);
    ASSERT_EQ(shown.count(), 1);
    auto *line = dynamic_cast<EntityLine *>(shown.at(0));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->points_.count(), 3);
    EXPECT_EQ(line->points_.pointAt(2), Point2F(4, 3));
    ASSERT_TRUE(line->style_ && line->style_->features_.count() > 0);
    const SfeatLine *feature = line->style_->features_.get(0)->asLine();
    ASSERT_TRUE(feature);
    EXPECT_TRUE(feature->lstyle_);   // dashed, not solid
    EXPECT_EQ(feature->width_, 0.25);
    // New lines are blue, so the entity takes blue from the feature.
    EXPECT_EQ(line->lineColor(*feature), Color(Color::blue));
}

TEST_F(ObjectsTest, LineWithSymbolsShowsMarkerAndSymbols)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    auto *l = new CadLine({{0, 0}, {10, 0}}, file.get(), 0);
    {
        Shown shown;
        l->display(shown.list, nullptr);
        // With both symbols "null", the output is the polyline plus a marker at the middle: (5,0)
        // for a line from (0,0) to (10,0).
        ASSERT_EQ(shown.count(), 2);
        EXPECT_TRUE(dynamic_cast<EntityLine *>(shown.at(0)));
        EXPECT_EQ(at(shown.at(1)), Point2F(5, 0));
    }
    l->symbolBeg_ = "arrow";
    l->symbolEnd_ = "tick";
    l->size_ = 3.0;
    {
        Shown shown;
        l->display(shown.list, nullptr);
        // Each named symbol adds a point entity after the line and the marker. The begin sits on
        // the first point facing along the line (angle 0), the end sits on the last point facing
        // back (pi), and both take the line's size.
        ASSERT_EQ(shown.count(), 4);
        auto *beg = dynamic_cast<EntityPoint *>(shown.at(2));
        auto *end = dynamic_cast<EntityPoint *>(shown.at(3));
        ASSERT_TRUE(beg && end);
        EXPECT_EQ(at(beg), Point2F(0, 0));
        EXPECT_EQ(at(end), Point2F(10, 0));
        EXPECT_EQ(beg->style_->name(), "arrow");
        EXPECT_EQ(end->style_->name(), "tick");
        EXPECT_NEAR(beg->angle_.radians(), 0.0, 1e-12);
        EXPECT_NEAR(end->angle_.radians(), M_PI, 1e-12);
        EXPECT_EQ(beg->size_, 3.0);
    }
    // A name missing from a library draws nothing at that end.
    l->symbolBeg_ = "no_such_symbol";
    l->symbolEnd_ = "void";
    {
        Shown shown;
        l->display(shown.list, nullptr);
        EXPECT_EQ(shown.count(), 2);
    }
}

TEST_F(ObjectsTest, GluedEndsAreCutBackToTheirTargetsBound)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    // The target's box spans 0 to 10 on both axes, and the glued begin (5,5) lies inside it.
    const Box2 box(0, 10, 0, 10);
    struct Case { QPointF end; Point2F expectedBegin; } cases[] = {
        {{20, 5}, {10, 5}},
        {{5, 20}, {5, 10}},
    };
    for (const Case &c : cases) {
        auto *l = new CadLine({}, file.get(), 0);
        // No object in the file has gid 99; the box handed to the glued point is what the cut-back
        // uses.
        l->points_.append(glued(99, 0, {5, 5}, box));
        l->points_.append(new ObPointXy(c.end));
        l->symbolBeg_ = "arrow";
        Shown shown;
        l->display(shown.list, nullptr);
        ASSERT_EQ(shown.count(), 3);
        auto *line = dynamic_cast<EntityLine *>(shown.at(0));
        ASSERT_TRUE(line);
        // The drawn line starts where it leaves the box: at x = 10 towards (20,5) and at y = 10
        // towards (5,20). The begin symbol sits on that cut point.
        EXPECT_EQ(line->points_.pointAt(0), c.expectedBegin);
        EXPECT_EQ(line->points_.pointAt(1), Point2F(c.end));
        EXPECT_EQ(at(shown.at(2)), c.expectedBegin);
        delete l;
    }
}

// clipToReferenced returns where the segment from a towards b meets the box edges. The edges are
// taken in a fixed order and the first one met wins; a comes back when no edge is crossed.
TEST(CadLineClip, EdgesAreTakenInCornerOrder)
{
    const Box2 box(0, 10, 0, 10);
    struct Case { QPointF a, b, expected; } cases[] = {
        {{5, 5}, {20, 5}, {10, 5}},
        {{5, 0}, {5, 20}, {5, 0}},     // on edge 0, which comes first, not the far edge
        {{5, 5}, {6, 6}, {5, 5}},      // both inside: stays
        {{20, 20}, {30, 25}, {20, 20}}, // outside: stays
    };
    for (const Case &c : cases)
        EXPECT_EQ(CadLine::clipToReferenced(c.a, c.b, box), c.expected);
    // A default Box2 gives the start point back unchanged.
    EXPECT_EQ(CadLine::clipToReferenced({5, 5}, {20, 5}, Box2()), QPointF(5, 5));
}

// ---------------------------------------------------------------------------
// Hit and snap points.

TEST_F(ObjectsTest, LineIsHitWithinTwoPaperMillimetres)
{
    auto file = newFile(QStringLiteral("h.zrd"));
    auto *l = new CadObject_linePro({{0, 0}, {100, 100}, {100, 0}}, file.get(), 0, "solid");
    const Canvas canvas(0.001, 4000.0);   // 1 : 1000, 2 mm = 2 units
    // (51.2,48.8) lies 2.4/√2 ≈ 1.7 units from the diagonal and is hit (1). (52,48) lies 4/√2 ≈
    // 2.8 units away and is missed (2).
    EXPECT_EQ(l->isTouched(canvas, {51.2, 48.8}), 1);
    EXPECT_EQ(l->isTouched(canvas, {52, 48}), 2);
    EXPECT_EQ(l->isTouched(canvas, {99, 50}), 2);   // near the second segment only
    // At zoom 0 the near point is missed as well.
    EXPECT_EQ(l->isTouched(Canvas(0.0, 4000.0), {52, 48}), 2);
    CadObject_linePro free({{0, 0}, {100, 100}}, nullptr, 0, "solid");
    // A line without a file is not hit, even at a point on its own diagonal.
    EXPECT_EQ(free.isTouched(canvas, {50, 50}), 2);
}

TEST_F(ObjectsTest, LineWithSymbolsIsHitWithinTwentyUnitsAtEveryZoom)
{
    auto file = newFile(QStringLiteral("h.zrd"));
    auto *l = new CadLine({{0, 0}, {1000, 1000}}, file.get(), 0);
    // (500+s, 500-s) lies 15 units from the diagonal y = x and (500+2s, 500-2s) lies 30, one on
    // each side of the twenty-unit limit, at every zoom tried.
    const double s = 15.0 / std::sqrt(2.0);
    for (double scale : {0.0001, 0.01, 1.0}) {
        EXPECT_EQ(l->isTouched(Canvas(scale, 4000.0), {500 + s, 500 - s}), 1) << scale;
        EXPECT_EQ(l->isTouched(Canvas(scale, 4000.0), {500 + 2 * s, 500 - 2 * s}), 2) << scale;
    }
}

TEST_F(ObjectsTest, SnapPoints)
{
    auto file = newFile(QStringLiteral("s.zrd"));
    const QPointF far(1e10, 1e10);
    auto *two = plainLine(file.get(), {0, 0}, {4, 2});
    // A two-point line snaps to its two ends and to its middle, (2,1).
    ASSERT_EQ(two->snapCount(), 3);
    EXPECT_EQ(two->snapPoint(0), QPointF(0, 0));
    EXPECT_EQ(two->snapPoint(1), QPointF(4, 2));
    EXPECT_EQ(two->snapPoint(2), QPointF(2, 1));

    auto *one = new CadObject_linePro({{3, 3}}, file.get(), 0, "solid");
    ASSERT_EQ(one->snapCount(), 2);
    // A single-point plain line still reports two snap points, both at the far point (1e10,1e10).
    EXPECT_EQ(one->snapPoint(0), far);
    EXPECT_EQ(one->snapPoint(1), far);

    auto *symbOne = new CadLine({{3, 3}}, file.get(), 0);
    ASSERT_EQ(symbOne->snapCount(), 2);
    // A single-point CadLine snaps to its point; only its second snap is the far point.
    EXPECT_EQ(symbOne->snapPoint(0), QPointF(3, 3));
    EXPECT_EQ(symbOne->snapPoint(1), far);

    // Snap points are drawing positions: they follow the file's placement.
    file->offset_ = QPointF(100, 0);
    auto *symbTwo = new CadLine({{0, 0}, {4, 2}}, file.get(), 0);
    // The middle (2,1), shifted by the file offset (100,0), gives (102,1).
    EXPECT_EQ(symbTwo->snapPoint(2), QPointF(102, 1));
}

// ---------------------------------------------------------------------------
// Copies, symbology, info, filters.

TEST_F(ObjectsTest, CopiesCopyEverythingButGlue)
{
    auto file = newFile(QStringLiteral("c.zrd"));
    file->offset_ = QPointF(100, 50);
    UpdateLock lock;
    auto *target = plainLine(file.get(), {0, 0}, {10, 0});
    auto *l = new CadLine({}, file.get(), 0);
    l->points_.append(glued(target->gid_, 1, {10, 0}));
    l->points_.append(new ObPointXy({20, 5}));
    // Resolves the glue against the target so the copy made below sees the glued position.
    l->updateGluedPoints();
    l->size_ = 3.0;
    l->symbolBeg_ = "arrow";
    l->symbolEnd_ = "dot";
    l->style_ = "dashdot";
    l->width_ = 0.7;
    l->color_ = Color(1, 2, 3);

    // The clone joins the same file under a new gid and turns the glued point into a plain one at
    // its drawn position.
    std::unique_ptr<ObjectDisplable> copyObject(l->clone());
    auto *copy = dynamic_cast<CadLine *>(copyObject.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent_, file.get());
    EXPECT_NE(copy->gid_, l->gid_);
    EXPECT_TRUE(file->objects_.contains(copy));
    ASSERT_EQ(copy->points_.count(), 2);
    EXPECT_FALSE(copy->points_.at(0)->asRel());
    // Where the original is drawn, also in a placed file.
    EXPECT_EQ(copy->point(0), l->point(0));
    EXPECT_EQ(copy->point(1), l->point(1));
    EXPECT_EQ(copy->size_, 3.0);
    EXPECT_EQ(copy->symbolBeg_, "arrow");
    EXPECT_EQ(copy->symbolEnd_, "dot");
    EXPECT_EQ(copy->style_, "dashdot");
    EXPECT_EQ(copy->width_, 0.7);
    EXPECT_EQ(copy->color_, Color(1, 2, 3));

    // The plain kind is checked the same way: the glue is dropped, and style, width and colour are
    // copied.
    auto *p = new CadObject_linePro({}, file.get(), 0, "dotted");
    p->points_.append(glued(target->gid_, 0, {0, 0}));
    p->points_.append(new ObPointXy({3, 3}));
    p->color_ = Color(4, 5, 6);
    p->width_ = 1.5;
    std::unique_ptr<ObjectDisplable> plainCopyObject(p->clone());
    auto *plainCopy = dynamic_cast<CadObject_linePro *>(plainCopyObject.get());
    ASSERT_TRUE(plainCopy);
    EXPECT_NE(plainCopy->gid_, p->gid_);
    EXPECT_FALSE(plainCopy->points_.at(0)->asRel());
    EXPECT_EQ(plainCopy->point(0), p->point(0));
    EXPECT_EQ(plainCopy->style_, "dotted");
    EXPECT_EQ(plainCopy->width_, 1.5);
    EXPECT_EQ(plainCopy->color_, Color(4, 5, 6));
}

TEST_F(ObjectsTest, SymbologyCaptureAndSet)
{
    // The singleton is changed here and restored by reset() at the end. Every check in this test
    // is an EXPECT, so that reset is reached even when one fails.
    CadAttrCol *attrs = CadAttrCol::instance();
    attrs->style_.set("dashdotdot");
    attrs->size_.set(9.0);

    CadLine from({{0, 0}, {1, 0}}, nullptr, 0);
    from.color_ = Color(10, 20, 30);
    from.width_ = 0.6;
    from.style_ = "dotted";
    from.symbolBeg_ = "bar";
    from.symbolEnd_ = "circle";
    // Capturing from a CadLine sends its colour, width and both symbols to the attributes and
    // marks the begin symbol as set.
    from.captureSymbology();
    EXPECT_TRUE(attrs->symbolBeg_.set_);

    CadLine to({{0, 0}, {1, 0}}, nullptr, 0);
    to.size_ = 4.0;
    // setSymbology hands those captured values to another CadLine.
    to.setSymbology();
    EXPECT_EQ(to.color_, Color(10, 20, 30));
    EXPECT_EQ(to.width_, 0.6);
    EXPECT_EQ(to.symbolBeg_, "bar");
    EXPECT_EQ(to.symbolEnd_, "circle");
    EXPECT_EQ(to.style_, "dashdotdot");   // the style is not captured
    EXPECT_EQ(to.size_, 4.0);              // nor is the size taken

    CadObject_linePro plain({{0, 0}, {1, 0}}, nullptr, 0, "solid");
    // The plain kind takes its style from the attributes, and capturing sends its style and width
    // back.
    plain.setSymbology();
    EXPECT_EQ(plain.style_, "dashdotdot");
    plain.style_ = "dashed";
    plain.width_ = 2.0;
    plain.captureSymbology();
    EXPECT_EQ(attrs->style_.value_, "dashed");
    EXPECT_EQ(attrs->width_.value_, 2.0);
    attrs->reset();
}

TEST_F(ObjectsTest, InfoAndFilters)
{
    auto file = newFile(QStringLiteral("i.zrd"));
    auto *plain = plainLine(file.get(), {0, 0}, {1, 1});
    plain->color_ = Color(12, 57, 89);
    auto *symb = new CadLine({{0, 0}, {1, 1}}, file.get(), 0);
    symb->color_ = Color(12, 57, 89);
    // Both kinds give the same info text, with the colour written as comma-separated components.
    EXPECT_EQ(plain->info(), QStringLiteral("LINE: color: 12,57,89"));
    EXPECT_EQ(symb->info(), QStringLiteral("LINE: color: 12,57,89"));

    const FilterCadObject lines(FilterCadObject::lines);
    EXPECT_TRUE(lines.accepts(plain));
    EXPECT_TRUE(lines.accepts(symb));
    const FilterColor color(Color(12, 57, 89));
    EXPECT_TRUE(color.accepts(plain));
    // The colour filter accepts only the plain kind, although both lines share the colour, while
    // the lines filter takes both.
    EXPECT_FALSE(color.accepts(symb));
}

TEST_F(ObjectsTest, PrototypesAreRegisteredOnceAndStayFree)
{
    // The count is taken before registering again, and it must stay the same afterwards.
    const int registered = StoredFactory::instance().prototypes().size();
    Orx::registerObjectPrototypes();
    const auto &prototypes = StoredFactory::instance().prototypes();
    ASSERT_EQ(prototypes.size(), registered);
    ASSERT_EQ(prototypeKinds(), startupPrototypeKinds());
    // The first prototype is a plain line that belongs to no pool, has no points and is solid.
    auto *line = dynamic_cast<CadObject_linePro *>(prototypes.at(0));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isPrototype());
    EXPECT_FALSE(line->isInPool());
    EXPECT_EQ(line->points_.count(), 0);
    EXPECT_EQ(line->style_, "solid");
}
