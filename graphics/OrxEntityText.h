#pragma once

#include "OrxAngle.h"
#include "OrxColor.h"
#include "OrxEntityStyled.h"
#include "OrxVector2F.h"

#include <QString>

namespace Orx {

// One line of text at an anchor.
class EntityText : public EntityStyled
{
public:
    // No style: black text 2.5 paper millimetres high. The bound holds the
    // position.
    EntityText(const QString &text, const Point2F &position, int alignH, int alignV,
               const Angle &angle, const Vector2F &offset, const StyleChange *styleChange);
    // One text per visible text feature of the style. metric: heights are
    // model units instead of paper millimetres.
    EntityText(const QString &text, const Point2F &position, int alignH, int alignV, Style *style,
               bool ownsStyle, const Angle &angle, const Vector2F &offset,
               const StyleChange *styleChange, bool metric);

    void draw(Canvas &canvas) const override;
    // One text element at the model point, moved by offset_ turned with the
    // text.
    void drawText(Canvas &canvas, const Point2F &point, const Color &color, double height,
                  bool bold) const;

    Box2 bound() const override { return bound_; }

    Box2 bound_;        // the position
    QString text_;
    Point2F position_;
    // Paper millimetres: x along the text direction, y to its left.
    Vector2F offset_;
    int alignH_;    // 1 centre, 2 right, else left
    int alignV_;    // 1 centre, 2 bottom, else top
    Angle angle_;
    bool metric_ = false;
};

} // namespace Orx
