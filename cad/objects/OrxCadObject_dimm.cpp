/*
 * Computes, draws and stores linear dimensions. dimensionLine derives the ends A and B of the
 * dimension line from the three points and the direction, and display, snapPoint and the shown
 * value all build on it. display adds the dimension line, two extension lines, two 45-degree ticks
 * and the value text, all sized from size_. save and load round-trip the points, size, metric flag
 * and direction; a direction that is no number is written as -1, so it reads back as aligned.
 */
#include "OrxCadObject_dimm.h"

#include "OrxCadRecord.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityText.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxRay2.h"
#include "OrxStoredAttr.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"
#include "OrxStyle.h"
#include "KcLogger.h"

#include <cmath>

namespace Orx {

namespace {

Vector2F unit(Vector2F v)
{
    v.setLength(1.0);
    return v;
}

Point2F midpoint(const Point2F &a, const Point2F &b)
{
    return Point2F((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

} // namespace

CadObject_dimm::CadObject_dimm(const QList<Point2F> &points, double dir, GFile *file, int gid,
                               Membership membership)
    : ObjectDisplable(points, file, gid, membership), dir_(dir)
{
    if (file)
        file->addObject(this);
}

std::pair<Point2F, Point2F> CadObject_dimm::dimensionLine() const
{
    if (points_.count() < 3)
        return {};
    const Point2F p0 = points_.point(0);
    const Point2F p1 = points_.point(1);
    const Point2F p2 = points_.point(2);
    // With a direction, A and B are the feet of P2 on the lines through P0 and P1 along it.
    // Example: direction 90, P0 (0,0), P1 (10,5) and P2 (3,20) give A (0,20) and B (10,20), a
    // length of 10.
    if (dir_ >= 0) {
        const Vector2F u(Angle::fromDegrees(dir_), 1.0);
        return {Ray2(p0, u).foot(p2), Ray2(p1, u).foot(p2)};
    }
    // Aligned; a negative or not-a-number direction comes here.
    const Ray2 measured(p0, p1);
    const Point2F foot = measured.foot(p2);
    return {p2 + (p0 - foot), p2 + (p1 - foot)};
}

QString CadObject_dimm::valueText(double length)
{
    // Integer division drops the remainder, so a length of 147 gives 145 and 4 gives 0.
    const int n = clampToInt(length) / 5 * 5;
    return QString::number(n, 10);
}

void CadObject_dimm::display(EntityList &list, Scene *) const
{
    if (isPrototype() || points_.count() < 3)
        return;
    const auto [a, b] = dimensionLine();
    // Coincident measured points, or a direction along the measured points,
    // leave no dimension line to draw.
    if ((b - a).isZero())
        return;
    const Point2F p0 = points_.point(0);
    const Point2F p1 = points_.point(1);
    const Vector2F t = unit(b - a);

    // With the offset point on the measured line the extension lines have
    // no direction of their own: they stand square to the dimension line.
    const Vector2F offset = a - p0;
    // e points from P0 towards A with length size_; both extension lines use it and run size_ past
    // A and B.
    const Vector2F e = (offset.isZero() ? t.leftNormal() : unit(offset)) * size_;
    // An extension line starts size_ away from its measured point, or at the dimension line itself
    // when the offset is no longer than size_.
    const Point2F s0 = offset.length() > size_ ? p0 + e : a;
    const Point2F s1 = (b - p1).length() > size_ ? p1 + e : b;

    // The ticks run at 45 degrees to the dimension line, reaching size_ / 1.5 to each side of A
    // and B.
    Vector2F h(t.angle() + Angle::fromDegrees(45), 1.0);
    h.setLength(size_ / 1.5);

    const QString text = valueText((b - a).length());
    // The text sits at the middle of A B, shifted towards A by 0.6 size_ per character: size 150
    // and the text "10" shift it by 180 units.
    Vector2F o = a - b;
    o.setLength(0.6 * size_ * text.size());
    const Point2F textAt = midpoint(a, b) + o;

    // A size beyond the range of numbers leaves nothing that can be drawn.
    for (const Point2F &p : {a + e, b + e, a + h, a - h, textAt}) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return;
    }

    list.add(new EntityLine(a, b, color_, 0.2));
    list.add(new EntityLine(s0, a + e, color_, 0.1));
    list.add(new EntityLine(s1, b + e, color_, 0.1));
    list.add(new EntityLine(a - h, a + h, color_, 0.35));
    list.add(new EntityLine(b - h, b + h, color_, 0.35));
    list.add(new EntityText(text, textAt, 1, 2,
                            Style::createText(Color(Color::dgray), size_, QByteArray(), false), true,
                            t.angle(), Vector2F(0, 0), nullptr, true));
    applyStyleChange(list);
}

void CadObject_dimm::save(StoredItem *item, GFile *) const
{
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("dimm"));
    for (int i = 0; i < points_.count(); ++i)
        savePoint(item, i);
    // A value that is no number would not read back; the defaults stand in.
    const double size = std::isfinite(size_) ? size_ : 150.0;
    item->appendSTR("size", QString::number(size, 'g', 6));
    if (metric_)
        item->appendSTR("metric", QStringLiteral("true"));
    item->appendNUM("dir", std::isfinite(dir_) ? dir_ : -1.0);
}

int CadObject_dimm::load(StoredItem *item, GFile *file)
{
    if (!file || !isEntityRecord(item, "dimm"))
        return 0;
    std::vector<std::unique_ptr<ObPoint>> points = recordPoints(item);
    if (points.size() < 3) {
        kcLog(QStringLiteral("a \"dimm\" record with fewer than three points is left out"));
        return 0;
    }
    // A missing dir gives -1, an aligned dimension.
    auto *dimm = new CadObject_dimm({}, recordNumber(item, "dir", -1.0), file, recordGid(item));
    // Only the first three points are kept; any further ones are freed along with the vector.
    for (int i = 0; i < 3; ++i)
        dimm->points_.append(points.at(i).release());
    // Without a size or metric attribute the defaults 150 and false stay; metric is true only for
    // the exact text "true".
    if (const StoredAttr *size = item->get("size"))
        dimm->size_ = storedNumberValue(size->valueText());
    if (const StoredAttr *metric = item->get("metric"))
        dimm->metric_ = metric->valueText() == QLatin1String("true");
    return 1;
}

QString CadObject_dimm::info() const
{
    return QStringLiteral("DIMENSION: ");
}

ObjectDisplable *CadObject_dimm::clone() const
{
    auto *copy = new CadObject_dimm({}, dir_, parent_, 0, isInPool() ? InPool : Free);
    copy->color_ = color_;
    copy->size_ = size_;
    copy->metric_ = metric_;
    copyPointsAbsolute(*this, copy);
    return copy;
}

int CadObject_dimm::snapCount() const
{
    return isPrototype() || points_.count() < 3 ? 0 : 4;
}

QPointF CadObject_dimm::snapPoint(int i) const
{
    // A far-off point answers when there is nothing to snap to.
    if (isPrototype() || points_.count() < 3)
        return QPointF(-1000000, -1000000);
    if (i == 0 || i == 1)
        return points_.point(i);
    const auto [a, b] = dimensionLine();
    // Index 2 gives A, and any other index gives B.
    return i == 2 ? a : b;
}

} // namespace Orx
