#pragma once

#include "OrxColor.h"
#include "OrxEntityStyled.h"
#include "OrxSmallPolyLine2.h"

namespace Orx {

class SfeatLine;

// A styled polyline; callers append its model points after construction.
class EntityLinear : public EntityStyled
{
public:
    EntityLinear(Style *style, bool ownsStyle, bool closed, const StyleChange *styleChange);

    // One element per line feature (and symbol-line feature) of the style,
    // through all points; nothing below two points.
    void drawOutline(Canvas &canvas) const;

    // Draws every line feature in this colour instead of the feature's own,
    // so that one style serves entities of every colour.
    void setLineColor(const Color &color)
    {
        lineColor_ = color;
        hasLineColor_ = true;
    }
    // The colour a line feature of the style is drawn in, before any style
    // change.
    Color lineColor(const SfeatLine &feature) const;

private:
    // Ahead of the points: they fill the padding after the styled base.
    Color lineColor_;
    bool hasLineColor_ = false;

public:
    SmallPolyLine2 points_;

protected:
    // Off the painted surface, line widths included.
    bool isOffSurfaceLinear(const Canvas &canvas) const;
};

// An open styled polyline.
class EntityLine : public EntityLinear
{
public:
    EntityLine(Style *style, bool ownsStyle, const StyleChange *styleChange);
    // A solid line of that colour and width (paper millimetres), in the
    // shared style of that width.
    EntityLine(const Color &color, double width, const StyleChange *styleChange);
    // The same, through two points.
    EntityLine(const Point2F &a, const Point2F &b, const Color &color, double width);

    void draw(Canvas &canvas) const override;
};

// A closed styled polygon: its outline, then its area features.
class EntityArea : public EntityLinear
{
public:
    EntityArea(Style *style, bool ownsStyle, const StyleChange *styleChange);

    void draw(Canvas &canvas) const override;
};

} // namespace Orx
