#pragma once

#include <QByteArray>
#include <QString>

namespace Orx {

// One line of a key-value text: a name, a colon and a value. A plain value
// type; items hold their own copies.
struct KeyValueRecord
{
    KeyValueRecord() = default;
    KeyValueRecord(const QByteArray &name, const QString &value)
        : name_(name), value_(value) {}

    QByteArray name_;   // UTF-8, compared byte for byte
    QString value_;
};

} // namespace Orx
