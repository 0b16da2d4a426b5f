/*
 * Holds the plain snapping engine: show() stores the candidate and marks it shown, take() hands it
 * back after the marker is removed, and every other hook does nothing, so derived engines only
 * override what they draw or find.
 */
#include "OrxTentativeImplementation.h"

#include "OrxUpdateLock.h"

namespace Orx {

TentativeImplementation::~TentativeImplementation() = default;

void TentativeImplementation::tentative(const QPointF &point, Display *view, double)
{
    show(Point3(point.x(), point.y(), 0.0), view);
}

void TentativeImplementation::resetTaken()
{
}

void TentativeImplementation::markerRemoved()
{
}

TentativeImplementationCad *TentativeImplementation::asCad()
{
    return nullptr;
}

void TentativeImplementation::show(const Point3 &point, Display *)
{
    point_ = point;
    shown_ = true;
}

Point3 TentativeImplementation::take()
{
    // The marker is removed before markerRemoved runs, so the hook never sees it still drawn.
    removeMarker();
    shown_ = false;
    markerRemoved();
    return point_;
}

void TentativeImplementation::clear()
{
    // The lock batches whatever model changes the marker removal makes.
    UpdateLock lock;
    take();
}

void TentativeImplementation::removeMarker()
{
}

} // namespace Orx
