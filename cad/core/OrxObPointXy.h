/*
 * An object point that holds its position itself: clone copies it, xy returns it and move adds the
 * delta to it.
 */
#pragma once

#include "OrxObPoint.h"

namespace Orx {

// An absolute object point.
class ObPointXy : public ObPoint
{
public:
    explicit ObPointXy(const QPointF &position) : xy_(position) {}

    ObPoint *clone() const override { return new ObPointXy(xy_); }
    QPointF xy() const override { return xy_; }
    void move(const QPointF &delta) override { xy_ += delta; }

    QPointF xy_;
};

} // namespace Orx
