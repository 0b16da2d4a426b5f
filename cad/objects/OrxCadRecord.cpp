/*
 * Reads typed values out of stored records and writes colours back into them, for the load and
 * save code of the object kinds. Numeric lookups go through numericAttr, so a text attribute of
 * the wanted name counts as missing and the caller's fallback applies.
 */
#include "OrxCadRecord.h"

#include "OrxObPointXy.h"
#include "OrxObjectDisplable.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredAttrSTR.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"

namespace Orx {

namespace {

bool textIs(const StoredItem *item, const QByteArray &name, const char *value)
{
    // Only the first attribute of that name is checked; a later string with the right value does
    // not count.
    const StoredAttr *attr = item->get(name);
    const StoredAttrSTR *text = attr ? attr->getAsSTR() : nullptr;
    return text && text->value() == QLatin1String(value);
}

} // namespace

bool isEntityRecord(const StoredItem *item, const char *kind)
{
    // A null item is rejected here, but the other helpers assume the item is not null.
    return item && textIs(item, "type", "entity") && textIs(item, "entity", kind);
}

const StoredAttrNUM *numericAttr(const StoredItem *item, const QByteArray &name, int occurrence)
{
    const StoredAttr *attr = item->get(name, occurrence);
    return attr ? attr->getAsNUM() : nullptr;
}

double recordNumber(const StoredItem *item, const QByteArray &name, double fallback)
{
    const StoredAttrNUM *attr = numericAttr(item, name);
    // The first occurrence is used, even when later ones exist.
    return attr ? attr->value(0) : fallback;
}

int recordGid(const StoredItem *item)
{
    const StoredAttrNUM *attr = numericAttr(item, "sys_GID");
    // Callers pass 0 on to the constructors, where it means "take the file's next number".
    return attr ? attr->intValue(0) : 0;
}

Color colorOf(const StoredAttrNUM *attr)
{
    return Color(attr->intValue(0), attr->intValue(1), attr->intValue(2));
}

void appendColor(StoredItem *item, const QByteArray &name, const Color &color)
{
    auto *attr = new StoredAttrNUM(name);
    attr->append(color.r());
    attr->append(color.g());
    attr->append(color.b());
    item->append(attr);
}

std::vector<std::unique_ptr<ObPoint>> recordPoints(const StoredItem *item)
{
    std::vector<std::unique_ptr<ObPoint>> points;
    for (int i = 0; i < item->count(); ++i) {
        // Attributes that do not form a point yield null and are left out. The caller owns the
        // points that are returned.
        if (ObPoint *p = ObjectDisplable::pointFromAttr(item->attr(i)))
            points.emplace_back(p);
    }
    return points;
}

void copyPointsAbsolute(const ObjectDisplable &original, ObjectDisplable *copy)
{
    // The stored position (xy) is taken, so the copy's points are absolute even where the
    // original's were glued.
    for (int i = 0; i < original.points_.count(); ++i)
        copy->points_.append(new ObPointXy(original.points_.at(i)->xy()));
}

} // namespace Orx
