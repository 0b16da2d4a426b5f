/*
 * Zoom by box. A first point is stored, and later cursor moves draw a rubber box from it. A second
 * point fits the view to that box. fitBox widens the box to the view's width-to-height ratio, so
 * preview and result have the same shape. The view changes only when the box is at least
 * minimumPixels across and the new scale is a normal number.
 */
#include "OrxCmd_zoomBox.h"

#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxEntityPoint.h"
#include "OrxStyle.h"

#include <cmath>

namespace Orx {

namespace {

// Gives the widened side the direction of the cursor, so the box still grows from the first corner
// towards it.
double signOf(double v)
{
    // A difference of 0 counts as negative.
    return v > 0 ? 1.0 : -1.0;
}

} // namespace

Cmd_zoomBox::Cmd_zoomBox()
    : Cmd(QStringLiteral("zoom by box"))
{
}

QString Cmd_zoomBox::hint() const
{
    return firstSet_ ? QStringLiteral("enter second point of box")
                     : QStringLiteral("enter first point of box");
}

Box2 Cmd_zoomBox::fitBox(const QPointF &p, Display *view)
{
    // Keeps dx and dy from being zero, so dx / dy below stays finite. This moves first_ itself,
    // and the move stays for the second point.
    if (std::fabs(first_.x() - p.x()) < 1e-8)
        first_.setX(p.x() - 1e-8);
    if (std::fabs(first_.y() - p.y()) < 1e-8)
        first_.setY(p.y() - 1e-8);
    double dx = p.x() - first_.x();
    double dy = p.y() - first_.y();
    double a = 1.0;
    if (view) {
        const Vector2F size = view->viewSize();
        a = size.x() / size.y();
    }
    // A view without area has no proportions to keep.
    if (!std::isfinite(a) || a == 0.0)
        a = 1.0;
    // Keeps the longer side relative to the view and widens the other. For example, a view of 800
    // by 400 gives a = 2. With first (0,0) and p (10,2), dx / dy = 5 exceeds 2, so dy becomes 10 /
    // 2 = 5 and the box is (0,0)-(10,5).
    if (std::fabs(a) > std::fabs(dx / dy))
        dx = std::fabs(a * dy) * signOf(dx);
    else
        dy = std::fabs(dx / a) * signOf(dy);
    return Box2(Point2F(first_), Point2F(first_.x() + dx, first_.y() + dy));
}

void Cmd_zoomBox::enterPoint(const QPointF &point, Display *view)
{
    // Removes the rubber box at either click, so no preview is left behind.
    if (view && view->pack())
        view->pack()->clearDynamic();
    if (!firstSet_) {
        first_ = point;
        firstSet_ = true;
        return;
    }

    firstSet_ = false;
    if (view) {
        const Box2 box = fitBox(point, view);
        const double pixelsPerUnit = std::fabs(view->scale() * view->ppm_);
        // Scales the view so that the box's height fills the view's height; the widened width then
        // fits too.
        const double scale = view->scale() * view->viewSize().y() / box.height();
        const bool bigEnough = box.width() * pixelsPerUnit >= minimumPixels
            && box.height() * pixelsPerUnit >= minimumPixels;
        // A scale of 0, infinity or NaN would leave the view unusable.
        if (bigEnough && std::isnormal(scale)) {
            // The origin is the lower-left corner for a positive scale and the upper-right corner
            // for a mirrored one.
            view->setOrigin(view->scale() > 0 ? Point2F(box.minX(), box.minY())
                                              : Point2F(box.maxX(), box.maxY()));
            view->setScale(scale);
            view->requestRepaint();
        }
        if (view->pack())
            view->pack()->updateDynamic();
    }
    if (temporary_)
        finish();
}

void Cmd_zoomBox::enterMove(const QPointF &point, Display *view)
{
    if (!firstSet_ || !view || !view->pack())
        return;
    EntityPack *pack = view->pack();
    pack->clearDynamic();
    const Box2 box = fitBox(point, view);
    auto *rubber = new EntityLine(Color(Color::black), 0.25, nullptr);
    for (int i = 0; i <= 4; ++i)
        rubber->points_.append(box.corner(i));
    pack->addDynamic(rubber);
    pack->addDynamic(new EntityPoint(Point2F(first_),
                                     Style::createMarker(Color(Color::black), 1, 2.0, "marker"), true, 0,
                                     Angle(), nullptr));
    pack->updateDynamic();
}

} // namespace Orx
