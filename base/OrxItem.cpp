/*
 * An item's destructor and ItemParent::adopt keep each item listed with at most one owner.
 */
#include "OrxItem.h"

#include "OrxItemParent.h"

namespace Orx {

Item::~Item()
{
    if (parent_)
        parent_->forget(this);
}

void ItemParent::adopt(Item *item)
{
    if (!item)
        return;
    if (item->parent_)
        item->parent_->forget(item);
    item->parent_ = this;
    item->parentChanged();
}

} // namespace Orx
