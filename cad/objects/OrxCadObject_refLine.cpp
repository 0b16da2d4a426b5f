/*
 * Draws and stores a reference line between two points, either of which may be a relative point
 * glued to another object. display() shortens each glued end with clipToReferenced() against that
 * point's cached box_, draws the segment, puts arrow marks on the glued points themselves and a
 * label at the middle of the shortened segment, counting calls in update_. createReferenceArrow()
 * builds the arrow style that both reference kinds use, and the file-local statics keep one arrow
 * and one label style for all lines. save() writes the gid and points under "ref_line", which
 * load() reads back.
 */
#include "OrxCadObject_refLine.h"

#include "OrxCadObject_linePro.h"
#include "OrxCadRecord.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityPoint.h"
#include "OrxEntityText.h"
#include "OrxGFile.h"
#include "OrxObPointRel.h"
#include "OrxRay2.h"
#include "OrxStoredItem.h"
#include "OrxStyle.h"
#include "OrxSymbol.h"

namespace Orx {

namespace {

// Marks and labels look alike on every reference line: built once and kept
// until exit (entities may show them while static objects go), and shown by
// the entities without being owned, which saves a style and its symbol per
// glued end at every display.
Style *gluedEndArrow()
{
    // A bar 3 mm ahead of the point, 0.8 mm each side, and a triangle whose base is at 4 mm and
    // tip at 10 mm.
    static Style *const style = createReferenceArrow(0.003, 0.0008, 0.004, 0.0008, 0.01);
    return style;
}

Style *labelStyle()
{
    static Style *const style = Style::createText(Color(9), 1.5, QByteArray(), false);
    return style;
}

} // namespace

// Nothing is cached here: every call allocates a new style, symbol, bar and triangle.
Style *createReferenceArrow(double barX, double barHalf, double baseX, double baseHalf, double tipX)
{
    const Color magenta(7);
    auto *symbol = new Symbol();
    auto *bar = new SitemLine(magenta, 0.0008);
    // Both bar ends share barX, so the bar runs across the arrow's direction.
    bar->points_.append(Point2F(barX, barHalf));
    bar->points_.append(Point2F(barX, -barHalf));
    symbol->items_.add(bar);
    auto *tip = new SitemArea(magenta);
    // The tip lies on the axis and the two base corners lie mirrored about it, making the triangle
    // symmetric.
    tip->points_.append(Point2F(tipX, 0.0));
    tip->points_.append(Point2F(baseX, baseHalf));
    tip->points_.append(Point2F(baseX, -baseHalf));
    symbol->items_.add(tip);
    auto *style = new Style(QByteArray());
    style->features_.add(new SfeatSymbol(magenta, symbol, true));
    return style;
}

CadObject_refLine::CadObject_refLine(const QList<QPointF> &points, GFile *file, int gid,
                                     Membership membership)
    : ObjectDisplable(points, file, gid, membership)
{
    if (file)
        file->addObject(this);
}

void CadObject_refLine::updateGluedPoints()
{
    if (points_.count() < 2)
        return;
    for (int i = 0; i < 2; ++i) {
        if (ObPointRel *rel = points_.at(i)->asRel())
            rel->recalc();
    }
}

Point2F CadObject_refLine::clipToReferenced(const Point2F &end, const Point2F &other, const Box2 &box)
{
    const Ray2 segment(end, other);
    // Pairs corner(i), corner(i+1) are tried for i from 0 to 4, and the first crossing found wins.
    for (int i = 0; i <= 4; ++i) {
        const Ray2 edge(box.corner(i), box.corner(i + 1));
        double onEdge = 0.0;
        double onSegment = 0.0;
        // A pair is skipped unless both directions report an intersection and its parameters.
        if (!edge.intersect(segment, onEdge) || !segment.intersect(edge, onSegment))
            continue;
        // Both parameters must lie in 0..1, so the crossing is within the edge and within the
        // segment. For box (0,0)-(10,10), end (5,5) and other (20,5), the segment meets x=10 at
        // 1/3 of its length, giving (10,5).
        if (onEdge >= 0.0 && onEdge <= 1.0 && onSegment >= 0.0 && onSegment <= 1.0)
            return edge.pointAt(onEdge);
    }
    // No crossing, for instance when `other` also lies inside the box, leaves the end on its
    // vertex.
    return end;
}

void CadObject_refLine::display(EntityList &list, Scene *) const
{
    ++update_;
    if (!parent_ || points_.count() < 2)
        return;
    const Point2F a = points_.point(0);
    const Point2F b = points_.point(1);
    const ObPointRel *glued0 = points_.at(0)->asRel();
    const ObPointRel *glued1 = points_.at(1)->asRel();

    Point2F p0 = a;
    Point2F p1 = b;
    // An empty cached box leaves this end on the vertex.
    if (glued0 && !glued0->box_.isEmpty())
        p0 = clipToReferenced(p0, p1, glued0->box_);
    // Point 1 is clipped toward the already clipped p0, so the order of the two clips matters.
    if (glued1 && !glued1->box_.isEmpty())
        p1 = clipToReferenced(p1, p0, glued1->box_);
    list.add(new EntityLine(p0, p1, Color(100, 100, 100), 0.8));

    // The marks sit on the glued points themselves, not on the clipped ends.
    if (glued0)
        list.add(new EntityPoint(a, gluedEndArrow(), false, 0,
                                 (b - a).angle(), nullptr, -1.0));
    if (glued1)
        list.add(new EntityPoint(b, gluedEndArrow(), false, 0,
                                 (a - b).angle(), nullptr, -1.0));

    // Gid 7 with point 0 glued to object 3 and point 1 free reads "  7[3-/] - update: 0" on the
    // first display.
    const QString label = QStringLiteral("  ") + QString::number(gid_) + QLatin1Char('[')
        + (glued0 ? QString::number(glued0->objectGid()) : QStringLiteral("/,")) + QLatin1Char('-')
        + (glued1 ? QString::number(glued1->objectGid()) : QStringLiteral("/")) + QLatin1Char(']')
        + QStringLiteral(" - update: ") + QString::number(update_);
    // The middle of the clipped segment keeps the label between the two referenced objects.
    const Point2F middle((p0.x() + p1.x()) / 2.0, (p0.y() + p1.y()) / 2.0);
    list.add(new EntityText(label, middle, 1, 1, labelStyle(), false, Angle(), Vector2F(), nullptr, false));
    applyStyleChange(list);
}

int CadObject_refLine::isTouched(const Canvas &canvas, const QPointF &point) const
{
    // 2 means not touched. The base test and the point count come first, and the band then uses
    // the unclipped points.
    if (ObjectDisplable::isTouched(canvas, point) == 2 || points_.count() < 2)
        return 2;
    return CadObject_linePro::isInBand(points_.point(0), points_.point(1), 20.0, point) ? 1 : 2;
}

void CadObject_refLine::save(StoredItem *item, GFile *) const
{
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("ref_line"));
    item->appendNUM("sys_GID", gid_);
    savePoints(item);
}

QString CadObject_refLine::info() const
{
    return QStringLiteral("LINEREF: ");
}

ObjectDisplable *CadObject_refLine::clone() const
{
    // Gid 0 gives the copy the file's next number.
    return new CadObject_refLine(points_.points(), parent_, 0, isInPool() ? InPool : Free);
}

int CadObject_refLine::snapCount() const
{
    return points_.count() + 1;
}

QPointF CadObject_refLine::snapPoint(int i) const
{
    if (i >= 0 && i < points_.count())
        return points_.point(i);
    return CadObject_linePro::midSnapPoint(*this);
}

int CadObject_refLine::load(StoredItem *item, GFile *file)
{
    if (!file || !isEntityRecord(item, "ref_line"))
        return 0;
    // Starts with no points; loadPoints() then fills them from the record.
    auto *line = new CadObject_refLine({}, file, recordGid(item));
    line->loadPoints(item);
    return 1;
}

} // namespace Orx
