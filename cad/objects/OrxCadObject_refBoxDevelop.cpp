/*
 * Draws and stores a reference box held as two points, point 0 the centre and point 1 a corner;
 * rectangle() mirrors point 1 through point 0 to get the opposite corner, and both bound() and
 * display() rest on it. display() emits a frame, a thin line through the points, arrow marks on
 * glued points and a label built from the gid and update_. Glued points move only when
 * updateGluedPoints() runs; display() draws them where they are. save() writes the gid and points
 * under "ref_box", and load() rebuilds a box from such a record.
 */
#include "OrxCadObject_refBoxDevelop.h"

#include "OrxCadObject_linePro.h"
#include "OrxCadObject_refLine.h"
#include "OrxCadRecord.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityPoint.h"
#include "OrxEntityText.h"
#include "OrxGFile.h"
#include "OrxObPointRel.h"
#include "OrxStoredItem.h"
#include "OrxStyle.h"

#include <algorithm>

namespace Orx {

namespace {

// Shared by every reference box, as the reference line shares its own: built
// once, kept until exit, shown without being owned.
Style *gluedPointArrow()
{
    // With the arrow's parameters in paper metres: a bar 2 mm behind the point, 2 mm each side,
    // and a triangle from 2 mm to 6 mm ahead of it.
    static Style *const style = createReferenceArrow(-0.002, 0.002, 0.002, 0.002, 0.006);
    return style;
}

Style *labelStyle()
{
    static Style *const style = Style::createText(Color(9), 1.5, QByteArray(), false);
    return style;
}

} // namespace

CadObject_refBoxDevelop::CadObject_refBoxDevelop(GFile *file, int gid, Membership membership)
    : ObjectDisplable(QList<QPointF>(), file, gid, membership)
{
    if (file)
        file->addObject(this);
}

// For a=(0,0) and b=(4,3) point 0 becomes (4,0) and point 1 becomes (0,3), so rectangle() centres
// on (4,0) and spans x 0 to 8, y -3 to 3.
CadObject_refBoxDevelop::CadObject_refBoxDevelop(const Point2F &a, const Point2F &b, GFile *file,
                                                 int gid, Membership membership)
    : ObjectDisplable(QList<QPointF>{QPointF(std::max(a.x(), b.x()), std::min(a.y(), b.y())),
                                     QPointF(std::min(a.x(), b.x()), std::max(a.y(), b.y()))},
                      file, gid, membership)
{
    if (file)
        file->addObject(this);
}

void CadObject_refBoxDevelop::updateGluedPoints()
{
    // Below two points there is nothing to recompute, and at(1) would run past the end.
    if (points_.count() < 2)
        return;
    for (int i = 0; i < 2; ++i) {
        if (ObPointRel *rel = points_.at(i)->asRel())
            rel->recalc();
    }
}

Box2 CadObject_refBoxDevelop::rectangle() const
{
    if (points_.count() < 2)
        return Box2();
    const Point2F p0 = points_.point(0);
    const Point2F p1 = points_.point(1);
    // For p0=(5,5) and p1=(2,3) the opposite corner is (8,7), a 6 by 4 box centred on p0.
    return Box2(p1, Point2F(2.0 * p0.x() - p1.x(), 2.0 * p0.y() - p1.y()));
}

Box2 CadObject_refBoxDevelop::bound() const
{
    if (points_.count() < 2)
        return ObjectDisplable::bound();
    return rectangle();
}

void CadObject_refBoxDevelop::display(EntityList &list, Scene *) const
{
    // Counted before the early return, so calls outside a file or with too few points still raise
    // the number the label shows.
    ++update_;
    if (!parent_ || points_.count() < 2)
        return;
    const Point2F p0 = points_.point(0);
    const Point2F p1 = points_.point(1);

    const Box2 box = rectangle();
    auto *frame = new EntityLine(Color(0, 0, 0), 1.0, nullptr);
    // Corners 0 to 4 go into one polyline, five points for the four sides.
    for (int i = 0; i <= 4; ++i)
        frame->points_.append(box.corner(i));
    list.add(frame);

    auto *thin = new EntityLine(Color(200, 200, 200), 0.18, nullptr);
    for (int i = 0; i < points_.count(); ++i)
        thin->points_.append(points_.point(i));
    list.add(thin);

    // The arrow points from point 0 toward point 1; point 1's arrow below points back.
    if (points_.at(0)->asRel())
        list.add(new EntityPoint(p0, gluedPointArrow(), false, 0,
                                 (p1 - p0).angle(), nullptr, -1.0));
    if (points_.at(1)->asRel())
        list.add(new EntityPoint(p1, gluedPointArrow(), false, 0,
                                 (p0 - p1).angle(), nullptr, -1.0));

    // Gid 12 on the third display gives "  12 - update: 2", since the count starts at -1.
    const QString label = QStringLiteral("  ") + QString::number(gid_) + QStringLiteral(" - update: ")
        + QString::number(update_);
    list.add(new EntityText(label, p0, 0, 0, labelStyle(), false, Angle(), Vector2F(), nullptr, false));
    applyStyleChange(list);
}

void CadObject_refBoxDevelop::save(StoredItem *item, GFile *) const
{
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("ref_box"));
    item->appendNUM("sys_GID", gid_);
    savePoints(item);
}

QString CadObject_refBoxDevelop::info() const
{
    return QStringLiteral("LINEREF: ");
}

ObjectDisplable *CadObject_refBoxDevelop::clone() const
{
    // Gid 0 gives the copy the file's next number.
    auto *copy = new CadObject_refBoxDevelop(parent_, 0, isInPool() ? InPool : Free);
    copyPointsAbsolute(*this, copy);
    return copy;
}

int CadObject_refBoxDevelop::snapCount() const
{
    // With two points, indices 0 and 1 are the points and 2 the midpoint; any other index also
    // gives the midpoint.
    return points_.count() + 1;
}

QPointF CadObject_refBoxDevelop::snapPoint(int i) const
{
    if (i >= 0 && i < points_.count())
        return points_.point(i);
    return CadObject_linePro::midSnapPoint(*this);
}

int CadObject_refBoxDevelop::load(StoredItem *item, GFile *file)
{
    // 0 refuses the record, 1 means a box was made; the new box is reachable only through the file
    // it joined in its constructor.
    if (!file || !isEntityRecord(item, "ref_box"))
        return 0;
    auto *box = new CadObject_refBoxDevelop(file, recordGid(item));
    box->loadPoints(item);
    return 1;
}

} // namespace Orx
