#pragma once

#include "OrxCmdCad.h"

namespace Orx {

// Places box markers: every click puts one square box, centred on the
// click, into the active file; its size and outline width come from the
// current attributes, each symbolic (fixed on paper) or metric (drawing
// units). For this command the "bold" attribute means a symbolic width and
// the transparency attribute is the scale of a metric width. Stays active
// for the next box.
class Cmd_draw_box : public CmdCad
{
public:
    Cmd_draw_box();

    // "enter point", always.
    QString hint() const override;
    // Symbol palette, size block, width mode and widths, the scale block
    // (metric width only) and the read-outs of the box values, expanded.
    QString dialogZml() const override;
    // One box at the point, in the active file's own coordinates. Ignored
    // without an active file or a view, and for a point or box values that
    // are not finite.
    void enterPoint(const QPointF &point, Display *view) override;
    // The box that a click would place, on the view's overlay.
    void enterMove(const QPointF &point, Display *view) override;

    // The box values from the current attributes: size, metric times the
    // symbol scale, else symbolic in paper metres (size / 1000); outline
    // width, symbolic width / 1000 while "bold" is on, else metric width
    // times the scale.
    static void boxSize(double *size, bool *sizeSymbolic, double *width, bool *widthSymbolic);

private:
    // The scale links and edit of a metric width.
    static QString scaleControls();
};

} // namespace Orx
