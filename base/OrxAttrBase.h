#pragma once

#include <QString>

namespace Orx {

class AttrSTR;
class AttrNUM;

// A named attribute value: text (AttrSTR, type 0) or numbers (AttrNUM,
// type 1). Typed access goes through getAsSTR/getAsNUM, which return null for
// the other kind.
class AttrBase
{
public:
    explicit AttrBase(const QString &name) : name_(name) {}
    virtual ~AttrBase() = default;

    // A new copy, owned by the caller.
    virtual AttrBase *clone() const = 0;
    virtual int type() const = 0;
    virtual QString valueText() const { return QString(); }
    virtual AttrSTR *getAsSTR() { return nullptr; }
    virtual AttrNUM *getAsNUM() { return nullptr; }

    const QString &name() const { return name_; }
    void setName(const QString &name) { name_ = name; }

protected:
    AttrBase(const AttrBase &) = default;
    AttrBase &operator=(const AttrBase &) = default;

private:
    QString name_;
};

} // namespace Orx
