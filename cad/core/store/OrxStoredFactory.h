#pragma once

#include <QList>

namespace Orx {

class GFile;
class StoredItem;
class StoredObject;

// Rebuilds objects from stored records by offering each record to one
// prototype of every loadable kind, in registration order. The factory never
// deletes its prototypes.
class StoredFactory
{
public:
    static StoredFactory &instance();
    virtual ~StoredFactory();
    StoredFactory(const StoredFactory &) = delete;
    StoredFactory &operator=(const StoredFactory &) = delete;

    // Appends `object` (once) and marks it as a prototype.
    void addPrototype(StoredObject *object);

    // Offers `item` and `file` to each prototype in turn; the first non-zero
    // result ends the walk and is returned. 0 when no prototype accepts. The
    // item stays the caller's.
    int create(StoredItem *item, GFile *file) const;

    const QList<StoredObject *> &prototypes() const { return prototypes_; }

    // Forgets every prototype (without deleting them), so tests can register
    // their own.
    void resetPrototypes();

private:
    friend class StoredObject;

    StoredFactory() = default;
    static void forget(StoredObject *object);

    QList<StoredObject *> prototypes_;
};

} // namespace Orx
