/*
 * Checks the ref_box object: its saved records, its glue after reopening, the rectangle it draws
 * and hits, its clone, and a record with no points. The case table is run by the shared round-trip
 * suite, and the reopen test reuses its second case. The other tests build boxes in a new file and
 * read back points, bounds, hit results and drawn entities.
 */
#include "objects_support.h"

#include "OrxCadObject_linePro.h"
#include "OrxCadObject_refBoxDevelop.h"
#include "OrxCanvas.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityPoint.h"
#include "OrxEntityText.h"
#include "OrxObPointRel.h"

using namespace Orx;

namespace {

// The constructor turns the corners (0, 0) and (10, 5) into the stored points (10, 0) and (0, 5),
// and writes gid 0 as 2, so the record shows values the code chose rather than the ones passed in.
const RecordCase refBoxCases[] = {
    {"two plain corners",
     [](GFile *f) { new CadObject_refBoxDevelop({0, 0}, {10, 5}, f, 0); },
     recordText({{"type", "entity"}, {"entity", "ref_box"}, {"sys_GID-num", "2"}, {"point-num", "10 0"},
                 {"point-num", "0 5"}})},
    {"centre glued to a line, kept gid",
     [](GFile *f) {
         // The line is created first, so it takes gid 2, the gid that the box's glued point names.
         new CadObject_linePro({{0, 0}, {4, 4}}, f, 0, "solid");
         auto *box = new CadObject_refBoxDevelop(f, 30);
         // Glued to vertex 1 of gid 2 at (4, 4). The record writes it as position, then gid and
         // vertex: "4 4 2 1".
         box->points_.append(new ObPointRel(2, 1, QPointF(4, 4), QPointF()));
         box->points_.append(new ObPointXy(QPointF(8, 1)));
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line"}, {"point-num", "0 0"},
                 {"point-num", "4 4"}, {"color-num", "0 0 255"}, {"width-num", "0.25"}})
         + recordText({{"type", "entity"}, {"entity", "ref_box"}, {"sys_GID-num", "30"},
                       {"point_rel-num", "4 4 2 1"}, {"point-num", "8 1"}})},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(RefBoxes, RecordRoundTrip, ::testing::ValuesIn(refBoxCases));

TEST_F(ObjectsTest, RefBoxGlueFollowsItsTargetAfterReopen)
{
    // Reuses the glued case, so the glue checked here is the one rebuilt from the saved record.
    auto file = roundTrip(refBoxCases[1].build, refBoxCases[1].expected);
    ASSERT_EQ(file->objects_.count(), 2);
    ObjectDisplable *box = file->objects_.get(1);
    EXPECT_EQ(box->gid_, 30);
    ASSERT_TRUE(box->points_.at(0)->asRel());
    // Moving the line by (1, -1) carries the glued corner from (4, 4) to (5, 3), while the free
    // corner stays at (8, 1).
    moveTarget(file->objects_.get(0), {1, -1});
    EXPECT_EQ(box->point(0), QPointF(5, 3));
    EXPECT_EQ(box->point(1), QPointF(8, 1));
}

TEST_F(ObjectsTest, RefBoxCornersRectangleAndHitTest)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *box = new CadObject_refBoxDevelop({0, 0}, {10, 5}, file.get(), 0);
    EXPECT_EQ(box->point(0), QPointF(10, 0));
    EXPECT_EQ(box->point(1), QPointF(0, 5));
    // The bound is centred on point 0, (10, 0), and reaches as far on each side as point 1 lies
    // from it: 10 across and 5 up or down, which gives x from 0 to 20 and y from -5 to 5.
    EXPECT_EQ(box->bound(), Box2(0, 20, -5, 5));
    const Canvas canvas(1.0, 4000.0);
    // The hit test takes the box of the points, not the drawn rectangle.
    EXPECT_EQ(box->isTouched(canvas, {5, 2}), 1);
    // (15, 2) lies inside the drawn 0..20 by -5..5 rectangle but outside the 0..10 by 0..5 box of
    // the points, so it returns 2, while (5, 2) returns 1.
    EXPECT_EQ(box->isTouched(canvas, {15, 2}), 2);
    ASSERT_EQ(box->snapCount(), 3);
    // The third snap is the midpoint of the two stored points, ((10 + 0) / 2, (0 + 5) / 2).
    EXPECT_EQ(box->snapPoint(2), QPointF(5, 2.5));
    EXPECT_EQ(box->info(), QStringLiteral("LINEREF: "));
}

TEST_F(ObjectsTest, RefBoxDisplayHoldsFrameLineMarksAndLabel)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *plain = new CadObject_refBoxDevelop({0, 0}, {10, 5}, file.get(), 4);
    {
        Shown shown;
        plain->display(shown.list, nullptr);
        ASSERT_EQ(shown.list.count(), 3);
        auto *frame = dynamic_cast<EntityLine *>(shown.list.get(0));
        ASSERT_TRUE(frame);
        // The frame is closed: five points that start and end at (0, -5), with (20, 5) as the
        // opposite corner.
        ASSERT_EQ(frame->points_.count(), 5);
        EXPECT_EQ(frame->points_.points().at(0), Point2F(0, -5));
        EXPECT_EQ(frame->points_.points().at(2), Point2F(20, 5));
        EXPECT_EQ(frame->points_.points().at(4), Point2F(0, -5));
        auto *label = dynamic_cast<EntityText *>(shown.list.get(2));
        ASSERT_TRUE(label);
        // The label carries gid 4 and the update count, and it sits on point 0.
        EXPECT_EQ(label->text_, QStringLiteral("  4 - update: 0"));
        EXPECT_EQ(label->position_, Point2F(10, 0));
    }

    new CadObject_linePro({{0, 0}, {4, 4}}, file.get(), 0, "solid");
    auto *glued = new CadObject_refBoxDevelop(file.get(), 0);
    glued->points_.append(new ObPointRel(7, 0, QPointF(0, 0), QPointF()));
    glued->points_.append(new ObPointRel(7, 1, QPointF(4, 4), QPointF()));
    Shown shown;
    glued->display(shown.list, nullptr);
    // Gluing both points adds two point marks before the label, which raises the count from three
    // to five.
    ASSERT_EQ(shown.list.count(), 5);
    EXPECT_TRUE(dynamic_cast<EntityPoint *>(shown.list.get(2)));
    EXPECT_TRUE(dynamic_cast<EntityPoint *>(shown.list.get(3)));
    EXPECT_TRUE(dynamic_cast<EntityText *>(shown.list.get(4)));

    auto *single = new CadObject_refBoxDevelop(file.get(), 0);
    single->points_.append(new ObPointXy(QPointF(1, 1)));
    Shown none;
    // With one point nothing is drawn, yet update_ still moves to 0 and the bound shrinks to that
    // single point.
    single->display(none.list, nullptr);
    EXPECT_EQ(none.list.count(), 0);
    EXPECT_EQ(single->update_, 0);
    EXPECT_EQ(single->bound(), Box2(1, 1, 1, 1));
}

TEST_F(ObjectsTest, RefBoxCloneIsPlainAndRecordWithoutPointsLoads)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    {
        UpdateLock lock;
        new CadObject_linePro({{0, 0}, {4, 4}}, file.get(), 0, "solid");
        auto *box = new CadObject_refBoxDevelop(file.get(), 0);
        box->points_.append(new ObPointRel(2, 1, QPointF(4, 4), QPointF()));
        box->points_.append(new ObPointXy(QPointF(8, 1)));
        std::unique_ptr<ObjectDisplable> copy(box->clone());
        ASSERT_TRUE(dynamic_cast<CadObject_refBoxDevelop *>(copy.get()));
        // The copy keeps the resolved position of the glued point but drops the glue itself.
        EXPECT_FALSE(copy->points_.at(0)->asRel());
        EXPECT_EQ(copy->point(0), QPointF(4, 4));
        EXPECT_EQ(copy->parent_, file.get());
    }
    // A sys_GID given as text and no point entries still load as a box, which then draws nothing.
    auto bare = open(QStringLiteral("bare.zrd"),
                     recordText({{"type", "entity"}, {"entity", "ref_box"}, {"sys_GID", "text"}}));
    ASSERT_EQ(bare->objects_.count(), 1);
    Shown shown;
    bare->objects_.get(0)->display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 0);
}
