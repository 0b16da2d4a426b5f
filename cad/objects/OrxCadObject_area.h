#pragma once

#include "OrxColor.h"
#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

#include <QList>

namespace Orx {

// A filled region with an optional boundary: two points span an
// axis-parallel rectangle, three or more make a polygon through them.
class CadObject_area : public ObjectDisplable
{
public:
    // With a file (and InPool) the area joins it under the given gid, or the
    // file's next one for 0.
    CadObject_area(const QList<Point2F> &points, const Color &fillColor, const Color &lineColor,
                   GFile *file, bool fillUse, bool lineUse, double transparency, int gid = 0,
                   Membership membership = InPool);

    void display(EntityList &list, Scene *scene) const override;
    void save(StoredItem *item, GFile *file) const override;
    int load(StoredItem *item, GFile *file) override;
    QString info() const override;
    ObjectDisplable *clone() const override;
    double area() const override;
    void setSymbology() override;
    void captureSymbology() override;

    // The alpha byte the fill is drawn with.
    int fillAlpha() const;

    Color fillColor_;
    Color lineColor_;
    bool fillUse_;
    bool lineUse_;
    // Opacity of the fill, 1.0 fully opaque.
    double transparency_;
};

} // namespace Orx
