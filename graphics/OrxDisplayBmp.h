#pragma once

#include "OrxBox2.h"
#include "OrxEntityExtent.h"
#include "OrxItem.h"
#include "OrxPoint2F.h"

#include <QRect>

#include <vector>

class QImage;
class QPixmap;

namespace Orx {

class Display;

// The cached image of a display's static entities, valid for the origin,
// scale and size it was rendered for.
class DisplayBmp : public Item
{
public:
    DisplayBmp(Display *display, const Point2F &origin, double scale, int width, int height);
    DisplayBmp(const DisplayBmp &) = delete;
    DisplayBmp &operator=(const DisplayBmp &) = delete;
    ~DisplayBmp() override;

    // Renders anew and asks the display to repaint.
    void refresh();
    // Renders the background and the pack's static entities for the
    // display's current origin, scale and size.
    void render();

    // Renders anew only the pixels that the extents can reach, and asks
    // the display to repaint. False (and nothing done) when that would not
    // pay: the image is not valid, or the pixels cover most of it.
    bool refreshPart(const std::vector<EntityExtent> &extents);
    // Renders the pixel rectangle anew: the background, then every static
    // entity that can paint there; the rest of the image stays as it is.
    // The image must be valid.
    void renderRect(const QRect &rect);
    // The pixels of the image that painting inside the paper box (paper
    // metres) can touch, antialiasing included; clipped to the image.
    QRect pixelRect(const Box2 &paperBox) const;

    // Whether it was rendered for the display's origin, scale and size
    // and not invalidated since.
    bool isValidFor(const Point2F &origin, double scale, int width, int height) const;
    void invalidate() { valid_ = false; }

    // How many times it was rendered: panning and previews must not add to it.
    int renderCount() const { return renderCount_; }
    // How many rectangles were rendered anew by renderRect.
    int partRenderCount() const { return partRenderCount_; }

    Point2F origin_;
    double scale_;
    QPixmap *pixmap_;   // owned; null without a GUI application
    Display *display_;

private:
    bool valid_ = false;
    int renderCount_ = 0;
    int partRenderCount_ = 0;
    // Where parts are painted before they are copied in; owned, kept for
    // the next part.
    QImage *scratch_ = nullptr;
};

} // namespace Orx
