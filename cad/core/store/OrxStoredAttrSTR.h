/*
 * A text attribute holding one QString: its type is 0, its value text is the string itself, and
 * getAsSTR returns the object so callers can read or replace the text.
 */
#pragma once

#include "OrxStoredAttr.h"

namespace Orx {

// A text attribute.
class StoredAttrSTR : public StoredAttr
{
public:
    StoredAttrSTR(const QByteArray &name, const QString &value)
        : StoredAttr(name), value_(value) {}

    int type() const override { return 0; }
    QString valueText() const override { return value_; }
    StoredAttrSTR *getAsSTR() override { return this; }

    QString value() const { return value_; }
    // The same without a copy.
    const QString &text() const { return value_; }
    void setValue(const QString &value) { value_ = value; }

private:
    QString value_;
};

} // namespace Orx
