/*
 * Provides the interactive view: it turns mouse and key events into command-queue calls. A left
 * press is only recorded; moving past the drag threshold pushes a pan and gives it its first
 * point, and the left release gives a click, exact for a drag and snapped otherwise. A right
 * release sends a reset and may cancel the drag, so the next left release sends nothing. A middle
 * release asks for a snapping candidate. Wheel zooms are throttled by a clock that tests can
 * replace.
 */
#include "OrxWidgetInteract.h"

#include "OrxCmdQueue.h"
#include "OrxCmd_pan.h"
#include "OrxDisplayCol.h"
#include "OrxEntityPack.h"
#include "OrxWidgetInteractCol.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace Orx {

namespace {

qint64 steadyClock()
{
    // The timer starts on the first call, so times are milliseconds since then and never go back.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

// The shared clock of every view; setClock swaps it, and a null clock restores the steady one.
WidgetInteract::Clock clock_ = steadyClock;

QString keyText(const QKeyEvent *event)
{
    // Keys that make no usable text are sent as named tokens; every other key sends its text,
    // which may be empty.
    switch (event->key()) {
    case Qt::Key_Backspace:
        return QStringLiteral("__BACKSPACE__");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("__ENTER__");
    case Qt::Key_Insert:
        return QStringLiteral("__INSERT__");
    case Qt::Key_Left:
        return QStringLiteral("__LEFT__");
    case Qt::Key_Right:
        return QStringLiteral("__RIGHT__");
    default:
        return event->text();
    }
}

Point3 clickPoint(const QPointF &model)
{
    // The click's z comes from the pick defaults, not from the view.
    return Point3(model, PickDefaults::instance().z_);
}

} // namespace

WidgetInteract::WidgetInteract(const Point2F &origin, double scale)
    : Widget(origin, scale), lastWheel_(now())
{
    // The view paints every pixel itself, so Qt neither clears the background nor paints under it.
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setCursor(Qt::ArrowCursor);
}

WidgetInteract::~WidgetInteract()
{
    WidgetInteractCol::instance().remove(this);
}

void WidgetInteract::setClock(Clock clock)
{
    clock_ = clock ? clock : steadyClock;
}

qint64 WidgetInteract::now()
{
    return clock_();
}

QPointF WidgetInteract::eventToModel(const QPointF &pixel) const
{
    // Margins are removed from the pixel before the view's own mapping: the left margin is
    // subtracted from x and the bottom margin added to y.
    return pixelToModel(Point2F(pixel.x() - marginLeft_, pixel.y() + marginBottom_));
}

void WidgetInteract::zoomAt(const QPoint &pixel, double factor)
{
    const qint64 t = now();
    // Any wheel event within wheelGapMs of the last accepted zoom is dropped, so one fast scroll
    // does not zoom many steps at once.
    if (t - lastWheel_ <= wheelGapMs)
        return;
    lastWheel_ = t;

    const double oldScale = scale_;
    const double newScale = oldScale * factor;
    // isnormal rejects a zero, infinite, NaN or subnormal scale, so no zoom can make the view
    // unusable.
    if (!std::isnormal(newScale))
        return;
    // The pixel is mapped at the old scale and, briefly, at the new one; the origin then moves by
    // the difference, so the model point under the cursor stays put. For example, if the pixel
    // shows x 10 at the old scale and x 12 at the new one, the origin's x moves by -2.
    const QPointF m1 = eventToModel(pixel);
    const Point2F oldOrigin = origin_;
    scale_ = newScale;
    const QPointF m2 = eventToModel(pixel);
    // The scale is put back, so the real change goes through setScale below.
    scale_ = oldScale;
    const Point2F newOrigin(oldOrigin.x() + (m1.x() - m2.x()), oldOrigin.y() + (m1.y() - m2.y()));
    if (!std::isfinite(newOrigin.x()) || !std::isfinite(newOrigin.y()))
        return;
    setScale(newScale);
    setOrigin(newOrigin);
    requestRepaint();
}

QPoint WidgetInteract::eventPixel(const QMouseEvent *event)
{
    const QPointF p = event->localPos();
    return QPoint(qRound(p.x()), qRound(p.y()));
}

void WidgetInteract::leaveEvent(QEvent *event)
{
    if (pack_) {
        pack_->clearDynamic();
        pack_->updateDynamic();
    }
    QWidget::leaveEvent(event);
}

void WidgetInteract::wheelEvent(QWheelEvent *event)
{
    const QPointF p = event->position();
    const QPoint delta = event->angleDelta();
    // Vertical wheel movement is used, or horizontal when there is none; a negative delta zooms
    // out by 0.8, and any other delta, zero included, zooms in by 1.2.
    const int d = delta.y() != 0 ? delta.y() : delta.x();
    zoomAt(QPoint(qRound(p.x()), qRound(p.y())), d < 0 ? 0.8 : 1.2);
    event->accept();
}

void WidgetInteract::mousePressEvent(QMouseEvent *event)
{
    // Only the left button starts a possible drag; a new press forgets a cancelled drag.
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        pressPixel_ = eventPixel(event);
        dragCancelled_ = false;
    }
}

void WidgetInteract::trackRelease(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        panning_ = false;
        dragCancelled_ = false;
    }
}

void WidgetInteract::mouseReleaseEvent(QMouseEvent *event)
{
    setCursor(Qt::ArrowCursor);
    const QPoint pixel = eventPixel(event);
    switch (event->button()) {
    case Qt::LeftButton: {
        // Read before trackRelease clears them.
        const bool dragged = panning_;
        const bool cancelled = dragCancelled_;
        // Cleared first: the command may close this view.
        trackRelease(event);
        // A drag cancelled by a right click ends here: its release makes no click.
        if (cancelled)
            return;
        DisplayCol::instance().setActive(this);
        // The release of a drag gives the pan its second point, exactly.
        cmdQueue->click(clickPoint(eventToModel(pixel)), this,
                        dragged ? CmdQueue::ClickMode::Exact : CmdQueue::ClickMode::Snap);
        break;
    }
    case Qt::RightButton: {
        // The reset reaches the drag's pan only when no marker is shown.
        if (panning_ && !cmdQueue->tentative()->isShown()) {
            panning_ = false;
            dragCancelled_ = true;
        }
        cmdQueue->enterReset(this);
        break;
    }
    case Qt::MiddleButton:
        cmdQueue->showTentative(eventToModel(pixel), this, 0.5);
        break;
    default:
        break;
    }
}

void WidgetInteract::mouseMoveEvent(QMouseEvent *event)
{
    DisplayCol::instance().setActive(this);
    const QPoint pixel = eventPixel(event);
    // The drag starts once per press, when the squared pixel distance passes dragThreshold2; the
    // differences are taken in 64 bits, so squaring cannot overflow.
    if (pressed_ && !panning_ && !dragCancelled_) {
        const qint64 dx = pixel.x() - qint64(pressPixel_.x());
        const qint64 dy = pixel.y() - qint64(pressPixel_.y());
        if (dx * dx + dy * dy > dragThreshold2) {
            setCursor(Qt::ClosedHandCursor);
            panning_ = true;
            // The pan command is pushed before the click, so the click gives the pan its first
            // point.
            cmdQueue->push(new Cmd_pan, true);
            // The pan's first point goes the command road, unrounded and
            // without taking a shown marker.
            cmdQueue->click(clickPoint(eventToModel(pressPixel_)), this, CmdQueue::ClickMode::Exact);
        }
    }
    // Kept so that a key press can repeat the last cursor position.
    lastMovePixel_ = pixel;
    cmdQueue->enterMove(eventToModel(pixel), this);
}

void WidgetInteract::keyPressEvent(QKeyEvent *event)
{
    cmdQueue->processKey(keyText(event));
    // The move is sent again after the key, so previews follow the typed input without the mouse
    // moving.
    cmdQueue->enterMove(eventToModel(lastMovePixel_), this);
}

} // namespace Orx
