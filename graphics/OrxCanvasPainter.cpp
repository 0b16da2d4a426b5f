/*
 * Draws elements with a QPainter. paperToPixel subtracts the origin scaled to paper, multiplies by
 * pixelsPerMetre_ and flips y against height_. The base Canvas is built with ppm 1, so
 * paperToDevice leaves lengths in metres and every pen width is multiplied by pixelsPerMetre_
 * here. drawElement accepts six element types, applies the element's clip, then calls one draw
 * method; the constructor records the caller's clip so setClip can restore it, and paperClipBox
 * works the surface out in paper space once per painter.
 */
#include "OrxCanvasPainter.h"

#include "OrxElement.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// Pixel coordinates converted to int, kept far inside int's range so that a
// view zoomed very far in never converts out of range.
int clampedTrunc(double v)
{
    // NaN compares unequal to itself and becomes 0; the clamp keeps the cast defined for
    // infinities and huge values, e.g. 3e12 gives 1073741824.
    if (!(v == v))
        return 0;
    constexpr double limit = 1 << 30;
    return static_cast<int>(std::max(-limit, std::min(limit, v)));
}

// Rounded to the nearest integer, halves upwards (-2.5 gives -2).
int roundHalfUp(double v)
{
    // Adding 0.5 before floor: 2.4 gives 2, 2.5 gives 3.
    return clampedTrunc(std::floor(v + 0.5));
}

bool farApart(const Point2F &a, const Point2F &b)
{
    // A Manhattan distance of at least one pixel; drawLine and drawArea skip points closer than
    // that to the last kept one.
    return std::fabs(a.x() - b.x()) + std::fabs(a.y() - b.y()) >= 1.0;
}

} // namespace

CanvasPainter::CanvasPainter(QPainter *painter, const Point2F &origin, double width, double height,
                             double scale, double pixelsPerMetre, bool xorMode)
    : Canvas(scale, 1.0), origin_(origin), height_(height), width_(width),
      pixelsPerMetre_(pixelsPerMetre), painter_(painter)
{
    if (painter_) {
        // Taken before xor mode switches clipping on, so setClip gives back the caller's own clip.
        hadClipping_ = painter_->hasClipping();
        if (hadClipping_)
            callerClip_ = painter_->clipRegion();
        if (xorMode) {
            painter_->setCompositionMode(QPainter::CompositionMode_Xor);
            painter_->setClipping(true);
        }
    }
}

CanvasPainter::~CanvasPainter() = default;

Point2F CanvasPainter::paperToPixel(const Point2F &paper) const
{
    const double s = scale();
    // E.g. origin (10, 20), scale 0.5, 100 pixels per metre, height 600: paper (6, 12) gives x (6
    // - 5) * 100 = 100 and y 600 - (12 - 10) * 100 = 400.
    return Point2F((paper.x() - origin_.x() * s) * pixelsPerMetre_,
                   height_ - (paper.y() - origin_.y() * s) * pixelsPerMetre_);
}

Point2F CanvasPainter::pixelToPaper(const Point2F &pixel) const
{
    const double s = scale();
    // The inverse of paperToPixel: with the same numbers, pixel (100, 400) gives back paper (6,
    // 12).
    return Point2F(pixel.x() / pixelsPerMetre_ + origin_.x() * s,
                   (height_ - pixel.y()) / pixelsPerMetre_ + origin_.y() * s);
}

bool CanvasPainter::paperClipBox(Box2 *box) const
{
    // Only a painter that maps our pixels one to one onto its device has
    // the surface as its reach.
    if (!painter_ || !painter_->worldTransform().isIdentity())
        return false;
    // Every entity asks, and the surface never changes during a pass:
    // worked out once.
    if (surfaceBoxState_ == SurfaceBoxUnknown) {
        // Set to None first, so a surface without size or with non-finite corners is not worked
        // out again on later calls.
        surfaceBoxState_ = SurfaceBoxNone;
        if (width_ > 0.0 && height_ > 0.0 && pixelsPerMetre_ > 0.0) {
            // Pixel (0, height) is the bottom-left corner and (width, 0) the top-right, both taken
            // to paper space.
            const Point2F a = pixelToPaper(Point2F(0.0, height_));
            const Point2F b = pixelToPaper(Point2F(width_, 0.0));
            if (std::isfinite(a.x()) && std::isfinite(a.y()) && std::isfinite(b.x())
                && std::isfinite(b.y())) {
                surfaceBox_ = Box2(a, b);
                surfaceBoxState_ = SurfaceBoxKnown;
            }
        }
    }
    if (surfaceBoxState_ != SurfaceBoxKnown)
        return false;
    if (box)
        *box = surfaceBox_;
    return true;
}

void CanvasPainter::setClip(const Element &element)
{
    // Without a clip, the caller's clip is restored only when an earlier element changed it, so a
    // run of unclipped elements touches the painter once.
    if (element.clip_.isEmpty()) {
        // Give back whatever clip the caller painted with.
        if (clipChanged_) {
            if (hadClipping_)
                painter_->setClipRegion(callerClip_);
            else
                painter_->setClipping(false);
            clipChanged_ = false;
        }
        return;
    }
    // Only the first clip shape's bounding box counts; y is flipped, so p2 holds the top edge and
    // p1 the bottom.
    const Box2 box = element.clip_.first().boundingBox();
    const Point2F p1 = paperToPixel(Point2F(box.minX(), box.minY()));
    const Point2F p2 = paperToPixel(Point2F(box.maxX(), box.maxY()));
    const int left = clampedTrunc(p1.x());
    const int top = clampedTrunc(p2.y());
    // An empty or inverted box gives a width or height of 0, never a negative one.
    const int w = box.isEmpty() ? 0 : std::max(0, clampedTrunc(p2.x() - p1.x()));
    const int h = box.isEmpty() ? 0 : std::max(0, clampedTrunc(p1.y() - p2.y()));
    // The caller's clip is set again first, so intersections do not pile up from one element to
    // the next.
    if (hadClipping_) {
        painter_->setClipRegion(callerClip_);
        painter_->setClipRect(QRect(left, top, w, h), Qt::IntersectClip);
    } else {
        painter_->setClipRect(QRect(left, top, w, h), Qt::ReplaceClip);
    }
    clipChanged_ = true;
}

bool CanvasPainter::drawElement(const Element &element)
{
    switch (element.type()) {
    case Element::TypeLine:
    case Element::TypeCircle:
    case Element::TypeArea:
    case Element::TypeText:
    case Element::TypePixmap:
    case Element::TypeBox:
        break;
    default:
        return false;
    }
    // Without a painter the element still counts as drawn, so it is not expanded.
    if (!painter_)
        return true;
    setClip(element);
    switch (element.type()) {
    case Element::TypeLine:
        drawLine(element);
        break;
    case Element::TypeCircle:
        drawCircle(element);
        break;
    case Element::TypeArea:
        drawArea(element);
        break;
    case Element::TypeText:
        drawText(static_cast<const ElemText &>(element));
        break;
    case Element::TypePixmap:
        drawPixmap(element);
        break;
    case Element::TypeBox:
        drawBox(element);
        break;
    default:
        break;
    }
    return true;
}

void CanvasPainter::drawLine(const Element &element)
{
    const auto &line = static_cast<const ElemLine &>(element);
    const Point2FCol &points = line.line_.points();
    if (points.isEmpty())
        return;
    QColor color = line.color_.toQColor();
    color.setAlpha(line.alpha_);
    painter_->setBrush(Qt::NoBrush);
    // Width in paper metres times pixelsPerMetre_ gives pixels; flat caps end the stroke exactly
    // at the end points.
    painter_->setPen(QPen(QBrush(color), pixelsPerMetre_ * line.width_, Qt::SolidLine, Qt::FlatCap,
                          Qt::BevelJoin));

    // The first point always starts the path; later points within a pixel of the last kept one are
    // skipped, the final point included.
    Point2F last = paperToPixel(points.at(0));
    QPainterPath path(last);
    for (int i = 1; i < points.count(); ++i) {
        const Point2F p = paperToPixel(points.at(i));
        if (!farApart(p, last))
            continue;
        path.lineTo(p);
        last = p;
    }
    painter_->drawPath(path);
}

void CanvasPainter::drawCircle(const Element &element)
{
    const auto &circle = static_cast<const ElemCircle &>(element);
    const double r = pixelsPerMetre_ * circle.radius_;
    // A radius under half a pixel draws nothing; the negated test also rejects NaN.
    if (!(r >= 0.5))
        return;
    const QColor color = circle.color_.toQColor();
    // A filled circle has no outline and an outlined one no fill.
    if (circle.fill_) {
        painter_->setBrush(QBrush(color));
        painter_->setPen(Qt::NoPen);
    } else {
        painter_->setBrush(Qt::NoBrush);
        painter_->setPen(QPen(QBrush(color), pixelsPerMetre_ * circle.width_, Qt::SolidLine,
                              Qt::SquareCap, Qt::BevelJoin));
    }
    const Point2F c = paperToPixel(circle.center_);
    painter_->drawEllipse(QRectF(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r));
}

void CanvasPainter::drawArea(const Element &element)
{
    const auto &area = static_cast<const ElemArea &>(element);
    const Point2FCol &points = area.area_.points();
    if (points.count() < 3)
        return;
    QPolygonF polygon;
    polygon.reserve(points.count());
    Point2F last = paperToPixel(points.at(0));
    polygon.append(last);
    for (int i = 1; i < points.count(); ++i) {
        const Point2F p = paperToPixel(points.at(i));
        if (!farApart(p, last))
            continue;
        polygon.append(p);
        last = p;
    }
    // Thinning may leave fewer than three points, which make no polygon.
    if (polygon.count() < 3)
        return;
    QColor color = area.color_.toQColor();
    color.setAlpha(area.alpha_);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(QBrush(color));
    // Odd-even fill leaves the overlapping parts of a self-crossing outline hollow.
    painter_->drawPolygon(polygon, Qt::OddEvenFill);
}

QFont CanvasPainter::textFont(double heightPixels, bool bold) const
{
    QFont font(QStringLiteral("arial"));
    font.setItalic(false);
    // The em height in device pixels whatever the device's resolution: a
    // point is 1/72 inch on a device of logicalDpiY dots per inch.
    int dpi = 96;
    // Falls back to 96 dpi when there is no device or it reports no resolution.
    if (painter_ && painter_->device() && painter_->device()->logicalDpiY() > 0)
        dpi = painter_->device()->logicalDpiY();
    // E.g. 20 pixels at 96 dpi gives 15 points; a non-positive or non-finite result becomes 1
    // point.
    const double points = heightPixels * 72.0 / dpi;
    font.setPointSizeF(points > 0.0 && std::isfinite(points) ? points : 1.0);
    if (bold)
        font.setWeight(87);
    return font;
}

void CanvasPainter::drawText(const ElemText &text)
{
    const double h = pixelsPerMetre_ * text.height_;
    if (!(h > 0.0) || !std::isfinite(h) || text.text_.isEmpty())
        return;
    const Point2F anchor = paperToPixel(text.position_);

    // A text whose anchor lies so far off the surface that no glyph can
    // reach it is not laid out at all.
    if (width_ > 0.0 && height_ > 0.0 && painter_->worldTransform().isIdentity()) {
        // Reach is 3 text heights plus 1.5 per character; e.g. height 10 with 4 characters allows
        // 90 pixels past each edge.
        const double reach = h * (3.0 + 1.5 * text.text_.size());
        if (anchor.x() < -reach || anchor.y() < -reach || anchor.x() > width_ + reach
            || anchor.y() > height_ + reach)
            return;
    }

    const QColor color = text.color_.toQColor();
    // alignV_ 1 is centre, 2 bottom and anything else top; alignH_ 1 is centre, 2 right and
    // anything else left.
    const Qt::Alignment vertical = text.alignV_ == 1 ? Qt::AlignVCenter
        : text.alignV_ == 2                           ? Qt::AlignBottom
                                                      : Qt::AlignTop;
    const Qt::Alignment horizontal = text.alignH_ == 1 ? Qt::AlignHCenter
        : text.alignH_ == 2                             ? Qt::AlignRight
                                                        : Qt::AlignLeft;

    const QTransform saved = painter_->worldTransform();
    QTransform turned = saved;
    turned.translate(anchor.x(), anchor.y());
    // Qt's rotation turns clockwise on a y-down surface, so 360 minus the angle turns the text
    // counter-clockwise on screen.
    turned.rotate(360.0 - text.angle_.degrees());
    painter_->setWorldTransform(turned);

    painter_->setPen(QPen(color));
    painter_->setBrush(QBrush(color));
    const QFont font = textFont(h, text.bold_);
    painter_->setFont(font);
    const double w = QFontMetricsF(font, painter_->device()).horizontalAdvance(text.text_);

    // Offsets from the anchor in the rotated frame; e.g. height 10, width 40, right and bottom
    // aligned: the rectangle starts at (-40, -22.5) and is 40 by 20.
    double top = -0.25 * h;
    if (vertical == Qt::AlignVCenter)
        top = -h;
    else if (vertical == Qt::AlignBottom)
        top = -2.0 * h - 0.25 * h;
    double left = 0.0;
    if (horizontal == Qt::AlignRight)
        left = -w;
    else if (horizontal == Qt::AlignHCenter)
        left = -0.5 * w;
    // TextDontClip lets glyphs run past the rectangle, which is only 2 heights tall.
    painter_->drawText(QRectF(left, top, w, 2.0 * h), vertical | Qt::TextDontClip | horizontal,
                       text.text_);

    // The saved transform comes back, so later elements are drawn unrotated.
    painter_->setWorldTransform(saved);
}

double CanvasPainter::textWidth(const Element &element)
{
    // Non-text elements measure 1.0, as in the base Canvas.
    if (element.type() != Element::TypeText)
        return 1.0;
    const auto &text = static_cast<const ElemText &>(element);
    const double h = pixelsPerMetre_ * text.height_;
    // Zero, negative or non-finite height or resolution gives width 0 instead of a division by
    // zero.
    if (!(h > 0.0) || !std::isfinite(h) || !(pixelsPerMetre_ > 0.0))
        return 0.0;
    const QFont font = textFont(h, text.bold_);
    // Measuring also leaves this font set on the painter.
    if (painter_)
        painter_->setFont(font);
    const QFontMetricsF metrics = painter_ && painter_->device()
        ? QFontMetricsF(font, painter_->device())
        : QFontMetricsF(font);
    // Pixel advance back to paper metres; e.g. 120 pixels at 1000 pixels per metre gives 0.12.
    return metrics.horizontalAdvance(text.text_) / pixelsPerMetre_;
}

void CanvasPainter::drawPixmap(const Element &element)
{
    const auto &pix = static_cast<const ElemPixmap &>(element);
    // An image is drawn in preference to the pixmap, stretched over the rectangle spanned by frame
    // corners 0 and 2, normalised so width and height are positive.
    if (pix.image_ && !pix.image_->isNull()) {
        const Point2F d0 = paperToPixel(pix.frame_.corner(0));
        const Point2F d2 = paperToPixel(pix.frame_.corner(2));
        const QRectF target(std::min(d0.x(), d2.x()), std::min(d0.y(), d2.y()),
                            std::fabs(d0.x() - d2.x()), std::fabs(d0.y() - d2.y()));
        painter_->drawImage(target, *pix.image_,
                            QRectF(0.0, 0.0, pix.image_->width(), pix.image_->height()));
        return;
    }
    if (!pix.pixmap_ || pix.pixmap_->isNull())
        return;
    const Point2F p1 = paperToPixel(Point2F(pix.rect_.minX(), pix.rect_.minY()));
    const Point2F p2 = paperToPixel(Point2F(pix.rect_.maxX(), pix.rect_.maxY()));
    // Each edge is rounded on its own; e.g. a left edge at 10.4 with width 5.3 gives 10 and 16, so
    // 6 pixels wide.
    const int left = roundHalfUp(p1.x());
    const int top = roundHalfUp(p2.y());
    const int right = roundHalfUp(p1.x() + std::fabs(p1.x() - p2.x()));
    const int bottom = roundHalfUp(p2.y() + std::fabs(p1.y() - p2.y()));
    // The painter's opacity is saved and restored, so only this pixmap uses the element's opacity.
    const double opacity = painter_->opacity();
    painter_->setOpacity(pix.opacity_);
    painter_->drawPixmap(QRect(left, top, right - left, bottom - top), *pix.pixmap_, QRect());
    painter_->setOpacity(opacity);
}

void CanvasPainter::drawBox(const Element &element)
{
    const auto &box = static_cast<const ElemBox &>(element);
    Point2F c1, c2;
    // A relative box puts both corners at a model origin plus offset vectors run through
    // paperToDeviceVector, which multiplies by ppm().
    if (box.relative_) {
        const Point2F o = modelToPaper(box.origin_);
        c1 = o + paperToDeviceVector(box.corner1_.toVector());
        c2 = o + paperToDeviceVector(box.corner2_.toVector());
    } else {
        c1 = modelToPaper(box.corner1_);
        c2 = modelToPaper(box.corner2_);
    }
    // A paper width only goes through ppm(); otherwise the width is a model length multiplied by
    // scale().
    const double width = box.paperWidth_ ? paperToDevice(box.width_) : scaleLength(box.width_);
    painter_->setPen(QPen(QBrush(box.color_.toQColor()), pixelsPerMetre_ * width, Qt::SolidLine,
                          Qt::SquareCap, Qt::BevelJoin));
    painter_->setBrush(Qt::NoBrush);
    const Point2F p1 = paperToPixel(c1);
    const Point2F p2 = paperToPixel(c2);
    // y is flipped, so p2 supplies the top edge and p1 the bottom.
    const QRect rect(QPoint(clampedTrunc(p1.x()), clampedTrunc(p2.y())),
                     QPoint(clampedTrunc(p2.x()), clampedTrunc(p1.y())));
    painter_->drawRects(&rect, 1);
}

} // namespace Orx
