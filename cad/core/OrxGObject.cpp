/*
 * Gives each model object its pool membership, its pending marking and the references that show
 * it. Construction enters the pool, and destruction deletes the references before leaving it.
 * Selection and highlight changes both go through modifiedSet, which only queues pooled objects
 * for the pool's next propagation.
 */
#include "OrxGObject.h"

#include "OrxGObjectPool.h"
#include "OrxRef.h"

namespace Orx {

GObject::GObject(Membership membership)
    : inPool_(membership == InPool)
{
    if (inPool_)
        GObjectPool::instance().enter(this);
}

GObject::~GObject()
{
    deleteRefs();
    if (inPool_)
        GObjectPool::instance().leave(this);
}

int GObject::isTouched(const Canvas &, const QPointF &) const
{
    return 0;
}

int GObject::isTouchedByBox(const Canvas &, const Box2 &) const
{
    return 0;
}

void GObject::modifiedSet()
{
    if (!inPool_)
        return;
    setState(1);
    GObjectPool::instance().markPending(this);
}

void GObject::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    modifiedSet();
}

void GObject::setHighlighted(bool highlighted)
{
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    modifiedSet();
}

void GObject::refreshRefs()
{
    // A copy: regeneration must not be disturbed by the list changing.
    const RefLinks refs = refs_;
    for (Ref *ref : refs)
        ref->regenerate();
}

Ref *GObject::refIn(const RefCol *collection) const
{
    for (Ref *ref : refs_) {
        if (ref->owner() == collection)
            return ref;
    }
    return nullptr;
}

void GObject::leavePool()
{
    // References go first, while the object is still pooled. Clearing inPool_ stops the destructor
    // from leaving the pool a second time.
    deleteRefs();
    if (inPool_) {
        GObjectPool::instance().leave(this);
        inPool_ = false;
    }
}

void GObject::deleteRefs()
{
    // Each reference is taken out of refs_ before it is deleted, so refs_ never holds a deleted
    // pointer while the loop runs.
    while (!refs_.isEmpty()) {
        Ref *ref = refs_.takeAt(0);
        ref->object_ = nullptr;   // it must not look for itself in refs_
        delete ref;
    }
}

} // namespace Orx
