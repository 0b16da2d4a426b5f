#pragma once

#include "OrxColor.h"
#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

namespace Orx {

// A paper frame: the outline of a printed sheet laid over the drawing at a
// scale. Its point is the sheet's upper-left corner; the sheet reaches
// right and down by the paper size in drawing units (W f / u by H f / u).
// It draws white margins inside the sheet, a faint shade around it, the
// outline of the printable area and a label of its values.
class CadObject_papper : public ObjectDisplable
{
public:
    // With a file (and InPool) the frame joins it under the file's next gid
    // (or `gid`).
    CadObject_papper(const Point2F &corner, double scaleFactor, double drawingUnitInMm,
                     double papperWidthInMm, double papperHeightInMm, GFile *file, bool maskless,
                     int gid = 0, Membership membership = InPool);

    // Margins, shade, printable outline and label; a sheet whose size in
    // drawing units is not a finite number gets the label alone.
    void display(EntityList &list, Scene *scene) const override;
    // Within 2 paper millimetres of the corner on both axes.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    void save(StoredItem *item, GFile *file) const override;
    // "xy: x y" per point.
    QString info() const override;
    int load(StoredItem *item, GFile *file) override;

    // An upright A4 sheet at the frame's scale factor from its corner: x0 to
    // x0 + 210 f, y0 - 297 f to y0.
    Box2 a4Bound() const;
    // Appends a band of width w to the left of P -> Q, lengthened at both
    // ends by e (shortened for a negative e), in the colour and alpha.
    static void displayMask(EntityList &list, double w, const Point2F &p, const Point2F &q,
                            const Color &color, int alpha, double e);

    double scaleFactor_;
    double drawingUnitInMm_;
    double papperWidthInMm_;
    double papperHeightInMm_;
    // No broad bottom margin.
    bool maskless_;
};

// Within 2 paper millimetres of point 0 on both axes: the hit test of the
// paper kinds. 2 without a file or point.
int hitPaperCorner(const ObjectDisplable &object, const Canvas &canvas, const QPointF &point);

} // namespace Orx
