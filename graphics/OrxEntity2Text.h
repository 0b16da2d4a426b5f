#pragma once

#include "OrxEntityStyled.h"

#include <QString>
#include <QStringList>

namespace Orx {

class PgraphCol;

// Paragraph text laid out in a box, top to bottom, wrapping at blanks, with
// the insertion mark where a run holds the cursor.
class Entity2Text : public EntityStyled
{
public:
    // corner1: lower-left, corner2: upper-right (model). The paragraphs are
    // owned. metric: run sizes are model units instead of paper millimetres.
    // The style is held but the layout does not read it.
    Entity2Text(PgraphCol *paragraphs, const Point2F &corner1, const Point2F &corner2, int alignH,
                int alignV, Style *style, bool ownsStyle, const StyleChange *styleChange, bool metric);
    ~Entity2Text() override;

    // Texts whose tallest run is under this many pixels of em height on
    // the canvas are not drawn: their glyphs are smaller than the blur of
    // antialiasing, a faint smudge at most.
    static constexpr double minReadablePixels = 0.5;

    // Nothing on a canvas of pixels when the text cannot be read there
    // (minReadablePixels) or lies off the surface.
    void draw(Canvas &canvas) const override;

    // The pieces a run's text is cut into for wrapping: the first character
    // and the blanks after it, then the following non-blank run and the
    // blanks after that. An empty text gives one empty chunk.
    static QStringList chunks(const QString &text);

    PgraphCol *paragraphs_;
    Point2F corner1_;
    Point2F corner2_;
    int alignH_;
    int alignV_;
    bool metric_;

private:
    double height(const Canvas &canvas, double size) const;
};

} // namespace Orx
