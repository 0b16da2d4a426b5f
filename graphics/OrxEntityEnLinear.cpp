/*
 * Draws a filled polygon in the fill colour at opacity 255, with each vertex built from an anchor
 * and its paired offset.
 */
#include "OrxEntityEnLinear.h"

#include "OrxCanvas.h"
#include "OrxElement.h"
#include "OrxEnPoint.h"

namespace Orx {

EntityEnLinear::EntityEnLinear(const Color &fillColor, const Color &lineColor, int flag)
    : fillColor_(fillColor), lineColor_(lineColor), flag_(flag)
{
}

void EntityEnLinear::addPoint(const Point2F &anchor, const Vector2F &offset)
{
    anchors_.append(anchor);
    offsets_.append(offset);
}

void EntityEnLinear::draw(Canvas &canvas) const
{
    ElemArea element(fillColor_, 255);
    // Only indexes present in both lists become vertices, so an unpaired anchor or offset is
    // dropped.
    const int n = qMin(anchors_.size(), offsets_.size());
    for (int i = 0; i < n; ++i)
        element.area_.append(canvas.modelToPaper(EnPointMmRel(anchors_.at(i), offsets_.at(i)).point(canvas)));
    canvas.drawElement(element);
}

} // namespace Orx
