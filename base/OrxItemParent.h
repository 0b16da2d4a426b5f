#pragma once

#include "OrxItem.h"

namespace Orx {

// Owner of items.
class ItemParent
{
public:
    virtual ~ItemParent() = default;

    // Makes this the owner of the item: the item first leaves its previous
    // owner (also when that is this one), then parentChanged is sent.
    // A null item is ignored.
    virtual void adopt(Item *item);

    // Drops every pointer held to the item, without deleting it and without
    // touching its parent_.
    virtual void forget(Item *item) = 0;
};

} // namespace Orx
