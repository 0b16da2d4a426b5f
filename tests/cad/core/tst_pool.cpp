/*
 * Tests the object pool, which registers each object under its number as id and keeps changes
 * pending until the outermost UpdateLock closes. At that point, each pending object is handed to
 * every registered reference collection (scene). A scene whose filter accepts the object holds a
 * reference to it and puts its entities into the static layer of the scene's pack. An affected
 * scene redisplays once per lock. Creation, modification and selection each add a pending entry,
 * and the selection itself is deferred in the same way. Free objects stay outside the pool
 * entirely.
 */
#include "core_support.h"

#include "OrxRef.h"
#include "OrxRefColSelection.h"
#include "OrxUpdateLock.h"

#include <QStringList>

#include <memory>
#include <vector>

using namespace Orx;
using namespace coretest;

using Pool = PoolTest;

TEST_F(Pool, ObjectEntersUnderItsNumberAndWaitsForALock)
{
    TestObject object;
    // The id is the plain decimal number, and find matches text exactly. A leading zero, a plus
    // sign, a space or the negated number all miss.
    EXPECT_EQ(object.id(), QString::number(object.number()));
    EXPECT_EQ(pool().find(object.id()), &object);
    for (const QString &other : {QStringLiteral("0") + object.id(), QStringLiteral("+") + object.id(),
                                 QStringLiteral(" ") + object.id(), QString::number(-object.number())})
        EXPECT_EQ(pool().find(other), nullptr) << other.toStdString();
    // Status 0 marks an object that is registered but not yet propagated. Closing a lock brings it
    // to 2 and empties the pending list.
    EXPECT_EQ(object.status(), 0);
    EXPECT_TRUE(pool().isPending(&object));
    {
        UpdateLock lock;
    }
    EXPECT_EQ(object.status(), 2);
    EXPECT_EQ(pool().pendingCount(), 0);
}

TEST_F(Pool, NestedLocksPropagateOnceAtTheOutermostEnd)
{
    CountingScene scene;
    pool().addRefCol(&scene);
    TestObject first;   // made with no lock open: waits
    // Reset so that only redisplays caused by the locks below are counted.
    scene.redisplays = 0;
    std::unique_ptr<TestObject> second;
    {
        UpdateLock outer;
        {
            UpdateLock inner;
            second = std::make_unique<TestObject>();
            first.modifiedSet();
        }
        // Closing the inner lock only lowers the depth from 2 to 1. Nothing reaches the scene
        // until the outer lock ends.
        EXPECT_EQ(scene.count(), 0);
        EXPECT_EQ(first.displayCount, 0);
        EXPECT_EQ(pool().lockCount(), 1);
    }
    EXPECT_EQ(pool().lockCount(), 0);
    // Both objects arrive together with a single redisplay, in the same order as their ids. The
    // scene's modified flag is cleared afterwards.
    ASSERT_EQ(scene.count(), 2);
    EXPECT_EQ(scene.object(0), &first);
    EXPECT_EQ(scene.object(1), second.get());
    EXPECT_EQ(scene.redisplays, 1);
    EXPECT_FALSE(scene.isModified());
    EXPECT_EQ(scene.pack()->staticLayer_.count(), 2);
    EXPECT_EQ(first.status(), 2);
    EXPECT_EQ(second->status(), 2);
}

TEST_F(Pool, CreatedAndDeletedInOneLockLeavesNothing)
{
    CountingScene scene;
    pool().addRefCol(&scene);
    scene.redisplays = 0;
    scene.clearModified();
    const int objectsBefore = pool().objectCount();
    {
        UpdateLock lock;
        auto *object = new TestObject;
        object->modifiedSet();
        object->setSelected(true);
        // Three entries for one object: its creation, its modification and its selection. Deleting
        // the object withdraws all three, so it never reaches a scene or the selection and causes
        // no redisplay.
        EXPECT_EQ(pool().pendingCount(), 3);
        delete object;
        EXPECT_EQ(pool().pendingCount(), 0);
        EXPECT_EQ(pool().objectCount(), objectsBefore);
    }
    EXPECT_EQ(scene.count(), 0);
    EXPECT_EQ(pool().selection()->count(), 0);
    EXPECT_EQ(scene.redisplays, 0);
}

TEST_F(Pool, DestroyingManyPendingObjectsKeepsTheOthersPending)
{
    std::vector<std::unique_ptr<TestObject>> objects;
    {
        UpdateLock lock;
        for (int i = 0; i < 6; ++i)
            objects.push_back(std::make_unique<TestObject>());
        objects[1]->modifiedSet();
        objects[3]->modifiedSet();
        objects[1].reset();
        objects[4].reset();
        // Six creations plus two modifications give 8 entries. Deleting objects[1] removes 2 of
        // them and objects[4] removes 1, leaving 5 entries across 4 distinct objects (0, 2, 3
        // twice, 5).
        EXPECT_EQ(pool().pendingCount(), 5);
        EXPECT_EQ(pool().pendingObjects().size(), 4);
    }
    for (const auto &object : objects) {
        if (object) {
            EXPECT_EQ(object->status(), 2);
        }
    }
}

TEST_F(Pool, SceneRegisteredWhileObjectsWaitGetsOneReferenceEach)
{
    // The lock is allocated on the heap so the test can close it at a chosen point, after the
    // scene is registered.
    UpdateLock *lock = new UpdateLock;
    TestObject object;
    object.modifiedSet();
    object.modifiedSet();
    CountingScene scene;
    // Registration fills the scene at once, even for an object that is still pending.
    pool().addRefCol(&scene);   // refills at once, the object still pending
    EXPECT_EQ(scene.count(), 1);
    delete lock;
    ASSERT_EQ(scene.count(), 1);
    EXPECT_EQ(object.refs().size(), 1);
    // Every pending entry regenerates; the pack keeps only the latest.
    EXPECT_EQ(object.displayCount, 1 + 3);
    EXPECT_EQ(scene.pack()->staticLayer_.count(), 1);
    EXPECT_EQ(scene.ref(0)->entities().count(), 1);
}

TEST_F(Pool, RegisteringTwiceOrAddingTwiceKeepsOneReference)
{
    TestObject object;
    {
        UpdateLock lock;
    }
    Scene scene;
    pool().addRefCol(&scene);
    pool().addRefCol(&scene);
    // Both calls report success for an object that is already referenced, yet the scene keeps one
    // reference and the pool lists the scene once.
    EXPECT_TRUE(scene.addRef(&object));
    EXPECT_TRUE(scene.add(&object));
    EXPECT_EQ(scene.count(), 1);
    EXPECT_EQ(pool().refCols().count(&scene), 1);
}

TEST_F(Pool, RefillFollowsTheTextOrderOfIds)
{
    // Enough objects that their ids differ in length, so text order and
    // numeric order part.
    std::vector<std::unique_ptr<TestObject>> objects;
    objects.push_back(std::make_unique<TestObject>());
    const int digits = objects.front()->id().size();
    // Keeps creating objects until an id gains a digit, for example ids "9" and "10". Text order
    // then puts "10" first, ahead of the first object's id.
    while (objects.back()->id().size() == digits)
        objects.push_back(std::make_unique<TestObject>());
    {
        UpdateLock lock;
    }
    Scene scene;
    pool().addRefCol(&scene);
    QStringList ids;
    for (int i = 0; i < scene.count(); ++i)
        ids.append(scene.object(i)->id());
    QStringList sorted = ids;
    sorted.sort();
    EXPECT_EQ(ids, sorted);
    EXPECT_EQ(ids.size(), pool().objectCount());
    EXPECT_NE(ids.first(), objects.front()->id());   // the longer id came first
    // Their entities entered the pack in the same order.
    Entity *entity = scene.pack()->staticLayer_.first();
    for (int i = 0; i < scene.count(); ++i) {
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity, scene.ref(i)->entities().get(0));
        entity = EntityCol::next(entity);
    }
}

TEST_F(Pool, SelectionChangesOnlyAtTheEndOfTheLock)
{
    Scene scene;
    pool().addRefCol(&scene);
    TestObject a;
    TestObject b;
    {
        UpdateLock lock;
    }
    const int displaysBefore = a.displayCount;
    {
        UpdateLock lock;
        b.setSelected(true);
        a.setSelected(true);
        // Inside the lock nothing is selected yet. At the end, the selection lists b before a
        // because that is the order of the setSelected calls.
        EXPECT_EQ(pool().selection()->count(), 0);
    }
    ASSERT_EQ(pool().selection()->count(), 2);
    EXPECT_EQ(pool().selection()->object(0), &b);   // selection order
    EXPECT_EQ(pool().selection()->object(1), &a);
    // Selecting an object redraws it once. The selection's own reference holds no entities.
    EXPECT_EQ(a.displayCount, displaysBefore + 1);   // redrawn decorated
    EXPECT_EQ(pool().selection()->ref(0)->entities().count(), 0);

    // Setting the same state again leaves the object off the pending list.
    a.setSelected(true);   // unchanged: not marked
    EXPECT_FALSE(pool().isPending(&a));

    // unselectAll acts at once without a lock and clears the objects' flags. Both objects stay in
    // the scene.
    pool().selection()->unselectAll();
    EXPECT_EQ(pool().selection()->count(), 0);
    EXPECT_FALSE(a.selected_);
    EXPECT_FALSE(b.selected_);
    EXPECT_EQ(scene.count(), 2);
}

TEST_F(Pool, UnselectAllAlsoClearsObjectsSelectedInTheOpenBatch)
{
    TestObject a;
    {
        UpdateLock lock;
        a.setSelected(true);
        // The pending selection of a is cancelled as well, so a ends unselected after the lock.
        pool().selection()->unselectAll();
    }
    EXPECT_FALSE(a.selected_);
    EXPECT_EQ(pool().selection()->count(), 0);
}

TEST_F(Pool, ObjectFollowsTheFilterOfEachCollection)
{
    // The scene takes ownership of the filter. As this test shows, it admits only objects whose
    // tag is 1.
    Scene tagged(new TagFilter(1));
    pool().addRefCol(&tagged);
    TestObject object;
    {
        UpdateLock lock;
    }
    EXPECT_EQ(tagged.count(), 0);
    {
        UpdateLock lock;
        object.tag = 1;
        // A change refilters the object: it gains a reference and entities when its tag matches,
        // and loses both when the tag no longer matches.
        object.modifiedSet();
    }
    ASSERT_EQ(tagged.count(), 1);
    EXPECT_EQ(tagged.pack()->staticLayer_.count(), 1);
    {
        UpdateLock lock;
        object.tag = 2;
        object.modifiedSet();
    }
    EXPECT_EQ(tagged.count(), 0);
    EXPECT_EQ(tagged.pack()->staticLayer_.count(), 0);
    EXPECT_TRUE(object.refs().isEmpty());
}

TEST_F(Pool, OnlyChangedScenesRedisplay)
{
    CountingScene one(new TagFilter(1));
    CountingScene two(new TagFilter(2));
    pool().addRefCol(&one);
    pool().addRefCol(&two);
    TestObject a;
    a.tag = 1;
    TestObject b;
    b.tag = 2;
    {
        UpdateLock lock;
    }
    one.redisplays = two.redisplays = 0;
    {
        UpdateLock lock;
        a.modifiedSet();
        // Two modifications within one lock redisplay only the scene that accepts a, and that
        // scene only once.
        a.modifiedSet();
    }
    EXPECT_EQ(one.redisplays, 1);
    EXPECT_EQ(two.redisplays, 0);

    // An object that no scene accepts still reaches status 2 and leaves the pending list without
    // causing any redisplay.
    TestObject nobody;   // accepted by neither scene
    nobody.tag = 3;
    {
        UpdateLock lock;
    }
    EXPECT_EQ(nobody.status(), 2);
    EXPECT_EQ(pool().pendingCount(), 0);
    EXPECT_EQ(one.redisplays, 1);
    EXPECT_EQ(two.redisplays, 0);
}

TEST_F(Pool, FreeObjectsNeverReachThePool)
{
    CountingScene scene;
    pool().addRefCol(&scene);
    const int objectsBefore = pool().objectCount();
    // Free objects are never registered. Changes, scene additions and selection updates all leave
    // them untouched, and they are never displayed.
    TestObject preview(GObject::Free);
    EXPECT_FALSE(preview.isInPool());
    EXPECT_EQ(pool().objectCount(), objectsBefore);
    {
        UpdateLock lock;
        preview.modifiedSet();
        preview.setSelected(true);
        EXPECT_EQ(pool().pendingCount(), 0);
    }
    EXPECT_FALSE(scene.addRef(&preview));
    EXPECT_FALSE(scene.add(&preview));
    pool().selection()->update(&preview);
    EXPECT_TRUE(preview.refs().isEmpty());
    EXPECT_EQ(preview.displayCount, 0);
    EXPECT_EQ(pool().selection()->count(), 0);
}

TEST_F(Pool, LeavingThePoolDropsReferencesAndEntities)
{
    Scene scene;
    pool().addRefCol(&scene);
    TestObject prototype;
    {
        UpdateLock lock;
    }
    ASSERT_EQ(scene.count(), 1);
    // Leaving the pool drops the object's references and entities and frees its id, so a scene
    // registered later does not pick it up.
    prototype.leavePool();
    EXPECT_EQ(scene.count(), 0);
    EXPECT_EQ(scene.pack()->staticLayer_.count(), 0);
    EXPECT_EQ(pool().find(prototype.id()), nullptr);
    Scene later;
    pool().addRefCol(&later);
    EXPECT_EQ(later.count(), 0);
}

TEST_F(Pool, UnlockWithoutLockIsIgnored)
{
    // An unmatched unlock is ignored, and the lock count never drops below zero.
    pool().unlock();
    EXPECT_EQ(pool().lockCount(), 0);
    {
        UpdateLock lock;
        EXPECT_EQ(pool().lockCount(), 1);
    }
    EXPECT_EQ(pool().lockCount(), 0);
}
