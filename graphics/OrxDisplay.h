#pragma once

#include "KcObject.h"
#include "OrxBox2.h"
#include "OrxCanvas.h"
#include "OrxColor.h"
#include "OrxItem.h"
#include "OrxPoint2F.h"
#include "OrxVector2F.h"

namespace Orx {

class DisplayBmp;
class EntityPack;

// A view onto a scene: the model point origin_ at the lower-left corner of
// the drawing area, scale_ paper metres per model unit, ppm_ pixels per paper
// metre, and a cached image of the pack's static entities. Every display is
// listed in DisplayCol while it lives. The on-screen view is Widget.
class Display : public KcObject, public Item
{
public:
    // Both bases bring the same small-block allocation.
    using KcObject::operator new;
    using KcObject::operator delete;

    Display(const Point2F &origin, double scale);
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;
    ~Display() override;

    // Non-finite points are ignored.
    virtual void setOrigin(const Point2F &origin);
    // Zero and non-finite scales are ignored.
    virtual void setScale(double scale);
    // The drawing area in model units.
    virtual Vector2F viewSize() const;
    // Repaints the dynamic overlay; a plain display has none.
    virtual void updateDynamic();
    // Whether the cached image shows the current origin, scale and size.
    virtual bool isBitmapValid() const;
    virtual int pixelWidth() const;
    virtual int pixelHeight() const;
    // Schedules a repaint; a plain display has nothing to repaint.
    virtual void repaint();

    // A canvas of the display's scale and 1 pixel per metre, for sizes and
    // hit tests.
    Canvas canvas() const;

    // Repaints now, or only notes the request while updates are held.
    void requestRepaint();
    // Holds repaints until the matching releaseUpdates, which repaints once
    // when any was requested meanwhile. Holds nest.
    void holdUpdates();
    void releaseUpdates();
    bool updatesHeld() const { return holds_ > 0; }

    // The cached image is rendered anew at the next paint.
    void invalidateBitmap();

    // Sets origin and scale so that the box (both axes not empty) fits into
    // the drawing area.
    void fitToBox(const Box2 &box);

    const Point2F &origin() const { return origin_; }
    double scale() const { return scale_; }
    EntityPack *pack() const { return pack_; }

    DisplayBmp *bitmap_;            // owned
    Point2F origin_;
    double scale_;
    EntityPack *pack_ = nullptr;    // not owned; set by EntityPack::addDisplay
    Color background_;
    int marginLeft_ = 0;
    int marginBottom_ = 0;
    int marginRight_ = 0;
    int marginTop_ = 1;
    double ppm_ = 4000.0;

private:
    int holds_ = 0;
    bool repaintPending_ = false;
};

} // namespace Orx
