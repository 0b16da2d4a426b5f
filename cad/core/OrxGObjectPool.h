#pragma once

#include "OrxGObject.h"

#include <QList>
#include <QString>
#include <QVector>

#include <list>
#include <unordered_map>
#include <vector>

namespace Orx {

class GObject;
class RefCol;
class RefColSelection;

// The registry of every model object and of every collection that shows
// them, and the place where changes wait for the end of the outermost
// UpdateLock. It owns neither objects (their files do) nor collections
// (their views do), except the selection, which it creates as its first
// collection and keeps for the whole run.
class GObjectPool
{
public:
    // Created on first use and never destroyed, so that objects that outlive
    // static destruction still find it.
    static GObjectPool &instance();

    // Appends the collection and lets it refill itself from every object.
    // A collection already registered is only refilled.
    void addRefCol(RefCol *collection);
    // Forgets the collection (every occurrence); its destructor calls this.
    void removeRefCol(RefCol *collection);
    const QList<RefCol *> &refCols() const { return refCols_; }

    // Collection 0: references to exactly the selected objects, in
    // selection order. It changes only when the outermost lock ends.
    RefColSelection *selection() const;

    // The two halves of an UpdateLock. unlock() at depth 0 propagates the
    // pending objects; an unlock without a lock is ignored.
    void lock() { ++lockCount_; }
    void unlock();
    int lockCount() const { return lockCount_; }

    // How many objects live in the pool.
    int objectCount() const { return objectCount_; }
    // The pooled object with that id, or null.
    GObject *find(const QString &id) const;

    // The pooled objects in text order of their ids ("10" before "9"),
    // one per next() and null at the end. Objects made after the walk began
    // are not visited; an object destroyed before its turn is skipped.
    class IdOrder
    {
    public:
        IdOrder();
        GObject *next();

    private:
        // One run per number of digits: within a run numeric order is text
        // order, so the walk merges the runs.
        static constexpr int runs = 10;
        int cursor_[runs];   // the run's next candidate, 0 when done
        int last_[runs];
    };

    // Entries of the pending list; an object may stand in it more than once.
    int pendingCount() const { return static_cast<int>(pending_.size()); }
    bool isPending(const GObject *object) const;
    // The pending objects in list order, each once.
    QVector<GObject *> pendingObjects() const;

    // For tests: drops the pending list, every registered collection but the
    // selection and any open lock. Objects stay entered.
    void resetForTests();

private:
    friend class GObject;

    GObjectPool();
    ~GObjectPool() = default;
    GObjectPool(const GObjectPool &) = delete;
    GObjectPool &operator=(const GObjectPool &) = delete;

    void enter(GObject *object);
    void leave(GObject *object);
    void markPending(GObject *object);
    // Takes the object's earliest entry off its record (not off the list)
    // and returns it.
    GObject::PendingSlot takeEarliestSlot(GObject *object);
    void propagate();

    // The objects themselves are found through the object registry by
    // their numbers, which saves a map entry and an id text per object.
    int objectCount_ = 0;
    QList<RefCol *> refCols_;
    // A linked list, so that a destroyed object leaves it in O(1) through
    // the slots it keeps.
    GObject::PendingList pending_;
    // The later entries of objects that stand in the list more than once,
    // in list order.
    std::unordered_map<const GObject *, std::vector<GObject::PendingSlot>> morePending_;
    int lockCount_ = 0;
    // Set while the pending list is walked: an end of a lock opened
    // meanwhile leaves the work to the running walk.
    bool propagating_ = false;
};

} // namespace Orx
