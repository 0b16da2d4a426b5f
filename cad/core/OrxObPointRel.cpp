/*
 * Puts a glued point on a vertex of another object in the same file. It keeps the file's glue
 * index, which is keyed by the target gid, in step when the target changes or the point is
 * destroyed.
 */
#include "OrxObPointRel.h"

#include "OrxGFile.h"
#include "OrxObjectDisplable.h"

namespace Orx {

ObPointRel::ObPointRel(int gid, int index, const QPointF &position, const QPointF &offset)
    : ObPointXy(position), pointIndex_(index), offset_(offset), objectGid_(gid)
{
}

ObPointRel::~ObPointRel()
{
    if (indexedIn_)
        indexedIn_->unregisterGlue(this);
}

ObPoint *ObPointRel::clone() const
{
    auto *copy = new ObPointRel(objectGid_, pointIndex_, xy_, offset_);
    // The cached bound is copied, so the clone cuts back the same way until its own recalc.
    copy->box_ = box_;
    return copy;
}

bool ObPointRel::recalc()
{
    const ObjectDisplable *owner = ownerObject();
    if (!owner || !owner->parent_)
        return false;
    const ObjectDisplable *target = owner->parent_->findObject(objectGid_);
    if (!target || pointIndex_ < 0 || pointIndex_ >= target->points_.count())
        return false;
    // Example: target vertex (5,2) with offset (1,0) gives (6,2). Both values are in file
    // coordinates.
    xy_ = target->points_.at(pointIndex_)->xy() + offset_;
    box_ = target->bound();
    return true;
}

void ObPointRel::setTarget(int gid, int index)
{
    pointIndex_ = index;
    // With the same gid only the vertex changes, and the index key stays valid.
    if (gid == objectGid_)
        return;
    GFile *file = indexedIn_;
    // The point leaves the index under its old gid before the gid changes, then registers again
    // under the new gid.
    if (file)
        file->unregisterGlue(this);
    objectGid_ = gid;
    if (file)
        file->registerGlue(this);
}

} // namespace Orx
