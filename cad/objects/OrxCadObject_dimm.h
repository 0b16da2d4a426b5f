#pragma once

#include "OrxColor.h"
#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

#include <QList>
#include <utility>

namespace Orx {

// A dimension: the distance between two measured points P0 and P1, shown
// on a dimension line through the offset point P2, with extension lines,
// ticks and the value as text.
class CadObject_dimm : public ObjectDisplable
{
public:
    // dir: direction of the extension lines in degrees; negative for a
    // dimension line parallel to P0 P1. With a file (and InPool) the
    // dimension joins it under the given gid, or the file's next one for 0.
    CadObject_dimm(const QList<Point2F> &points, double dir, GFile *file, int gid = 0,
                   Membership membership = InPool);

    // The ends A and B of the dimension line (drawing coordinates).
    std::pair<Point2F, Point2F> dimensionLine() const;
    // The text shown for a measured length: the length truncated to an
    // integer and cut down to a multiple of 5.
    static QString valueText(double length);

    void display(EntityList &list, Scene *scene) const override;
    void save(StoredItem *item, GFile *file) const override;
    int load(StoredItem *item, GFile *file) override;
    QString info() const override;
    ObjectDisplable *clone() const override;
    // 0 for a prototype, else P0, P1, A and B.
    int snapCount() const override;
    QPointF snapPoint(int i) const override;

    Color color_ = Color(Color::gray);
    // Drawing units: text height, gaps and overshoots, base of the ticks.
    double size_ = 150.0;
    bool metric_ = false;
    double dir_;
};

} // namespace Orx
