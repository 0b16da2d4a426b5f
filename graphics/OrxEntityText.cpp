/*
 * Draws one line of text, either in plain black or once per visible text feature of its style.
 * draw picks the colour, height and weight per feature and hands each to drawText. drawText maps
 * the anchor to paper and shifts it by the paper-millimetre offset turned with the text. It then
 * sizes the height, skips text that cannot reach the drawing surface, and passes one text element
 * to the canvas after any style change.
 */
#include "OrxEntityText.h"

#include "OrxCanvas.h"
#include "OrxElement.h"
#include "OrxPgraphItem.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"

#include <cmath>

namespace Orx {

EntityText::EntityText(const QString &text, const Point2F &position, int alignH, int alignV,
                       const Angle &angle, const Vector2F &offset, const StyleChange *styleChange)
    : EntityStyled(nullptr, false, styleChange), text_(text), position_(position), offset_(offset),
      alignH_(alignH), alignV_(alignV), angle_(angle)
{
    bound_.extend(position);
}

EntityText::EntityText(const QString &text, const Point2F &position, int alignH, int alignV,
                       Style *style, bool ownsStyle, const Angle &angle, const Vector2F &offset,
                       const StyleChange *styleChange, bool metric)
    : EntityStyled(style, ownsStyle, styleChange), text_(text), position_(position), offset_(offset),
      alignH_(alignH), alignV_(alignV), angle_(angle), metric_(metric)
{
}

void EntityText::draw(Canvas &canvas) const
{
    // Without a style the text is 2.5 paper millimetres high; metric_ keeps its false default in
    // the style-less constructor, so that height is never read as model units.
    if (!style_) {
        drawText(canvas, position_, Color(Color::black), 2.5, false);
        return;
    }
    // Features store scale denominators, so a canvas scale of 0.0005 is tested as 2000 against
    // each feature's range.
    const double denominator = 1.0 / canvas.scale();
    // Features are drawn in style order, so a later visible text feature paints over an earlier
    // one at the same anchor.
    for (const Sfeat *feature : style_->features_) {
        const SfeatText *text = feature->asText();
        if (!text || !feature->isVisibleAt(denominator))
            continue;
        // The offset is applied once, turned with the text, in drawText.
        drawText(canvas, position_, text->color_, text->height_, text->bold_ != 0);
    }
}

void EntityText::drawText(Canvas &canvas, const Point2F &point, const Color &color, double height,
                          bool bold) const
{
    Point2F p = canvas.modelToPaper(point);
    if (offset_.x() != 0.0)
        p += Vector2F(angle_, canvas.mmToDevice(offset_.x()));
    if (offset_.y() != 0.0) {
        const Vector2F v(angle_, canvas.mmToDevice(offset_.y()));
        // The y part is built along the text direction and turned a quarter turn, (x, y) to (-y,
        // x), so it runs across the text instead of along it.
        p = Point2F(p.x() - v.y(), p.y() + v.x());
    }
    // A mirrored view (negative scale) must not give a negative height.
    const double h = std::fabs(metric_ ? canvas.modelToPaper(Point2F(height, 0.0)).x()
                                       : canvas.mmToDevice(height));
    // Generous reach: no glyph is wider than twice its height.
    const double reach = h * 2.0 * (codePointCount(text_) + 2);
    if (isOffSurface(canvas, Box2(p, p), reach))
        return;
    ElemText element(text_, p, h, color, alignH_, alignV_, bold, angle_);
    // The style change sees the finished element last, so it can override anything set above
    // before drawing.
    if (styleChange_)
        styleChange_->apply(element, canvas);
    canvas.drawElement(element);
}

} // namespace Orx
