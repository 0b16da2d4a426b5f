#pragma once

#include "OrxPoint2F.h"
#include "OrxVector2F.h"

namespace Orx {

class Canvas;

// A point resolved against a canvas, so that it may depend on the scale.
class EnPoint
{
public:
    virtual ~EnPoint() = default;
    virtual Point2F point(const Canvas &canvas) const = 0;
    virtual EnPoint *clone() const = 0;
};

// A fixed model point.
class EnPointXy : public EnPoint
{
public:
    explicit EnPointXy(const Point2F &xy) : xy_(xy) {}
    Point2F point(const Canvas &canvas) const override;
    EnPointXy *clone() const override { return new EnPointXy(*this); }

    Point2F xy_;
};

// A model anchor moved by an offset in paper millimetres, so the offset keeps
// its printed size at every scale.
class EnPointMmRel : public EnPointXy
{
public:
    EnPointMmRel(const Point2F &anchor, const Vector2F &offset) : EnPointXy(anchor), offset_(offset) {}
    // xy_ + paperToModel(offset_) / 1000.
    Point2F point(const Canvas &canvas) const override;
    EnPointMmRel *clone() const override { return new EnPointMmRel(*this); }

    Vector2F offset_;
};

} // namespace Orx
