#include "OrxGObjectPool.h"

#include "OrxGObject.h"
#include "OrxRefCol.h"
#include "OrxRefColSelection.h"

#include <algorithm>

namespace Orx {

GObjectPool &GObjectPool::instance()
{
    static GObjectPool *pool = new GObjectPool;
    return *pool;
}

GObjectPool::GObjectPool()
{
    refCols_.append(new RefColSelection);
}

void GObjectPool::addRefCol(RefCol *collection)
{
    if (!collection)
        return;
    if (!refCols_.contains(collection))
        refCols_.append(collection);
    collection->refill();
}

void GObjectPool::removeRefCol(RefCol *collection)
{
    refCols_.removeAll(collection);
}

RefColSelection *GObjectPool::selection() const
{
    return static_cast<RefColSelection *>(refCols_.first());
}

bool GObjectPool::isPending(const GObject *object) const
{
    return object && !object->pendingSlots_.empty();
}

QVector<GObject *> GObjectPool::pendingObjects() const
{
    QVector<GObject *> objects;
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
        // An object's slots are in list order: its first is its earliest.
        if ((*it)->pendingSlots_.front() == it)
            objects.append(*it);
    }
    return objects;
}

void GObjectPool::unlock()
{
    if (lockCount_ <= 0)
        return;
    --lockCount_;
    if (lockCount_ > 0 || propagating_)
        return;
    propagating_ = true;
    propagate();
    propagating_ = false;
}

void GObjectPool::propagate()
{
    // Taken from the front, so that objects marked meanwhile are handled in
    // the same pass and an object destroyed meanwhile has left the list.
    while (!pending_.empty()) {
        GObject *object = pending_.front();
        std::vector<GObject::PendingSlot> &waiting = object->pendingSlots_;
        waiting.erase(std::find(waiting.begin(), waiting.end(), pending_.begin()));
        // Most objects wait once; a drawing of many would otherwise keep
        // an empty buffer for each.
        if (waiting.empty())
            std::vector<GObject::PendingSlot>().swap(waiting);
        pending_.pop_front();

        const bool isNew = object->state() == 0;
        for (int i = 0; i < refCols_.count(); ++i) {
            if (isNew)
                refCols_.at(i)->add(object);
            else
                refCols_.at(i)->update(object);
        }
        object->refreshRefs();
        object->setState(2);
    }

    for (int i = 0; i < refCols_.count(); ++i) {
        RefCol *collection = refCols_.at(i);
        if (collection->isModified()) {
            collection->redisplay();
            collection->clearModified();
        }
    }
}

void GObjectPool::enter(GObject *object)
{
    objects_.insert(object->id(), object);
    markPending(object);
}

void GObjectPool::leave(GObject *object)
{
    const auto it = objects_.find(object->id());
    if (it != objects_.end() && it.value() == object)
        objects_.erase(it);
    for (const GObject::PendingSlot &slot : object->pendingSlots_)
        pending_.erase(slot);
    std::vector<GObject::PendingSlot>().swap(object->pendingSlots_);
}

void GObjectPool::markPending(GObject *object)
{
    pending_.push_back(object);
    object->pendingSlots_.push_back(std::prev(pending_.end()));
}

void GObjectPool::resetForTests()
{
    for (GObject *object : pending_)
        object->pendingSlots_.clear();
    pending_.clear();
    lockCount_ = 0;
    propagating_ = false;
    RefCol *selection = refCols_.first();
    refCols_.clear();
    refCols_.append(selection);
}

} // namespace Orx
