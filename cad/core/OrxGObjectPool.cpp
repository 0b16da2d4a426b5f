/*
 * Keeps the pending list of changed pooled objects and the reference collections, and pushes the
 * changes to them when the outermost update lock is released. markPending appends an entry on
 * every call. An object remembers its earliest slot, and any later slots wait in morePending_, so
 * leave() removes all of its entries without searching. propagate() drains the list from the
 * front, adding or updating each object in every collection and regenerating its references, then
 * redisplays the modified collections. IdOrder walks the pooled objects in the text order of their
 * decimal ids.
 */
#include "OrxGObjectPool.h"

#include "OrxGObject.h"
#include "OrxRefCol.h"
#include "OrxRefColSelection.h"
#include "KcObjectRegistry.h"

#include <algorithm>

namespace Orx {

namespace {

// The pooled object with that number, or null.
GObject *pooledObject(int number)
{
    auto *object = dynamic_cast<GObject *>(KcObjectRegistry::instance().find(number));
    return object && object->isInPool() ? object : nullptr;
}

// The smallest number from `from` to `last` of a pooled object, or 0.
int nextPooled(int from, int last)
{
    const KcObjectRegistry &registry = KcObjectRegistry::instance();
    // A number of 0 ends the walk, and stepping stops at last rather than asking beyond it.
    for (int number = registry.nextLive(from, last); number != 0;
         number = number < last ? registry.nextLive(number + 1, last) : 0) {
        if (pooledObject(number))
            return number;
    }
    return 0;
}

constexpr qint64 powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                  100000000, 1000000000, 10000000000};

// Whether the decimal text of a (digits da) sorts before that of b (digits
// db): the shorter is scaled to the longer's length, and a prefix comes
// first.
bool textBefore(int a, int da, int b, int db)
{
    // Only the difference of the digit counts matters. Example: 5 against 12 scales 5 to 50, which
    // exceeds 12, so "12" comes first. Example: 1 against 10 gives 10 for both, so the shorter "1"
    // comes first.
    const qint64 x = a * powersOfTen[std::max(db - da, 0)];
    const qint64 y = b * powersOfTen[std::max(da - db, 0)];
    return x != y ? x < y : da < db;
}

} // namespace

GObjectPool::IdOrder::IdOrder()
{
    const int counter = KcObjectRegistry::instance().counter();
    // Run i holds the numbers with i+1 digits, capped at the registry counter. Example: with
    // counter 250, run 2 ends at 250 and run 3 (first 1000) starts empty with cursor 0.
    for (int i = 0; i < runs; ++i) {
        const qint64 first = powersOfTen[i];
        last_[i] = int(std::min<qint64>(powersOfTen[i + 1] - 1, counter));
        cursor_[i] = first <= last_[i] ? nextPooled(int(first), last_[i]) : 0;
    }
}

GObject *GObjectPool::IdOrder::next()
{
    for (;;) {
        int run = -1;
        // The run index stands in for the digit count, which textBefore allows because only
        // differences count.
        for (int i = 0; i < runs; ++i) {
            if (cursor_[i] != 0 && (run < 0 || textBefore(cursor_[i], i, cursor_[run], run)))
                run = i;
        }
        if (run < 0)
            return nullptr;
        const int number = cursor_[run];
        // The run advances before its number is checked, so an object destroyed since the cursor
        // was set is skipped and the search repeats.
        cursor_[run] = number < last_[run] ? nextPooled(number + 1, last_[run]) : 0;
        if (GObject *object = pooledObject(number))
            return object;
    }
}

GObject *GObjectPool::find(const QString &id) const
{
    bool ok = false;
    // Example: "007" parses to 7, but "7" differs from "007", so the result is null.
    const int number = id.toInt(&ok);
    // Only the id's own form: no sign, leading zero or space.
    if (!ok || number <= 0 || QString::number(number) != id)
        return nullptr;
    return pooledObject(number);
}

GObjectPool &GObjectPool::instance()
{
    static GObjectPool *pool = new GObjectPool;
    return *pool;
}

GObjectPool::GObjectPool()
{
    // The selection collection is placed first, where selection() and resetForTests look for it.
    refCols_.append(new RefColSelection);
}

void GObjectPool::addRefCol(RefCol *collection)
{
    if (!collection)
        return;
    if (!refCols_.contains(collection))
        refCols_.append(collection);
    // The collection is refilled even when it was already registered.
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
    return object && object->pending_;
}

QVector<GObject *> GObjectPool::pendingObjects() const
{
    QVector<GObject *> objects;
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
        // The slot an object keeps is its earliest.
        if ((*it)->pendingSlot_ == it)
            objects.append(*it);
    }
    return objects;
}

void GObjectPool::unlock()
{
    // An unlock without a matching lock is ignored.
    if (lockCount_ <= 0)
        return;
    --lockCount_;
    // A release during propagation starts no nested pass, and whatever it marks is drained by the
    // running pass.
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
        // The front entry is the object's earliest; a later one takes its
        // place.
        takeEarliestSlot(object);
        pending_.pop_front();

        // State 0 means the object was never propagated, so each collection is offered it to add;
        // otherwise each collection updates it.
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

    // Redisplay happens once per collection, after the whole list is drained.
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
    ++objectCount_;
    markPending(object);
}

void GObjectPool::leave(GObject *object)
{
    --objectCount_;
    // Every entry goes, earliest first, so propagate never reaches a destroyed object.
    while (object->pending_)
        pending_.erase(takeEarliestSlot(object));
}

void GObjectPool::markPending(GObject *object)
{
    pending_.push_back(object);
    const GObject::PendingSlot slot = std::prev(pending_.end());
    // Example: marked three times, the object keeps the first slot itself, and the other two go
    // into morePending_ in order.
    if (!object->pending_) {
        object->pendingSlot_ = slot;
        object->pending_ = true;
    } else {
        morePending_[object].push_back(slot);
        object->pendingMore_ = true;
    }
}

GObject::PendingSlot GObjectPool::takeEarliestSlot(GObject *object)
{
    // The slot given up is returned, and the next-earliest later slot, if any, becomes the
    // object's own.
    const GObject::PendingSlot taken = object->pendingSlot_;
    if (!object->pendingMore_) {
        object->pending_ = false;
        object->pendingSlot_ = GObject::PendingSlot();
        return taken;
    }
    const auto it = morePending_.find(object);
    std::vector<GObject::PendingSlot> &later = it->second;
    object->pendingSlot_ = later.front();
    later.erase(later.begin());
    if (later.empty()) {
        morePending_.erase(it);
        object->pendingMore_ = false;
    }
    return taken;
}

void GObjectPool::resetForTests()
{
    // Clearing each object's marks means a later leave() finds nothing to erase in the emptied
    // list.
    for (GObject *object : pending_) {
        object->pending_ = false;
        object->pendingMore_ = false;
        object->pendingSlot_ = GObject::PendingSlot();
    }
    morePending_.clear();
    pending_.clear();
    lockCount_ = 0;
    propagating_ = false;
    // Only the first collection is kept.
    RefCol *selection = refCols_.first();
    refCols_.clear();
    refCols_.append(selection);
}

} // namespace Orx
