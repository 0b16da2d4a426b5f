/*
 * Tests references, which link one pool object to one collection and hold the entities drawn for
 * it there. It checks what happens when objects or scenes are destroyed, and that regenerated
 * entities move to the end of the pack. Further cases cover selection references without entities,
 * removing a reference a collection does not own, indexed access after removal, the notifications
 * a collection's watcher receives, and hit testing through identify. All tests use the PoolTest
 * fixture and the pool-driven propagation that happens when an UpdateLock closes.
 */
#include "core_support.h"

#include "OrxCanvas.h"
#include "OrxEntityPoint.h"
#include "OrxRef.h"
#include "OrxRefColSelection.h"
#include "OrxUpdateLock.h"

#include <memory>
#include <vector>

using namespace Orx;
using namespace coretest;

using Refs = PoolTest;

namespace {

// Records what happens to the references of one collection.
class RecordingWatcher : public RefColWatcher
{
public:
    // Writes each event into a caller-owned log. The watcher is destroyed with its scene, so
    // "gone" is its last entry and the log must outlive the scene.
    explicit RecordingWatcher(std::vector<QString> *log) : log_(log) {}
    ~RecordingWatcher() override { log_->push_back("gone"); }
    void refAdded(Ref *ref) override { log_->push_back("added " + ref->object()->id()); }
    void refRemoved(Ref *) override { log_->push_back("removed"); }
    void refRegenerated(Ref *ref) override { log_->push_back("regenerated " + ref->object()->id()); }

private:
    std::vector<QString> *log_;
};

// Draws one symbol at a point and leaves the hit test to its entities.
class PointObject : public TestObject
{
public:
    // Draws a single point symbol at a, so identify has to test against that symbol's box instead
    // of a line.
    void display(EntityList &list, Scene *) const override
    {
        list.add(new EntityPoint(Point2F(a), nullptr, false, 0, Angle(), nullptr));
    }
};

} // namespace

TEST_F(Refs, DestroyedObjectTakesItsEntitiesOutOfEveryScene)
{
    Scene one;
    Scene two;
    pool().addRefCol(&one);
    pool().addRefCol(&two);
    auto object = std::make_unique<TestObject>();
    TestObject other;
    {
        UpdateLock lock;
        object->setSelected(true);
    }
    // Three references: one in each scene and one in the selection. Each scene's pack holds
    // entities for both objects.
    EXPECT_EQ(object->refs().size(), 3);
    EXPECT_EQ(one.pack()->staticLayer_.count(), 2);
    one.clearModified();
    // Destroying the object removes it from both scenes and the selection, drops its entities, and
    // marks the scenes modified.
    object.reset();
    EXPECT_EQ(one.count(), 1);
    EXPECT_EQ(two.count(), 1);
    EXPECT_EQ(pool().selection()->count(), 0);
    EXPECT_EQ(one.pack()->staticLayer_.count(), 1);
    EXPECT_EQ(two.pack()->staticLayer_.count(), 1);
    EXPECT_TRUE(one.isModified());
}

TEST_F(Refs, DestroyedSceneLeavesThePoolAndTheObjects)
{
    TestObject object;
    auto scene = std::make_unique<Scene>();
    pool().addRefCol(scene.get());
    {
        UpdateLock lock;
    }
    ASSERT_EQ(object.refs().size(), 1);
    // The destroyed scene deregisters itself: the object loses its reference and one collection
    // stays registered. A later change creates no new reference.
    scene.reset();
    EXPECT_TRUE(object.refs().isEmpty());
    EXPECT_EQ(pool().refCols().size(), 1);
    {
        UpdateLock lock;
        object.modifiedSet();
    }
    EXPECT_TRUE(object.refs().isEmpty());
}

TEST_F(Refs, RegenerationReplacesTheEntitiesAtTheEndOfThePack)
{
    Scene scene;
    pool().addRefCol(&scene);
    TestObject first;
    TestObject second;
    {
        UpdateLock lock;
    }
    Entity *old = scene.ref(0)->entities().get(0);
    EXPECT_EQ(scene.pack()->staticLayer_.first(), old);
    {
        UpdateLock lock;
        first.b = QPointF(20, 0);
        first.modifiedSet();
    }
    // The regenerated entities of first replace the old ones and are appended after second's, so
    // the layer still holds 2 entities and the last one carries the new end point b.
    ASSERT_EQ(scene.pack()->staticLayer_.count(), 2);
    Entity *now = scene.pack()->staticLayer_.last();
    EXPECT_EQ(now, first.refIn(&scene)->entities().get(0));
    EXPECT_EQ(static_cast<EntityLine *>(now)->points_.points().last(), Point2F(20, 0));
}

TEST_F(Refs, SelectionReferencesHoldNoEntities)
{
    TestObject object;
    {
        UpdateLock lock;
        object.setSelected(true);
    }
    Ref *ref = pool().selection()->ref(0);
    ASSERT_NE(ref, nullptr);
    // Even an explicit regenerate leaves a selection reference empty.
    ref->regenerate();
    EXPECT_EQ(ref->entities().count(), 0);
}

TEST_F(Refs, RemovingAForeignReferenceOnlyMarksTheCollection)
{
    Scene one;
    Scene two;
    pool().addRefCol(&one);
    pool().addRefCol(&two);
    TestObject object;
    {
        UpdateLock lock;
    }
    Ref *foreign = two.ref(0);
    // This call only moves the cursor, so the test can see that removeRef resets it to -1.
    one.ref(0);
    one.clearModified();
    // A reference owned by another scene is left in place. one is only marked modified and its
    // cursor reset.
    one.removeRef(foreign);
    EXPECT_EQ(one.count(), 1);
    EXPECT_EQ(two.count(), 1);
    EXPECT_EQ(foreign->owner(), &two);
    EXPECT_TRUE(one.isModified());
    EXPECT_EQ(one.refs().cursorIndex(), -1);
}

TEST_F(Refs, IndexedAccessSurvivesRemovalInTheMiddle)
{
    Scene scene;
    pool().addRefCol(&scene);
    std::vector<std::unique_ptr<TestObject>> objects;
    for (int i = 0; i < 6; ++i)
        objects.push_back(std::make_unique<TestObject>());
    {
        UpdateLock lock;
    }
    std::vector<GObject *> shown;
    for (int i = 0; i < scene.count(); ++i)
        shown.push_back(scene.object(i));
    ASSERT_EQ(shown.size(), 6u);
    // Indexes outside 0 to count-1 return null.
    EXPECT_EQ(scene.object(6), nullptr);
    EXPECT_EQ(scene.object(-1), nullptr);
    EXPECT_EQ(scene.object(4), shown[4]);
    EXPECT_EQ(scene.object(1), shown[1]);
    // Deleting a reference directly takes it out of both the scene and the object. The remaining
    // objects shift down one index, checked here from the top down.
    delete shown[2]->refIn(&scene);
    ASSERT_EQ(scene.count(), 5);
    const std::vector<GObject *> expected = {shown[0], shown[1], shown[3], shown[4], shown[5]};
    for (int i = 4; i >= 0; --i)
        EXPECT_EQ(scene.object(i), expected[i]);
    EXPECT_TRUE(shown[2]->refs().isEmpty());
}

TEST_F(Refs, WatcherHearsOfEveryReference)
{
    std::vector<QString> log;
    auto scene = std::make_unique<Scene>();
    scene->setWatcher(new RecordingWatcher(&log));
    pool().addRefCol(scene.get());
    auto object = std::make_unique<TestObject>();
    const QString id = object->id();
    {
        UpdateLock lock;
    }
    {
        UpdateLock lock;
        object->modifiedSet();
    }
    object.reset();
    scene.reset();
    // The first lock adds the reference and generates its entities, and the modification
    // regenerates it again. Destroying the object removes the reference; destroying the scene
    // destroys the watcher.
    const std::vector<QString> expected = {"added " + id, "regenerated " + id, "regenerated " + id,
                                           "removed", "gone"};
    EXPECT_EQ(log, expected);
}

TEST_F(Refs, IdentifyAsksTheObjectFirst)
{
    Scene scene;
    pool().addRefCol(&scene);
    TestObject object;
    {
        UpdateLock lock;
    }
    Ref *ref = scene.ref(0);
    const Canvas canvas(0.01, 4000);
    const QPointF far(500, 500);
    const QPointF onLine(5, 0.1);   // within 1.5 mm at 1:100 (0.15)
    // The object's answer comes first: 1 forces a hit even far away, 2 forces a miss even on the
    // line. 0 leaves the decision to the entities, where 0.1 lies within the 0.15 tolerance and
    // 0.2 does not.
    object.touched = 1;
    EXPECT_TRUE(ref->identify(canvas, far));
    object.touched = 2;
    EXPECT_FALSE(ref->identify(canvas, onLine));
    object.touched = 0;
    EXPECT_TRUE(ref->identify(canvas, onLine));
    EXPECT_FALSE(ref->identify(canvas, QPointF(5, 0.2)));
    EXPECT_FALSE(ref->identify(canvas, far));
    // With no entities left, nothing can be hit.
    ref->clearEntities();
    EXPECT_FALSE(ref->identify(canvas, onLine));
}

TEST_F(Refs, IdentifyTestsSymbolEntitiesWithATwoMillimetreSquare)
{
    Scene scene;
    pool().addRefCol(&scene);
    PointObject object;
    object.a = QPointF(3, 4);
    {
        UpdateLock lock;
    }
    Ref *ref = scene.ref(0);
    const Canvas canvas(0.01, 4000);   // 2 mm = 0.2 model units
    // The box reaches 0.2 either side of (3, 4). An offset of exactly 0.2 on both axes still hits,
    // while 0.21 on one axis misses.
    EXPECT_TRUE(ref->identify(canvas, QPointF(3.2, 3.8)));
    EXPECT_FALSE(ref->identify(canvas, QPointF(3.21, 4)));
}
