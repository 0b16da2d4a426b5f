#pragma once

#include "OrxWidget.h"

#include <QPoint>
#include <QPointF>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace Orx {

// An on-screen view whose mouse, wheel and key events drive the global
// command queue: a left click becomes the command "xy", a right click a
// reset, a middle click a snap marker, a left drag a temporary pan, the
// wheel a zoom about the cursor, a key a line of text, and every cursor
// move a preview update.
class WidgetInteract : public Widget
{
    Q_OBJECT

public:
    // A drag starts once the cursor is more than this far (squared, in
    // pixels) from the press.
    static constexpr int dragThreshold2 = 50;
    // Wheel steps this close (ms) to the last accepted one are ignored.
    static constexpr qint64 wheelGapMs = 99;

    // Milliseconds of a monotonic clock.
    using Clock = qint64 (*)();

    WidgetInteract(const Point2F &origin, double scale);
    ~WidgetInteract() override;

    // The model point under a widget pixel, margins taken into account.
    QPointF eventToModel(const QPointF &pixel) const;
    // Multiplies the scale by factor, keeping the model point under the
    // pixel in place, unless the last accepted step was at most 99 ms ago.
    // A step that would make the scale 0, infinite or not a number, or
    // the origin not finite, is ignored.
    void zoomAt(const QPoint &pixel, double factor);

    // The clock of the wheel filter; null restores the steady clock.
    static void setClock(Clock clock);
    static qint64 now();

    bool pressed_ = false;
    QPoint pressPixel_;
    qint64 lastWheel_;
    bool panning_ = false;
    QPointF lastMovePixel_;
    // A reset ended the drag's pan: the release that follows is no click.
    bool dragCancelled_ = false;

protected:
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Keeps press and release state right while events are not acted upon.
    void trackRelease(QMouseEvent *event);

    // The event position rounded to whole pixels.
    static QPoint eventPixel(const QMouseEvent *event);
};

} // namespace Orx
