/*
 * Gives a plain object point its defaults: nothing to move, not glued, and the owner found through
 * its collection.
 */
#include "OrxObPoint.h"

#include "OrxObPointCol.h"

namespace Orx {

ObPoint::~ObPoint() = default;

void ObPoint::move(const QPointF &)
{
}

ObPointRel *ObPoint::asRel()
{
    return nullptr;
}

ObjectDisplable *ObPoint::ownerObject() const
{
    return owner_ ? owner_->owner() : nullptr;
}

} // namespace Orx
