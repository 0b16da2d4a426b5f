#pragma once

#include "OrxSmallPtrList.h"

#include <QList>
#include <QPointF>

namespace Orx {

class ObjectDisplable;
class ObPoint;

// The defining points of one object, in order. Owns its points. Every
// change of the list goes through here, so that the owning file's index of
// glued points stays right.
class ObPointCol
{
public:
    // One absolute point per position.
    explicit ObPointCol(ObjectDisplable *owner, const QList<QPointF> &positions = {});
    ~ObPointCol();
    ObPointCol(const ObPointCol &) = delete;
    ObPointCol &operator=(const ObPointCol &) = delete;

    // Appends a clone of the point.
    void append(const ObPoint &point);
    // Takes the point over (it must belong to no collection) and appends it.
    void append(ObPoint *point);
    // Deletes point i and puts `point` (taken over) in its place.
    void replace(int i, ObPoint *point);
    // Deletes point i.
    void removeAt(int i);
    // Deletes every point.
    void clear();

    int count() const { return points_.size(); }
    bool isEmpty() const { return points_.isEmpty(); }
    // Point i itself; 0 <= i < count().
    ObPoint *at(int i) const;
    int indexOf(const ObPoint *point) const;

    // Point i as the drawing shows it: its stored position through the
    // placement of the owner's file, unchanged without one.
    // 0 <= i < count().
    QPointF point(int i) const;
    // Every stored position, without the placement.
    QList<QPointF> points() const;

    ObjectDisplable *owner() const { return owner_; }

private:
    void adoptPoint(ObPoint *point);
    void releasePoint(ObPoint *point);

    // Most objects have one or two points: no array of their own for them.
    SmallPtrList<ObPoint> points_;
    ObjectDisplable *owner_;
};

} // namespace Orx
