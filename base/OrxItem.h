#pragma once

#include "OrxSmallBlocks.h"

namespace Orx {

class ItemParent;

// An object that may belong to exactly one owner (an ItemParent, usually an
// ItemCol). Deleting an owned item makes its owner drop it, so an owning list
// never keeps a pointer to a deleted item.
class Item : public SmallBlockObject<Item>
{
public:
    Item() = default;
    // A copy starts free: it never takes over the owner of its source.
    Item(const Item &) {}
    // Assignment copies values, never ownership.
    Item &operator=(const Item &) { return *this; }
    virtual ~Item();

    // Sent by ItemParent::adopt after parent_ was set.
    virtual void parentChanged() {}

    // The owner, or null while the item is free. Owners test its run-time
    // type (dynamic_cast) to find e.g. their command stack.
    ItemParent *parent() const { return parent_; }

    // Forgets the owner without telling it.
    void clearParent() { parent_ = nullptr; }

protected:
    ItemParent *parent_ = nullptr;

private:
    friend class ItemParent;
};

} // namespace Orx
