#pragma once

#include "OrxColor.h"

namespace Orx {

class Canvas;
class Element;

// The per-entity override applied to each element before it is drawn: a
// colour that replaces the element's, and paper millimetres added to widths.
class StyleChange
{
public:
    StyleChange(const Color &color, double extra) : color_(color), extra_(extra) {}
    virtual ~StyleChange();

    // Recolours any element; adds mmToDevice(extra_) to a line's width, a
    // filled circle's radius, an outline circle's width and a text's height.
    virtual void apply(Element &element, const Canvas &canvas) const;

    Color color_;
    double extra_;
};

} // namespace Orx
