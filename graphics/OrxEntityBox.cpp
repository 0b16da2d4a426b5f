/*
 * Draws a rectangle outline from its anchor, alignment and size. When relative, the corners are
 * offsets around the anchor that the canvas places. Otherwise the corners are computed in model
 * coordinates. The outline is skipped when its extent is off the surface.
 */
#include "OrxEntityBox.h"

#include "OrxCanvas.h"
#include "OrxElement.h"

namespace Orx {

EntityBox::EntityBox(const Point2F &anchor, const Vector2F &alignment, double width, double height,
                     int relative, double lineWidth, bool paperWidth)
    : anchor_(anchor), alignment_(alignment), width_(width), height_(height), relative_(relative),
      lineWidth_(lineWidth), paperWidth_(paperWidth)
{
}

void EntityBox::draw(Canvas &canvas) const
{
    if (isExtentOffSurface(canvas))
        return;
    const Color color(paperWidth_ ? Color::brown : Color::black);
    const double w = width_;
    const double h = height_;
    const double ax = alignment_.x();
    const double ay = alignment_.y();
    // Example: width 10, height 4, alignment (0.5, 0.25) gives offsets (-5,-1) and (5,3). With
    // anchor (100,200) the model corners are (95,199) and (105,203).
    if (relative_) {
        ElemBox element(Point2F(-w * ax, -h * ay), Point2F((1 - ax) * w, (1 - ay) * h), color,
                        lineWidth_, paperWidth_, 255, anchor_, true);
        canvas.drawElement(element);
    } else {
        const double x = anchor_.x();
        const double y = anchor_.y();
        ElemBox element(Point2F(x - w * ax, y - h * ay), Point2F(x + (1 - ax) * w, y + (1 - ay) * h),
                        color, lineWidth_, paperWidth_, 255, Point2F(0, 0), false);
        canvas.drawElement(element);
    }
}

} // namespace Orx
