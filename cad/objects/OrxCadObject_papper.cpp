/*
 * Draws a paper frame as sheet margins, a faint shade, the printable outline and a label, and
 * reads and writes its "papper" record. Everything drawn derives from the single corner point:
 * sheet sizes and the margin unit are paper millimetres times the scale factor divided by the
 * drawing unit. hitPaperCorner, shared with the paper space, tests only that corner. load fills
 * each missing value from the current CadSettings.
 */
#include "OrxCadObject_papper.h"

#include "OrxCadRecord.h"
#include "OrxCadSettings.h"
#include "OrxCanvas.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityText.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"
#include "OrxStyle.h"
#include "KcLogger.h"

#include <cmath>

namespace Orx {

int hitPaperCorner(const ObjectDisplable &object, const Canvas &canvas, const QPointF &point)
{
    // 2 is a miss, 1 a hit.
    if (!object.parent_ || object.points_.isEmpty())
        return 2;
    // The tolerance is the x size of a 2 by 2 paper offset in model units, divided by 1000 with
    // its sign dropped; a non-finite result lets only the exact corner hit.
    double d = std::fabs(canvas.paperToModel(Point2F(2.0, 2.0)).x() / 1000.0);
    if (!std::isfinite(d))
        d = 0.0;
    const QPointF corner = object.points_.point(0);
    return std::fabs(point.x() - corner.x()) <= d && std::fabs(point.y() - corner.y()) <= d ? 1 : 2;
}

CadObject_papper::CadObject_papper(const Point2F &corner, double scaleFactor, double drawingUnitInMm,
                                   double papperWidthInMm, double papperHeightInMm, GFile *file,
                                   bool maskless, int gid, Membership membership)
    : ObjectDisplable(QList<Point2F>{corner}, file, gid, membership), scaleFactor_(scaleFactor),
      drawingUnitInMm_(drawingUnitInMm), papperWidthInMm_(papperWidthInMm),
      papperHeightInMm_(papperHeightInMm), maskless_(maskless)
{
    if (file)
        file->addObject(this);
}

Box2 CadObject_papper::a4Bound() const
{
    // Without a point the sheet starts at the origin.
    const Point2F p = points_.isEmpty() ? Point2F() : Point2F(points_.point(0));
    const double f = scaleFactor_;
    // y decreases down the sheet: with f = 2 and the corner at (0, 0) the box is x 0 to 420, y
    // −594 to 0.
    return Box2(p, Point2F(p.x() + 210.0 * f, p.y() - 297.0 * f));
}

void CadObject_papper::displayMask(EntityList &list, double w, const Point2F &p, const Point2F &q,
                                   const Color &color, int alpha, double e)
{
    // Each band gets its own unnamed style holding one area fill of the colour and alpha.
    auto *style = new Style(QByteArray());
    style->features_.add(new SfeatArea(color, alpha));
    const Vector2F edge = q - p;
    Point2F p1 = p;
    Point2F q1 = q;
    // e moves both ends along the edge: for P (0,0), Q (10,0) and e = −1 the band runs from x 1 to
    // 9.
    if (e != 0.0) {
        const Vector2F d = edge.withLength(e);
        q1 = q + d;
        p1 = p - d;
    }
    // The band lies left of the direction P to Q, so the edge order in display decides whether it
    // falls inside or outside the sheet.
    const Vector2F n = edge.leftNormal().withLength(w);
    auto *band = new EntityArea(style, true, nullptr);
    band->points_.append(p1);
    band->points_.append(q1);
    band->points_.append(q1 + n);
    band->points_.append(p1 + n);
    list.add(band);
}

void CadObject_papper::display(EntityList &list, Scene *) const
{
    if (points_.isEmpty())
        return;
    const Point2F a = points_.point(0);
    const double f = scaleFactor_;
    const double u = drawingUnitInMm_;
    // Paper millimetres times f divided by u give drawing units: with f = 100 and u = 1000, a
    // width of 210 becomes 21 units and the margin unit m becomes 1. A zero u makes them infinite,
    // and only the label is drawn.
    const double wM = papperWidthInMm_ * f / u;
    const double hM = papperHeightInMm_ * f / u;
    const double m = 10.0 * f / u;
    const bool drawable = std::isfinite(wM) && std::isfinite(hM) && std::isfinite(m);

    Point2F labelAt = a;
    if (drawable) {
        // The bottom margin is 6.5 margin units deep, or 1 when maskless.
        const double k = maskless_ ? 1.0 : 6.5;
        const Point2F b(a.x() + wM, a.y());
        const Point2F c(a.x() + wM, a.y() - hM);
        const Point2F d(a.x(), a.y() - hM);

        const Color white(255, 255, 255);
        // Going a, d, c, b keeps the left side inside the sheet: opaque margins half a unit deep,
        // the bottom one k units deep and shortened by half a unit at both ends.
        displayMask(list, 0.5 * m, a, d, white, 255, 0.0);
        displayMask(list, k * m, d, c, white, 255, -0.5 * m);
        displayMask(list, 0.5 * m, c, b, white, 255, 0.0);
        displayMask(list, 0.5 * m, b, a, white, 255, 0.0);

        const Color black(1);
        // Going a, b, c, d puts the left side outside: a faint shade 2 units wide, whose side
        // bands are lengthened by 2 units at both ends to fill the corners.
        displayMask(list, 2.0 * m, a, b, black, 25, 0.0);
        displayMask(list, 2.0 * m, b, c, black, 25, 2.0 * m);
        displayMask(list, 2.0 * m, c, d, black, 25, 0.0);
        displayMask(list, 2.0 * m, d, a, black, 25, 2.0 * m);

        // The printable area's outline runs along the inner edge of the margins.
        const Point2F a1(a.x() + 0.5 * m, a.y() - 0.5 * m);
        const Point2F b1(a.x() + wM - 0.5 * m, a.y() - 0.5 * m);
        const Point2F c1(a.x() + wM - 0.5 * m, a.y() - hM + k * m);
        const Point2F d1(a.x() + 0.5 * m, a.y() - hM + k * m);
        const Color gray(8);
        list.add(new EntityLine(a1, b1, gray, 0.18));
        list.add(new EntityLine(b1, c1, gray, 0.18));
        list.add(new EntityLine(c1, d1, gray, 0.18));
        list.add(new EntityLine(d1, a1, gray, 0.18));
        // The label moves below and left of the shade; without a drawable sheet it stays at the
        // corner.
        labelAt = Point2F(a.x() - 2.0 * m, a.y() - hM - 2.0 * m);
    }

    const QString label = QStringLiteral("factor: ") + numberTextG6(f)
        + QStringLiteral(" drawing units [mm]: ") + numberTextG6(u)
        + QStringLiteral(" papper width [mm]: ") + numberTextG6(papperWidthInMm_)
        + QStringLiteral(" papper height [mm]: ") + numberTextG6(papperHeightInMm_);
    list.add(new EntityText(label, labelAt, 0, 0, Style::createText(Color(9), 2.0, QByteArray(), false),
                            true, Angle(), Vector2F(), nullptr, false));
    applyStyleChange(list);
}

int CadObject_papper::isTouched(const Canvas &canvas, const QPointF &point) const
{
    return hitPaperCorner(*this, canvas, point);
}

QString CadObject_papper::info() const
{
    QString text;
    // One "xy: x y" piece per point, joined without a separator.
    for (int i = 0; i < points_.count(); ++i) {
        const QPointF p = points_.point(i);
        text += QStringLiteral("xy: ") + numberTextG6(p.x()) + QLatin1Char(' ') + numberTextG6(p.y());
    }
    return text;
}

void CadObject_papper::save(StoredItem *item, GFile *) const
{
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("papper"));
    // A frame without a point writes no point, and load then refuses the record.
    if (!points_.isEmpty())
        savePoint(item, 0);
    item->appendNUM("scale_factor", scaleFactor_);
    item->appendNUM("drawing_unit_in_mm", drawingUnitInMm_);
    item->appendNUM("papper_width_in_mm", papperWidthInMm_);
    item->appendNUM("papper_height_in_mm", papperHeightInMm_);
    item->appendNUM("papper_maskless", maskless_ ? 1 : 0);
}

int CadObject_papper::load(StoredItem *item, GFile *file)
{
    // Without a file, or for a record of another kind, nothing is created and 0 is returned.
    if (!file || !isEntityRecord(item, "papper"))
        return 0;
    std::vector<std::unique_ptr<ObPoint>> points = recordPoints(item);
    if (points.empty()) {
        kcLog(QStringLiteral("a \"papper\" record without a numeric point is left out"));
        return 0;
    }
    const CadSettings *settings = CadSettings::instance();
    // Each missing value takes the current CadSettings value; maskless defaults to off and the gid
    // comes from the record.
    auto *frame = new CadObject_papper(
        Point2F(), recordNumber(item, "scale_factor", settings->papperFactor_),
        recordNumber(item, "drawing_unit_in_mm", settings->drawingUnitInMm_),
        recordNumber(item, "papper_width_in_mm", settings->papperWidthInMm_),
        recordNumber(item, "papper_height_in_mm", settings->papperHeightInMm_), file,
        recordNumber(item, "papper_maskless", 0.0) != 0.0, recordGid(item));
    // The placeholder origin point gives way to the record's first point, which may be glued;
    // further points are dropped with the vector.
    frame->points_.replace(0, points.front().release());
    return 1;
}

} // namespace Orx
