#pragma once

#include "OrxBox2.h"
#include "OrxCmd.h"

namespace Orx {

// "zoom by box": two corners; the view is fitted to the box they span,
// widened to the view's proportions, with a rubber box as preview. A
// temporary one ends after its second corner.
class Cmd_zoomBox : public Cmd
{
public:
    // Boxes smaller than this many pixels in either direction (a click
    // rather than a box) leave the view as it is.
    static constexpr double minimumPixels = 2.0;

    Cmd_zoomBox();

    QString hint() const override;
    void enterPoint(const QPointF &point, Display *view) override;
    void enterMove(const QPointF &point, Display *view) override;

    // The box from the first corner to p widened to the view's proportions.
    // A first corner within 1e-8 of p in an axis is moved to p - 1e-8 there.
    Box2 fitBox(const QPointF &p, Display *view);

    bool firstSet_ = false;
    QPointF first_;
};

} // namespace Orx
