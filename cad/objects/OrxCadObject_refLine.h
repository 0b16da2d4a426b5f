#pragma once

#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

namespace Orx {

class Style;

// A grey connector between two points, either of which may be glued to a
// vertex of another object of the file. A glued end follows its vertex, is
// cut back to the border of that object's bound and carries an arrow mark;
// a label at the middle names the line, the objects it joins and how often
// it has been drawn.
class CadObject_refLine : public ObjectDisplable
{
public:
    // One absolute point per position; with a file (and InPool) the line
    // joins it, gid 0 taking the file's next number.
    CadObject_refLine(const QList<QPointF> &points, GFile *file, int gid = 0,
                      Membership membership = InPool);

    // Counts the call, then (in a file, with two points) the line, the
    // arrow marks of the glued ends and the label.
    void display(EntityList &list, Scene *scene) const override;
    // The bound test, then a band of 20 drawing units each side of the
    // segment from point 0 to point 1.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    void save(StoredItem *item, GFile *file) const override;
    // "LINEREF: ".
    QString info() const override;
    // An unglued line in the same file where this one is.
    ObjectDisplable *clone() const override;
    // The points, then the midpoint of points 0 and 1.
    int snapCount() const override;
    QPointF snapPoint(int i) const override;
    int load(StoredItem *item, GFile *file) override;

    // Recomputes points 0 and 1 where they are glued (and their cached
    // bounds); nothing with fewer than two points.
    void updateGluedPoints();
    // Where the segment from `end` to `other` leaves `box`: the crossing
    // with the first box edge (in corner order) that it crosses, or `end`
    // when it crosses none.
    static Point2F clipToReferenced(const Point2F &end, const Point2F &other, const Box2 &box);

    // Display calls so far, -1 before the first; shown in the label, not
    // saved.
    mutable qint32 update_ = -1;
};

// The arrow mark the reference kinds put on a glued end: a style owning a
// symbol of a cross bar at barX (paper metres along the direction, half
// height barHalf) and a triangle from its base at baseX (half height
// baseHalf) to its tip at tipX, in magenta. The caller owns the style.
Style *createReferenceArrow(double barX, double barHalf, double baseX, double baseHalf, double tipX);

} // namespace Orx
