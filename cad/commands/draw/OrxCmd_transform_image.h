#pragma once

#include "OrxCmdCad.h"

namespace Orx {

class CadObject_image;

// Fits a placed image to the drawing: the user picks the image, gives two
// pairs of points (a point on the image, then where it belongs) and
// confirms; the image's corners are then scaled and shifted along each axis
// so that both image points land on their targets. The points are kept in
// points_ in the order source 1, target 1, source 2, target 2.
class Cmd_transform_image : public CmdCad
{
public:
    Cmd_transform_image();

    // "select image to transform" while nothing is selected, then the
    // prompt for the next point of the pairs or the confirmation.
    QString hint() const override;

    // Picks an image, collects the four points or, with all four, applies
    // the transformation. A second image point that shares an x or a y
    // with the first gives no scale on that axis: it is refused with a
    // message and the command keeps its state.
    void enterPoint(const QPointF &point, Display *view) override;
    // The lines from each image point to its target (or the cursor).
    void enterMove(const QPointF &point, Display *view) override;
    // Steps to the next object under the picking click; the points stay.
    void enterReset(Display *view) override;

    // The per-axis scale (gx, gy) and shift (cx, cy) that take s1 to t1 and
    // s2 to t2; false when the sources share an x or a y.
    static bool mapping(const QPointF &s1, const QPointF &t1, const QPointF &s2, const QPointF &t2,
                        QPointF *scale, QPointF *shift);

private:
    // The transformation of the confirming click; an object that is no
    // image of the active file with two plain corners is left unchanged.
    void apply();
    void forget();
};

} // namespace Orx
