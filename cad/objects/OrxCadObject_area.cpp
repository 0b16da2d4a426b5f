/*
 * Builds, draws, stores and restores the area object: a rectangle from two points, or a polygon
 * from three or more, with an optional outline and an optional translucent fill. display first
 * turns the points into one outline, then adds a line entity and a fill entity made from it, each
 * only when its use flag is set. save writes a colour only for a part that is in use, so load can
 * recover both flags from which colour attributes are present. The two symbology methods copy the
 * colours and flags to and from the shared attribute collection: fill to the second colour,
 * outline to the first.
 */
#include "OrxCadObject_area.h"

#include "OrxCadAttrCol.h"
#include "OrxCadRecord.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"
#include "OrxStyle.h"
#include "KcLogger.h"

#include <memory>

namespace Orx {

CadObject_area::CadObject_area(const QList<Point2F> &points, const Color &fillColor,
                               const Color &lineColor, GFile *file, bool fillUse, bool lineUse,
                               double transparency, int gid,
                               Membership membership)
    : ObjectDisplable(points, file, gid, membership), fillColor_(fillColor), lineColor_(lineColor),
      fillUse_(fillUse), lineUse_(lineUse), transparency_(transparency)
{
    if (file)
        file->addObject(this);
}

int CadObject_area::fillAlpha() const
{
    // Scales the opacity to a byte, so transparency 1.0 gives 255; the mask keeps only the low
    // eight bits of the result.
    return clampToInt(255.0 * transparency_) & 0xff;
}

void CadObject_area::display(EntityList &list, Scene *) const
{
    const int n = points_.count();
    if (n < 2)
        return;
    // Two points are the opposite corners of an axis-parallel rectangle.
    Point2FCol outline;
    // Example: the points (0,0) and (4,3) give the four corners of the 4 by 3 box.
    if (n == 2) {
        const Box2 box(points_.point(0), points_.point(1));
        for (int i = 0; i < 4; ++i)
            outline.append(box.corner(i));
    } else {
        for (int i = 0; i < n; ++i)
            outline.append(points_.point(i));
    }
    const bool rectangle = n == 2;

    if (lineUse_) {
        auto *line = new EntityLine(lineColor_, 0.25, nullptr);
        for (const Point2F &p : outline)
            line->points_.append(p);
        // The boundary is closed by repeating its first point, for rectangles and polygons alike.
        line->points_.append(outline.first());
        list.add(line);
    }
    if (fillUse_) {
        auto *style = new Style(QByteArray());
        style->features_.add(new SfeatArea(fillColor_, fillAlpha()));
        auto *fill = new EntityArea(style, true, nullptr);
        for (const Point2F &p : outline)
            fill->points_.append(p);
        // The fill repeats the first corner only for the four-corner rectangle outline; a polygon
        // fill is left as the points give it.
        if (rectangle)
            fill->points_.append(outline.first());
        list.add(fill);
    }
    applyStyleChange(list);
}

void CadObject_area::save(StoredItem *item, GFile *) const
{
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("area"));
    for (int i = 0; i < points_.count(); ++i)
        savePoint(item, i);
    // A colour is written only for a part in use; load reads a missing colour as that part being
    // off.
    if (fillUse_)
        appendColor(item, "color", fillColor_);
    if (lineUse_)
        appendColor(item, "color_line", lineColor_);
    item->appendNUM("transparency", transparency_);
}

int CadObject_area::load(StoredItem *item, GFile *file)
{
    if (!file || !isEntityRecord(item, "area"))
        return 0;
    std::vector<std::unique_ptr<ObPoint>> points = recordPoints(item);
    if (points.size() < 2) {
        kcLog(QStringLiteral("an \"area\" record with fewer than two points is left out"));
        return 0;
    }
    const StoredAttrNUM *fill = numericAttr(item, "color");
    const StoredAttrNUM *line = numericAttr(item, "color_line");
    const StoredAttrNUM *transparency = numericAttr(item, "transparency");
    // The area is built with no points and they are appended afterwards. A missing fill or line
    // colour turns that part off and leaves it black, and a missing transparency means fully
    // opaque.
    auto *area = new CadObject_area({}, fill ? colorOf(fill) : Color(Color::black),
                                    line ? colorOf(line) : Color(Color::black), file,
                                    fill != nullptr, line != nullptr,
                                    transparency ? transparency->value(0) : 1.0,
                                    recordGid(item));
    for (auto &p : points)
        area->points_.append(p.release());
    return 1;
}

QString CadObject_area::info() const
{
    QString text;
    for (int i = 0; i < points_.count(); ++i) {
        const QPointF p = points_.point(i);
        text += QStringLiteral("xy: ") + numberTextG6(p.x()) + QLatin1Char(' ')
            + numberTextG6(p.y());
    }
    return text;
}

ObjectDisplable *CadObject_area::clone() const
{
    // gid 0 gives a pooled copy the file's next gid; the points are then copied as absolute
    // positions.
    auto *copy = new CadObject_area({}, fillColor_, lineColor_, parent_, fillUse_, lineUse_,
                                    transparency_, 0, isInPool() ? InPool : Free);
    copyPointsAbsolute(*this, copy);
    return copy;
}

double CadObject_area::area() const
{
    const int n = points_.count();
    // A polygon uses the general area. Two points are a rectangle, so (0,0) and (4,3) give 12.
    // Fewer than two give 0.
    if (n > 2)
        return ObjectDisplable::area();
    if (n < 2)
        return 0.0;
    const QList<QPointF> stored = points_.points();
    const Box2 box(stored.at(0), stored.at(1));
    return box.width() * box.height();
}

void CadObject_area::setSymbology()
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    // The fill maps to the second colour pair and the outline to the first; captureSymbology
    // writes the same pairs back.
    fillColor_ = attrs->color2_.value_;
    fillUse_ = attrs->color2Use_.value_;
    lineColor_ = attrs->color_.value_;
    lineUse_ = attrs->colorUse_.value_;
}

void CadObject_area::captureSymbology()
{
    CadAttrCol *attrs = CadAttrCol::instance();
    attrs->color2_.set(fillColor_);
    attrs->color2Use_.set(fillUse_);
    attrs->color_.set(lineColor_);
    attrs->colorUse_.set(lineUse_);
}

} // namespace Orx
