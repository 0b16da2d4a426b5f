/*
 * Looks up attributes by name and position, and deletes them for an owning caller.
 */
#include "OrxAttrCol.h"

#include "OrxAttrBase.h"

namespace Orx {

AttrBase *AttrCol::get(const QString &name, int n) const
{
    // A negative n never matches. Example: with names a, b, a, get("a", 1) counts down past the
    // first a and returns the third entry; null entries are skipped.
    if (n < 0)
        return nullptr;
    for (AttrBase *attr : attrs_) {
        if (attr && attr->name() == name && n-- == 0)
            return attr;
    }
    return nullptr;
}

AttrSTR *AttrCol::getAsSTR(const QString &name, int n) const
{
    AttrBase *attr = get(name, n);
    return attr ? attr->getAsSTR() : nullptr;
}

AttrNUM *AttrCol::getAsNUM(const QString &name, int n) const
{
    AttrBase *attr = get(name, n);
    return attr ? attr->getAsNUM() : nullptr;
}

void AttrCol::deleteAll()
{
    qDeleteAll(attrs_);
    attrs_.clear();
}

} // namespace Orx
