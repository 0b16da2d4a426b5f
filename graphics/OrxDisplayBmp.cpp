#include "OrxDisplayBmp.h"

#include "OrxCanvasPainter.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace Orx {

namespace {

// Pixmaps exist only in a GUI application; a display built without one
// (model code, tests of the core) simply has no image.
QPixmap *newPixmap(int width, int height)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return new QPixmap(qMax(width, 0), qMax(height, 0));
}

} // namespace

DisplayBmp::DisplayBmp(Display *display, const Point2F &origin, double scale, int width, int height)
    : origin_(origin), scale_(scale), pixmap_(newPixmap(width, height)), display_(display)
{
}

DisplayBmp::~DisplayBmp()
{
    delete pixmap_;
    if (display_ && display_->bitmap_ == this)
        display_->bitmap_ = nullptr;
}

bool DisplayBmp::isValidFor(const Point2F &origin, double scale, int width, int height) const
{
    return valid_ && pixmap_ && origin_ == origin && scale_ == scale && pixmap_->width() == width
        && pixmap_->height() == height;
}

void DisplayBmp::refresh()
{
    render();
    display_->requestRepaint();
}

void DisplayBmp::render()
{
    origin_ = display_->origin_;
    scale_ = display_->scale_;
    const int width = display_->pixelWidth();
    const int height = display_->pixelHeight();
    if (!pixmap_ || pixmap_->width() != width || pixmap_->height() != height) {
        delete pixmap_;
        pixmap_ = newPixmap(width, height);
    }
    if (!pixmap_)
        return;
    ++renderCount_;
    valid_ = true;
    // A widget not yet laid out may have no area: nothing to paint on.
    if (pixmap_->isNull())
        return;
    pixmap_->fill(display_->background_.toQColor());
    QPainter painter(pixmap_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    CanvasPainter canvas(&painter, origin_, pixmap_->width(), pixmap_->height(), scale_,
                         display_->ppm_, false);
    if (display_->pack_)
        display_->pack_->draw(canvas);
    painter.end();
}

} // namespace Orx
