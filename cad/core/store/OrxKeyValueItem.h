#pragma once

#include "OrxKeyValueRecord.h"

#include <QPointF>
#include <QVector>

namespace Orx {

// One group of records. Names may repeat; records of one name are addressed
// by their occurrence, counted from 0 in line order.
class KeyValueItem
{
public:
    int count() const { return records_.size(); }
    const KeyValueRecord &record(int index) const;
    KeyValueRecord &record(int index);

    void append(const KeyValueRecord &record) { records_.append(record); }
    void append(const QByteArray &name, const QString &value) { records_.append({name, value}); }

    // The occurrence-th record named `name`, or null when there are fewer.
    const KeyValueRecord *find(const QByteArray &name, int occurrence = 0) const;
    KeyValueRecord *find(const QByteArray &name, int occurrence = 0);

    // The value of that record, or `defaultValue` when it does not exist.
    QString value(const QByteArray &name, const QString &defaultValue = QString(),
                  int occurrence = 0) const;

    // The first record's value as a number (text that is not a number gives 0);
    // `defaultValue` when the record is missing or its value is empty.
    double valueDouble(const QByteArray &name, double defaultValue) const;

    // The value as two numbers separated by blanks (runs of blanks count as
    // one); `defaultValue` when fewer than two numbers are there, or the
    // record is missing.
    QPointF valuePoint(const QByteArray &name, const QPointF &defaultValue,
                       int occurrence = 0) const;

private:
    QVector<KeyValueRecord> records_;
};

} // namespace Orx
