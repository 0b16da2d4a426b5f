/*
 * Checks the ref_line object: its saved records and how its drawn segment is clipped to the bounds
 * of the objects its ends are glued to. It also covers the entities it displays, its update
 * counter, its hit band, snaps and clone, and the loading of malformed records. Helpers build
 * diagonal target lines and a line glued to two of them in the same way a command would. The case
 * table is shared by the round-trip suite and the reopen test, and clipToReferenced is also tested
 * on its own against a fixed box.
 */
#include "objects_support.h"

#include "KcLogger.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_refLine.h"
#include "OrxCanvas.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityPoint.h"
#include "OrxEntityText.h"
#include "OrxEnPoint.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"

#include <cmath>

using namespace Orx;

namespace {

// A diagonal line from (0, 0) to (10, 10): its bound is the box the
// reference line is clipped to.
CadObject_linePro *target(GFile *file, const QPointF &from = {0, 0}, const QPointF &to = {10, 10})
{
    // Gid 0 lets the file pick the gid; in the glued case's record the two targets come out as
    // gids 2 and 5.
    return new CadObject_linePro({from, to}, file, 0, "solid");
}

// The line from the middle of target 2 (vertex 1 offset back to (5, 5)) to
// vertex 0 of target 5, built as the command builds it.
CadObject_refLine *gluedLine(GFile *file)
{
    // Starts with no points, so the two glued ends appended next are its only points.
    auto *line = new CadObject_refLine({}, file, 0);
    // End 0 names vertex 1 of gid 2, which is (10, 10), with offset (-5, -5), so it sits at (5,
    // 5). The record keeps only position, gid and vertex: "5 5 2 1".
    line->points_.append(new ObPointRel(2, 1, QPointF(5, 5), QPointF(-5, -5)));
    line->points_.append(new ObPointRel(5, 0, QPointF(30, 5), QPointF()));
    // Resolves the glued ends against their targets, so every caller creates the targets before
    // calling this helper.
    line->updateGluedPoints();
    return line;
}

const QByteArray targets = recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line"},
                                       {"point-num", "0 0"}, {"point-num", "10 10"},
                                       {"color-num", "0 0 255"}, {"width-num", "0.25"}})
    + recordText({{"sys_GID-num", "5"}, {"type", "entity"}, {"entity", "line"}, {"point-num", "30 5"},
                  {"point-num", "40 15"}, {"color-num", "0 0 255"}, {"width-num", "0.25"}});

// Free ends keep their coordinates exactly as given, negative ones included, and gid 0 is again
// written as 2.
const RecordCase refLineCases[] = {
    {"free ends",
     [](GFile *f) { new CadObject_refLine({{1.5, 2}, {-3, 4}}, f, 0); },
     recordText({{"type", "entity"}, {"entity", "ref_line"}, {"sys_GID-num", "2"},
                 {"point-num", "1.5 2"}, {"point-num", "-3 4"}})},
    {"both ends glued",
     [](GFile *f) {
         target(f);
         target(f, {30, 5}, {40, 15});
         // Created after both targets, so it gets gid 8 in the record below.
         gluedLine(f);
     },
     targets + recordText({{"type", "entity"}, {"entity", "ref_line"}, {"sys_GID-num", "8"},
                           {"point_rel-num", "5 5 2 1"}, {"point_rel-num", "30 5 5 0"}})},
};

// Reads vertex i of a linear entity and returns (-999, -999) for any other entity or for an index
// past the end, so a wrong entity fails the comparison instead of reading out of range.
Point2F entityPoint(const Entity *entity, int i)
{
    const auto *line = dynamic_cast<const EntityLinear *>(entity);
    return line && i < line->points_.count() ? line->points_.points().at(i) : Point2F(-999, -999);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(RefLines, RecordRoundTrip, ::testing::ValuesIn(refLineCases));

TEST_F(ObjectsTest, RefLineIsClippedRightAfterReopenAndFollowsItsTargets)
{
    // Reopens the glued case, so clipping is checked on glue that was rebuilt from the records.
    auto file = roundTrip(refLineCases[1].build, refLineCases[1].expected);
    ASSERT_EQ(file->objects_.count(), 3);
    auto *line = dynamic_cast<CadObject_refLine *>(file->objects_.get(2));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->gid_, 8);
    {
        Shown shown;
        line->display(shown.list, nullptr);
        ASSERT_EQ(shown.list.count(), 4);    // line, two marks, label
        // From the middle of the first box out to its right edge, and into
        // the second box no further than its left edge.
        EXPECT_EQ(entityPoint(shown.list.get(0), 0), Point2F(10, 5));
        // Point 0, (5, 5), lies inside the first target's box 0..10, and the segment toward (30,
        // 5) leaves that box at x = 10. Point (30, 5) already sits on the second box's left edge,
        // so clipping keeps it.
        EXPECT_EQ(entityPoint(shown.list.get(0), 1), Point2F(30, 5));
        auto *label = dynamic_cast<EntityText *>(shown.list.get(3));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text_, QStringLiteral("  8[2-5] - update: 0"));
        // The label names both target gids and sits at (20, 5), the middle of the clipped segment
        // from (10, 5) to (30, 5), not the middle of the stored points.
        EXPECT_EQ(label->position_, Point2F(20, 5));
    }
    // Moving the first target moves the glued end by as much.
    moveTarget(file->objects_.get(0), {0, 2});
    // Moving target 0 by (0, 2) takes its vertex 1 to (10, 12), so with the (-5, -5) offset end 0
    // becomes (5, 7). End 1 is glued to the other target and stays put.
    EXPECT_EQ(line->point(0), QPointF(5, 7));
    EXPECT_EQ(line->point(1), QPointF(30, 5));
}

TEST_F(ObjectsTest, RefLineDisplayCountsEveryCallAndDrawsOnlyWhatItCan)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *line = new CadObject_refLine({{0, 0}, {10, 0}}, file.get(), 12);
    // update_ starts at -1, so the first display shows 0 in its label and the second display
    // leaves it at 1.
    EXPECT_EQ(line->update_, -1);
    {
        Shown shown;
        line->display(shown.list, nullptr);
        // Unglued ends draw no marks, only the segment and the label.
        ASSERT_EQ(shown.list.count(), 2);    // line and label
        auto *drawn = dynamic_cast<EntityLine *>(shown.list.get(0));
        ASSERT_TRUE(drawn);
        auto *label = dynamic_cast<EntityText *>(shown.list.get(1));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text_, QStringLiteral("  12[/,-/] - update: 0"));
        EXPECT_EQ(label->alignH_, 1);
        EXPECT_EQ(label->alignV_, 1);
    }
    Shown again;
    line->display(again.list, nullptr);
    EXPECT_EQ(line->update_, 1);

    auto *single = new CadObject_refLine({{0, 0}}, file.get(), 0);
    CadObject_refLine free({{0, 0}, {1, 1}}, nullptr, 0);
    Shown none;
    // A single point, and a line with no parent file, both draw nothing, yet each display call
    // still raises update_ from -1 to 0.
    single->display(none.list, nullptr);
    free.display(none.list, nullptr);
    EXPECT_EQ(none.list.count(), 0);
    EXPECT_EQ(single->update_, 0);
    EXPECT_EQ(free.update_, 0);
}

TEST_F(ObjectsTest, RefLineMarkStaysOnTheGluedPointPointingAlongTheLine)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    target(file.get());
    target(file.get(), {30, 5}, {40, 15});
    CadObject_refLine *line = gluedLine(file.get());
    Shown shown;
    line->display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 4);
    auto *mark0 = dynamic_cast<EntityPoint *>(shown.list.get(1));
    auto *mark1 = dynamic_cast<EntityPoint *>(shown.list.get(2));
    ASSERT_TRUE(mark0 && mark1);
    // The mark stays on the glued point (5, 5), even though the drawn segment starts at the
    // clipped point (10, 5).
    EXPECT_EQ(mark0->point_->point(Canvas(1.0, 4000.0)), Point2F(5, 5));
    EXPECT_NEAR(mark0->angle_.radians(), 0.0, 1e-12);
    // Each mark points toward the other end: end 0 along +x (angle 0) and end 1 back along -x
    // (angle pi).
    EXPECT_NEAR(mark1->angle_.radians(), M_PI, 1e-12);
    EXPECT_EQ(mark0->symbolFlag_, 0);
}

TEST_F(ObjectsTest, RefLineClipsAtTheFirstEdgeItCrosses)
{
    const Box2 box(0, 10, 0, 10);
    // With the first point inside the box and the second outside, the first point moves to where
    // the segment leaves the box: going straight up it meets y = 10, going straight left it meets
    // x = 0.
    EXPECT_EQ(CadObject_refLine::clipToReferenced({5, 5}, {5, 20}, box), Point2F(5, 10));
    EXPECT_EQ(CadObject_refLine::clipToReferenced({5, 5}, {-5, 5}, box), Point2F(0, 5));
    // Both ends inside, or both outside on one side: unchanged.
    EXPECT_EQ(CadObject_refLine::clipToReferenced({2, 2}, {8, 8}, box), Point2F(2, 2));
    EXPECT_EQ(CadObject_refLine::clipToReferenced({20, 2}, {30, 8}, box), Point2F(20, 2));
}

TEST_F(ObjectsTest, RefLineIsHitWithinItsBand)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *line = new CadObject_refLine({{0, 0}, {100, 100}}, file.get(), 0);
    const Canvas canvas(0.01, 4000.0);
    // Against the diagonal from (0, 0) to (100, 100), the point (60, 40) lies about 14.1 away and
    // hits, while (70, 30) lies about 28.3 away and misses. (200, 200) lies on the line's
    // extension past its end and also misses.
    EXPECT_EQ(line->isTouched(canvas, {60, 40}), 1);
    EXPECT_EQ(line->isTouched(canvas, {70, 30}), 2);
    EXPECT_EQ(line->isTouched(canvas, {200, 200}), 2);
    EXPECT_EQ(line->isTouched(Canvas(0.0, 4000.0), {60, 40}), 1);
}

TEST_F(ObjectsTest, RefLineSnapsToItsPointsAndItsMiddle)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *line = new CadObject_refLine({{0, 0}, {10, 4}}, file.get(), 0);
    ASSERT_EQ(line->snapCount(), 3);
    EXPECT_EQ(line->snapPoint(1), QPointF(10, 4));
    // Snaps are the two points followed by their midpoint, which is (5, 2) for (0, 0) and (10, 4).
    EXPECT_EQ(line->snapPoint(2), QPointF(5, 2));
    EXPECT_EQ(line->info(), QStringLiteral("LINEREF: "));
    auto *single = new CadObject_refLine({{1, 1}}, file.get(), 0);
    // With only one point, asking for the second snap returns (1e10, 1e10) rather than failing.
    EXPECT_EQ(single->snapPoint(1), QPointF(1e10, 1e10));
}

TEST_F(ObjectsTest, RefLineCloneIsGluedToNothing)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    target(file.get());
    target(file.get(), {30, 5}, {40, 15});
    CadObject_refLine *line = gluedLine(file.get());
    std::unique_ptr<ObjectDisplable> copy(line->clone());
    ASSERT_TRUE(dynamic_cast<CadObject_refLine *>(copy.get()));
    EXPECT_EQ(copy->parent_, file.get());
    // The copy joins the same file under a new gid, and both ends become plain points at their
    // resolved positions, (5, 5) and (30, 5).
    EXPECT_NE(copy->gid_, line->gid_);
    ASSERT_EQ(copy->points_.count(), 2);
    EXPECT_FALSE(copy->points_.at(0)->asRel());
    EXPECT_FALSE(copy->points_.at(1)->asRel());
    EXPECT_EQ(copy->point(0), QPointF(5, 5));
    EXPECT_EQ(copy->point(1), QPointF(30, 5));
}

TEST_F(ObjectsTest, RefLineRecordsWithBadGlueLoadAndDraw)
{
    // These records carry a text gid, vertex 99 on a two-vertex target, a negative gid and vertex,
    // the overflowing 1e999, a point given as text, vertex 1e300, and finally a record with no
    // points at all.
    const QByteArray text
        = recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line"}, {"point-num", "0 0"},
                      {"point-num", "10 10"}})
        + recordText({{"type", "entity"}, {"entity", "ref_line"}, {"sys_GID-num", "x"},
                      {"point_rel-num", "5 5 2 99"}, {"point_rel-num", "7 7 -3 -1"}})
        + recordText({{"type", "entity"}, {"entity", "ref_line"}, {"point_rel-num", "1e999 2"},
                      {"point", "3 3"}, {"point_rel-num", "4 4 2 1e300"}})
        + recordText({{"type", "entity"}, {"entity", "ref_line"}});
    auto file = open(QStringLiteral("bad.zrd"), text);
    // All four records load: the target line and three ref_lines.
    ASSERT_EQ(file->objects_.count(), 4);
    for (int i = 1; i < 4; ++i) {
        auto *line = dynamic_cast<CadObject_refLine *>(file->objects_.get(i));
        ASSERT_TRUE(line);
        Shown shown;
        line->display(shown.list, nullptr);
        // Whatever each line draws, every point of every linear entity must be finite.
        for (int k = 0; k < shown.list.count(); ++k) {
            const Entity *e = shown.list.get(k);
            if (const auto *linear = dynamic_cast<const EntityLinear *>(e)) {
                for (const Point2F &p : linear->points_.points())
                    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
            }
        }
    }
    auto *first = dynamic_cast<CadObject_refLine *>(file->objects_.get(1));
    // With the glue unresolvable, the stored positions (5, 5) and (7, 7) are used.
    EXPECT_EQ(first->point(0), QPointF(5, 5));
    EXPECT_EQ(first->point(1), QPointF(7, 7));
    {
        UpdateLock lock;
        // Marking the target as modified inside a lock still leaves end 0 at its stored position,
        // since vertex 99 names no vertex of the two-point target.
        file->objects_.get(0)->modifiedSet();
    }
    EXPECT_EQ(first->point(0), QPointF(5, 5));
}
