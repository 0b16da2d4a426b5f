#pragma once

#include "OrxTentativeImplementation.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

namespace Orx {

class Style;

// The CAD snapping engine that start-up installs in the command queue. What
// a middle click offers depends on the grid value g: g > 0 the centre of
// the grid cell under the cursor; g = 0 the nearest snap point of a shown
// object; g < 0 the nearest vertex of a shown object, to which a point that
// the next click enters is glued when the object belongs to the active
// file (g < -1 keeps the click's offset from the vertex).
//
// The marker, a magenta cross, is drawn on the views' overlays: showing and
// removing it never re-renders a cached image, and previews of the running
// command do not wipe it.
class TentativeImplementationCad : public TentativeImplementation
{
public:
    TentativeImplementationCad();
    ~TentativeImplementationCad() override;

    void tentative(const QPointF &point, Display *view, double range) override;
    // Forgets the snapped vertex.
    void resetTaken() override;
    TentativeImplementationCad *asCad() override { return this; }
    // The point becomes the candidate; the cross appears on every on-screen
    // view of the view's scene.
    void show(const Point3 &point, Display *view) override;

    // The centre of the grid cell of step `grid` (> 0) that holds the
    // point; the point itself when that is not a finite point.
    static QPointF gridCellCentre(const QPointF &point, double grid);

    // The snapped vertex, when a point may be glued to it now: its object
    // still exists and belongs to the active file. False otherwise.
    bool gluableVertex(int *gid, int *index) const;

    // The overlays that show the cross now, one per view.
    QVector<QWidget *> markerOverlays() const;

    // The vertex found by the last vertex snap: the object's number within
    // the active file and the vertex index (gid 0: none, or the object is
    // not one of the active file).
    int objectGid_ = 0;
    int pointIndex_ = 0;

protected:
    void removeMarker() override;

private:
    // The pool id of the snapped object, to tell whether it still lives.
    QString objectId_;
    std::unique_ptr<Style> markerStyle_;
    QVector<QPointer<QWidget>> overlays_;
};

} // namespace Orx
