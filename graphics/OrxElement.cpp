/*
 * The constructors copy their arguments into the element fields. The base stores the colour, and
 * every clip list starts empty.
 */
#include "OrxElement.h"

namespace Orx {

Element::Element(const Color &color) : color_(color) {}

Element::~Element() = default;

ElemLine::ElemLine(const Color &color, double width, unsigned char alpha)
    : Element(color), width_(width), alpha_(alpha)
{
}

ElemCircle::ElemCircle(const Color &color, const Point2F &center, double radius, bool fill,
                       double width)
    : Element(color), center_(center), radius_(radius), fill_(fill), width_(width)
{
}

ElemArea::ElemArea(const Color &color, unsigned char alpha) : Element(color), alpha_(alpha) {}

ElemText::ElemText(const QString &text, const Point2F &position, double height, const Color &color,
                   int alignH, int alignV, bool bold, const Angle &angle)
    : Element(color), text_(text), position_(position), alignH_(alignH), alignV_(alignV),
      height_(height), bold_(bold), angle_(angle)
{
}

// The pixmap form leaves image_ null and frame_ at its default. Both forms fix the colour to
// black.
ElemPixmap::ElemPixmap(const QPixmap *pixmap, const Box2 &rect, double opacity)
    : Element(Color(Color::black)), pixmap_(pixmap), rect_(rect), opacity_(opacity)
{
}

// The image form leaves pixmap_ null, rect_ default-constructed and opacity_ at 1.
ElemPixmap::ElemPixmap(const QImage *image, const OrientedRect2 &frame)
    : Element(Color(Color::black)), image_(image), frame_(frame)
{
}

// angle_ is not among the arguments and keeps its default value.
ElemBox::ElemBox(const Point2F &corner1, const Point2F &corner2, const Color &color, double width,
                 bool paperWidth, unsigned char alpha, const Point2F &origin, bool relative)
    : Element(color), alpha_(alpha), corner1_(corner1), corner2_(corner2), origin_(origin),
      relative_(relative), width_(width), paperWidth_(paperWidth)
{
}

} // namespace Orx
