#pragma once

#include "OrxSmallBlocks.h"

#include <QByteArray>
#include <QString>

namespace Orx {

class StoredAttrNUM;
class StoredAttrSTR;

// One named attribute of a stored record: a list of numbers or a text.
// Callers tell the kinds apart through getAsNUM and getAsSTR.
class StoredAttr : public SmallBlockObject<StoredAttr>
{
public:
    explicit StoredAttr(const QByteArray &name) : name_(name) {}
    virtual ~StoredAttr();
    StoredAttr(const StoredAttr &) = delete;
    StoredAttr &operator=(const StoredAttr &) = delete;

    // UTF-8, compared byte for byte.
    const QByteArray &name() const { return name_; }

    // 1 for a numeric attribute, 0 for a text attribute.
    virtual int type() const = 0;
    virtual QString valueText() const;
    virtual StoredAttrSTR *getAsSTR();
    virtual StoredAttrNUM *getAsNUM();

    const StoredAttrSTR *getAsSTR() const { return const_cast<StoredAttr *>(this)->getAsSTR(); }
    const StoredAttrNUM *getAsNUM() const { return const_cast<StoredAttr *>(this)->getAsNUM(); }

protected:
    QByteArray name_;
};

} // namespace Orx
