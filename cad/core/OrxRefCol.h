#pragma once

#include "OrxLinkedList.h"

namespace Orx {

class Filter;
class GObject;
class Ref;
class Scene;

// The references of a collection in insertion order, linked through the
// references themselves.
using RefList = LinkedList<Ref>;

// Told about every reference that enters, leaves or regenerates in one
// collection: the place for an index over the objects' bounds, so that
// picking and snapping look only at what lies near a point. refRemoved may
// come while the reference's object is being destroyed (object() is then
// null), so a watcher keys what it keeps by the reference.
class RefColWatcher
{
public:
    virtual ~RefColWatcher() = default;
    virtual void refAdded(Ref *ref) = 0;
    virtual void refRemoved(Ref *ref) = 0;
    virtual void refRegenerated(Ref *ref) = 0;
};

// A filtered collection of references, one per accepted object. The object
// pool keeps it current at the end of every update batch. It owns its
// references and its filter; without a filter it accepts every object.
class RefCol
{
public:
    explicit RefCol(Filter *filter = nullptr);
    RefCol(const RefCol &) = delete;
    RefCol &operator=(const RefCol &) = delete;
    // Leaves the pool, deletes the references (with their entities), the
    // watcher and the filter.
    virtual ~RefCol();

    // addRef when the object is accepted; returns whether it is shown here
    // now (false also for an object outside the pool).
    virtual bool add(GObject *object);
    // Offers every pooled object, in id order; marks the collection changed.
    virtual void refill();
    // Makes the views of the collection show its new state; nothing here.
    virtual void redisplay();
    virtual bool accepts(const GObject *object) const;
    // A reference to the object, appended. An object that already has one
    // here keeps it (an object is shown once per collection), and an object
    // outside the pool gets none (false).
    virtual bool addRef(GObject *object);
    // Takes the reference out without deleting it. A reference held by
    // another collection stays where it is.
    virtual void removeRef(Ref *ref);

    virtual Scene *asScene() { return nullptr; }

    // Re-evaluates a changed object: a reference when it is now accepted and
    // has none here, none when it is no longer accepted.
    void update(GObject *object);

    const RefList &refs() const { return refs_; }
    int count() const { return refs_.count(); }
    Ref *ref(int i) const;
    // Element i's object, or null.
    GObject *object(int i) const;

    Filter *filter() const { return filter_; }

    // Set by every change of the collection or of an entity of a scene;
    // the pool clears it after redisplay().
    bool isModified() const { return modified_; }
    void setModified() { modified_ = true; }
    void clearModified() { modified_ = false; }

    // Owned; replaces (and deletes) the previous one. Null removes it.
    void setWatcher(RefColWatcher *watcher);
    RefColWatcher *watcher() const { return watcher_; }

protected:
    // Deletes every reference. A scene calls it before its entity pack goes.
    void deleteRefs();

private:
    friend class Ref;

    void refRegenerated(Ref *ref);

    RefList refs_;
    Filter *filter_;
    RefColWatcher *watcher_ = nullptr;
    bool modified_ = false;
};

} // namespace Orx
