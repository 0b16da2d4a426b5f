#pragma once

#include "OrxCanvas.h"

#include <QFont>
#include <QRegion>

class QPainter;

namespace Orx {

class ElemText;

// The canvas that paints plain elements (line, circle, area, text, pixmap,
// box) with a Qt painter. Element coordinates are paper metres; they are
// mapped to pixels of the surface with the origin, the surface height and
// pixels per metre, y flipped (paper y up, pixel rows down). Expandable
// elements are declined (drawElement returns false) and expand themselves.
//
// The base canvas has pixels per metre 1, so the inherited conversions give
// paper metres. Lives for one painting pass; the caller begins and ends the
// painter.
class CanvasPainter : public Canvas
{
public:
    // origin: the model point at the lower-left corner of the surface.
    // xorMode switches the painter to CompositionMode_Xor with clipping on;
    // otherwise composition and clipping are left alone.
    CanvasPainter(QPainter *painter, const Point2F &origin, double width, double height,
                  double scale, double pixelsPerMetre, bool xorMode = false);
    ~CanvasPainter() override;

    // x = (p.x - origin.x * scale) * ppm, y = height - (p.y - origin.y * scale) * ppm.
    Point2F paperToPixel(const Point2F &paper) const;
    // The inverse of paperToPixel.
    Point2F pixelToPaper(const Point2F &pixel) const;

    bool drawElement(const Element &element) override;
    // Paper metres of a text element measured in the font it is drawn with;
    // 1.0 for other elements.
    double textWidth(const Element &element) override;
    // The surface in paper metres.
    bool paperClipBox(Box2 *box) const override;

    QPainter *painter() const { return painter_; }
    const Point2F &origin() const { return origin_; }
    double height() const { return height_; }
    double width() const { return width_; }
    double pixelsPerMetre() const override { return pixelsPerMetre_; }

    // The font of a text element whose em height is heightPixels device
    // pixels on the painter's device, whatever its resolution.
    QFont textFont(double heightPixels, bool bold) const;

private:
    void setClip(const Element &element);
    void drawLine(const Element &element);
    void drawCircle(const Element &element);
    void drawArea(const Element &element);
    void drawText(const ElemText &text);
    void drawPixmap(const Element &element);
    void drawBox(const Element &element);

    Point2F origin_;
    double height_;
    double width_;
    double pixelsPerMetre_;
    QPainter *painter_;
    // The clip the caller painted with; elements without a clip of their
    // own are drawn with it.
    bool hadClipping_ = false;
    QRegion callerClip_;
    bool clipChanged_ = false;
    // The surface in paper metres, worked out at the first paperClipBox.
    enum SurfaceBoxState { SurfaceBoxUnknown, SurfaceBoxNone, SurfaceBoxKnown };
    mutable SurfaceBoxState surfaceBoxState_ = SurfaceBoxUnknown;
    mutable Box2 surfaceBox_;
};

} // namespace Orx
