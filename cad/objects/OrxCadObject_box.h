#pragma once

#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

namespace Orx {

// A square marker centred on one point.
class CadObject_box : public ObjectDisplable
{
public:
    // size: edge length, paper metres when relative, else drawing units.
    // lineWidth: outline width, paper metres when paperWidth. With a file
    // (and InPool) the box joins it under the given gid, or the file's next
    // one for 0.
    CadObject_box(const Point2F &centre, GFile *file, double size, bool relative,
                  double lineWidth, bool paperWidth, int gid = 0,
                  Membership membership = InPool);

    void display(EntityList &list, Scene *scene) const override;
    // Within 2 paper millimetres of the centre, whatever the size.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    // The fence holds the 2 mm square around the centre.
    int isTouchedByBox(const Canvas &canvas, const Box2 &box) const override;
    void save(StoredItem *item, GFile *file) const override;
    int load(StoredItem *item, GFile *file) override;
    ObjectDisplable *clone() const override;

    double size_;
    bool relative_;
    double lineWidth_;
    bool paperWidth_;
};

} // namespace Orx
