#pragma once

#include "OrxBox2.h"
#include "OrxCmd.h"

namespace Orx {

// Fits the clicked view to the drawing: origin and scale so that the extent
// of what the view shows (viewFitBounds) fills it along one axis. Stores no
// point and stays active, so every click fits the clicked view again.
class Cmd_view_fit : public Cmd
{
public:
    Cmd_view_fit();

    // Fits the view; the point itself is not used. A view with nothing to
    // show is left as it is.
    void enterPoint(const QPointF &point, Display *view) override;
    // No preview: clears the view's overlay.
    void enterMove(const QPointF &point, Display *view) override;

    // The box a view is fitted to: an axis without extent gets the other
    // axis's extent (minimumExtent when neither has one), centred on it, so
    // that the scale stays finite. Empty when the box is empty or not finite.
    static Box2 fitBox(const Box2 &bounds);

    // The extent a drawing of a single point is shown with.
    static constexpr double minimumExtent = 100.0;
};

} // namespace Orx
