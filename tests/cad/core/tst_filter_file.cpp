/*
 * Tests a filter that accepts only CAD objects belonging to the file it was built with. The filter
 * is checked on its own against objects of two files, an object with no file, a non-CAD object and
 * null. It is then checked as the filter of a pool-registered scene, which gains objects created
 * under an update lock and loses them again when they are deleted.
 */
#include "core_support.h"

#include "OrxFilterFile.h"
#include "OrxGFileObjects.h"
#include "OrxObjectDisplable.h"
#include "OrxUpdateLock.h"

#include <memory>

using namespace Orx;
using namespace coretest;

namespace {

// The smallest CAD object: points, nothing drawn, nothing stored.
class PlainCadObject : public ObjectDisplable
{
public:
    explicit PlainCadObject(GFile *file) : ObjectDisplable(QList<QPointF> {QPointF(1, 2)}, file)
    {
        // A null file skips registration, so the object belongs to no file at all.
        if (file)
            file->addObject(this);
    }
    void display(EntityList &, Scene *) const override {}
    void save(StoredItem *, GFile *) const override {}
    int load(StoredItem *, GFile *) override { return 0; }
};

} // namespace

using FilterFileTest = PoolTest;

TEST_F(FilterFileTest, AcceptsExactlyTheObjectsOfItsFile)
{
    GFileObjects mine(QStringLiteral("/tmp/mine.zrd"));
    GFileObjects other(QStringLiteral("/tmp/other.zrd"));
    const FilterFile filter(&mine);
    UpdateLock lock;
    auto *inMine = new PlainCadObject(&mine);
    auto *inOther = new PlainCadObject(&other);
    // This one is a CAD object but has no file, so the filter must still reject it.
    PlainCadObject noFile(nullptr);
    TestObject notCad;
    EXPECT_TRUE(filter.accepts(inMine));
    EXPECT_FALSE(filter.accepts(inOther));
    EXPECT_FALSE(filter.accepts(&noFile));
    EXPECT_FALSE(filter.accepts(&notCad));
    EXPECT_FALSE(filter.accepts(nullptr));
    EXPECT_EQ(filter.name(), QByteArray("FILTER FILE /tmp/mine.zrd"));
    // With no file the name is just the prefix followed by an empty path.
    EXPECT_EQ(FilterFile(nullptr).name(), QByteArray("FILTER FILE "));
    delete inMine;
    delete inOther;
}

TEST_F(FilterFileTest, SceneOfOneFileShowsOnlyItsObjects)
{
    GFileObjects mine(QStringLiteral("/tmp/mine.zrd"));
    GFileObjects other(QStringLiteral("/tmp/other.zrd"));
    Scene scene(new FilterFile(&mine));
    // The scene is filled only after it is registered with the pool; the objects show up once the
    // lock's scope has ended.
    pool().addRefCol(&scene);
    PlainCadObject *a = nullptr;
    PlainCadObject *b = nullptr;
    {
        UpdateLock lock;
        a = new PlainCadObject(&mine);
        b = new PlainCadObject(&other);
    }
    ASSERT_EQ(scene.count(), 1);
    EXPECT_EQ(scene.object(0), a);
    delete a;
    delete b;
    // Deleting the accepted object takes it out of the scene, so the count drops from 1 to 0.
    EXPECT_EQ(scene.count(), 0);
}
