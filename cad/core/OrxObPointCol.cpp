/*
 * Keeps an object's points owned and linked back to their collection. Every insertion sets the
 * point's owner_ and, for a glued point of an object that is already a member of a file, registers
 * the point in that file's glue index. Every removal clears owner_ before the point is deleted.
 * point() passes the stored position through the owner file's placement, while points() returns
 * the raw stored positions.
 */
#include "OrxObPointCol.h"

#include "OrxAssert.h"
#include "OrxGFile.h"
#include "OrxObjectDisplable.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"

namespace Orx {

ObPointCol::ObPointCol(ObjectDisplable *owner, const QList<QPointF> &positions)
    : owner_(owner)
{
    points_.reserve(positions.size());
    for (const QPointF &p : positions)
        append(new ObPointXy(p));
}

ObPointCol::~ObPointCol()
{
    clear();
}

void ObPointCol::append(const ObPoint &point)
{
    append(point.clone());
}

void ObPointCol::append(ObPoint *point)
{
    // A point may sit in one collection only, because owner_ is what ownerObject() relies on.
    ORX_ASSERT(point != nullptr && point->owner_ == nullptr);
    points_.append(point);
    adoptPoint(point);
}

void ObPointCol::replace(int i, ObPoint *point)
{
    ORX_ASSERT(i >= 0 && i < points_.size());
    ORX_ASSERT(point != nullptr && point->owner_ == nullptr);
    ObPoint *old = points_.at(i);
    // The owner is released before the delete; a glued point's destructor then takes it out of the
    // file's glue index.
    releasePoint(old);
    delete old;
    points_.replace(i, point);
    adoptPoint(point);
}

void ObPointCol::removeAt(int i)
{
    ORX_ASSERT(i >= 0 && i < points_.size());
    ObPoint *old = points_.takeAt(i);
    releasePoint(old);
    delete old;
}

void ObPointCol::clear()
{
    // Removing from the end means no remaining element has to shift.
    while (!points_.isEmpty())
        removeAt(points_.size() - 1);
}

ObPoint *ObPointCol::at(int i) const
{
    ORX_ASSERT(i >= 0 && i < points_.size());
    return points_.at(i);
}

int ObPointCol::indexOf(const ObPoint *point) const
{
    return points_.indexOf(point);
}

QPointF ObPointCol::point(int i) const
{
    const QPointF stored = at(i)->xy();
    if (owner_ && owner_->parent_)
        return owner_->parent_->toGlobal(stored);
    return stored;
}

QList<QPointF> ObPointCol::points() const
{
    QList<QPointF> result;
    result.reserve(points_.size());
    for (const ObPoint *p : points_)
        result.append(p->xy());
    return result;
}

void ObPointCol::adoptPoint(ObPoint *point)
{
    point->owner_ = this;
    if (ObPointRel *rel = point->asRel()) {
        // When the owner is not yet a member of a file, nothing is registered here.
        if (owner_ && owner_->isInFile())
            owner_->parent_->registerGlue(rel);
    }
}

void ObPointCol::releasePoint(ObPoint *point)
{
    // A glued point leaves the file's glue index in its destructor.
    point->owner_ = nullptr;
}

} // namespace Orx
