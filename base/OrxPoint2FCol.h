#pragma once

#include "OrxBox2.h"
#include "OrxPoint2F.h"

#include <QPolygonF>
#include <QVector>

#include <initializer_list>

namespace Orx {

// An ordered, growable sequence of points (a QVector, so append, size,
// operator[] and the rest work as usual) whose get() wraps its index.
class Point2FCol : public QVector<Point2F>
{
public:
    Point2FCol() = default;
    Point2FCol(std::initializer_list<Point2F> points) : QVector<Point2F>(points) {}
    explicit Point2FCol(const QPolygonF &polygon);

    // Point i with wrap-around: -1 is the last point, count() the first.
    // The zero point for an empty sequence.
    Point2F get(int i) const;

    // Extends the empty box by every point; the empty box when there are
    // no points.
    Box2 boundingBox() const;

    QPolygonF toPolygonF() const;
};

} // namespace Orx

