/*
 * Implements the on-screen view as a Qt widget with an overlay child. The widget paints its cached
 * bitmap shifted to the current origin, rendering it first in paintEvent when it is not valid. It
 * then fills the uncovered drawing area with the background and the margins with grey. The
 * overlay, DisplayDynamic, ignores mouse events and paints the pack's dynamic entities through a
 * CanvasPainter built from the view's origin, scale and ppm_. resizeEvent keeps the overlay sized
 * and placed inside the margins.
 */
#include "OrxWidget.h"

#include "OrxCanvasPainter.h"
#include "OrxDisplayBmp.h"
#include "OrxEntityPack.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <cmath>

namespace Orx {

DisplayDynamic::DisplayDynamic(Widget *view)
    : QWidget(view), view_(view)
{
    // Being transparent for mouse events lets moves and clicks reach the view underneath. With no
    // system background, the cached image shows wherever the overlay draws nothing.
    setAttribute(Qt::WA_MouseTracking, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
}

void DisplayDynamic::paintEvent(QPaintEvent *)
{
    ++paintCount_;
    // Without a pack there is nothing dynamic to draw, though the paint count still rises.
    if (!view_->pack_)
        return;
    QPainter painter(this);
    CanvasPainter canvas(&painter, view_->origin_, width(), height(), view_->scale_, view_->ppm_, false);
    view_->pack_->drawDynamic(canvas);
}

Widget::Widget(const Point2F &origin, double scale)
    : Display(origin, scale), QWidget(nullptr, Qt::WindowFlags())
{
    setAttribute(Qt::WA_MouseTracking, true);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setAutoFillBackground(false);
    dynamic_ = new DisplayDynamic(this);
    dynamic_->move(0, 0);
    // A provisional size; resizeEvent sets the real one from the margins.
    dynamic_->resize(400, 250);
    dynamic_->show();
}

Widget::~Widget() = default;

Vector2F Widget::viewSize() const
{
    // The pixel size is divided by the pixels per model unit at this scale; e.g. 800 px at scale 2
    // and ppm_ 4 gives 100 model units.
    const double f = std::fabs(scale_) * ppm_;
    return Vector2F(std::fabs(pixelWidth() / f), std::fabs(pixelHeight() / f));
}

void Widget::updateDynamic()
{
    dynamic_->update();
}

int Widget::pixelWidth() const
{
    return width() - marginLeft_ - marginRight_;
}

int Widget::pixelHeight() const
{
    return height() - marginTop_ - marginBottom_;
}

void Widget::repaint()
{
    QWidget::update();
}

Point2F Widget::pixelToModel(const Point2F &pixel) const
{
    const double f = ppm_ * scale_;
    // Y is flipped because pixel rows grow downwards while model y grows upwards, measured from
    // the full widget height.
    return Point2F(pixel.x() / f + origin_.x(), (height() - pixel.y()) / f + origin_.y());
}

void Widget::paintCached(QPainter &painter) const
{
    const int w = pixelWidth();
    const int h = pixelHeight();
    const QRect area(marginLeft_, marginTop_, qMax(w, 0), qMax(h, 0));
    const QPixmap *pixmap = bitmap_ ? bitmap_->pixmap_ : nullptr;

    QRegion uncovered(area);
    if (pixmap && !pixmap->isNull()) {
        const double f = scale_ * ppm_;
        // dx and dy are where the current view's top-left falls inside the pixmap; e.g. an image
        // origin 10 units left of the current origin at f = 2 gives dx = 20.
        const double dx = -(bitmap_->origin_.x() - origin_.x()) * f;
        const double dy = pixmap->height() - h + (bitmap_->origin_.y() - origin_.y()) * f;
        // Far-off shifts show nothing of the image; keep the numbers sane.
        if (std::fabs(dx) < 1e6 && std::fabs(dy) < 1e6) {
            const int left = static_cast<int>(dx);
            const int top = static_cast<int>(dy);
            painter.drawPixmap(area, *pixmap, QRect(left, top, area.width(), area.height()));
            // The image lands in the drawing area shifted by (-left, -top).
            const QRect covered(area.left() - left, area.top() - top, pixmap->width(), pixmap->height());
            uncovered -= QRegion(covered);
        }
    }
    painter.setPen(Qt::NoPen);
    const QColor background = background_.toQColor();
    for (const QRect &r : uncovered)
        painter.fillRect(r, background);

    const QBrush gray(Qt::gray, Qt::SolidPattern);
    if (marginLeft_ > 0)
        painter.fillRect(QRect(0, 0, marginLeft_, height()), gray);
    if (marginRight_ > 0)
        painter.fillRect(QRect(width() - marginRight_, 0, marginRight_, height()), gray);
    if (marginTop_ > 0)
        painter.fillRect(QRect(0, 0, width(), marginTop_), gray);
    if (marginBottom_ > 0)
        painter.fillRect(QRect(0, height() - marginBottom_, width(), marginBottom_), gray);
}

void Widget::paintEvent(QPaintEvent *)
{
    // Rendered here without a further repaint request: this is the paint.
    if (!isBitmapValid() && bitmap_)
        bitmap_->render();
    QPainter painter(this);
    paintCached(painter);
}

void Widget::resizeEvent(QResizeEvent *event)
{
    dynamic_->resize(qMax(pixelWidth(), 0), qMax(pixelHeight(), 0));
    dynamic_->move(marginLeft_, marginTop_);
    QWidget::resizeEvent(event);
    // Nothing to invalidate: the image is valid only for its own pixel
    // size, so a new size renders anew at the next paint, while the resize
    // events that Qt repeats for an unchanged size render nothing.
}

void Widget::leaveEvent(QEvent *event)
{
    if (pack_) {
        // Clearing the dynamic entities when the pointer leaves the widget leaves no rubber band
        // or snap mark behind on the overlay.
        pack_->clearDynamic();
        pack_->updateDynamic();
    }
    QWidget::leaveEvent(event);
}

void Widget::closeEvent(QCloseEvent *event)
{
    deleteLater();
    QWidget::closeEvent(event);
}

} // namespace Orx
