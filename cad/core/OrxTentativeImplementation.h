#pragma once

#include "OrxPoint3.h"

#include <QPointF>

namespace Orx {

class Display;
class Scene;
class TentativeImplementationCad;

// The snapping engine's base, owned by the command queue. A middle click
// asks it for a candidate near the cursor; while a candidate is shown the
// next left click takes it instead of the cursor position, and a right
// click only removes it. The plain engine offers the cursor point itself;
// the CAD engine installed at start-up finds grid cells, snap points and
// object vertices, and draws the marker.
class TentativeImplementation
{
public:
    TentativeImplementation() = default;
    TentativeImplementation(const TentativeImplementation &) = delete;
    TentativeImplementation &operator=(const TentativeImplementation &) = delete;
    virtual ~TentativeImplementation();

    // Finds and shows a candidate near the point. The plain engine shows
    // the point itself with z 0. The range is not used.
    virtual void tentative(const QPointF &point, Display *view, double range);
    // Called by the queue after a click was delivered to the command.
    virtual void resetTaken();
    // Called after take() removed the marker.
    virtual void markerRemoved();

    // The CAD engine behind this one, or null: the checked way for taken
    // points to read the snapped vertex.
    virtual TentativeImplementationCad *asCad();

    // Makes the point the candidate that the next click takes. Engines that
    // draw a marker override it and call this first.
    virtual void show(const Point3 &point, Display *view);

    // Removes the marker (removeMarker, then markerRemoved) and returns the
    // candidate. Nothing is shown afterwards.
    Point3 take();
    // The same removal inside an update lock, the point discarded.
    void clear();

    bool isShown() const { return shown_; }
    const Point3 &point() const { return point_; }
    // The scene of the view that last got a marker; null at first.
    Scene *scene() const { return scene_; }

protected:
    // Deletes the drawn marker entities; the plain engine draws none.
    virtual void removeMarker();

    Point3 point_;
    bool shown_ = false;
    Scene *scene_ = nullptr;    // not owned
};

} // namespace Orx
