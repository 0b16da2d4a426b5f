#pragma once

#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

#include <QByteArray>
#include <QString>

namespace Orx {

class Style;

// One symbol of the file's symbol library placed at a point.
class CadObject_symbol : public ObjectDisplable
{
public:
    // With a file (and InPool) the symbol joins it; gid 0 takes the file's
    // next number. A Free symbol with a file is a preview: it draws with the
    // file's library but never joins it.
    CadObject_symbol(const Point2F &point, GFile *file, const QByteArray &symbol, int gid = 0,
                     Membership membership = InPool);

    // One point entity with the library's style of that name ("void" for an
    // unknown name); nothing without a file.
    void display(EntityList &list, Scene *scene) const override;
    // Within 2 paper millimetres of the point in x and y.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    // The 2 mm square around the point lies inside the box.
    int isTouchedByBox(const Canvas &canvas, const Box2 &box) const override;
    void save(StoredItem *item, GFile *file) const override;
    // The same symbol and size in the same file under a new gid.
    ObjectDisplable *clone() const override;
    int load(StoredItem *item, GFile *file) override;

    // A small fixed vocabulary of symbol kinds: 0 "void" (also any other
    // number), 1 "agregation", 2 "inheritance", 3 "point".
    static QByteArray kindName(int kind);
    // The inverse of kindName; every other name gives 0.
    static int kindFromName(const QByteArray &name);
    // The marker style of a kind, built on first request and kept until
    // exit; it belongs to no library.
    static Style *kindStyle(int kind);

    QByteArray symbol_;
    // Positive: drawing units; otherwise the symbol's own size.
    double size_ = 1000.0;
};

} // namespace Orx
