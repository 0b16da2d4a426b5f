/*
 * A display keeps its origin and scale, owns a cached image created at 600 by 400 pixels, and is
 * listed in DisplayCol from construction to destruction. setOrigin and setScale ignore values that
 * cannot be used. requestRepaint, holdUpdates and releaseUpdates share a nesting counter, so
 * repaints asked for while updates are held collapse into one at the last release. fitToBox works
 * out origin and scale from a box, using viewSize and canvas.
 */
#include "OrxDisplay.h"

#include "OrxDisplayBmp.h"
#include "OrxDisplayCol.h"

#include <cmath>

namespace Orx {

Display::Display(const Point2F &origin, double scale)
    : bitmap_(nullptr), origin_(origin), scale_(scale)
{
    bitmap_ = new DisplayBmp(this, origin, scale, 600, 400);
    DisplayCol::instance().add(this);
}

Display::~Display()
{
    // The image's destructor clears bitmap_ itself when bitmap_ still points to that image.
    delete bitmap_;
    DisplayCol::instance().removeDisplay(this);
}

void Display::setOrigin(const Point2F &origin)
{
    if (!std::isfinite(origin.x()) || !std::isfinite(origin.y()))
        return;
    origin_ = origin;
}

void Display::setScale(double scale)
{
    if (scale == 0.0 || !std::isfinite(scale))
        return;
    scale_ = scale;
}

Vector2F Display::viewSize() const
{
    return Vector2F(100, 100);
}

void Display::updateDynamic()
{
}

bool Display::isBitmapValid() const
{
    return bitmap_ && bitmap_->isValidFor(origin_, scale_, pixelWidth(), pixelHeight());
}

int Display::pixelWidth() const
{
    return 100;
}

int Display::pixelHeight() const
{
    return 100;
}

void Display::repaint()
{
}

Canvas Display::canvas() const
{
    return Canvas(scale_, 1.0);
}

void Display::requestRepaint()
{
    if (holds_ > 0) {
        repaintPending_ = true;
        return;
    }
    repaint();
}

void Display::holdUpdates()
{
    ++holds_;
}

void Display::releaseUpdates()
{
    if (holds_ == 0)
        return;
    // Only the outermost release repaints, and it does so once however many requests came in
    // meanwhile.
    if (--holds_ == 0 && repaintPending_) {
        repaintPending_ = false;
        repaint();
    }
}

void Display::invalidateBitmap()
{
    if (bitmap_)
        bitmap_->invalidate();
}

void Display::fitToBox(const Box2 &box)
{
    if (box.isEmpty())
        return;
    setOrigin(scale_ > 0 ? Point2F(box.minX(), box.minY()) : Point2F(box.maxX(), box.maxY()));
    const double s = canvas().scale();
    const Vector2F size = viewSize();
    // Example: scale 2 and a view of 100 by 100 with a box 50 wide and 200 high give sx 4 and sy
    // 1; the smaller magnitude, 1, is kept so that the taller axis fits.
    const double sx = s * size.x() / (box.maxX() - box.minX());
    const double sy = s * size.y() / (box.maxY() - box.minY());
    // A box without width or height gives an infinite factor on that axis,
    // which the other axis (or setScale) then rules out.
    setScale(std::fabs(sx) < std::fabs(sy) ? sx : sy);
}

} // namespace Orx
