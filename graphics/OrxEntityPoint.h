#pragma once

#include "OrxAngle.h"
#include "OrxEntityStyled.h"

namespace Orx {

class EnPoint;

// The symbols of a style's symbol features placed at a point.
class EntityPoint : public EntityStyled
{
public:
    // size: a metric size of the symbol (model units); any size not above 0
    // (callers pass -1) draws the symbol at its own size 1.
    EntityPoint(const Point2F &point, Style *style, bool ownsStyle, int symbolFlag,
                const Angle &angle, const StyleChange *styleChange, double size = -1.0);
    // At a copy of the given point, at size 1.
    EntityPoint(const EnPoint &point, Style *style, bool ownsStyle, int symbolFlag,
                const Angle &angle, const StyleChange *styleChange);
    ~EntityPoint() override;

    void draw(Canvas &canvas) const override;
    // The factor the symbol is drawn with on this canvas.
    double symbolSize(const Canvas &canvas) const;

    Box2 bound() const override { return bound_; }

    Box2 bound_;        // the point
    EnPoint *point_;    // owned
    int symbolFlag_;
    Angle angle_;
    bool sizeGiven_;
    double size_;
};

} // namespace Orx
