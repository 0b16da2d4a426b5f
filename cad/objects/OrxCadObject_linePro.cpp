/*
 * Stores, draws, hit-tests and snaps a two-point line, and reads and writes its record through
 * LineRecord, whose static helpers are public so other line kinds can reuse them. load checks the
 * record with LineRecord::read, builds a line that joins the file, then hands the two points over
 * with movePointsTo; save goes the other way through LineRecord::write. Line-type names travel as
 * bytes, and "solid" is the default on both paths: it is never written, and a record without
 * "style" reads back as solid. setSymbology and captureSymbology exchange colour, width and style
 * with the CadAttrCol singleton.
 */
#include "OrxCadObject_linePro.h"

#include "OrxCadAttrCol.h"
#include "OrxCanvas.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxGFile.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"
#include "OrxPolyLine2.h"
#include "OrxRay2.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredAttrSTR.h"
#include "OrxStoredItem.h"
#include "OrxStyle.h"

#include <QSet>

#include <cmath>
#include <utility>

namespace Orx {

namespace {

// Compared byte for byte against style names, so the common solid line needs no name lookup or
// UTF-8 decoding.
const QByteArray solid = QByteArrayLiteral("solid");

// Where snap points of an object without a segment go: out of reach.
const QPointF outOfReach(1e10, 1e10);

// `value` is ASCII (a kind name), so it compares without decoding.
bool isTextAttr(const StoredItem &item, const QByteArray &name, const QByteArray &value)
{
    // A missing attribute, or one that is not text, makes the test false.
    const StoredAttr *attr = item.get(name);
    const StoredAttrSTR *text = attr ? attr->getAsSTR() : nullptr;
    return text && text->text() == QLatin1String(value);
}

bool isPointName(const QByteArray &name)
{
    return name == "point" || name == "point_rel";
}

} // namespace

CadObject_linePro::CadObject_linePro(const QList<QPointF> &points, GFile *file, int gid,
                                     const QByteArray &styleName, Membership membership)
    : ObjectDisplable(points, file, gid, membership), color_(Color::blue), style_(styleName)
{
    if (file)
        file->addObject(this);
}

CadObject_linePro::~CadObject_linePro() = default;

void CadObject_linePro::display(EntityList &list, Scene *) const
{
    // Without a file the line draws nothing.
    if (!parent_)
        return;
    EntityLine *line = sharedStyleLine(color_, width_, style_);
    // All points are drawn, though the hit test and the record use only the first two.
    for (int i = 0; i < points_.count(); ++i)
        line->points_.append(points_.point(i));
    list.add(line);
    applyStyleChange(list);
}

int CadObject_linePro::isTouched(const Canvas &canvas, const QPointF &point) const
{
    // A miss from the base test (2), or fewer than two points, ends the test as a miss; 1 means
    // touched.
    if (ObjectDisplable::isTouched(canvas, point) == 2 || points_.count() < 2)
        return 2;
    // 2 paper millimetres in model units; a canvas without a usable scale
    // leaves only the segment itself.
    const double scale = canvas.scale();
    double d = 0.0;
    if (scale != 0.0 && std::isfinite(scale)) {
        // The x part of the converted offset is taken as the half width of the band.
        d = std::fabs(canvas.paperToModel(Point2F(0.002, 0.0015)).x());
        if (!std::isfinite(d))
            d = 0.0;
    }
    // Only the segment from point 0 to point 1 is tested, even when more points are drawn.
    return isInBand(points_.point(0), points_.point(1), d, point) ? 1 : 2;
}

void CadObject_linePro::save(StoredItem *item, GFile *) const
{
    LineRecord::write(*this, item, QByteArrayLiteral("line"), color_, width_, style_);
}

QString CadObject_linePro::info() const
{
    return lineInfo(color_);
}

ObjectDisplable *CadObject_linePro::clone() const
{
    // gid 0 gives the copy the file's next number, and the copy stays in the pool only if the
    // original is in it; the solid style is replaced just below.
    auto *copy = new CadObject_linePro({}, parent_, 0, solid, isInPool() ? InPool : Free);
    // The stored position of the copy is that of the original, so the copy
    // shows where the original is also in a placed file.
    for (int i = 0; i < points_.count(); ++i)
        copy->points_.append(new ObPointXy(points_.at(i)->xy()));
    copy->color_ = color_;
    copy->width_ = width_;
    copy->style_ = style_;
    return copy;
}

int CadObject_linePro::snapCount() const
{
    // One snap point per object point, plus the midpoint at index n.
    return points_.count() + 1;
}

QPointF CadObject_linePro::snapPoint(int i) const
{
    const int n = points_.count();
    // With fewer than two points every index snaps nowhere, and so does any negative index.
    if (n < 2 || i < 0)
        return outOfReach;
    if (i < n)
        return points_.point(i);
    // Every index from n upward gives the midpoint.
    return midSnapPoint(*this);
}

void CadObject_linePro::setSymbology()
{
    // The current attributes become the line's; captureSymbology below copies the other way.
    const CadAttrCol *attrs = CadAttrCol::instance();
    color_ = attrs->color_.value_;
    width_ = attrs->width_.value_;
    style_ = attrs->style_.value_;
}

void CadObject_linePro::captureSymbology()
{
    CadAttrCol *attrs = CadAttrCol::instance();
    attrs->color_.set(color_);
    attrs->width_.set(width_);
    attrs->style_.set(style_);
}

int CadObject_linePro::load(StoredItem *item, GFile *file)
{
    // An object needs a file to belong to.
    LineRecord record;
    // Returns 0 and creates nothing when the item or the file is missing or the record check
    // fails; the new line is reachable only through the file it joins.
    if (!item || !file || !record.read(*item, QByteArrayLiteral("line")))
        return 0;
    auto *line = new CadObject_linePro({}, file, record.gid, record.style);
    // The points are moved in after construction, so the line ends up with exactly the record's
    // two ends, glued or not.
    record.movePointsTo(*line);
    line->width_ = record.width;
    line->color_ = record.color;
    return 1;
}

EntityLine *CadObject_linePro::sharedStyleLine(const Color &color, double width, const QByteArray &lineType)
{
    // Almost every line is solid: no text to decode for it.
    const int type = lineType == solid ? 0 : Style::lineTypeFromName(QString::fromUtf8(lineType));
    auto *line = new EntityLine(Style::sharedLine(width, type), false, nullptr);
    line->setLineColor(color);
    return line;
}

QString CadObject_linePro::lineInfo(const Color &color)
{
    return QStringLiteral("LINE: color: ") + color.toString();
}

bool CadObject_linePro::isInBand(const QPointF &a, const QPointF &b, double halfWidth, const QPointF &p)
{
    // The band is a closed rectangle whose corners are both ends shifted by ±halfWidth across the
    // segment, with nothing past the ends: from (0,0) to (10,0) with half width 1 it covers x 0 to
    // 10, y −1 to 1.
    const Ray2 ray{Point2F(a), Point2F(b)};
    PolyLine2 band(true);
    band.append(ray.pointAt(0.0, halfWidth));
    band.append(ray.pointAt(0.0, -halfWidth));
    band.append(ray.pointAt(1.0, -halfWidth));
    band.append(ray.pointAt(1.0, halfWidth));
    return band.isInside(Point2F(p));
}

QPointF CadObject_linePro::midSnapPoint(const ObjectDisplable &object)
{
    if (object.points_.count() < 2)
        return outOfReach;
    // The plain average of the first two points.
    return (object.point(0) + object.point(1)) / 2.0;
}

bool LineRecord::read(const StoredItem &item, const QByteArray &entity)
{
    // Both kind checks come first, so a record of another entity is refused before any point is
    // built.
    if (!isTextAttr(item, QByteArrayLiteral("type"), QByteArrayLiteral("entity"))
        || !isTextAttr(item, QByteArrayLiteral("entity"), entity))
        return false;

    std::unique_ptr<ObPoint> points[2];
    int found = 0;
    // Point attributes are taken in record order and the scan stops at the second; all other
    // attributes are skipped.
    for (int i = 0; i < item.count() && found < 2; ++i) {
        const StoredAttr *attr = item.attr(i);
        if (!isPointName(attr->name()))
            continue;
        points[found].reset(ObjectDisplable::pointFromAttr(attr));
        // The unique_ptr array frees a first point already built when the second one fails.
        if (!points[found])
            return false;   // a point given as text
        ++found;
    }
    if (found < 2)
        return false;
    // begin and end are set only once both points exist, so a failed read leaves them as they
    // were.
    begin = std::move(points[0]);
    end = std::move(points[1]);

    // Each value keeps its default when its attribute is missing or not numeric: black, width
    // 0.25, gid 0.
    color = Color::black;
    if (const StoredAttr *attr = item.get(QByteArrayLiteral("color"))) {
        if (const StoredAttrNUM *num = attr->getAsNUM())
            color = Color(num->intValue(0), num->intValue(1), num->intValue(2));
    }
    width = 0.25;
    if (const StoredAttr *attr = item.get(QByteArrayLiteral("width"))) {
        if (const StoredAttrNUM *num = attr->getAsNUM())
            width = num->value(0);
    }
    gid = 0;
    if (const StoredAttr *attr = item.get(QByteArrayLiteral("sys_GID"))) {
        if (const StoredAttrNUM *num = attr->getAsNUM())
            gid = num->intValue(0);
    }
    style = solid;
    // The style is read as text whatever its kind, and its bytes are shared through sharedName.
    if (const StoredAttr *attr = item.get(QByteArrayLiteral("style")))
        style = sharedName(attr->valueText().toUtf8());
    return true;
}

void LineRecord::movePointsTo(ObjectDisplable &object)
{
    // release hands ownership to the object's point list; a point already handed over is null and
    // skipped, so a second call appends nothing.
    if (begin)
        object.points_.append(begin.release());
    if (end)
        object.points_.append(end.release());
}

QByteArray LineRecord::sharedName(const QByteArray &name)
{
    // Bounded, so that a file of endless different names cannot make it
    // grow without limit; names past the bound are simply not shared.
    static QSet<QByteArray> names;
    constexpr int maxNames = 1024;
    constexpr int maxLength = 64;
    // Names longer than 64 bytes are returned unshared.
    if (name.size() > maxLength)
        return name;
    auto it = names.constFind(name);
    // An equal name already held returns the held copy, whose data the caller then shares, since
    // QByteArray is implicitly shared.
    if (it != names.constEnd())
        return *it;
    // Once 1024 names are held, new names come back as given.
    if (names.size() >= maxNames)
        return name;
    return *names.insert(name);
}

void LineRecord::write(const ObjectDisplable &object, StoredItem *item, const QByteArray &entity,
                       const Color &color, double width, const QByteArray &style)
{
    item->appendNUM(QByteArrayLiteral("sys_GID"), object.gid_);
    item->appendSTR(QByteArrayLiteral("type"), QStringLiteral("entity"));
    item->appendSTR(QByteArrayLiteral("entity"), QString::fromUtf8(entity));
    // Exactly the two ends: further points are not part of a line record.
    for (int i = 0; i < 2 && i < object.points_.count(); ++i)
        object.savePoint(item, i);
    // The colour is one numeric attribute of three values, r, g and b, matching intValue(0) to
    // intValue(2) in read.
    auto *rgb = new StoredAttrNUM(QByteArrayLiteral("color"));
    rgb->append(color.r());
    rgb->append(color.g());
    rgb->append(color.b());
    item->append(rgb);
    item->appendNUM(QByteArrayLiteral("width"), width);
    // The default style is left out; read supplies "solid" when "style" is missing.
    if (style != solid)
        item->appendSTR(QByteArrayLiteral("style"), QString::fromUtf8(style));
}

} // namespace Orx
