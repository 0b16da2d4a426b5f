#pragma once

#include "OrxColor.h"
#include "OrxObPoint.h"
#include "OrxObjectDisplable.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

namespace Orx {

class EntityLine;
class StoredItem;

// The plain line: a segment from object point 0 to object point 1 in a
// colour, a width (paper millimetres) and a line type. Either end may be
// glued to a vertex of another object of the file.
class CadObject_linePro : public ObjectDisplable
{
public:
    // One absolute point per position. With a file (and InPool) the line
    // joins it; gid 0 takes the file's next number. Blue, width 0.25.
    CadObject_linePro(const QList<QPointF> &points, GFile *file, int gid,
                      const QByteArray &styleName, Membership membership = InPool);
    ~CadObject_linePro() override;

    // One styled polyline through every point; nothing without a file.
    void display(EntityList &list, Scene *scene) const override;
    // The bound test, then a band of 2 paper millimetres each side of the
    // segment from point 0 to point 1.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    void save(StoredItem *item, GFile *file) const override;
    // "LINE: color: r,g,b".
    QString info() const override;
    // A line in the same file under a new gid, with absolute points where
    // the original's points are now and the same symbology.
    ObjectDisplable *clone() const override;
    // The points, then the midpoint of points 0 and 1.
    int snapCount() const override;
    QPointF snapPoint(int i) const override;
    // Colour, width and line type from or into the current attributes.
    void setSymbology() override;
    void captureSymbology() override;
    int load(StoredItem *item, GFile *file) override;

    Color color_;
    double width_ = 0.25;
    // Line-type name for Style::createLineByName; "solid" is not saved.
    QByteArray style_;

    // Helpers shared with the line with end symbols.

    // An empty line entity of that colour, width and line-type name: the
    // style is shared by all lines of that width and line type
    // (Style::sharedLine), the colour is the entity's own.
    static EntityLine *sharedStyleLine(const Color &color, double width, const QByteArray &lineType);

    // "LINE: color: r,g,b".
    static QString lineInfo(const Color &color);
    // Whether p lies in the band of half width halfWidth around the segment
    // from a to b (a segment of no length has no band).
    static bool isInBand(const QPointF &a, const QPointF &b, double halfWidth, const QPointF &p);
    // The midpoint of points 0 and 1, or (1e10, 1e10), out of reach, for an
    // object with fewer than two points.
    static QPointF midSnapPoint(const ObjectDisplable &object);
};

// The values the records of both line kinds hold alike.
struct LineRecord
{
    // Takes the values of a record of that entity name. False, with nothing
    // taken, unless "type" is the text "entity", "entity" is the text
    // `entity` and the first two point attributes ("point" or "point_rel",
    // in record order) are numeric.
    bool read(const StoredItem &item, const QByteArray &entity);
    // Hands the two points over to the object.
    void movePointsTo(ObjectDisplable &object);

    // Appends "sys_GID", "type", "entity", both points (stored coordinates;
    // a glued end as "point_rel"), "color", "width" and, unless "solid",
    // "style".
    // The same name with the text shared among all records that hold it, so
    // that a hundred thousand lines of one style do not hold a hundred
    // thousand copies of its name.
    static QByteArray sharedName(const QByteArray &name);

    static void write(const ObjectDisplable &object, StoredItem *item, const QByteArray &entity,
                      const Color &color, double width, const QByteArray &style);

    std::unique_ptr<ObPoint> begin;
    std::unique_ptr<ObPoint> end;
    Color color = Color::black;
    double width = 0.25;
    int gid = 0;
    QByteArray style = QByteArrayLiteral("solid");
};

} // namespace Orx
