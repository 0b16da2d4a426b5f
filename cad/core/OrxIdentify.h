#pragma once

#include "OrxBox2.h"
#include "OrxPolyLine2.h"

#include <QPointF>

namespace Orx {

class Canvas;
class EntityList;

// A hit shape around model geometry, with a tolerance in paper millimetres
// that the canvas scale turns into model units.
class Identify
{
public:
    // A negative (or NaN) size is taken as 0.
    Identify(const Canvas &canvas, double size);
    virtual ~Identify();

    virtual bool testPoint(const QPointF &point) const = 0;
    virtual bool testBox(const Box2 &box) const = 0;
    // Appends entities that show the shape; nothing here.
    virtual void display(EntityList &list) const;

    double size() const { return size_; }
    void setSize(double size);

    // The tolerance in model units: size / |scale| / 1000. 0 on a canvas
    // whose scale is 0 or not finite, and bounded on a nearly-zero scale, so
    // the shapes stay finite.
    double modelTolerance() const;

protected:
    double size_;
    const Canvas *canvas_;   // not owned
};

// A square of half side modelTolerance() around a model point.
class IdentifyPoint : public Identify
{
public:
    IdentifyPoint(const Canvas &canvas, const QPointF &point, double size);

    // The point lies in the square, bounds included.
    bool testPoint(const QPointF &point) const override;
    // The square lies inside the box, bounds included; false for an empty
    // box.
    bool testBox(const Box2 &box) const override;
    // One magenta outline of the square.
    void display(EntityList &list) const override;

    QPointF point_;
};

// A band of half width modelTolerance() around an open polyline (model
// coordinates). The size starts at 2.5.
class IdentifyLine : public Identify
{
public:
    explicit IdentifyLine(const Canvas &canvas);

    // Inside the band; false with fewer than two points.
    bool testPoint(const QPointF &point) const override;
    // Every point lies in the box, bounds included; true without points
    // (even for an empty box), else false for an empty box.
    bool testBox(const Box2 &box) const override;

    PolyLine2 points_ {false};
};

} // namespace Orx
