#pragma once

#include "OrxElement.h"

namespace Orx {

class Canvas;
class Lstyle;
class SfeatSline;
class StyleChange;
class Symbol;

// An element that a canvas may decline to draw; it then turns itself into
// plain elements with the canvas's help. Expandable elements carry model
// coordinates and paper-millimetre lengths.
//
// The protocol of every builder: build the element, apply the style change
// (if any) with the canvas, offer it with Canvas::drawElement, and call
// expand() with the same canvas when that returns false. drawOrExpand() does
// the last two steps.
class ElementEx : public Element
{
public:
    ElementEx(const Color &color, const StyleChange *styleChange);
    virtual void expand(Canvas &canvas) const = 0;

    // Offers the element and expands it when the canvas did not draw it.
    void drawOrExpand(Canvas &canvas) const;

    const StyleChange *styleChange_;  // not owned, may be null
};

// A line drawn with a line feature's width and dash pattern.
class ElexLine : public ElementEx
{
public:
    ElexLine(const Color &color, double width, double offset, const Lstyle *lstyle, bool closed,
             const StyleChange *styleChange);
    int type() const override { return TypeStyledLine; }
    void expand(Canvas &canvas) const override;

    PolyLine2 points_;          // model coordinates
    double width_;              // paper millimetres
    const Lstyle *lstyle_;      // not owned; null = solid
    double offset_;             // paper millimetres, sideways
};

// Symbols repeated along a polyline.
class ElexSline : public ElementEx
{
public:
    ElexSline(const SfeatSline &feature, const StyleChange *styleChange, bool closed);
    int type() const override { return TypeSymbolLine; }
    void expand(Canvas &canvas) const override;

    PolyLine2 points_;          // model coordinates
    const Symbol *symbol_;      // not owned
    double step_;               // paper millimetres between symbols
    double offset_;             // paper millimetres, sideways
    bool rotate_;               // turn each symbol along its segment
};

// One symbol placed at a point: its items scaled by size_, rotated by
// angle_ and moved to position_.
class ElexSymbol : public ElementEx
{
public:
    ElexSymbol(const Point2F &position, const Symbol *symbol, const Color &color,
               const Angle &angle, int symbolFlag, const StyleChange *styleChange, double size);
    int type() const override { return TypeSymbol; }
    void expand(Canvas &canvas) const override;

    // Paper position of a symbol point q (paper metres from the origin).
    Point2F place(const Canvas &canvas, const Point2F &q, double factor) const;

    Point2F position_;          // model coordinates
    const Symbol *symbol_;      // not owned, may be null
    Angle angle_;
    int symbolFlag_;            // carried, not read
    double size_;
};

} // namespace Orx
