#pragma once

#include "OrxCmd.h"

namespace Orx {

// Measures without building anything: the prompt shows the position of the
// first point, then the length of the open polyline through the entered
// points and the area of the polygon they close. The points live in the
// base list, so the orthogonal constraint follows the last of them.
class Cmd_measure : public Cmd
{
public:
    Cmd_measure();

    // "enter first point or reset", then the position of the one point,
    // then "length: L area: A - enter next point or reset to start new".
    QString hint() const override;
    // Appends the point (constrained while ortho is on) when a drawing is
    // active; coincident points are taken like any other.
    void enterPoint(const QPointF &point, Display *view) override;
    // Every entered segment and a rubber band to the (constrained) cursor,
    // orange, on the view's dynamic layer.
    void enterMove(const QPointF &point, Display *view) override;
    // Starts a new measurement.
    void enterReset(Display *view) override;

    // The open polyline's length and the closed polygon's area; both 0
    // below two points.
    double length() const;
    double area() const;

private:
    // The point as ortho makes it (unchanged while ortho is off).
    QPointF constrained(const QPointF &point) const;
};

} // namespace Orx
