#pragma once

#include "OrxSmallBlocks.h"

#include <QPointF>

namespace Orx {

class ObjectDisplable;
class ObPointCol;
class ObPointRel;

// One defining point of a CAD object, kept in file coordinates (the
// coordinates of the object's drawing file before its placement).
class ObPoint : public SmallBlockObject<ObPoint>
{
public:
    ObPoint() = default;
    virtual ~ObPoint();
    ObPoint(const ObPoint &) = delete;
    ObPoint &operator=(const ObPoint &) = delete;

    // A new copy that belongs to no collection.
    virtual ObPoint *clone() const = 0;
    // The stored position, in file coordinates.
    virtual QPointF xy() const = 0;
    // Shifts the stored position; the base has none to shift.
    virtual void move(const QPointF &delta);
    // The point as a glued point, or null.
    virtual ObPointRel *asRel();
    const ObPointRel *asRel() const { return const_cast<ObPoint *>(this)->asRel(); }

    // The object whose collection holds the point, or null.
    ObjectDisplable *ownerObject() const;

    // The collection holding the point; set by ObPointCol only.
    ObPointCol *owner_ = nullptr;
};

} // namespace Orx
