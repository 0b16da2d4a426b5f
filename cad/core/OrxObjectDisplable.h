#pragma once

#include "OrxBox2.h"
#include "OrxGObject.h"
#include "OrxObPointCol.h"
#include "OrxStoredObject.h"

#include <QList>
#include <QPointF>
#include <QString>

namespace Orx {

class Canvas;
class EntityList;
class GFile;
class ObPoint;
class Point2F;
class StoredAttr;
class StoredItem;

// The base of every CAD object kind: a model object that lives in a drawing
// file, has object points in the file's coordinates and a number (gid)
// within the file, and saves itself into a stored record.
//
// An object built with a file is entered in the object pool and becomes a
// member of the file once the kind's constructor calls GFile::addObject. An
// object built without a file, or with Membership Free (command previews),
// is never entered in the pool, gets no gid, never joins a file and never
// propagates a change; a free object built with a file only uses the file
// for its placement and symbol libraries.
class ObjectDisplable : public GObject, public StoredObject
{
    // First, so that they are set before the points are built.
    bool inFile_ = false;
    // Order of joining the file, which is the file order.
    quint64 fileSeq_ = 0;
    // The neighbours in the file's object list.
    ObjectDisplable *listPrev_ = nullptr;
    ObjectDisplable *listNext_ = nullptr;

public:
    ObjectDisplable(const QList<QPointF> &points, GFile *file, int gid = 0,
                    Membership membership = InPool);
    ObjectDisplable(const QList<Point2F> &points, GFile *file, int gid = 0,
                    Membership membership = InPool);
    // In the active file, with no points. Without an active file the object
    // is free and has no file: kinds that use this constructor check
    // activeFile() first and build nothing without one.
    ObjectDisplable();
    // Leaves the file (when a member), deletes the points; the model-object
    // base then deletes the references.
    ~ObjectDisplable() override;

    // The file new objects of the no-argument constructor go to, or null.
    static GFile *activeFile();

    // Bound of the points widened by one paper millimetre: 1 inside, 2 not;
    // 2 for an object without file.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    // 2: never inside.
    int isTouchedByBox(const Canvas &canvas, const Box2 &box) const override;
    // Marks the object changed; a member of a file also marks the file
    // modified and recalculates the points of other objects glued to it,
    // marking those objects changed in turn.
    void modifiedSet() override;

    // Moves every object point (stored positions).
    virtual void move(const QPointF &delta);
    // Appends the kind's attributes to the record.
    virtual void save(StoredItem *item, GFile *file) const = 0;
    virtual QString info() const;
    // Box of all point(i), drawing coordinates; empty without points.
    virtual Box2 bound() const;
    // A copy in the same file under a new gid; null in the base.
    virtual ObjectDisplable *clone() const;
    // Polygon area of all point(i); 0 for fewer than three points.
    virtual double area() const;
    virtual int snapCount() const;
    virtual QPointF snapPoint(int i) const;
    virtual int obPointCount() const;
    virtual ObPoint *obPoint(int i) const;
    // Take the kind's attributes from the current drawing attributes, or
    // write them there; nothing in the base.
    virtual void setSymbology();
    virtual void captureSymbology();

    // Point i as the drawing shows it (through the file's placement).
    QPointF point(int i) const { return points_.point(i); }

    // Appends one "point" or "point_rel" attribute for object point i, with
    // its stored (file) coordinates; a glued point adds its gid and index.
    void savePoint(StoredItem *item, int i) const;
    // savePoint for every object point.
    void savePoints(StoredItem *item) const;
    // Appends an object point for every numeric "point" and "point_rel"
    // attribute of the record, in order. Other attributes are skipped.
    void loadPoints(const StoredItem *item);
    // The object point a record attribute describes: an absolute point for
    // a numeric "point", a glued one for a numeric "point_rel" with gid and
    // index (with fewer numbers an absolute point, logged); null for any
    // other attribute. Missing coordinates read as 0. The caller owns it.
    static ObPoint *pointFromAttr(const StoredAttr *attr);

    // Sets the selected, highlighted or dimmed style change on every entity
    // of the list; kinds call it at the end of display().
    void applyStyleChange(EntityList &list) const;

    // Whether the object is a member of its file's object list.
    bool isInFile() const { return inFile_; }

    // The drawing file (not owned). Set at construction; only GFile changes
    // it.
    GFile *parent_ = nullptr;
    ObPointCol points_;
    // The number within the file ("sys_GID"), the target of glued points.
    // Given at construction; the file indexes objects by it.
    int gid_ = 0;

private:
    friend class GFile;
    friend class GFileObjectList;
    template <class> friend class LinkedList;

    void init(GFile *file, int gid);
};

} // namespace Orx
