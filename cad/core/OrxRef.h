#pragma once

#include "OrxSmallBlocks.h"

#include "OrxEntityList.h"
#include "OrxRefCol.h"

#include <QPointF>

namespace Orx {

class Canvas;
class GObject;

// One object as shown by one collection, with the entities the object
// produced for it. The reference deletes those entities; the object deletes
// its references when it is destroyed.
class Ref : public SmallBlockObject<Ref>
{
public:
    // Enters itself in the object's references; no owner until a
    // collection adds it.
    explicit Ref(GObject *object);
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    // Deletes its entities and leaves its object and its collection.
    virtual ~Ref();

    // Replaces the entities: in a scene the object displays itself anew
    // into the scene's entity pack; elsewhere (the selection) it holds none.
    virtual void regenerate();
    // Detaches and deletes every entity.
    void clearEntities();

    // Whether the point hits the object on the canvas: the object's own
    // answer when it gives one, else its point and line entities.
    bool identify(const Canvas &canvas, const QPointF &point) const;

    GObject *object() const { return object_; }
    RefCol *owner() const { return owner_; }
    const EntityList &entities() const { return entities_; }

private:
    friend class GObject;
    friend class RefCol;
    friend class SpatialIndex;
    template <class> friend class LinkedList;

    static constexpr quint32 noIndexSlot = 0xffffffffu;

    GObject *object_;
    EntityList entities_;
    RefCol *owner_ = nullptr;
    // The neighbours in owner_'s list.
    Ref *listPrev_ = nullptr;
    Ref *listNext_ = nullptr;
    // The entry of owner_'s index that holds this reference, if the entry
    // there says so: it saves the index a map from references to entries.
    quint32 indexSlot_ = noIndexSlot;
};

} // namespace Orx
