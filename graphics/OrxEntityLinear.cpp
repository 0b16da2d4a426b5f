/*
 * Draws styled polylines and polygons. EntityLinear holds the points and an optional colour
 * override, and drawOutline builds one element per line or symbol-line feature through all the
 * points. EntityLine draws only that outline; EntityArea draws it and then one filled polygon per
 * area feature. Both skip drawing when the points' box, widened by the line reach, lies off the
 * surface.
 */
#include "OrxEntityLinear.h"

#include "OrxCanvas.h"
#include "OrxElementEx.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"

#include <algorithm>
#include <cmath>

namespace Orx {

EntityLinear::EntityLinear(Style *style, bool ownsStyle, bool closed, const StyleChange *styleChange)
    : EntityStyled(style, ownsStyle, styleChange), points_(closed)
{
}

// The margin is the largest width plus offset over the line features, in millimetres, plus the
// style change's extra; for example, a 0.5 mm line with a 0.25 mm offset gives 0.75 mm. A
// symbol-line feature defers to the extent instead.
bool EntityLinear::isOffSurfaceLinear(const Canvas &canvas) const
{
    if (!style_ || points_.count() == 0)
        return false;
    double reachMm = 0.0;
    for (const Sfeat *feature : style_->features_) {
        if (const SfeatLine *line = feature->asLine())
            reachMm = std::max(reachMm, std::fabs(line->width_) + std::fabs(line->offset_));
        else if (feature->asSymbolLine())
            return isExtentOffSurface(canvas);   // the extent knows how far the symbols reach
    }
    if (styleChange_)
        reachMm += std::fabs(styleChange_->extra_);
    // The tiny addition keeps the margin above zero when no feature reaches beyond the line.
    const double margin = canvas.mmToDevice(reachMm) + 1e-9;
    return isOffSurface(canvas, canvas.modelBoxToPaper(points_.boundingBox()), margin);
}

Color EntityLinear::lineColor(const SfeatLine &feature) const
{
    return hasLineColor_ ? lineColor_ : feature.color_;
}

// Each element gets its own copy of the points. The style change is applied to line elements here,
// while the symbol-line element receives it through its constructor.
void EntityLinear::drawOutline(Canvas &canvas) const
{
    if (points_.count() < 2 || !style_)
        return;
    if (isOffSurfaceLinear(canvas))
        return;
    for (const Sfeat *feature : style_->features_) {
        if (const SfeatLine *line = feature->asLine()) {
            ElexLine element(lineColor(*line), line->width_, line->offset_, line->lstyle_,
                             points_.closed(), styleChange_);
            element.points_.points() = points_.points();
            if (styleChange_)
                styleChange_->apply(element, canvas);
            element.drawOrExpand(canvas);
        } else if (const SfeatSline *sline = feature->asSymbolLine()) {
            ElexSline element(*sline, styleChange_, points_.closed());
            element.points_.points() = points_.points();
            element.drawOrExpand(canvas);
        }
    }
}

EntityLine::EntityLine(Style *style, bool ownsStyle, const StyleChange *styleChange)
    : EntityLinear(style, ownsStyle, false, styleChange)
{
}

// The shared style is not owned; the colour override replaces its line feature's colour.
EntityLine::EntityLine(const Color &color, double width, const StyleChange *styleChange)
    : EntityLinear(Style::sharedLine(width, 0), false, false, styleChange)
{
    setLineColor(color);
}

EntityLine::EntityLine(const Point2F &a, const Point2F &b, const Color &color, double width)
    : EntityLine(color, width, nullptr)
{
    points_.append(a);
    points_.append(b);
}

void EntityLine::draw(Canvas &canvas) const
{
    drawOutline(canvas);
}

EntityArea::EntityArea(Style *style, bool ownsStyle, const StyleChange *styleChange)
    : EntityLinear(style, ownsStyle, true, styleChange)
{
}

void EntityArea::draw(Canvas &canvas) const
{
    if (!style_ || isOffSurfaceLinear(canvas))
        return;
    drawOutline(canvas);
    for (const Sfeat *feature : style_->features_) {
        const SfeatArea *area = feature->asArea();
        if (!area)
            continue;
        // A non-finite alpha becomes opaque 255, and any other alpha is clamped to 0..255, so the
        // narrowing cast always receives a value in range.
        const double alpha = std::isfinite(area->alpha_) ? std::clamp(area->alpha_, 0.0, 255.0) : 255.0;
        ElemArea element(area->color_, static_cast<unsigned char>(alpha));
        // Area points go to the element already in paper units, whereas line elements receive
        // model points.
        for (const Point2F &p : points_.points())
            element.area_.append(canvas.modelToPaper(p));
        if (styleChange_)
            styleChange_->apply(element, canvas);
        canvas.drawElement(element);
    }
}

} // namespace Orx
