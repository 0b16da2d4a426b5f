/*
 * Places a named symbol from the owning file's library at one point and draws it as a single point
 * entity. display() looks the name up in parent_->symbols_ and falls back to the static
 * kindStyle(0) marker. The hit tests use a fixed square around the point. save() and load() carry
 * the gid, name, size and point, while kindName(), kindFromName() and kindStyle() map kind numbers
 * 0 to 3 to names and shared marker styles.
 */
#include "OrxCadObject_symbol.h"

#include "KcLogger.h"
#include "OrxCadRecord.h"
#include "OrxEntityList.h"
#include "OrxEntityPoint.h"
#include "OrxGFile.h"
#include "OrxIdentify.h"
#include "OrxObPoint.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredAttrSTR.h"
#include "OrxStoredItem.h"
#include "OrxStyle.h"

#include <cmath>

namespace Orx {

namespace {

// Paper millimetres around the point that still hit the symbol.
constexpr double hitSize = 2.0;

} // namespace

CadObject_symbol::CadObject_symbol(const Point2F &point, GFile *file, const QByteArray &symbol,
                                   int gid, Membership membership)
    : ObjectDisplable(QList<Point2F>{point}, file, gid, membership), symbol_(symbol)
{
    if (file)
        file->addObject(this);
}

void CadObject_symbol::display(EntityList &list, Scene *) const
{
    // Without a file there is no library to look the name up in.
    if (!parent_ || points_.isEmpty())
        return;
    Style *style = parent_->symbols_.find(symbol_);
    // A library without "void" has no fallback of its own.
    if (!style)
        style = kindStyle(0);
    // size_ goes to the entity as it stands, so zero or a negative value leaves the size to the
    // symbol itself.
    list.add(new EntityPoint(points_.point(0), style, false, 1, Angle(), nullptr, size_));
    applyStyleChange(list);
}

int CadObject_symbol::isTouched(const Canvas &canvas, const QPointF &point) const
{
    if (!parent_ || points_.isEmpty())
        return 2;
    // 1 is a hit and 2 a miss, the same convention as the other objects' hit tests.
    return IdentifyPoint(canvas, points_.point(0), hitSize).testPoint(point) ? 1 : 2;
}

int CadObject_symbol::isTouchedByBox(const Canvas &canvas, const Box2 &box) const
{
    if (!parent_ || points_.isEmpty())
        return 2;
    return IdentifyPoint(canvas, points_.point(0), hitSize).testBox(box) ? 1 : 2;
}

void CadObject_symbol::save(StoredItem *item, GFile *) const
{
    // The gid goes with the record so that glue to the symbol survives.
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("symbol"));
    item->appendSTR("symbol", QString::fromUtf8(symbol_));
    item->appendNUM("size", size_);
    // A symbol without a point saves none, and load() refuses a record that lacks "point".
    if (!points_.isEmpty())
        savePoint(item, 0);
}

ObjectDisplable *CadObject_symbol::clone() const
{
    // With no point the copy sits at the default Point2F.
    const Point2F at = points_.isEmpty() ? Point2F() : Point2F(points_.at(0)->xy());
    auto *copy = new CadObject_symbol(at, parent_, symbol_, 0, isInPool() ? InPool : Free);
    // The constructor takes no size, so it is copied afterwards.
    copy->size_ = size_;
    return copy;
}

int CadObject_symbol::load(StoredItem *item, GFile *file)
{
    if (!file || !isEntityRecord(item, "symbol"))
        return 0;
    const StoredAttrNUM *point = numericAttr(item, "point");
    const StoredAttr *name = item->get("symbol");
    // The name must be a text attribute; a numeric "symbol" refuses the record.
    if (!point || !name || !name->getAsSTR())
        return 0;
    // Records of older files carry no gid: the symbol takes the file's next.
    auto *symbol = new CadObject_symbol(Point2F(point->value(0), point->value(1)), file,
                                        name->valueText().toUtf8(), recordGid(item));
    // Without "size" the default of 1000 stays.
    if (const StoredAttr *size = item->get("size")) {
        // One number only: "1 2" is no number and gives 0.
        const double value = size->valueText().toDouble();
        // Infinity or NaN becomes 0, which leaves the size to the symbol.
        symbol->size_ = std::isfinite(value) ? value : 0.0;
    }
    return 1;
}

QByteArray CadObject_symbol::kindName(int kind)
{
    switch (kind) {
    case 1:
        return QByteArrayLiteral("agregation");
    case 2:
        return QByteArrayLiteral("inheritance");
    case 3:
        return QByteArrayLiteral("point");
    default:
        return QByteArrayLiteral("void");
    }
}

int CadObject_symbol::kindFromName(const QByteArray &name)
{
    // Only kinds 1 to 3 are compared, so "void" and every unknown name give 0, and
    // kindFromName(kindName(k)) returns k for 0 to 3.
    for (int kind = 1; kind <= 3; ++kind) {
        if (name == kindName(kind))
            return kind;
    }
    return 0;
}

Style *CadObject_symbol::kindStyle(int kind)
{
    static Style *const styles[] = {
        Style::createMarker(Color(Color::blue), 0, 1.5, "void"),
        Style::createMarker(Color(Color::blue), 1, 3.0, "agregation"),
        Style::createMarker(Color(Color::red), 1, 3.0, "inheritance"),
        Style::createMarker(Color(Color::gray), 1, 1.0, "point"),
    };
    // Out-of-range kinds clamp to "void": kindStyle(7) and kindStyle(-1) both return the same
    // style as kindStyle(0).
    return styles[kind >= 1 && kind <= 3 ? kind : 0];
}

} // namespace Orx
