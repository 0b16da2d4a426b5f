/*
 * Draws a paper space as a grey sheet outline with a stack of value labels under it, keeps its
 * print targets as UTF-8 byte arrays, and reads and writes its "papper_space" record. The sheet
 * derives from the corner point, with sizes in paper millimetres times scale_ divided by the
 * drawing unit. targetsText and setTargetsText turn the targets into and out of one "|"-separated
 * text, the form in which setSymbology and captureSymbology exchange them with CadSettings. load
 * fills missing numbers from the current CadSettings and then collects every non-empty "target".
 */
#include "OrxCadObject_papperSpace.h"

#include "OrxCadObject_papper.h"
#include "OrxCadRecord.h"
#include "OrxCadSettings.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityText.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxStoredAttr.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"
#include "OrxStyle.h"
#include "KcLogger.h"

#include <cmath>

namespace Orx {

CadObject_papperSpace::CadObject_papperSpace(const Point2F &corner, double scale,
                                             double drawingUnitInMm, double papperWidthInMm,
                                             double papperHeightInMm, GFile *file, int gid,
                                             Membership membership)
    : ObjectDisplable(QList<Point2F>{corner}, file, gid, membership), scale_(scale),
      drawingUnitInMm_(drawingUnitInMm), papperWidthInMm_(papperWidthInMm),
      papperHeightInMm_(papperHeightInMm)
{
    if (file)
        file->addObject(this);
}

QString CadObject_papperSpace::targetsText() const
{
    return QString::fromUtf8(targets_.join('|'));
}

void CadObject_papperSpace::setTargetsText(const QString &text)
{
    // Old targets are dropped first, so the text replaces them: "a.png||b.png" gives two targets.
    targets_.clear();
    const QStringList pieces = text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces)
        targets_.append(piece.toUtf8());
}

void CadObject_papperSpace::displayLabel(EntityList &list, const QString &text, double v) const
{
    const double s = scale_;
    // Labels hang from the sheet's lower-left corner; a non-finite height leaves them at the
    // corner point itself.
    const double hS = s * papperHeightInMm_ / drawingUnitInMm_;
    Point2F at = points_.point(0);
    if (std::isfinite(hS))
        at.ry() -= hS;
    // v is passed to the text entity as its vertical offset from that point.
    list.add(new EntityText(text, at, 0, 0, Style::createText(Color(9), 2.0, QByteArray(), false), true,
                            Angle(), Vector2F(0.0, v), nullptr, false));
}

void CadObject_papperSpace::display(EntityList &list, Scene *) const
{
    if (points_.isEmpty())
        return;
    const Point2F a = points_.point(0);
    // Width and height in drawing units; a zero drawing unit makes them infinite, and then only
    // the labels are drawn.
    const double wS = papperWidthInMm_ * scale_ / drawingUnitInMm_;
    const double hS = scale_ * papperHeightInMm_ / drawingUnitInMm_;
    if (std::isfinite(wS) && std::isfinite(hS)) {
        const Point2F b(a.x() + wS, a.y());
        const Point2F c(a.x() + wS, a.y() - hS);
        const Point2F d(a.x(), a.y() - hS);
        const Color gray(9);
        list.add(new EntityLine(a, b, gray, 0.3));
        list.add(new EntityLine(b, c, gray, 0.3));
        list.add(new EntityLine(c, d, gray, 0.3));
        list.add(new EntityLine(d, a, gray, 0.3));
    }

    // Labels step down 1.5 apart from −2; target lines start at −8, so the third one sits at −11.
    displayLabel(list, QStringLiteral("scale: ") + numberTextG6(scale_), -2.0);
    displayLabel(list, QStringLiteral("drawing units [mm]: ") + numberTextG6(drawingUnitInMm_), -3.5);
    displayLabel(list, QStringLiteral("papper width [mm]: ") + numberTextG6(papperWidthInMm_), -5.0);
    displayLabel(list, QStringLiteral("papper height [mm]: ") + numberTextG6(papperHeightInMm_), -6.5);
    for (int i = 0; i < targets_.size(); ++i) {
        const QString target = QString::fromUtf8(targets_.at(i));
        // Only the first target line carries the "targets: " prefix.
        displayLabel(list, i == 0 ? QStringLiteral("targets: ") + target : target, -8.0 - 1.5 * i);
    }
    applyStyleChange(list);
}

int CadObject_papperSpace::isTouched(const Canvas &canvas, const QPointF &point) const
{
    return hitPaperCorner(*this, canvas, point);
}

void CadObject_papperSpace::captureSymbology()
{
    CadSettings *settings = CadSettings::instance();
    // scale_ is stored as papperFactor_, the same setting a paper frame's load takes for a missing
    // scale factor.
    settings->papperFactor_ = scale_;
    settings->drawingUnitInMm_ = drawingUnitInMm_;
    settings->papperWidthInMm_ = papperWidthInMm_;
    settings->papperHeightInMm_ = papperHeightInMm_;
    // The targets go in as one "|"-joined text.
    settings->printFiles_ = targetsText();
}

void CadObject_papperSpace::setSymbology()
{
    const CadSettings *settings = CadSettings::instance();
    scale_ = settings->papperFactor_;
    drawingUnitInMm_ = settings->drawingUnitInMm_;
    papperWidthInMm_ = settings->papperWidthInMm_;
    papperHeightInMm_ = settings->papperHeightInMm_;
    // Reading back splits that text with setTargetsText, so empty pieces are lost.
    setTargetsText(settings->printFiles_);
}

void CadObject_papperSpace::save(StoredItem *item, GFile *) const
{
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("papper_space"));
    if (!points_.isEmpty())
        savePoint(item, 0);
    item->appendNUM("scale", scale_);
    item->appendNUM("drawing_unit_in_mm", drawingUnitInMm_);
    item->appendNUM("papper_width_in_mm", papperWidthInMm_);
    item->appendNUM("papper_height_in_mm", papperHeightInMm_);
    // One "target" per non-empty name, in order; targets_ is public and so may hold empty names.
    for (const QByteArray &target : targets_) {
        if (!target.isEmpty())
            item->appendSTR("target", QString::fromUtf8(target));
    }
}

int CadObject_papperSpace::load(StoredItem *item, GFile *file)
{
    // Without a file, or for a record of another kind, nothing is created and 0 is returned.
    if (!file || !isEntityRecord(item, "papper_space"))
        return 0;
    std::vector<std::unique_ptr<ObPoint>> points = recordPoints(item);
    if (points.empty()) {
        kcLog(QStringLiteral("a \"papper_space\" record without a numeric point is left out"));
        return 0;
    }
    const CadSettings *settings = CadSettings::instance();
    // The scale is read under "scale", not "scale_factor"; each missing value takes the current
    // CadSettings value.
    auto *space = new CadObject_papperSpace(
        Point2F(), recordNumber(item, "scale", settings->papperFactor_),
        recordNumber(item, "drawing_unit_in_mm", settings->drawingUnitInMm_),
        recordNumber(item, "papper_width_in_mm", settings->papperWidthInMm_),
        recordNumber(item, "papper_height_in_mm", settings->papperHeightInMm_), file, recordGid(item));
    // The placeholder origin point gives way to the record's first point; further points are
    // dropped with the vector.
    space->points_.replace(0, points.front().release());
    // get returns the i-th "target" attribute; the loop ends at the first index for which it
    // returns none.
    for (int i = 0; const StoredAttr *target = item->get("target", i); ++i) {
        const QByteArray text = target->valueText().toUtf8();
        // Empty names are not kept.
        if (!text.isEmpty())
            space->targets_.append(text);
    }
    return 1;
}

} // namespace Orx
