#pragma once

#include "OrxBox2.h"
#include "OrxCmd.h"

#include <QPixmap>

namespace Orx {

class Widget;

// "pan": shifts the view by the difference of two points. Between them the
// cursor drags a picture of the view, so the drawing is seen to move
// without being rendered again. A temporary pan (a drag) ends after its
// second point or a reset; a stacked one starts again.
class Cmd_pan : public Cmd
{
public:
    Cmd_pan();

    QString hint() const override;
    void enterPoint(const QPointF &point, Display *view) override;
    void enterMove(const QPointF &point, Display *view) override;
    void enterReset(Display *view) override;

    // Renders the static entities of the view and the area around it, half
    // a view size on each side, into picture_, and extends box_ by the
    // model area the picture covers.
    void grabView(Widget *widget);

    bool firstSet_ = false;
    QPointF first_;
    Box2 box_;
    // Held by value; the preview entities share it (QPixmap is implicitly
    // shared), so nothing dangles when the command goes.
    QPixmap picture_;
};

} // namespace Orx
