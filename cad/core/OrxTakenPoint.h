#pragma once

#include "OrxItem.h"

#include <QPointF>

namespace Orx {

class ObPoint;

// A point a command took, with the object vertex it was snapped to (gid 0:
// none) and, for grid values below -1, the offset of the raw click from
// that vertex. Kept by the command that took it.
class TakenPoint : public Item
{
public:
    explicit TakenPoint(const QPointF &point);

    // A new object point: absolute without a vertex, else glued to it.
    ObPoint *createObPoint() const;

    QPointF point_;
    int objectGid_ = 0;
    int pointIndex_ = 0;
    QPointF offset_;
};

} // namespace Orx
