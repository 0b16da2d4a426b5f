#pragma once

#include "OrxColor.h"
#include "OrxEntity.h"
#include "OrxVector2F.h"

#include <QVector>

namespace Orx {

// A filled polygon whose vertices are model anchors plus offsets in paper
// millimetres, so its shape keeps its printed size (a text's plate).
class EntityEnLinear : public Entity
{
public:
    // The line colour and the flag are kept but not drawn.
    EntityEnLinear(const Color &fillColor, const Color &lineColor, int flag);

    void addPoint(const Point2F &anchor, const Vector2F &offset);
    void draw(Canvas &canvas) const override;

    Color fillColor_;
    Color lineColor_;
    int flag_;
    QVector<Point2F> anchors_;
    QVector<Vector2F> offsets_;     // paper millimetres
};

} // namespace Orx
