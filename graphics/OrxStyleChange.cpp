/*
 * Applies a style override to one element: its colour is replaced, and one size per element type
 * grows by the override's extra millimetres, converted to device units by the canvas.
 */
#include "OrxStyleChange.h"

#include "OrxCanvas.h"
#include "OrxElement.h"

namespace Orx {

StyleChange::~StyleChange() = default;

void StyleChange::apply(Element &element, const Canvas &canvas) const
{
    element.color_ = color_;
    const double e = canvas.mmToDevice(extra_);
    switch (element.type()) {
    case Element::TypeLine:
        static_cast<ElemLine &>(element).width_ += e;
        break;
    case Element::TypeCircle: {
        auto &circle = static_cast<ElemCircle &>(element);
        if (circle.fill_)
            circle.radius_ += e;
        else
            circle.width_ += e;
        break;
    }
    case Element::TypeText:
        static_cast<ElemText &>(element).height_ += e;
        break;
    // Other element types take only the colour and keep their size.
    default:
        break;
    }
}

} // namespace Orx
