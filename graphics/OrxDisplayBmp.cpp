#include "OrxDisplayBmp.h"

#include "OrxCanvasPainter.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace Orx {

namespace {

// Pixels added around what an extent reaches: antialiasing spills a pixel,
// and pixel positions are rounded.
constexpr int safetyPixels = 3;
// A change whose pixels cover more than this share of the image is
// rendered whole: clipping then saves little.
constexpr double partShare = 0.5;

// Pixmaps exist only in a GUI application; a display built without one
// (model code, tests of the core) simply has no image.
QPixmap *newPixmap(int width, int height)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return new QPixmap(qMax(width, 0), qMax(height, 0));
}

double areaOf(const QRect &rect)
{
    return double(rect.width()) * rect.height();
}

// Rectangles that overlap so much that their bounding rectangle is no larger
// than the two together become that one (an object moved a little repaints
// its old and new place once): fewer pixels rendered twice, never more in
// all.
void mergeOverlapping(std::vector<QRect> &rects)
{
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (!rects[i].intersects(rects[j]))
                    continue;
                const QRect both = rects[i] | rects[j];
                if (areaOf(both) <= areaOf(rects[i]) + areaOf(rects[j])) {
                    rects[i] = both;
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}

} // namespace

DisplayBmp::DisplayBmp(Display *display, const Point2F &origin, double scale, int width, int height)
    : origin_(origin), scale_(scale), pixmap_(newPixmap(width, height)), display_(display)
{
}

DisplayBmp::~DisplayBmp()
{
    delete scratch_;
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

bool DisplayBmp::refreshPart(const std::vector<EntityExtent> &extents)
{
    if (!display_->isBitmapValid() || !pixmap_ || pixmap_->isNull())
        return false;
    const QRect image(0, 0, pixmap_->width(), pixmap_->height());
    std::vector<QRect> rects;
    double area = 0.0;
    for (const EntityExtent &extent : extents) {
        if (!extent.isKnown())
            return false;
        const QRect rect = pixelRect(extent.paperBox(scale_));
        if (rect.isEmpty())
            continue;
        area += double(rect.width()) * rect.height();
        rects.push_back(rect);
    }
    if (area > partShare * image.width() * image.height())
        return false;
    mergeOverlapping(rects);
    // Overlapping rectangles are each rendered whole from the layer, so the
    // pixels they share come out the same either way.
    for (const QRect &rect : rects)
        renderRect(rect);
    if (!rects.empty())
        display_->requestRepaint();
    return true;
}

QRect DisplayBmp::pixelRect(const Box2 &paperBox) const
{
    if (!pixmap_ || paperBox.isEmpty())
        return QRect();
    const CanvasPainter mapping(nullptr, origin_, pixmap_->width(), pixmap_->height(), scale_,
                                display_->ppm_, false);
    const Point2F a = mapping.paperToPixel(Point2F(paperBox.minX(), paperBox.minY()));
    const Point2F b = mapping.paperToPixel(Point2F(paperBox.maxX(), paperBox.maxY()));
    const double image[4] = {0.0, double(pixmap_->width()), 0.0, double(pixmap_->height())};
    // Clipped to the image in doubles first: far-off boxes stay in range.
    const double left = std::max(std::floor(std::min(a.x(), b.x())) - safetyPixels, image[0]);
    const double right = std::min(std::ceil(std::max(a.x(), b.x())) + safetyPixels, image[1]);
    const double top = std::max(std::floor(std::min(a.y(), b.y())) - safetyPixels, image[2]);
    const double bottom = std::min(std::ceil(std::max(a.y(), b.y())) + safetyPixels, image[3]);
    if (!(left < right) || !(top < bottom))
        return QRect();
    return QRect(QPoint(int(left), int(top)), QPoint(int(right) - 1, int(bottom) - 1));
}

void DisplayBmp::renderRect(const QRect &rect)
{
    if (!pixmap_ || pixmap_->isNull())
        return;
    const QRect area = rect & QRect(0, 0, pixmap_->width(), pixmap_->height());
    if (area.isEmpty())
        return;
    ++partRenderCount_;
    // Painted without a clip on an image of the full size and copied: a
    // clip makes the rasteriser cut lines at its edge, which shifts their
    // antialiasing a little, and the part would no longer match a whole
    // render pixel for pixel. Outside the rectangle the scratch image holds
    // whatever it holds; only the rectangle is read back.
    if (!scratch_ || scratch_->size() != pixmap_->size()) {
        delete scratch_;
        // The pixmap's own pixel format, so that painting rounds alike.
        const QImage::Format format = pixmap_->toImage().format();
        scratch_ = new QImage(pixmap_->size(), format);
    }
    {
        QPainter painter(scratch_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, display_->background_.toQColor());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        CanvasPainter canvas(&painter, origin_, pixmap_->width(), pixmap_->height(), scale_,
                             display_->ppm_, false);
        if (display_->pack_) {
            // Whatever can touch a pixel of the rectangle: a pixel more on
            // every side for antialiasing.
            const Point2F a = canvas.pixelToPaper(Point2F(area.left() - 1.0, area.bottom() + 2.0));
            const Point2F b = canvas.pixelToPaper(Point2F(area.right() + 2.0, area.top() - 1.0));
            display_->pack_->drawPart(canvas, Box2(a, b));
        }
    }
    QPainter painter(pixmap_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), *scratch_, area);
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
