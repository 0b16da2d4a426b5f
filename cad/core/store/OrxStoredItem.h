#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Orx {

class StoredAttr;
class StoredAttrNUM;
class StoredAttrSTR;

// One stored record: named attributes in the order they were appended.
// Names may repeat (several "point" attributes in a row are usual) and are
// addressed by occurrence. The record owns its attributes.
class StoredItem
{
public:
    StoredItem() = default;
    virtual ~StoredItem();
    StoredItem(const StoredItem &) = delete;
    StoredItem &operator=(const StoredItem &) = delete;

    // Takes `attr` over.
    void append(StoredAttr *attr);
    // Shorthands for the usual attributes; the record owns the result.
    StoredAttrNUM *appendNUM(const QByteArray &name, double value);
    StoredAttrSTR *appendSTR(const QByteArray &name, const QString &value);

    int count() const { return attrs_.size(); }
    // The attribute at `index`, null when out of range.
    StoredAttr *attr(int index) const;
    // The occurrence-th attribute (from 0) named `name`, null when fewer.
    StoredAttr *get(const QByteArray &name, int occurrence = 0) const;
    // The last attribute, null for an empty record.
    StoredAttr *last() const;

    void clear();

private:
    QList<StoredAttr *> attrs_;
};

} // namespace Orx
