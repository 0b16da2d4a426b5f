/*
 * A text attribute that clones itself as a new AttrSTR with the same name and value, reports type
 * 0, and returns itself from getAsSTR so typed lookups succeed.
 */
#pragma once

#include "OrxAttrBase.h"

namespace Orx {

// A named text attribute.
class AttrSTR : public AttrBase
{
public:
    AttrSTR(const QString &name, const QString &value) : AttrBase(name), value_(value) {}

    AttrBase *clone() const override { return new AttrSTR(name(), value_); }
    int type() const override { return 0; }
    QString valueText() const override { return value_; }
    AttrSTR *getAsSTR() override { return this; }

    const QString &value() const { return value_; }
    void setValue(const QString &value) { value_ = value; }

private:
    QString value_;
};

} // namespace Orx
