/*
 * Keeps a record's attributes as an owned list of pointers. Every append path puts a heap
 * attribute into attrs_, lookups hand out borrowed pointers, and clear or the destructor deletes
 * them all.
 */
#include "OrxStoredItem.h"

#include "OrxAssert.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredAttrSTR.h"

namespace Orx {

StoredItem::~StoredItem()
{
    clear();
}

void StoredItem::append(StoredAttr *attr)
{
    // A pointer appended twice would be deleted twice by clear.
    ORX_ASSERT(attr != nullptr && !attrs_.contains(attr));
    attrs_.append(attr);
}

StoredAttrNUM *StoredItem::appendNUM(const QByteArray &name, double value)
{
    auto *attr = new StoredAttrNUM(name, value);
    attrs_.append(attr);
    return attr;
}

StoredAttrSTR *StoredItem::appendSTR(const QByteArray &name, const QString &value)
{
    auto *attr = new StoredAttrSTR(name, value);
    attrs_.append(attr);
    return attr;
}

StoredAttr *StoredItem::attr(int index) const
{
    return index >= 0 && index < attrs_.size() ? attrs_.at(index) : nullptr;
}

StoredAttr *StoredItem::get(const QByteArray &name, int occurrence) const
{
    if (occurrence < 0)
        return nullptr;
    for (StoredAttr *attr : attrs_) {
        // The post-decrement counts matches down. For attributes point, color, point, get("point",
        // 1) skips the first point (occurrence 1 becomes 0) and returns the third.
        if (attr->name() == name && occurrence-- == 0)
            return attr;
    }
    return nullptr;
}

StoredAttr *StoredItem::last() const
{
    return attrs_.isEmpty() ? nullptr : attrs_.last();
}

void StoredItem::clear()
{
    // The list is emptied after deleting so no dangling pointers stay behind for a later append or
    // lookup.
    qDeleteAll(attrs_);
    attrs_.clear();
}

} // namespace Orx
