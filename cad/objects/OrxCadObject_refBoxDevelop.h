#pragma once

#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

namespace Orx {

// A reference box: a rectangle centred on point 0 with point 1 as a
// corner, drawn with a thin line through its points. Either point may be
// glued to a vertex of another object of the file; a glued point carries an
// arrow mark, and a label at point 0 shows the gid and how often the box
// has been drawn. Nothing is cut back to the referenced objects.
class CadObject_refBoxDevelop : public ObjectDisplable
{
public:
    // No points; with a file (and InPool) the box joins it, gid 0 taking the
    // file's next number.
    explicit CadObject_refBoxDevelop(GFile *file, int gid = 0, Membership membership = InPool);
    // Two absolute points: (larger x, smaller y) and (smaller x, larger y)
    // of a and b.
    CadObject_refBoxDevelop(const Point2F &a, const Point2F &b, GFile *file, int gid = 0,
                            Membership membership = InPool);

    // Counts the call, then (in a file, with two points) the rectangle, the
    // thin line, the arrow marks of the glued points and the label.
    void display(EntityList &list, Scene *scene) const override;
    void save(StoredItem *item, GFile *file) const override;
    // "LINEREF: ".
    QString info() const override;
    // The drawn rectangle; the base bound below two points.
    Box2 bound() const override;
    // An unglued box in the same file where this one is.
    ObjectDisplable *clone() const override;
    // The points, then the midpoint of points 0 and 1.
    int snapCount() const override;
    QPointF snapPoint(int i) const override;
    int load(StoredItem *item, GFile *file) override;

    // Recomputes points 0 and 1 where they are glued.
    void updateGluedPoints();
    // Centred on point 0, point 1 a corner (drawing coordinates); empty
    // below two points.
    Box2 rectangle() const;

    // Display calls so far, -1 before the first; not saved.
    mutable qint32 update_ = -1;
};

} // namespace Orx
