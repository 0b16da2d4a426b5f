#pragma once

#include "OrxColor.h"

#include <QByteArray>

#include <memory>
#include <vector>

// Reading and writing the parts that the records of the object kinds share.

namespace Orx {

class ObjectDisplable;
class ObPoint;
class StoredAttrNUM;
class StoredItem;

// The first "type" is the text "entity" and the first "entity" the text
// `kind` (exact, case-sensitive).
bool isEntityRecord(const StoredItem *item, const char *kind);

// The occurrence-th attribute of that name when it is numeric, else null.
const StoredAttrNUM *numericAttr(const StoredItem *item, const QByteArray &name,
                                 int occurrence = 0);

// The first number of a numeric attribute of that name, or `fallback`.
double recordNumber(const StoredItem *item, const QByteArray &name, double fallback);

// The first number of a numeric "sys_GID" truncated toward zero, else 0.
int recordGid(const StoredItem *item);

// Red, green, blue from the first three numbers, each truncated toward zero
// and kept in its low eight bits.
Color colorOf(const StoredAttrNUM *attr);
void appendColor(StoredItem *item, const QByteArray &name, const Color &color);

// One object point per numeric "point" (absolute) or "point_rel" (glued)
// attribute, in record order; text attributes are skipped.
std::vector<std::unique_ptr<ObPoint>> recordPoints(const StoredItem *item);

// Appends to `copy` one absolute point per point of `original`, at the same
// stored position: the copy lies where the original does, and glue is not
// copied.
void copyPointsAbsolute(const ObjectDisplable &original, ObjectDisplable *copy);

} // namespace Orx
