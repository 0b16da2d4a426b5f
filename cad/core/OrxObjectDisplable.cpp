/*
 * Implements the base CAD object. The constructors decide pool membership and gid, and the
 * destructor leaves the file and deletes the points. Bound, area and snap points are derived from
 * the points as the drawing shows them. modifiedSet carries a change along glue links to the
 * objects whose points are glued to this one. savePoint and pointFromAttr write and read point
 * attributes in file coordinates. applyStyleChange picks one shared decoration for the entities of
 * a display.
 */
#include "OrxObjectDisplable.h"

#include "OrxActiveFile.h"
#include "OrxAssert.h"
#include "OrxCadSettings.h"
#include "OrxCanvas.h"
#include "OrxColor.h"
#include "OrxEntityList.h"
#include "OrxGFile.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredItem.h"
#include "OrxStyleChange.h"
#include "KcLogger.h"

#include <QTextStream>

#include <cmath>
#include <iostream>

namespace Orx {

namespace {

QList<QPointF> toPointFList(const QList<Point2F> &points)
{
    QList<QPointF> result;
    result.reserve(points.size());
    for (const Point2F &p : points)
        result.append(p);
    return result;
}

// Without a file the object is forced Free, whatever membership was asked for.
GObject::Membership effectiveMembership(const GFile *file, GObject::Membership membership)
{
    return file ? membership : GObject::Free;
}

// The decorations, shared by every object and kept until exit.
const StyleChange *selectedChange()
{
    // Function-local statics are built on first use. Their addresses stay fixed, so entities can
    // keep pointers to them.
    static const StyleChange change(Color(7), 0.3);
    return &change;
}

const StyleChange *highlightedChange()
{
    static const StyleChange change(Color(3), 0.3);
    return &change;
}

const StyleChange *dimmedChange()
{
    static const StyleChange change(Color(8), 0.0);
    return &change;
}

// A tolerance in model units; 0 when the canvas scale gives none.
double modelTolerance(double value)
{
    // The absolute value covers an axis that maps to negative model values; an infinite or NaN
    // result becomes 0.
    value = std::abs(value);
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

ObjectDisplable::ObjectDisplable(const QList<QPointF> &points, GFile *file, int gid,
                                 Membership membership)
    : GObject(effectiveMembership(file, membership)), points_(this, points)
{
    // init runs after the GObject base is built, so isInPool() reflects the effective membership.
    init(file, gid);
}

ObjectDisplable::ObjectDisplable(const QList<Point2F> &points, GFile *file, int gid,
                                 Membership membership)
    : ObjectDisplable(toPointFList(points), file, gid, membership)
{
}

ObjectDisplable::ObjectDisplable()
    : GObject(effectiveMembership(activeFile(), InPool)), points_(this)
{
    init(activeFile(), 0);
}

void ObjectDisplable::init(GFile *file, int gid)
{
    // A non-zero gid is kept as given. A gid of 0 for a pooled object with a file is replaced by
    // GFile::addToGid(file->nextGid(), 1).
    parent_ = file;
    // Only a pooled object of a file is numbered: free ones never join it.
    gid_ = (gid == 0 && file && isInPool()) ? GFile::addToGid(file->nextGid(), 1) : gid;
}

ObjectDisplable::~ObjectDisplable()
{
    // Only a member leaves the file, and removeObject must have found it.
    if (parent_ && inFile_) {
        const bool result = parent_->removeObject(this);
        ORX_ASSERT(result);
    }
    parent_ = nullptr;
    // Deleting the points deletes any glued ones, and their destructors take them out of the
    // file's glue index.
    points_.clear();
}

GFile *ObjectDisplable::activeFile()
{
    return ActiveFile::current_ ? ActiveFile::current_->file_ : nullptr;
}

int ObjectDisplable::isTouched(const Canvas &canvas, const QPointF &point) const
{
    if (!parent_)
        return 2;
    // The qualified call uses the base bound even when a kind overrides bound().
    const Box2 box = ObjectDisplable::bound();
    if (box.isEmpty())
        return 2;
    // Each axis gets its own tolerance from the model size of the paper offset.
    const Point2F t = canvas.paperToModel(Point2F(0.001, 0.001));
    const double tx = modelTolerance(t.x());
    const double ty = modelTolerance(t.y());
    // Example: a box with x from 0 to 10 and tx 0.5 counts x 10.4 as inside (1) and x 10.6 as
    // outside (2).
    const bool inside = box.minX() - tx <= point.x() && point.x() <= box.maxX() + tx
        && box.minY() - ty <= point.y() && point.y() <= box.maxY() + ty;
    return inside ? 1 : 2;
}

int ObjectDisplable::isTouchedByBox(const Canvas &, const Box2 &) const
{
    return 2;
}

void ObjectDisplable::modifiedSet()
{
    GObject::modifiedSet();
    // Free objects and objects that are not members of a file stop after the GObject mark.
    if (!parent_ || !inFile_)
        return;
    parent_->modified_ = true;
    // While a file is read its glued points keep their stored positions;
    // the reader derives their offsets once every object is there.
    if (parent_->reading_)
        return;
    // gluedTo lists the points whose target gid is this object's gid.
    const QList<ObPointRel *> glued = parent_->gluedTo(gid_);
    for (ObPointRel *p : glued) {
        ObjectDisplable *o = p->ownerObject();
        // Points that belong to no object, or to this object itself, are skipped, so an object
        // glued to itself does not recurse.
        if (!o || o == this)
            continue;
        p->recalc();
        // Only objects whose status() is 2 are marked. Their own modifiedSet then moves the
        // objects glued to them in turn.
        if (o->status() == 2) {
            o->modifiedSet();
            std::cout << "MODIFIED set - gid: " << o->gid_ << std::endl;
        }
    }
}

void ObjectDisplable::move(const QPointF &delta)
{
    for (int i = 0; i < points_.count(); ++i)
        points_.at(i)->move(delta);
}

QString ObjectDisplable::info() const
{
    return QStringLiteral("DISPLAY NOT DEFINED");
}

Box2 ObjectDisplable::bound() const
{
    Box2 box;
    // point(i) applies the file placement, so the box is in drawing coordinates.
    for (int i = 0; i < points_.count(); ++i)
        box.extend(Point2F(points_.point(i)));
    return box;
}

ObjectDisplable *ObjectDisplable::clone() const
{
    return nullptr;
}

double ObjectDisplable::area() const
{
    const int n = points_.count();
    if (n < 3)
        return 0.0;
    double twice = 0.0;
    // Starting previous at the last point closes the polygon. Example: the square
    // (0,0),(1,0),(1,1),(0,1) sums to 2, which gives an area of 1.
    QPointF previous = points_.point(n - 1);
    for (int i = 0; i < n; ++i) {
        const QPointF p = points_.point(i);
        twice += previous.x() * p.y() - p.x() * previous.y();
        previous = p;
    }
    // The absolute value makes the result the same for either winding.
    return std::abs(twice) * 0.5;
}

int ObjectDisplable::snapCount() const
{
    return points_.count();
}

QPointF ObjectDisplable::snapPoint(int i) const
{
    return points_.point(i);
}

int ObjectDisplable::obPointCount() const
{
    return points_.count();
}

ObPoint *ObjectDisplable::obPoint(int i) const
{
    return points_.at(i);
}

void ObjectDisplable::setSymbology()
{
}

void ObjectDisplable::captureSymbology()
{
}

void ObjectDisplable::savePoint(StoredItem *item, int i) const
{
    const ObPoint *p = points_.at(i);
    // The stored position is written, not point(i), so on reload the placement is applied only
    // once.
    const QPointF xy = p->xy();
    const ObPointRel *rel = p->asRel();
    auto *attr = new StoredAttrNUM(rel ? QByteArrayLiteral("point_rel") : QByteArrayLiteral("point"));
    attr->append(xy.x());
    attr->append(xy.y());
    if (rel) {
        // The gid and vertex become the third and fourth numbers, which pointFromAttr reads back
        // as intValue(2) and intValue(3).
        attr->append(rel->objectGid());
        attr->append(rel->pointIndex_);
    }
    item->append(attr);
}

void ObjectDisplable::savePoints(StoredItem *item) const
{
    for (int i = 0; i < points_.count(); ++i)
        savePoint(item, i);
}

void ObjectDisplable::loadPoints(const StoredItem *item)
{
    for (int i = 0; i < item->count(); ++i) {
        // Attributes that give no point are skipped, so point indices can differ from attribute
        // indices.
        if (ObPoint *p = pointFromAttr(item->attr(i)))
            points_.append(p);
    }
}

ObPoint *ObjectDisplable::pointFromAttr(const StoredAttr *attr)
{
    if (!attr)
        return nullptr;
    // An attribute that is not numeric yields nothing, whatever its name.
    const StoredAttrNUM *num = attr->getAsNUM();
    if (!num)
        return nullptr;
    const QPointF xy(num->value(0), num->value(1));
    if (attr->name() == "point")
        return new ObPointXy(xy);
    if (attr->name() != "point_rel")
        return nullptr;
    if (num->count() < 4) {
        kcLog(QStringLiteral("a \"point_rel\" without its object and vertex is read as a plain point"));
        return new ObPointXy(xy);
    }
    // The offset starts at zero.
    return new ObPointRel(num->intValue(2), num->intValue(3), xy, QPointF());
}

void ObjectDisplable::applyStyleChange(EntityList &list) const
{
    if (!parent_)
        return;
    // Highlighted wins over selected, and selected wins over dimmed. Dimming applies only when the
    // setting is on and the object's file is not the active file.
    const StyleChange *change = nullptr;
    if (highlighted_)
        change = highlightedChange();
    else if (selected_)
        change = selectedChange();
    else if (CadSettings::instance()->nonactiveDisplay_ && activeFile() != parent_)
        change = dimmedChange();
    if (!change)
        return;
    // Every entity points at the same shared decoration rather than holding a copy.
    for (Entity *entity : list)
        entity->styleChange_ = change;
}

} // namespace Orx
