#pragma once

#include "OrxItem.h"
#include "OrxPoint2F.h"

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

    // Whether it was rendered for the display's origin, scale and size
    // and not invalidated since.
    bool isValidFor(const Point2F &origin, double scale, int width, int height) const;
    void invalidate() { valid_ = false; }

    // How many times it was rendered: panning and previews must not add to it.
    int renderCount() const { return renderCount_; }

    Point2F origin_;
    double scale_;
    QPixmap *pixmap_;   // owned; null without a GUI application
    Display *display_;

private:
    bool valid_ = false;
    int renderCount_ = 0;
};

} // namespace Orx
