#pragma once

#include "OrxBox2.h"
#include "OrxPoint2F.h"
#include "OrxVector2F.h"

namespace Orx {

class Element;

// The interface through which elements reach a canvas. It holds nothing;
// Canvas is its one implementation.
class CanvasI
{
public:
    virtual ~CanvasI() = default;
};

// Converts lengths and points between the three spaces of the graphics layer:
// model units, paper metres (model times scale) and device units (paper
// metres times ppm). Draws nothing itself. Every conversion goes through the
// virtual accessors and steps below, so a subclass that overrides one of them
// changes every conversion built on it.
//
// The y axis is not flipped here; that belongs to the painter.
class Canvas : public CanvasI
{
public:
    Canvas(double scale, double ppm);
    Canvas(const Canvas &) = default;
    Canvas &operator=(const Canvas &) = default;
    ~Canvas() override;

    // Draws a plain element. False means "not drawn": an expandable element
    // then expands itself against this canvas. The base draws nothing.
    virtual bool drawElement(const Element &element);
    // Width of a text element in paper metres; 1.0 here.
    virtual double textWidth(const Element &element);

    virtual double scale() const;
    virtual double ppm() const;

    // (scaleLength(x), scaleLength(y)).
    virtual Point2F modelToPaper(const Point2F &p) const;
    // Every bound times scale(), reordered so that min <= max.
    virtual Box2 modelBoxToPaper(const Box2 &box) const;
    // (x / scale(), y / scale()).
    virtual Point2F paperToModel(const Point2F &p) const;
    // Paper millimetres to device units: paperToDevice(length) / 1000.
    virtual double mmToDevice(double length) const;
    virtual Point2F mmToDevicePoint(const Point2F &p) const;

    // Model length to paper metres: length * scale().
    virtual double scaleLength(double length) const;
    // Paper metres to device units: length * ppm().
    virtual double paperToDevice(double length) const;
    virtual Point2F paperToDevicePoint(const Point2F &p) const;
    virtual Vector2F paperToDeviceVector(const Vector2F &v) const;

    // The part of paper space (metres) that drawing on this canvas can reach.
    // Expanders use it to generate dashes and repeated symbols only where
    // they can show. False when the canvas has no bounds (the base).
    virtual bool paperClipBox(Box2 *box) const;
    // Pixels of the surface per paper metre, for what depends on the size
    // things come out in (a text too small to read); 0 when the canvas has
    // no pixels (the base).
    virtual double pixelsPerMetre() const;

private:
    double scale_;
    double ppm_;
};

} // namespace Orx
