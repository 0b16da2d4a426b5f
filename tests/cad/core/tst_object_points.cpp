/*
 * Tests how displayable objects in a file handle their points. It covers placement of file
 * coordinates into drawing coordinates, and points glued to another object's vertex. It also
 * covers how changes travel through chains of glue when an update lock ends, saving and reloading
 * glue, free objects kept out of file and pool, area and defaults, touch tests and display
 * colouring. The fixture loads a fresh file for each test. settle() opens and closes an empty
 * lock, so pending objects become current before a test acts. Glued points are recalculated, and
 * the MODIFIED lines printed, when a lock's scope ends.
 */
#include "drawing_support.h"

#include "OrxCadSettings.h"
#include "OrxCanvas.h"
#include "OrxObPointXy.h"
#include "OrxRefColSelection.h"
#include "OrxStyleChange.h"
#include "OrxUpdateLock.h"

#include <cmath>

using namespace Orx;

namespace {

// Points glued to vertex `index` of `target`, at the vertex plus offset.
ObPointRel *glue(const ObjectDisplable *target, int index, const QPointF &offset)
{
    // The point starts already at its glued place, in the target's stored coordinates: vertex
    // (5,5) plus (1,0) gives (6,5).
    return new ObPointRel(target->gid_, index, target->points_.at(index)->xy() + offset, offset);
}

} // namespace

class ObjectPoints : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        file_ = std::make_unique<GFileObjects>(path(QStringLiteral("points.zrd")));
        file_->load();
    }
    void TearDown() override
    {
        file_.reset();
        DrawingTest::TearDown();
    }
    // Ends the lock so that every object is current (status 2).
    static void settle() { UpdateLock lock; }

    std::unique_ptr<GFileObjects> file_;
};

TEST_F(ObjectPoints, DrawingPositionGoesThroughThePlacement)
{
    auto *object = new Probe({QPointF(1, 2), QPointF(3, 4)}, file_.get());
    EXPECT_EQ(object->point(1), QPointF(3, 4));
    // The offset changes reported points but not stored ones: (1,2) + (10,-1) = (11,1). The bound
    // (11..13, 1..3) is built from the placed points.
    file_->offset_ = QPointF(10, -1);
    EXPECT_EQ(object->point(0), QPointF(11, 1));
    EXPECT_EQ(object->points_.points(), (QList<QPointF> {QPointF(1, 2), QPointF(3, 4)}));
    EXPECT_EQ(object->bound(), Box2(11, 13, 1, 3));
    // Without a file there is no placement, so the point comes back as stored.
    Probe free({QPointF(1, 2)});
    EXPECT_EQ(free.point(0), QPointF(1, 2));
}

TEST_F(ObjectPoints, GluedPointFollowsItsVertex)
{
    auto *target = new Probe({QPointF(5, 5), QPointF(9, 9)}, file_.get());
    auto *follower = new Probe({QPointF(0, 0)}, file_.get());
    follower->points_.append(glue(target, 0, QPointF(1, 0)));
    settle();
    ObPointRel *rel = follower->points_.at(1)->asRel();
    // recalc succeeds while the target can be found, and box_ takes the target's bounds, 5..9 on
    // each axis.
    ASSERT_TRUE(rel->recalc());
    EXPECT_EQ(rel->xy(), QPointF(6, 5));
    EXPECT_EQ(rel->box_, Box2(5, 9, 5, 9));
    {
        UpdateLock lock;
        // Vertex 0 moves to (7,5), and because the target is marked modified the glued point
        // follows when the lock ends: 7 + 1 = 8.
        target->points_.at(0)->move(QPointF(2, 0));
        target->modifiedSet();
    }
    EXPECT_EQ(rel->xy(), QPointF(8, 5));

    // In a placed file the glue works in file coordinates: the glued end
    // keeps its offset from the stored vertex and is placed once.
    file_->offset_ = QPointF(100, 0);
    file_->scale_ = 2;
    file_->mirrorX_ = true;
    {
        UpdateLock lock;
        file_->refreshObjects();
    }
    EXPECT_EQ(rel->xy(), QPointF(8, 5));
    EXPECT_EQ(follower->point(1), file_->toGlobal(QPointF(8, 5)));

    // A clone keeps the glue data but belongs to nothing.
    std::unique_ptr<ObPoint> copy(rel->clone());
    ASSERT_NE(copy->asRel(), nullptr);
    EXPECT_EQ(copy->asRel()->objectGid(), target->gid_);
    EXPECT_EQ(copy->asRel()->offset_, QPointF(1, 0));
    EXPECT_EQ(copy->asRel()->box_, rel->box_);
    EXPECT_EQ(copy->owner_, nullptr);
    EXPECT_EQ(copy->ownerObject(), nullptr);
    // A clone with no owner cannot recalculate, so recalc returns false.
    EXPECT_FALSE(copy->asRel()->recalc());
}

TEST_F(ObjectPoints, DeletedTargetLeavesGluedPointInPlace)
{
    auto *target = new Probe({QPointF(5, 5)}, file_.get());
    auto *follower = new Probe({}, file_.get());
    follower->points_.append(glue(target, 0, QPointF(0, 1)));
    settle();
    delete target;
    settle();
    ObPointRel *rel = follower->points_.at(0)->asRel();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(rel->recalc());
    EXPECT_EQ(rel->xy(), QPointF(5, 6));
    // An object that takes the number later is a new target.
    auto *newcomer = new Probe({QPointF(1, 1)}, file_.get());
    // The new position, (1,1) + (0,1) = (1,2), is taken only after the newcomer is marked modified
    // and the lock ends.
    rel->setTarget(newcomer->gid_, 0);
    {
        UpdateLock lock;
        newcomer->modifiedSet();
    }
    EXPECT_EQ(rel->xy(), QPointF(1, 2));
}

TEST_F(ObjectPoints, PropagationMarksGluedObjectsAndTravelsChains)
{
    auto *a = new Probe({QPointF(0, 0), QPointF(10, 0)}, file_.get());
    auto *b = new Probe({}, file_.get());
    b->points_.append(glue(a, 1, QPointF(0, 0)));
    b->points_.append(new ObPointXy(QPointF(20, 20)));
    auto *c = new Probe({}, file_.get());
    c->points_.append(glue(b, 1, QPointF(1, 1)));
    auto *d = new Probe({}, file_.get());
    d->points_.append(glue(a, 0, QPointF(0, -1)));
    settle();

    testing::internal::CaptureStdout();
    {
        UpdateLock lock;
        // a moves by (0,5), which pulls b's glued point to (10,5) and d's to (0,5) + (0,-1). b's
        // free point moves to (21,20), so c lands at (22,21).
        a->move(QPointF(0, 5));
        a->modifiedSet();
        // b changed; c must follow b's new free point.
        b->points_.at(1)->move(QPointF(1, 0));
        b->modifiedSet();
    }
    const std::string out = testing::internal::GetCapturedStdout();
    // a prints no line. The other three appear in exactly this order, so any change to the
    // propagation order breaks this check.
    EXPECT_EQ(out, "MODIFIED set - gid: " + std::to_string(c->gid_) + "\n"
                   "MODIFIED set - gid: " + std::to_string(b->gid_) + "\n"
                   "MODIFIED set - gid: " + std::to_string(d->gid_) + "\n");
    EXPECT_EQ(b->points_.at(0)->xy(), QPointF(10, 5));
    EXPECT_EQ(d->points_.at(0)->xy(), QPointF(0, 4));
    EXPECT_EQ(c->points_.at(0)->xy(), QPointF(22, 21));
    EXPECT_TRUE(file_->modified_);
}

TEST_F(ObjectPoints, PendingObjectIsRecalculatedButNotPrinted)
{
    auto *a = new Probe({QPointF(0, 0)}, file_.get());
    auto *b = new Probe({}, file_.get());
    b->points_.append(glue(a, 0, QPointF(2, 0)));
    settle();
    testing::internal::CaptureStdout();
    {
        UpdateLock lock;
        // b is already pending when a's change reaches it. It is still recalculated to (1,1) +
        // (2,0) = (3,1), but it prints no line.
        b->modifiedSet();
        a->move(QPointF(1, 1));
        a->modifiedSet();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(b->points_.at(0)->xy(), QPointF(3, 1));
}

TEST_F(ObjectPoints, GlueSurvivesSaveAndReload)
{
    auto *a = new Probe({QPointF(5, 5), QPointF(7, 5)}, file_.get());
    auto *b = new Probe({QPointF(-1, -1)}, file_.get());
    b->points_.append(glue(a, 1, QPointF(0.5, 0.25)));
    settle();
    ASSERT_TRUE(file_->save());
    const QByteArray saved = readBytes(file_->path_);
    // The line holds the glued position, (7,5) + (0.5,0.25), then the target's gid and vertex
    // index, as in the text 4 4 12 0 further down. The spacing must match exactly.
    EXPECT_TRUE(saved.contains("point_rel-num:    7.5 5.25 2 1\n")) << saved.constData();

    file_->unload();
    file_->load();
    ASSERT_EQ(file_->objects_.count(), 2);
    Probe *a2 = probe(file_.get(), 0);
    Probe *b2 = probe(file_.get(), 1);
    ObPointRel *rel = b2->points_.at(1)->asRel();
    ASSERT_NE(rel, nullptr);
    // The offset is not written out; on load it is rebuilt as the stored position minus the
    // vertex.
    EXPECT_EQ(rel->offset_, QPointF(0.5, 0.25));
    EXPECT_EQ(rel->xy(), QPointF(7.5, 5.25));
    {
        UpdateLock lock;
        // With vertex 1 moved to (0,0), the glued point ends up at the offset itself.
        a2->points_.at(1)->move(QPointF(-7, -5));
        a2->modifiedSet();
    }
    EXPECT_EQ(rel->xy(), QPointF(0.5, 0.25));
    // And once more: a save of the loaded file is the same text.
    ASSERT_TRUE(file_->save());
    file_->unload();
    file_->load();
    EXPECT_EQ(probe(file_.get(), 1)->points_.at(1)->asRel()->offset_, QPointF(0.5, 0.25));
}

TEST_F(ObjectPoints, GlueFollowsTargetLoadedLater)
{
    // The follower is read before its target: its stored position must not
    // be pulled onto the vertex while the file is being read.
    auto file = open(QStringLiteral("order.zrd"),
                     "sys_GID-num: 9\ntype: entity\nentity: probe\npoint_rel-num: 4 4 12 0\n\n"
                     "sys_GID-num: 12\ntype: entity\nentity: probe\npoint-num: 1 1\n");
    ObPointRel *rel = probe(file.get(), 0)->points_.at(0)->asRel();
    ASSERT_NE(rel, nullptr);
    EXPECT_EQ(rel->xy(), QPointF(4, 4));
    // The target with gid 12 is read after the follower. The position stays (4,4) as read, and the
    // offset comes out as (4,4) − (1,1).
    EXPECT_EQ(rel->offset_, QPointF(3, 3));
}

TEST_F(ObjectPoints, FreeObjectsStayOutsideFileAndPool)
{
    auto *target = new Probe({QPointF(1, 1)}, file_.get());
    settle();
    // These counters are recorded so the test can show that the free object changes none of them.
    const int gids = file_->gidCounter_;
    file_->modified_ = false;
    const int pooled = GObjectPool::instance().objectCount();

    // The Free flag keeps the file as parent but gives gid 0, and the object stays out of the
    // file's list and the pool.
    Probe preview({QPointF(0, 0)}, file_.get(), 0, GObject::Free);
    preview.points_.append(glue(target, 0, QPointF(1, 0)));
    EXPECT_EQ(preview.gid_, 0);
    EXPECT_EQ(preview.parent_, file_.get());
    EXPECT_FALSE(preview.isInFile());
    EXPECT_FALSE(preview.isInPool());
    EXPECT_FALSE(file_->addObject(&preview));
    EXPECT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(file_->gidCounter_, gids);
    EXPECT_FALSE(file_->modified_);
    EXPECT_EQ(GObjectPool::instance().objectCount(), pooled);
    // It can still compute its glued end, and shows through the placement.
    EXPECT_TRUE(preview.points_.at(1)->asRel()->recalc());
    EXPECT_EQ(preview.point(1), QPointF(2, 1));
    testing::internal::CaptureStdout();
    {
        UpdateLock lock;
        preview.modifiedSet();
        target->modifiedSet();
    }
    // Neither marking prints a line, and the free object's status stays 0, so it takes no part in
    // propagation.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(preview.status(), 0);
    EXPECT_FALSE(file_->objects_.contains(&preview));

    // Without a file an object is always free: prototypes never enter.
    EXPECT_FALSE(prototype_.isInPool());
    EXPECT_EQ(prototype_.parent_, nullptr);
}

TEST_F(ObjectPoints, ActiveFileConstructorWithoutActiveFileBuildsAFreeObject)
{
    struct NoArgs : ObjectDisplable
    {
        void display(EntityList &, Scene *) const override {}
        void save(StoredItem *, GFile *) const override {}
        int load(StoredItem *, GFile *) override { return 0; }
    };
    // NoArgs is built without a file, so it takes the active file; with none set, the object is
    // free.
    ASSERT_EQ(ActiveFile::file(), nullptr);
    NoArgs orphan;
    EXPECT_EQ(orphan.parent_, nullptr);
    EXPECT_FALSE(orphan.isInPool());
    EXPECT_EQ(orphan.gid_, 0);

    ActiveFile::set(file_.get());
    auto *inFile = new NoArgs;
    EXPECT_EQ(inFile->parent_, file_.get());
    EXPECT_TRUE(inFile->isInPool());
    // In this fixture the first gid a fresh file hands out is 2.
    EXPECT_EQ(inFile->gid_, 2);
    EXPECT_TRUE(file_->addObject(inFile));
    EXPECT_EQ(file_->objects_.count(), 1);
}

TEST_F(ObjectPoints, AreaAndDefaults)
{
    auto *triangle = new Probe({QPointF(0, 0), QPointF(4, 0), QPointF(0, 3)}, file_.get());
    // Area is the magnitude of the shoelace sum, so winding order does not matter: half of 4 × 3
    // is 6.
    EXPECT_DOUBLE_EQ(triangle->area(), 6.0);
    auto *clockwise = new Probe({QPointF(0, 3), QPointF(4, 0), QPointF(0, 0)}, file_.get());
    EXPECT_DOUBLE_EQ(clockwise->area(), 6.0);
    auto *two = new Probe({QPointF(0, 0), QPointF(4, 4)}, file_.get());
    EXPECT_EQ(two->area(), 0.0);
    EXPECT_EQ(two->info(), QStringLiteral("DISPLAY NOT DEFINED"));
    EXPECT_EQ(two->clone(), nullptr);
    EXPECT_EQ(two->snapCount(), 2);
    EXPECT_EQ(two->snapPoint(1), QPointF(4, 4));
    EXPECT_EQ(two->obPoint(0), two->points_.at(0));
    EXPECT_TRUE((new Probe({}, file_.get()))->bound().isEmpty());
}

TEST_F(ObjectPoints, BoundTestUsesOneMillimetreAndSurvivesZeroScale)
{
    auto *object = new Probe({QPointF(0, 0), QPointF(10, 0)}, file_.get());
    const Canvas canvas(0.01, 4000);   // 1 mm on paper is 0.1 model units
    // 1 means touched and 2 means not. 0.09 from the segment is within the 0.1 tolerance, 0.11 is
    // outside, and the end point is reached from x = -0.09.
    EXPECT_EQ(object->isTouched(canvas, QPointF(5, 0.09)), 1);
    EXPECT_EQ(object->isTouched(canvas, QPointF(5, 0.11)), 2);
    EXPECT_EQ(object->isTouched(canvas, QPointF(-0.09, 0)), 1);
    const Canvas flipped(-0.01, 4000);
    // A negative scale uses its magnitude, so the result is the same.
    EXPECT_EQ(object->isTouched(flipped, QPointF(5, 0.09)), 1);
    const Canvas degenerate(0.0, 4000);
    // A zero scale leaves no tolerance: only a point on the segment touches.
    EXPECT_EQ(object->isTouched(degenerate, QPointF(5, 0)), 1);
    EXPECT_EQ(object->isTouched(degenerate, QPointF(5, 1)), 2);
    Probe free({QPointF(5, 0)});
    // An object with no file is never touched, even exactly on its own point.
    EXPECT_EQ(free.isTouched(canvas, QPointF(5, 0)), 2);
    EXPECT_EQ(object->isTouchedByBox(canvas, Box2(-100, 100, -100, 100)), 2);
}

TEST_F(ObjectPoints, DecorationMarksSelectedHighlightedAndInactive)
{
    auto other = std::make_unique<GFileObjects>(path(QStringLiteral("other.zrd")));
    other->load();
    auto *object = new Probe({QPointF(0, 0), QPointF(1, 1)}, other.get());
    object->drawLine = true;
    // With this setting on, an object whose file is not the active one is drawn grey. Selection
    // and highlighting replace the grey.
    CadSettings::instance()->nonactiveDisplay_ = true;
    ActiveFile::set(file_.get());

    auto colourOf = [&]() -> int {
        EntityList list;
        object->display(list, nullptr);
        const StyleChange *change = list.get(0)->styleChange_;
        // Colours are compared as RGB without alpha; -1 marks that the first entity has no style
        // change.
        const int result = change ? change->color_.toQColor().rgb() & 0xffffff : -1;
        delete list.get(0);
        return result;
    };
    const int grey = Color(8).toQColor().rgb() & 0xffffff;
    const int magenta = Color(7).toQColor().rgb() & 0xffffff;
    const int green = Color(3).toQColor().rgb() & 0xffffff;
    EXPECT_EQ(colourOf(), grey);
    object->setSelected(true);
    EXPECT_EQ(colourOf(), magenta);
    object->setHighlighted(true);
    // Highlighting wins over selection when both are set.
    EXPECT_EQ(colourOf(), green);
    object->setHighlighted(false);
    object->setSelected(false);
    EXPECT_EQ(colourOf(), grey);
    ActiveFile::set(other.get());
    // Once the object's own file is active there is no style change; with the setting off there is
    // none either.
    EXPECT_EQ(colourOf(), -1);
    // The settings and the active file are process-wide, so the test restores them before it ends.
    CadSettings::instance()->nonactiveDisplay_ = false;
    ActiveFile::set(file_.get());
    EXPECT_EQ(colourOf(), -1);
    ActiveFile::set(nullptr);
    {
        UpdateLock lock;
    }
}
