/*
 * Reads the records of one item by name and occurrence. find walks the records in line order,
 * counting the occurrence down at each name match. The value readers build on find, fall back to
 * the caller's default when the record is missing, and convert numbers through toNumber.
 */
#include "OrxKeyValueItem.h"

#include "OrxAssert.h"

#include <QStringList>

#include <cmath>

namespace Orx {

namespace {

double toNumber(const QString &text)
{
    // QString's conversion ignores the process locale. Text that is not a
    // number, and a non-finite number, give 0.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

const KeyValueRecord &KeyValueItem::record(int index) const
{
    ORX_ASSERT(index >= 0 && index < records_.size());
    return records_.at(index);
}

KeyValueRecord &KeyValueItem::record(int index)
{
    ORX_ASSERT(index >= 0 && index < records_.size());
    return records_[index];
}

const KeyValueRecord *KeyValueItem::find(const QByteArray &name, int occurrence) const
{
    if (occurrence < 0)
        return nullptr;
    for (const KeyValueRecord &record : records_) {
        // occurrence-- is evaluated only when the name matches, so occurrence 1 skips the first
        // match: for records named a, b, a it returns the third record.
        if (record.name_ == name && occurrence-- == 0)
            return &record;
    }
    return nullptr;
}

KeyValueRecord *KeyValueItem::find(const QByteArray &name, int occurrence)
{
    // The non-const overload reuses the const lookup; the record it returns belongs to this
    // non-const item.
    return const_cast<KeyValueRecord *>(
        static_cast<const KeyValueItem *>(this)->find(name, occurrence));
}

QString KeyValueItem::value(const QByteArray &name, const QString &defaultValue,
                            int occurrence) const
{
    const KeyValueRecord *record = find(name, occurrence);
    return record ? record->value_ : defaultValue;
}

double KeyValueItem::valueDouble(const QByteArray &name, double defaultValue) const
{
    const KeyValueRecord *record = find(name);
    if (!record || record->value_.isEmpty())
        return defaultValue;
    return toNumber(record->value_);
}

QPointF KeyValueItem::valuePoint(const QByteArray &name, const QPointF &defaultValue,
                                 int occurrence) const
{
    const KeyValueRecord *record = find(name, occurrence);
    if (!record)
        return defaultValue;
    // Runs of blanks separate like one blank: "1  2" is (1, 2).
    const QStringList parts = record->value_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A value "3" has one part and gives the default; "3 4 5" uses the first two parts and ignores
    // the rest.
    if (parts.size() < 2)
        return defaultValue;
    return QPointF(toNumber(parts.at(0)), toNumber(parts.at(1)));
}

} // namespace Orx
