#pragma once

#include "OrxColor.h"
#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"
#include "OrxPoint2FCol.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Orx {

// A circular arc through three points: start, the midpoint of the arc and
// end, running counter-clockwise; a full circle when the end equals the
// start. Drawn as a polyline in 3-degree steps about the centre.
class CadObject_arc : public ObjectDisplable
{
public:
    // points: exactly start, a point on the arc and end; they are normalised
    // (normalizePoints) before they are stored. The arc belongs to `file`
    // (null: a free arc for previews); with a file (and InPool) it joins it
    // under the given gid, or the file's next one for 0.
    CadObject_arc(const QList<Point2F> &points, GFile *file, int gid,
                  const QByteArray &styleName, Membership membership = InPool);
    // No points, no file, "solid": the loader prototype.
    CadObject_arc();

    void display(EntityList &list, Scene *scene) const override;
    // Within 2 paper millimetres of the drawn curve.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    void save(StoredItem *item, GFile *file) const override;
    int load(StoredItem *item, GFile *file) override;
    QString info() const override;
    ObjectDisplable *clone() const override;
    // Start, middle, end, then the midpoint of start and middle.
    int snapCount() const override;
    QPointF snapPoint(int i) const override;

    // Moves the end along the ray from the middle to the start's distance
    // from the middle, swaps start and end so that the arc runs
    // counter-clockwise, and turns the arc into a full circle (end = start)
    // when start and end are less than 10 degrees apart as seen from the
    // middle. Returns that angle in degrees. An end on the middle point has
    // no direction and makes a full circle as well.
    static double normalizePoints(Point2F &start, const Point2F &middle, Point2F &end);
    // Centre and radius of the circle through the three points (the circle
    // whose diameter runs from start to middle when start and end are seen
    // in the same direction). False for points on one straight line and for
    // a circle without radius.
    static bool centreOfThree(const Point2F &start, const Point2F &middle, const Point2F &end,
                              Point2F *centre, double *radius);
    // Appends the arc from start through middle to end in 3-degree steps;
    // nothing when there is no circle through the points.
    static void appendArcPolyline(Point2FCol &list, const Point2F &start, const Point2F &middle,
                                  const Point2F &end);

    Color color_ = Color(Color::blue);
    double width_ = 0.25;
    // Line-type name for Style::createLineByName; "solid" is not saved.
    QByteArray style_;
    QString symbolBeg_;
    QString symbolEnd_;

private:
    // The three points taken as they are (already normalised): copies and
    // loaded arcs.
    CadObject_arc(GFile *file, int gid, const QByteArray &styleName, Membership membership,
                  const QList<QPointF> &points);

    // The drawn polyline, drawing coordinates.
    Point2FCol polyline() const;
};

} // namespace Orx
