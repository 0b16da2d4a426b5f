#pragma once

#include "OrxBox2.h"
#include "OrxColor.h"
#include "OrxObjectDisplable.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

namespace Orx {

class StoredItem;

// A line with a symbol at each end, taken from the file's line-begin and
// line-end libraries, and a small marker at its middle. A glued end is drawn
// cut back to the bound of the object it is glued to, so a leader stops at
// that object's edge.
class CadLine : public ObjectDisplable
{
public:
    // One absolute point per position. With a file (and InPool) the line
    // joins it; gid 0 takes the file's next number. Blue, width 0.25,
    // "solid", size -1, no symbols ("null").
    CadLine(const QList<QPointF> &points, GFile *file, int gid, Membership membership = InPool);
    ~CadLine() override;

    // Recalculates points 0 and 1 when they are glued; a line with fewer
    // than two points is left alone.
    void updateGluedPoints();

    // The first crossing of the segment from the glued end a to the other
    // end b with the box edges, taken in corner order; a when the segment
    // crosses none (or the box is empty).
    static QPointF clipToReferenced(const QPointF &a, const QPointF &b, const Box2 &box);

    // The line (glued ends cut back), the middle marker, then the begin and
    // end symbols; a symbol whose name the library does not hold draws
    // nothing. Nothing without a file or below two points.
    void display(EntityList &list, Scene *scene) const override;
    // The bound test, then a band of 20 drawing units each side of the
    // segment, the same at every scale.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    void save(StoredItem *item, GFile *file) const override;
    // "LINE: color: r,g,b".
    QString info() const override;
    // A line in the same file under a new gid, with absolute points where
    // the original's points are now, the same symbology and symbol size.
    ObjectDisplable *clone() const override;
    // The points, then the midpoint of points 0 and 1.
    int snapCount() const override;
    QPointF snapPoint(int i) const override;
    // Colour, line type, width and both symbols from the current
    // attributes; the size stays.
    void setSymbology() override;
    // Colour, width and both symbols into the current attributes.
    void captureSymbology() override;
    int load(StoredItem *item, GFile *file) override;

    Color color_;
    double width_ = 0.25;
    QByteArray style_;
    // Positive: drawing units; zero or negative v: the symbol's own size
    // scaled by -v.
    double size_ = -1.0;
    // Names in the file's libraries; "null" means none.
    QByteArray symbolBeg_;
    QByteArray symbolEnd_;
};

} // namespace Orx
