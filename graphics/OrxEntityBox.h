#pragma once

#include "OrxEntity.h"
#include "OrxVector2F.h"

namespace Orx {

// A rectangle outline given by an anchor, an alignment and a size.
class EntityBox : public Entity
{
public:
    // alignment: the fraction of the width left of the anchor and of the
    // height below it. relative: the size is paper metres around the anchor
    // (keeps its printed size); else model units. paperWidth: lineWidth is
    // paper metres (the box is then drawn brown instead of black).
    EntityBox(const Point2F &anchor, const Vector2F &alignment, double width, double height,
              int relative, double lineWidth, bool paperWidth);

    void draw(Canvas &canvas) const override;

    Point2F anchor_;
    Vector2F alignment_;
    double width_;
    double height_;
    int relative_;
    double lineWidth_;
    bool paperWidth_;
};

} // namespace Orx
