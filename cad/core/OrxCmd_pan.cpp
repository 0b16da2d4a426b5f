#include "OrxCmd_pan.h"

#include "OrxCanvasPainter.h"
#include "OrxEntityImage.h"
#include "OrxEntityPack.h"
#include "OrxWidget.h"

#include <QGuiApplication>
#include <QPainter>

namespace Orx {

namespace {

void clearDynamic(Display *view)
{
    if (view && view->pack()) {
        view->pack()->clearDynamic();
        view->pack()->updateDynamic();
    }
}

} // namespace

Cmd_pan::Cmd_pan()
    : Cmd(QStringLiteral("pan"))
{
}

QString Cmd_pan::hint() const
{
    return firstSet_ ? QStringLiteral("enter second point") : QStringLiteral("enter first point");
}

void Cmd_pan::enterPoint(const QPointF &point, Display *view)
{
    if (!firstSet_) {
        first_ = point;
        firstSet_ = true;
        clearDynamic(view);
        if (auto *widget = dynamic_cast<Widget *>(view))
            grabView(widget);
        return;
    }

    firstSet_ = false;
    if (view) {
        view->setOrigin(view->origin() + (first_ - point));
        view->requestRepaint();
    }
    clearDynamic(view);
    box_ = Box2();
    if (temporary_)
        finish();
}

void Cmd_pan::enterMove(const QPointF &point, Display *view)
{
    if (!firstSet_ || !view || !view->pack())
        return;
    EntityPack *pack = view->pack();
    pack->clearDynamic();
    if (!picture_.isNull() && !box_.isEmpty()) {
        const double dx = point.x() - first_.x();
        const double dy = point.y() - first_.y();
        const Box2 shifted(box_.minX() + dx, box_.maxX() + dx, box_.minY() + dy, box_.maxY() + dy);
        auto *image = new EntityImage(shifted, new QPixmap(picture_), true);
        // The picture is opaque: it stands in for the whole view.
        image->opacity_ = 1.0;
        pack->addDynamic(image);
    }
    pack->updateDynamic();
}

void Cmd_pan::enterReset(Display *view)
{
    firstSet_ = false;
    clearDynamic(view);
    // A reset during a drag ends the drag's pan, so none is left behind.
    if (temporary_)
        finish();
}

void Cmd_pan::grabView(Widget *widget)
{
    picture_ = QPixmap();
    // Pixmaps need a GUI application.
    if (!widget || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const int w = widget->pixelWidth();
    const int h = widget->pixelHeight();
    if (w <= 0 || h <= 0)
        return;
    // Twice the drawing area, so the picture maps onto its model box
    // pixel for pixel.
    picture_ = QPixmap(2 * w, 2 * h);
    if (picture_.isNull())
        return;
    picture_.fill(widget->background_.toQColor());

    // The origin is the lower-left corner of the view for a positive scale
    // and the upper-right one for a negative (mirrored) scale.
    const double s = widget->scale() < 0 ? -1.0 : 1.0;
    const Vector2F size = widget->viewSize();
    const Point2F origin = widget->origin() - Vector2F(s * size.x() / 2, s * size.y() / 2);
    {
        QPainter painter(&picture_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        CanvasPainter canvas(&painter, origin, picture_.width(), picture_.height(), widget->scale(),
                             widget->ppm_, false);
        if (widget->pack())
            widget->pack()->draw(canvas);
    }
    box_.extend(origin);
    box_.extend(widget->origin() + Vector2F(s * size.x() * 1.5, s * size.y() * 1.5));
}

} // namespace Orx
