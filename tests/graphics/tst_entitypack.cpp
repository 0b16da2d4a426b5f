/*
 * Tests the ownership and draw-order rules of entity collections. An EntityPack holds a static
 * layer, drawn sorted by each entity's draw order with ties kept in insertion order, and a dynamic
 * layer drawn in list order, and clear or clearDynamic deletes what that layer holds. EntityCol
 * tracks a single owner per entity, EntityList draws without owning, and a pack owns and deletes
 * its displays. Test entities log their name when drawn and bump a counter when destroyed, so each
 * test reads order and deletion from plain vectors and ints.
 */
#include "OrxCanvas.h"
#include "OrxDisplayCol.h"
#include "OrxEntity.h"
#include "OrxEntityList.h"
#include "OrxEntityPack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orx;

namespace {

// Writes its name into a log when drawn and counts its deletion.
class TraceEntity : public Entity
{
public:
    // deleted may be null, and then destruction is not counted.
    TraceEntity(std::string name, int order, std::vector<std::string> *log, int *deleted = nullptr)
        : name_(std::move(name)), log_(log), deleted_(deleted)
    {
        drawOrder_ = order;
    }
    ~TraceEntity() override
    {
        if (deleted_)
            ++*deleted_;
    }
    // Only the name is logged and the canvas is ignored, so a 1x1 canvas serves every test.
    void draw(Canvas &) const override { log_->push_back(name_); }

    std::string name_;
    std::vector<std::string> *log_;
    int *deleted_;
};

// Draws the static layer only and returns the names in draw order; it repoints each entity's log_,
// so every static entity must be a TraceEntity.
std::vector<std::string> drawn(const EntityPack &pack)
{
    Canvas canvas(1.0, 1.0);
    std::vector<std::string> log;
    // The entities write into the log they were built with; collect it here.
    for (Entity *e : pack.staticLayer_)
        static_cast<TraceEntity *>(e)->log_ = &log;
    pack.draw(canvas);
    return log;
}

struct OrderCase
{
    std::vector<int> orders;
    std::vector<std::string> expected;
};

class PackDrawOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(PackDrawOrder, AscendingThenInsertion)
{
    EntityPack pack;
    std::vector<std::string> log;
    int i = 0;
    for (int order : GetParam().orders)
        pack.add(new TraceEntity(std::string(1, char('a' + i++)), order, &log));
    EXPECT_EQ(drawn(pack), GetParam().expected);
}

// {2,-1,0,2} draws b(-1), c(0), a(2), d(2), with the tie between a and d kept in insertion order.
// Orders above 10000000 are left out, while 10000000 itself is drawn, last, and the lowest int
// sorts first.
INSTANTIATE_TEST_SUITE_P(Table, PackDrawOrder, ::testing::Values(
    OrderCase{{2, -1, 0, 2}, {"b", "c", "a", "d"}},
    OrderCase{{0, 0, 0}, {"a", "b", "c"}},
    OrderCase{{10000001, 0, 20000000, -5}, {"d", "b"}},
    OrderCase{{10000001, 10000002}, {}},
    OrderCase{{}, {}},
    OrderCase{{10000000, -2147483647 - 1, 3}, {"b", "c", "a"}}));

TEST(EntityCol, ClearDeletesAndSelfDeletionLeaves)
{
    EntityPack pack;
    std::vector<std::string> log;
    int deleted = 0;
    std::vector<TraceEntity *> entities;
    for (int i = 0; i < 5; ++i) {
        entities.push_back(new TraceEntity(std::to_string(i), 0, &log, &deleted));
        pack.add(entities.back());
    }
    // Deleting an entity directly takes it out of the pack, so four remain and still draw in their
    // order.
    delete entities[2];
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(pack.staticLayer_.count(), 4);
    EXPECT_EQ(drawn(pack), (std::vector<std::string>{"0", "1", "3", "4"}));
    pack.clear();
    // clear deletes the four still held, bringing the count to five, and leaves the layer with no
    // first entity.
    EXPECT_EQ(deleted, 5);
    EXPECT_TRUE(pack.staticLayer_.isEmpty());
    EXPECT_EQ(pack.staticLayer_.first(), nullptr);
}

TEST(EntityCol, RemoveKeepsTheEntityAlive)
{
    std::vector<std::string> log;
    int deleted = 0;
    auto *e = new TraceEntity("e", 0, &log, &deleted);
    EntityCol a;
    EntityCol b;
    a.add(e);
    EXPECT_EQ(e->owner(), &a);
    // remove only detaches: the entity lives on with no owner and can join another collection.
    a.remove(e);
    EXPECT_EQ(e->owner(), nullptr);
    EXPECT_EQ(a.count(), 0);
    b.add(e);
    EXPECT_EQ(e->owner(), &b);
    // Adding to another collection takes it from the first one.
    a.add(e);
    EXPECT_EQ(e->owner(), &a);
    EXPECT_EQ(b.count(), 0);
    EXPECT_EQ(a.count(), 1);
    // Adding again moves it to the end, once.
    auto *f = new TraceEntity("f", 0, &log, &deleted);
    a.add(f);
    a.add(e);
    ASSERT_EQ(a.count(), 2);
    EXPECT_EQ(a.first(), f);
    EXPECT_EQ(a.last(), e);
    // Removing something held elsewhere changes nothing.
    b.remove(e);
    EXPECT_EQ(e->owner(), &a);
    // detach leaves the owner while f stays, so deleting e afterwards leaves a's count at one.
    e->detach();
    EXPECT_EQ(e->owner(), nullptr);
    EXPECT_EQ(a.count(), 1);
    delete e;
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(a.count(), 1);
}

TEST(EntityList, DrawsInOrderAndOwnsNothing)
{
    std::vector<std::string> log;
    int deleted = 0;
    // These are stack entities, so the list must not delete them at scope end. It draws a before b
    // despite a's higher draw order.
    TraceEntity a("a", 5, &log, &deleted);
    TraceEntity b("b", 1, &log, &deleted);
    {
        EntityList list;
        list.add(&a);
        list.add(&b);
        Canvas canvas(1.0, 1.0);
        list.draw(canvas);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(deleted, 0);
}

TEST(EntityPack, DynamicLayerIsSeparate)
{
    EntityPack pack;
    std::vector<std::string> log;
    int deleted = 0;
    pack.add(new TraceEntity("s", 0, &log, &deleted));
    pack.addDynamic(new TraceEntity("d2", 9, &log, &deleted));
    pack.addDynamic(new TraceEntity("d1", 1, &log, &deleted));
    Canvas canvas(1.0, 1.0);
    pack.drawDynamic(canvas);
    // In list order, whatever the draw order.
    EXPECT_EQ(log, (std::vector<std::string>{"d2", "d1"}));
    log.clear();
    pack.draw(canvas);
    EXPECT_EQ(log, (std::vector<std::string>{"s"}));
    // clearDynamic deletes only the two dynamic entities, and the static one stays.
    pack.clearDynamic();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(pack.staticLayer_.count(), 1);
}

TEST(EntityPack, DisplaysAreOwnedAndNotified)
{
    // The display collection is global, so counts are taken relative to what was there before.
    const int before = DisplayCol::instance().count();
    EXPECT_EQ(EntityPack().firstDisplay(), nullptr);
    {
        // A pack without displays must accept update and refresh calls.
        EntityPack empty;
        empty.updateDynamic();
        empty.refreshBitmaps();
    }
    auto *pack = new EntityPack;
    auto *d1 = new Display(Point2F(0, 0), 1.0);
    auto *d2 = new Display(Point2F(0, 0), 1.0);
    pack->addDisplay(d1);
    pack->addDisplay(d2);
    EXPECT_EQ(d1->pack(), pack);
    EXPECT_EQ(pack->firstDisplay(), d1);
    EXPECT_EQ(DisplayCol::instance().count(), before + 2);

    // A display deleted on its own leaves the pack.
    delete d1;
    EXPECT_EQ(pack->firstDisplay(), d2);

    // Moving a display to another pack.
    EntityPack other;
    // Adding to another pack takes the display from the first.
    other.addDisplay(d2);
    EXPECT_EQ(pack->firstDisplay(), nullptr);
    EXPECT_EQ(d2->pack(), &other);
    other.removeDisplay(d2);
    EXPECT_EQ(d2->pack(), nullptr);
    pack->addDisplay(d2);

    // The pack deletes the displays still attached.
    delete pack;
    EXPECT_EQ(DisplayCol::instance().count(), before);
}

TEST(EntityPack, EntityIdsAreUnique)
{
    std::vector<std::string> log;
    TraceEntity a("a", 0, &log);
    TraceEntity b("b", 0, &log);
    // Numbers grow with construction order.
    EXPECT_GT(b.number(), a.number());
}

} // namespace
