#pragma once

namespace Orx {

class GFile;
class StoredItem;

// The loading interface of every drawing-object kind. The factory offers
// each record read from a file to one prototype of every kind.
class StoredObject
{
public:
    StoredObject() = default;
    // A copy is an ordinary object, never a prototype.
    StoredObject(const StoredObject &) {}
    StoredObject &operator=(const StoredObject &) { return *this; }
    virtual ~StoredObject();

    // When `item` describes an object of this kind (its "type" and "entity"
    // values), builds a new one from it in `file` and returns non-zero;
    // otherwise returns 0 and builds nothing.
    virtual int load(StoredItem *item, GFile *file) = 0;

    // Set once the object is registered with the StoredFactory.
    bool isPrototype() const { return prototype_; }

private:
    friend class StoredFactory;

    bool prototype_ = false;
};

} // namespace Orx
