#pragma once

#include "KcObject.h"
#include "OrxBox2.h"
#include "OrxSmallBlocks.h"
#include "OrxSmallPtrList.h"

#include <QPointF>
#include <QString>

#include <list>

namespace Orx {

class Canvas;
class EntityList;
class GObjectPool;
class Ref;
class RefCol;
class Scene;

// A model object: something a view can show. It is known to the object pool
// under its id, and shown by at most one reference per collection that
// accepts it. A change is never pushed to the views at once: modifiedSet()
// only puts the object on the pool's pending list, and the outermost
// UpdateLock propagates it.
//
// The change state lives in the KcObject base: 0 new (never propagated),
// 1 changed and waiting, 2 current.
class GObject : public KcObject
{
public:
    // A Free object (a command preview, a loader prototype) never enters the
    // pool: it is in no collection, on no pending list, and modifiedSet()
    // does nothing for it.
    enum Membership { InPool, Free };

    explicit GObject(Membership membership = InPool);
    // A copy would need a new id and its own references; kinds clone
    // through their constructors.
    GObject(const GObject &) = delete;
    GObject &operator=(const GObject &) = delete;
    // Deletes its references (and with them their entities) and leaves the
    // pool.
    ~GObject() override;

    // Appends the entities that show the object in the scene to the list.
    virtual void display(EntityList &list, Scene *scene) const = 0;
    // Hit tests for a canvas: 1 touched (inside), 2 not, 0 undecided (the
    // default, which lets the reference test its entities).
    virtual int isTouched(const Canvas &canvas, const QPointF &point) const;
    virtual int isTouchedByBox(const Canvas &canvas, const Box2 &box) const;
    // Marks the object changed: status 1 and onto the pending list (again,
    // also when it already is there).
    virtual void modifiedSet();

    // Store the flag; a change marks the object changed.
    void setSelected(bool selected);
    void setHighlighted(bool highlighted);

    // Every reference regenerates its entities, in list order.
    void refreshRefs();

    // The decimal form of the object's number, by which the pool finds it.
    QString id() const { return QString::number(number()); }
    int status() const { return state(); }
    bool isInPool() const { return inPool_; }

    // The references that show the object, at most one per collection.
    using RefLinks = SmallPtrList<Ref>;
    const RefLinks &refs() const { return refs_; }
    // The object's reference in that collection, or null.
    Ref *refIn(const RefCol *collection) const;

    // Deletes the references and leaves the pool for good; the object is
    // Free afterwards. For objects that turn out to be prototypes.
    void leavePool();

    bool selected_ = false;
    // A second mark, drawn green by the CAD object decoration.
    bool highlighted_ = false;

private:
    friend class GObjectPool;
    friend class Ref;

    using PendingList = std::list<GObject *, SmallBlockAllocator<GObject *>>;
    using PendingSlot = PendingList::iterator;

    void deleteRefs();

    // The flags first, where they fill the gap the base leaves.
    bool inPool_;
    // Where the object stands on the pool's pending list, so that it leaves
    // the list in O(1) when it is destroyed: its earliest entry here, any
    // later ones (rare) with the pool.
    bool pending_ = false;
    bool pendingMore_ = false;
    PendingSlot pendingSlot_;
    RefLinks refs_;
};

} // namespace Orx
