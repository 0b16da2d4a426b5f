/*
 * Tests Orx::List, a list of pointers with an internal cursor that never frees its entries, and
 * Orx::ItemCol, an owning list that becomes each item's parent. Thing counts live instances in the
 * global alive and counts its parentChanged calls. The fixture resets alive before each test and
 * expects zero afterwards, so every test must free exactly what it creates. The cases cover
 * adoption, moves between owners, release without deletion, removal on delete, copies that start
 * without a parent, and assertions on out-of-range indexes.
 */
#include "OrxItemCol.h"
#include "OrxList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Raised by each Thing or Second constructor and lowered by its destructor, so a leak leaves it
// positive and a double delete drives it negative.
int alive = 0;

struct Thing : Orx::Item
{
    explicit Thing(int id = 0) : id(id) { ++alive; }
    // Copying passes through Item's copy and assignment. The CopyStartsFree test expects a copy to
    // start with no parent and an assigned-to item to keep its own.
    Thing(const Thing &o) : Orx::Item(o), id(o.id) { ++alive; }
    Thing &operator=(const Thing &o)
    {
        Orx::Item::operator=(o);
        id = o.id;
        return *this;
    }
    ~Thing() override { --alive; }
    // Counts owner notifications; a single adoption must raise it to 1.
    void parentChanged() override { ++parentChanges; }
    int id;
    int parentChanges = 0;
};

// Item as second base: its address differs from the object's.
struct Other
{
    virtual ~Other() = default;
    double payload[3] = {1, 2, 3};
};
// Other comes first so the Item base sits at a nonzero offset, which ItemAsSecondBase asserts
// before relying on it.
struct Second : Other, Orx::Item
{
    Second() { ++alive; }
    ~Second() override { --alive; }
};

class ItemsTest : public ::testing::Test
{
protected:
    void SetUp() override { alive = 0; }
    void TearDown() override { EXPECT_EQ(alive, 0) << "leaked or double-deleted items"; }
};

using ThingCol = Orx::ItemCol<Thing>;

TEST_F(ItemsTest, OutsideIndexGivesNull)
{
    Orx::List<Thing> list;
    // An empty list has no last element and answers with nullptr.
    EXPECT_EQ(list.last(), nullptr);
    EXPECT_EQ(list.get(0), nullptr);
    Thing a;
    list.add(&a);
    EXPECT_EQ(list.get(-1), nullptr);
    EXPECT_EQ(list.get(1), nullptr);
    EXPECT_EQ(list.last(), &a);
    const Orx::List<Thing> &cl = list;
    EXPECT_EQ(cl.get(0), &a);
}

TEST_F(ItemsTest, WalksBothWaysAndInserts)
{
    Thing t[5] = {Thing(0), Thing(1), Thing(2), Thing(3), Thing(4)};
    Orx::List<Thing> list;
    list.add(&t[1]);
    list.add(&t[3]);
    // Inserting at index count appends, as t[4] at 4 does.
    list.insert(&t[0], 0);
    list.insert(&t[2], 2);
    list.insert(&t[4], 4);
    ASSERT_EQ(list.count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.get(i)->id, i);
    // Walking backward after a forward walk checks the cursor can move either way.
    for (int i = 4; i >= 0; --i)
        EXPECT_EQ(list.get(i)->id, i);
    EXPECT_EQ(list.get(2)->id, 2); // random access after a walk
    list.set(2, &t[4]);
    EXPECT_EQ(list.get(2), &t[4]);
}

TEST_F(ItemsTest, PlainRemoveDropsEveryOccurrence)
{
    Thing a(1), b(2);
    Orx::List<Thing> list;
    list.add(&a);
    list.add(&b);
    list.add(&a);
    // remove drops every copy of the pointer, not just the first.
    list.remove(&a);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.get(0), &b);
    list.remove(&a); // not in the list: nothing happens
    EXPECT_EQ(list.count(), 1);
}

TEST_F(ItemsTest, RemoveAtKeepsCursorBehindTheGap)
{
    Thing t[5];
    Orx::List<Thing> list;
    for (Thing &x : t)
        list.add(&x);
    // After removing index 3 the cursor sits at 2, before the gap; removing index 1 resets it to
    // −1.
    list.removeAt(3);
    EXPECT_EQ(list.cursorIndex(), 2);
    EXPECT_EQ(list.get(3), &t[4]);
    EXPECT_EQ(list.get(2), &t[2]);
    list.removeAt(1);
    EXPECT_EQ(list.cursorIndex(), -1);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.get(1), &t[2]);
}

TEST_F(ItemsTest, AddAdoptsAndMoves)
{
    ThingCol a, b;
    Thing *x = new Thing(1);
    Thing *y = new Thing(2);
    a.add(x);
    a.add(y);
    EXPECT_EQ(x->parent(), static_cast<Orx::ItemParent *>(&a));
    // The parentChanged count of 1 shows the adoption notified x once.
    EXPECT_EQ(x->parentChanges, 1);

    a.add(x); // again into the same list: moves to the end, held once
    ASSERT_EQ(a.count(), 2);
    EXPECT_EQ(a.get(0), y);
    EXPECT_EQ(a.get(1), x);

    b.add(x); // taken from the other owner
    EXPECT_EQ(a.count(), 1);
    ASSERT_EQ(b.count(), 1);
    EXPECT_EQ(x->parent(), static_cast<Orx::ItemParent *>(&b));
}

TEST_F(ItemsTest, DeleteRemovesFromOwner)
{
    ThingCol col;
    Thing *t[3] = {new Thing(0), new Thing(1), new Thing(2)};
    for (Thing *x : t)
        col.add(x);
    col.get(2); // leave the cursor somewhere
    // Deleting an owned item takes it out of its owner, even with the cursor left at the last
    // index.
    delete t[1];
    ASSERT_EQ(col.count(), 2);
    EXPECT_EQ(col.get(0), t[0]);
    EXPECT_EQ(col.get(1), t[2]);
    EXPECT_EQ(col.get(2), nullptr);
}

TEST_F(ItemsTest, ItemAsSecondBase)
{
    Orx::ItemCol<Second> col;
    Second *a = new Second;
    Second *b = new Second;
    ASSERT_NE(static_cast<void *>(a), static_cast<void *>(static_cast<Orx::Item *>(a)));
    col.add(a);
    col.add(b);
    delete a; // forget must find the element through its Item base
    ASSERT_EQ(col.count(), 1);
    EXPECT_EQ(col.get(0), b);

    // releaseAt detaches b and clears its parent without deleting it.
    col.releaseAt(0);
    EXPECT_EQ(col.count(), 0);
    EXPECT_EQ(b->parent(), nullptr);
    col.add(b); // destroyed with the list
}

TEST_F(ItemsTest, ReleaseKeepsItemAlive)
{
    std::unique_ptr<Thing> kept;
    {
        ThingCol col;
        col.add(new Thing(0));
        col.add(new Thing(1));
        Thing *x = col.get(1);
        col.releaseAt(1);
        EXPECT_EQ(col.count(), 1);
        EXPECT_EQ(x->parent(), nullptr);
        // The released item now belongs to kept, which outlives the list.
        kept.reset(x);
    }
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(kept->id, 1);
    kept.reset(); // a free item tells nobody
}

TEST_F(ItemsTest, RemoveAtAndSetReleaseWhatTheyDrop)
{
    std::unique_ptr<Thing> dropped1, dropped2;
    {
        ThingCol col;
        Thing *a = new Thing(0);
        Thing *b = new Thing(1);
        Thing *c = new Thing(2);
        col.add(a);
        col.add(b);
        // removeAt on an owning list releases rather than deletes, so a is freed later through
        // dropped1.
        col.removeAt(0);
        EXPECT_EQ(a->parent(), nullptr);
        dropped1.reset(a);

        col.set(0, c); // b replaced: released, c adopted
        EXPECT_EQ(b->parent(), nullptr);
        EXPECT_EQ(c->parent(), static_cast<Orx::ItemParent *>(&col));
        dropped2.reset(b);
        EXPECT_EQ(col.get(0), c);
    }
    // The list is gone; deleting what it dropped must not reach it.
    EXPECT_EQ(alive, 2);
    dropped1.reset();
    dropped2.reset();
}

TEST_F(ItemsTest, SetAndInsertTakeOverFromOtherOwners)
{
    ThingCol a, b;
    Thing *x = new Thing(1);
    Thing *y = new Thing(2);
    Thing *z = new Thing(3);
    a.add(x);
    b.add(y);
    b.add(z);
    // Inserting x into b first takes it out of a.
    b.insert(x, 1);
    EXPECT_EQ(a.count(), 0);
    ASSERT_EQ(b.count(), 3);
    EXPECT_EQ(b.get(1), x);

    // An item already in the list moves; the one it replaces is released.
    b.set(2, y); // y at 0 replaces z (now at index 1 after y leaves)
    ASSERT_EQ(b.count(), 2);
    EXPECT_EQ(b.get(0), x);
    EXPECT_EQ(b.get(1), y);
    EXPECT_EQ(z->parent(), nullptr);
    // z was released, so the test frees it.
    delete z;
}

TEST_F(ItemsTest, RemoveThroughNonOwningListLeavesOwnerAlone)
{
    ThingCol owner;
    Thing *x = new Thing;
    owner.add(x);

    Orx::List<Thing> view;
    view.add(x);
    // A plain List drops only its own pointer; the owner and parent stay.
    view.remove(x);
    EXPECT_EQ(owner.count(), 1);
    EXPECT_EQ(x->parent(), static_cast<Orx::ItemParent *>(&owner));

    // A second owning list that never held the item leaves its owner too.
    ThingCol other;
    other.remove(x);
    EXPECT_EQ(x->parent(), static_cast<Orx::ItemParent *>(&owner));
    EXPECT_EQ(owner.count(), 1);
}

TEST_F(ItemsTest, RemoveFromOwnerFreesItem)
{
    ThingCol col;
    Thing *x = new Thing;
    col.add(x);
    // remove on the owner releases without deleting, so x is freed by hand.
    col.remove(x);
    EXPECT_EQ(col.count(), 0);
    EXPECT_EQ(x->parent(), nullptr);
    delete x;
}

TEST_F(ItemsTest, ClearDeletesAndSkipsNull)
{
    ThingCol col;
    col.add(new Thing);
    // A null entry can be stored, and clear() skips it while deleting the others.
    col.add(nullptr);
    col.add(new Thing);
    EXPECT_EQ(alive, 2);
    col.clear();
    EXPECT_EQ(col.count(), 0);
    EXPECT_EQ(alive, 0);
}

TEST_F(ItemsTest, CopyStartsFree)
{
    ThingCol col;
    Thing *x = new Thing(7);
    col.add(x);
    Thing copy(*x);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.id, 7);
    Thing assigned;
    assigned = *x;
    EXPECT_EQ(assigned.parent(), nullptr);
    col.add(&assigned);
    *x = assigned; // x keeps its owner
    EXPECT_EQ(x->parent(), static_cast<Orx::ItemParent *>(&col));
    // assigned lives on the stack, so it leaves the owning list before the list's destruction
    // could delete it.
    col.remove(&assigned);
}

TEST_F(ItemsTest, OutOfRangeIndexStops)
{
    // The threadsafe style runs each death test in a freshly started process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ThingCol col;
    col.add(new Thing);
    Orx::List<Thing> list;
    Thing t;
    list.add(&t);
    // Each call must die with a message containing ASSERT: an index at or past count, a negative
    // index, or an insert past count.
    EXPECT_DEATH(col.removeAt(1), "ASSERT");
    EXPECT_DEATH(col.releaseAt(-1), "ASSERT");
    EXPECT_DEATH(col.set(1, nullptr), "ASSERT");
    EXPECT_DEATH(col.insert(nullptr, 2), "ASSERT");
    EXPECT_DEATH(list.removeAt(-1), "ASSERT");
    EXPECT_DEATH(list.set(1, &t), "ASSERT");
    EXPECT_DEATH(list.insert(&t, 2), "ASSERT");
}

} // namespace
