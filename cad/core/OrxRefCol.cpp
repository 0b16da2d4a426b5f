/*
 * Keeps a filtered list of references, with at most one reference per object. add runs the filter
 * and addRef creates and appends the reference; removeRef only unlinks it. A reference is deleted
 * through its own destructor, which calls removeRef. The watcher hears of every addition, removal
 * and regeneration, and every change sets modified_.
 */
#include "OrxRefCol.h"

#include "OrxFilter.h"
#include "OrxGObject.h"
#include "OrxGObjectPool.h"
#include "OrxRef.h"

namespace Orx {

RefCol::RefCol(Filter *filter) : filter_(filter)
{
}

RefCol::~RefCol()
{
    // Nulled before the references go, so nothing later in this destructor reaches the deleted
    // watcher.
    delete watcher_;
    watcher_ = nullptr;
    deleteRefs();
    delete filter_;
}

void RefCol::deleteRefs()
{
    GObjectPool::instance().removeRefCol(this);
    // release hands over the whole chain. owner_ is cleared before each delete, so ~Ref does not
    // call removeRef on a list it has already left, and the watcher is not told of these removals.
    Ref *ref = refs_.release();
    while (ref) {
        Ref *next = RefList::takeNext(ref);
        ref->owner_ = nullptr;
        delete ref;
        ref = next;
    }
}

Ref *RefCol::ref(int i) const
{
    return refs_.get(i);
}

bool RefCol::add(GObject *object)
{
    if (!object || !accepts(object))
        return false;
    return addRef(object);
}

void RefCol::refill()
{
    // Objects that are refused, or that already have a reference here, are skipped by add.
    GObjectPool::IdOrder objects;
    while (GObject *object = objects.next())
        add(object);
    modified_ = true;
}

void RefCol::redisplay()
{
}

bool RefCol::accepts(const GObject *object) const
{
    return !filter_ || filter_->accepts(object);
}

bool RefCol::addRef(GObject *object)
{
    if (!object || !object->isInPool())
        return false;
    // refIn finds this collection's reference among the object's references, so adding the same
    // object twice still returns true and creates nothing.
    if (object->refIn(this))
        return true;
    Ref *ref = new Ref(object);
    ref->owner_ = this;
    refs_.append(ref);
    modified_ = true;
    if (watcher_)
        watcher_->refAdded(ref);
    return true;
}

void RefCol::removeRef(Ref *ref)
{
    // Null, or a reference of another collection, is left alone. The cursor is still reset and the
    // collection is still marked changed in every case.
    if (ref && ref->owner_ == this) {
        if (watcher_)
            watcher_->refRemoved(ref);
        refs_.erase(ref);
        ref->owner_ = nullptr;
    }
    refs_.resetCursor();
    modified_ = true;
}

void RefCol::update(GObject *object)
{
    if (!object)
        return;
    if (accepts(object)) {
        addRef(object);
        return;
    }
    // A copy of the object's references. Deleting one removes it from the object's own list
    // through ~Ref, which would disturb a loop over that live list.
    const GObject::RefLinks refs = object->refs();
    for (Ref *ref : refs) {
        // ~Ref then calls removeRef here, which also tells the watcher.
        if (ref->owner() == this)
            delete ref;
    }
}

GObject *RefCol::object(int i) const
{
    Ref *r = refs_.get(i);
    return r ? r->object() : nullptr;
}

void RefCol::setWatcher(RefColWatcher *watcher)
{
    if (watcher == watcher_)
        return;
    // The old watcher is deleted even when the new one is null; passing the same pointer again
    // keeps it.
    delete watcher_;
    watcher_ = watcher;
}

void RefCol::refRegenerated(Ref *ref)
{
    if (watcher_)
        watcher_->refRegenerated(ref);
}

} // namespace Orx
