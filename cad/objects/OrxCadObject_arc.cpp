/*
 * Handles an arc through three points (start, middle, end), drawn as a polyline in 3-degree steps.
 * normalizePoints puts the end at the start's distance from the middle and orders start and end.
 * centreOfThree finds the circle, and appendArcPolyline walks along it; display and isTouched both
 * go through polyline(). The constructor taking Point2F normalizes its points, while the one
 * taking QPointF, used by load, clone and the default constructor, keeps them as given.
 */
#include "OrxCadObject_arc.h"

#include "OrxAssert.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadRecord.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxGFile.h"
#include "OrxIdentify.h"
#include "OrxObPoint.h"
#include "OrxRay2.h"
#include "OrxStoredAttr.h"
#include "OrxStoredItem.h"
#include "KcLogger.h"

#include <cmath>
#include <utility>

namespace Orx {

namespace {

// Paper millimetres either side of the curve that still hit it.
constexpr double hitSize = 2.0;

QList<Point2F> normalized(const QList<Point2F> &points)
{
    // Needs exactly three points: start, middle and end.
    ORX_ASSERT(points.count() == 3);
    Point2F start = points.at(0);
    Point2F end = points.at(2);
    CadObject_arc::normalizePoints(start, points.at(1), end);
    return {start, points.at(1), end};
}

Point2F midpoint(const Point2F &a, const Point2F &b)
{
    return Point2F((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

double degreesAtMiddle(const Point2F &start, const Point2F &middle, const Point2F &end)
{
    return Vector2F::angleBetween(start - middle, end - middle).degrees();
}

} // namespace

CadObject_arc::CadObject_arc(const QList<Point2F> &points, GFile *file, int gid,
                             const QByteArray &styleName, Membership membership)
    : ObjectDisplable(normalized(points), file, gid, membership), style_(styleName)
{
    if (file)
        file->addObject(this);
}

CadObject_arc::CadObject_arc() : CadObject_arc(nullptr, 0, QByteArrayLiteral("solid"), Free, {})
{
}

CadObject_arc::CadObject_arc(GFile *file, int gid, const QByteArray &styleName,
                             Membership membership, const QList<QPointF> &points)
    : ObjectDisplable(points, file, gid, membership), style_(styleName)
{
    if (file)
        file->addObject(this);
}

double CadObject_arc::normalizePoints(Point2F &start, const Point2F &middle, Point2F &end)
{
    // The end is moved along the ray from the middle to the start's distance. For example, start
    // (0,0), middle (1,1) and end (3,3) give end (2,2).
    const Vector2F toEnd = end - middle;
    if (toEnd.isZero())
        end = start;
    else
        end = middle + toEnd * ((middle - start).length() / toEnd.length());
    // This is the sign of a cross product of start-middle and end-start. A positive sign swaps
    // start and end, so every arc turns the same way. In the example above the product is (-1)(2)
    // - (-1)(2) = 0, so nothing is swapped.
    const double turn = (start.x() - middle.x()) * (end.y() - start.y())
        - (start.y() - middle.y()) * (end.x() - start.x());
    if (turn > 0)
        std::swap(start, end);
    const double a = degreesAtMiddle(start, middle, end);
    // Below 10 degrees, start and end are so close as seen from the middle that the end is put on
    // the start, making a full circle. In the example, (-1,-1) and (1,1) give 180 degrees, which
    // is kept.
    if (a < 10)
        end = start;
    return a;
}

bool CadObject_arc::centreOfThree(const Point2F &start, const Point2F &middle, const Point2F &end,
                                  Point2F *centre, double *radius)
{
    Point2F c;
    double r = 0.0;
    // Under 1 degree, start and end coincide and the middle lies opposite them, so the centre is
    // halfway between start and middle.
    if (degreesAtMiddle(start, middle, end) < 1) {
        c = midpoint(start, middle);
        r = (c - middle).length();
    } else {
        // Otherwise the centre is where the perpendicular bisectors of the chords start-middle and
        // middle-end meet. Collinear points make them parallel, which gives no centre.
        const Ray2 r1(midpoint(start, middle), (middle - start).leftNormal());
        const Ray2 r2(midpoint(middle, end), (end - middle).leftNormal());
        double t = 0.0;
        if (!r1.intersect(r2, t))
            return false;
        c = r1.pointAt(t);
        r = (end - c).length();
    }
    // Coincident points give no circle, nearly collinear ones a radius
    // beyond reach.
    if (!(r > Point2F::coordTolerance) || !std::isfinite(r) || !std::isfinite(c.x())
        || !std::isfinite(c.y()))
        return false;
    *centre = c;
    *radius = r;
    return true;
}

void CadObject_arc::appendArcPolyline(Point2FCol &list, const Point2F &start,
                                      const Point2F &middle, const Point2F &end)
{
    Point2F centre;
    double radius = 0.0;
    if (!centreOfThree(start, middle, end, &centre, &radius))
        return;
    // A full circle is one whose end was put on the start, so the angle at the middle is near
    // zero.
    const bool fullCircle = degreesAtMiddle(start, middle, end) < 1;
    // The middle is as far from the end as from the start: a step that
    // gets farther from it than that has passed the end.
    const double reach = (start - middle).lengthSquared();
    const Angle step = Angle::fromDegrees(3);
    Vector2F v = start - centre;
    // p starts on the start itself, so the first loop pass repeats the start that was just
    // appended.
    Point2F p = centre + v;
    list.append(start);
    for (int degrees = 0;; degrees += 3) {
        list.append(p);
        v.rotate(step);
        // A full circle ends after the point at 360 degrees: the start plus 121 loop points, with
        // no separate end.
        if (degrees == 360)
            return;
        p = centre + v;
        // Only a partial arc stops early; the exact end is then appended to cover the last partial
        // step.
        if (!fullCircle && (p - middle).lengthSquared() > reach)
            break;
    }
    list.append(end);
}

Point2FCol CadObject_arc::polyline() const
{
    Point2FCol result;
    if (points_.count() == 3)
        appendArcPolyline(result, points_.point(0), points_.point(1), points_.point(2));
    return result;
}

void CadObject_arc::display(EntityList &list, Scene *) const
{
    if (!parent_)
        return;
    const Point2FCol points = polyline();
    // Fewer than two points means centreOfThree failed, so nothing is drawn.
    if (points.count() < 2)
        return;
    EntityLine *line = CadObject_linePro::sharedStyleLine(color_, width_, style_);
    line->points_.points() = points;
    list.add(line);
    applyStyleChange(list);
}

int CadObject_arc::isTouched(const Canvas &canvas, const QPointF &point) const
{
    // 1 means touched and 2 not touched. An arc without a file, or without exactly three points,
    // is never touched.
    if (!parent_ || points_.count() != 3)
        return 2;
    IdentifyLine band(canvas);
    band.setSize(hitSize);
    Point2FCol points = polyline();
    // Points on one straight line draw nothing; they still stand for the
    // path from start through middle to end.
    if (points.count() < 2)
        points = {points_.point(0), points_.point(1), points_.point(2)};
    band.points_.points() = points;
    return band.testPoint(point) ? 1 : 2;
}

void CadObject_arc::save(StoredItem *item, GFile *) const
{
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("arc"));
    for (int i = 0; i < points_.count(); ++i)
        savePoint(item, i);
    appendColor(item, "color", color_);
    item->appendNUM("width", width_);
    // "solid" is what load assumes when the attribute is absent, so it is left out of the record.
    if (style_ != "solid")
        item->appendSTR("style", QString::fromUtf8(style_));
    if (!symbolBeg_.isEmpty())
        item->appendSTR("symbol_beg", symbolBeg_);
    if (!symbolEnd_.isEmpty())
        item->appendSTR("symbol_end", symbolEnd_);
}

int CadObject_arc::load(StoredItem *item, GFile *file)
{
    if (!file || !isEntityRecord(item, "arc"))
        return 0;
    const std::vector<std::unique_ptr<ObPoint>> points = recordPoints(item);
    // Only the first three points are used; any further ones are ignored.
    if (points.size() < 3) {
        kcLog(QStringLiteral("an \"arc\" record with fewer than three points is left out"));
        return 0;
    }
    // Saved points are normalised already; normalising them again could
    // move the end by a rounding error.
    QList<QPointF> positions;
    for (int i = 0; i < 3; ++i)
        positions.append(points.at(i)->xy());
    const StoredAttr *style = item->get("style");
    auto *arc = new CadObject_arc(file, recordGid(item),
                                  style ? style->valueText().toUtf8() : QByteArrayLiteral("solid"),
                                  InPool, positions);
    const StoredAttrNUM *color = numericAttr(item, "color");
    // A missing colour loads as black and a missing width as 0.25.
    arc->color_ = color ? colorOf(color) : Color(Color::black);
    arc->width_ = recordNumber(item, "width", 0.25);
    if (const StoredAttr *beg = item->get("symbol_beg"))
        arc->symbolBeg_ = beg->valueText();
    if (const StoredAttr *end = item->get("symbol_end"))
        arc->symbolEnd_ = end->valueText();
    return 1;
}

QString CadObject_arc::info() const
{
    return QStringLiteral("LINE: color: ") + color_.toString();
}

ObjectDisplable *CadObject_arc::clone() const
{
    // The points are copied afterwards as absolute positions; gid 0 gets a new number.
    auto *copy = new CadObject_arc(parent_, 0, style_, isInPool() ? InPool : Free, {});
    copyPointsAbsolute(*this, copy);
    copy->color_ = color_;
    copy->width_ = width_;
    copy->symbolBeg_ = symbolBeg_;
    copy->symbolEnd_ = symbolEnd_;
    return copy;
}

int CadObject_arc::snapCount() const
{
    return points_.count() + 1;
}

QPointF CadObject_arc::snapPoint(int i) const
{
    const int n = points_.count();
    // With fewer than two points there is nothing to snap to, and the point (1e10, 1e10) is
    // returned.
    if (n < 2)
        return QPointF(1e10, 1e10);
    if (i < n)
        return points_.point(i);
    // The extra snap lies halfway between the start and the middle point, not on the arc.
    return midpoint(points_.point(0), points_.point(1));
}

} // namespace Orx
