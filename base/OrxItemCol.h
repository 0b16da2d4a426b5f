#pragma once

#include "OrxAssert.h"
#include "OrxItem.h"
#include "OrxItemParent.h"
#include "OrxList.h"

namespace Orx {

// The owning list: adopts what is added, inserted or set into it, deletes its
// items when cleared or destroyed, and drops an item that is deleted
// elsewhere. T derives from Item, possibly as a second base class; pointers
// are only ever converted from T* to Item* (never back), which is sound also
// while an item is being destroyed.
//
// Invariant: every non-null element is owned by this list and held once.
// Operations that take an element out without deleting it (remove, releaseAt,
// removeAt, set) leave it free and alive: the caller then owns it.
template <class T>
class ItemCol : public List<T>, public ItemParent
{
public:
    ItemCol() = default;
    ItemCol(const ItemCol &) = delete;
    ItemCol &operator=(const ItemCol &) = delete;
    ~ItemCol() override { ItemCol::clear(); }

    // Takes the item from any previous owner (also from this list: the item
    // then moves to the end) and appends it.
    void add(T *item) override
    {
        ItemParent::adopt(asItem(item));
        this->nodes().append(item);
    }

    // Like add, but before index i (0 <= i <= count()). An item already in
    // this list moves to the position it would have had without it.
    void insert(T *item, int i) override
    {
        ORX_ASSERT(i >= 0 && i <= this->count());
        takeOver(item, i);
        this->nodes().insert(item, i);
    }

    // Drops the node and releases the item it held (still alive, now free).
    void removeAt(int i) override
    {
        ORX_ASSERT(i >= 0 && i < this->count());
        T *item = this->nodes().at(i);
        this->nodes().removeAt(i);
        release(item);
    }

    // Takes the item out of the list: free and alive afterwards. An item
    // owned by another list is left with its owner.
    void remove(T *item) override
    {
        if (!item)
            return;
        release(item);
        this->nodes().removeAll(item);
    }

    // Deletes every item, first to last.
    void clear() override
    {
        while (this->count() > 0) {
            T *item = this->nodes().takeFirst();
            // Its Item destructor calls forget(), which finds no node left.
            delete item;
        }
    }

    // Replaces element i (0 <= i < count()): the new item is adopted, the one
    // it replaces is released (still alive, now free: the caller owns it).
    void set(int i, T *item) override
    {
        ORX_ASSERT(i >= 0 && i < this->count());
        T *old = this->nodes().at(i);
        if (old == item)
            return;
        takeOver(item, i);
        this->nodes().set(i, item);
        release(old);
    }

    // Takes element i out of the list, leaving it free and alive.
    virtual void releaseAt(int i)
    {
        ORX_ASSERT(i >= 0 && i < this->count());
        T *item = this->nodes().at(i);
        if (item)
            remove(item);
        else
            this->nodes().removeAt(i);
    }

    // Drops every node holding the item; its parent_ is left alone.
    void forget(Item *item) override
    {
        if (!item)
            return;
        this->nodes().removeIf([item](T *p) { return p && asItem(p) == item; });
    }

private:
    static Item *asItem(T *item) { return static_cast<Item *>(item); }

    bool owns(T *item) const { return item && asItem(item)->parent() == this; }

    void release(T *item)
    {
        if (owns(item))
            asItem(item)->clearParent();
    }

    // Makes the item ours before it is linked at index i; when it already is
    // in this list its old node goes and i is corrected for the shift.
    void takeOver(T *item, int &i)
    {
        if (!item)
            return;
        if (owns(item)) {
            const int j = this->indexOf(item);
            if (j >= 0) {
                this->nodes().removeAt(j);
                if (j < i)
                    --i;
            }
            return;
        }
        ItemParent::adopt(asItem(item));
    }
};

} // namespace Orx
