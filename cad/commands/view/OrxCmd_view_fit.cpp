#include "OrxCmd_view_fit.h"

#include "OrxDisplay.h"
#include "OrxDrawInput.h"
#include "OrxViewFitBounds.h"

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

Interval centred(double centre, double extent)
{
    return Interval(centre - extent / 2.0, centre + extent / 2.0);
}

} // namespace

Cmd_view_fit::Cmd_view_fit() : Cmd(QStringLiteral("view fit"))
{
}

Box2 Cmd_view_fit::fitBox(const Box2 &bounds)
{
    if (bounds.isEmpty())
        return Box2();
    const double w = bounds.width();
    const double h = bounds.height();
    if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(bounds.minX())
        || !std::isfinite(bounds.minY()))
        return Box2();
    double extent = std::max(w, h);
    if (!(extent > 0.0))
        extent = minimumExtent;
    Box2 box = bounds;
    if (!(w > 0.0))
        box.rxInterval() = centred(bounds.xInterval().center(), extent);
    if (!(h > 0.0))
        box.ryInterval() = centred(bounds.yInterval().center(), extent);
    // Coordinates so large that the extent is lost in rounding.
    if (!(box.width() > 0.0) || !(box.height() > 0.0))
        return Box2();
    return box;
}

void Cmd_view_fit::enterPoint(const QPointF &, Display *view)
{
    if (!view)
        return;
    const Box2 box = fitBox(viewFitBounds(view));
    if (box.isEmpty())
        return;
    // fitToBox keeps the sign of the scale and compares the two axes by
    // magnitude, so a view turned by a negative scale stays turned.
    view->fitToBox(box);
    view->requestRepaint();
}

void Cmd_view_fit::enterMove(const QPointF &, Display *view)
{
    DrawInput::clearPreview(view);
}

} // namespace Orx
