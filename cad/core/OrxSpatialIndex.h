#pragma once

#include "OrxBox2.h"
#include "OrxRefCol.h"

#include <QVector>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Orx {

class GObject;

// An index over the bounds of the references of one collection, so that
// picking and snapping at a click look only at what lies near it. It is the
// collection's watcher: the update batches keep it current.
//
// A reference is indexed by the box of everything that has a model position:
// the object's bound, points and snap points, and the geometry of its
// entities; and by the reach in paper metres by which its drawn entities
// (texts, symbols: sizes in paper millimetres) can pass that box, which
// counts more the smaller the view's scale. References are kept in groups of
// similar reach (powers of two), each a hierarchy of square grids whose cell
// sizes are powers of two; each box goes into the level whose cells are at
// least its size, in the cell of its lower corner, so a query looks one cell
// further down on each axis. Point-like boxes go into the finest level in
// use, whose cell size follows the mean spacing of the objects. References
// without a finite box are always offered, and for hit tests so are those
// with an entity whose extent is not known.
class SpatialIndex : public RefColWatcher
{
public:
    // Join numbers start again from 0, in the same order, when they reach
    // seqLimit.
    explicit SpatialIndex(quint32 seqLimit = 0xffffffffu);
    // Objects indexed here leave the candidate lists of every command: they
    // are no longer known to be shown.
    ~SpatialIndex() override;
    SpatialIndex(const SpatialIndex &) = delete;
    SpatialIndex &operator=(const SpatialIndex &) = delete;

    // The index of the collection; one is installed (and filled from the
    // references already there) when the collection has no watcher. Null
    // when another kind of watcher is installed.
    static SpatialIndex *of(RefCol *collection);

    void refAdded(Ref *ref) override;
    // The object also leaves every command's candidates: it was deleted or
    // is no longer shown.
    void refRemoved(Ref *ref) override;
    void refRegenerated(Ref *ref) override;

    // The references whose box meets the box, and those without a finite
    // box, in the order they joined the collection.
    QVector<Ref *> refsMeeting(const Box2 &box) const;
    // What a hit test inside the box can touch on a view of this scale
    // (paper metres per model unit): the references whose box grown by their
    // reach meets it, those without a finite box and those of unknown reach.
    // A scale of 0 or not finite offers every reference with a reach.
    QVector<Ref *> refsToHitTest(const Box2 &box, double scale) const;

    int count() const { return count_; }
    // The box a reference is indexed by; empty when it has none or is not
    // indexed here.
    Box2 indexedBox(const Ref *ref) const;
    // Covers every finite box indexed (it only grows between rebuilds).
    const Box2 &extent() const { return extent_; }

private:
    // Entries live in chunks and are named by their number there; each
    // reference holds its own entry's number, and a cell holds the first
    // entry of a chain: no hash node per reference, no list per cell.
    struct Entry
    {
        Ref *ref;          // null while free
        GObject *object;   // for the candidate cleanup: a reference may leave after its object
        Box2 box;
        double reach;      // paper metres
        quint32 seq;       // orders the results
        quint32 next : 31; // in the same cell, or among the free entries
        quint32 reachUnknown : 1;   // offered to every hit test
    };
    // The first entry of each occupied cell, by cell key, in one array
    // (open addressing, linear probing). Four cells of a column share a
    // cache line, so the neighbours a query looks at cost little more than
    // one.
    class Cells
    {
    public:
        struct Slot
        {
            quint64 key;
            quint32 head;   // none: the slot is empty
        };
        size_t size() const { return count_; }
        // The slot of the key, or null.
        Slot *find(quint64 key);
        const Slot *find(quint64 key) const { return const_cast<Cells *>(this)->find(key); }
        // The slot of the key, made (with head none) when it is not there.
        Slot &enter(quint64 key);
        void erase(Slot &slot);
        template <class F>
        void forEach(F f) const
        {
            for (const Slot &slot : slots_) {
                if (slot.head != none)
                    f(slot.head);
            }
        }

    private:
        size_t home(quint64 key) const;
        void grow();

        std::vector<Slot> slots_;
        size_t count_ = 0;
    };
    struct Level
    {
        Cells cells;   // first entry of each cell's chain
        int count = 0;
    };
    struct Group
    {
        std::map<int, Level> levels;
        // The largest reach placed here since the group began: a query
        // grows by this rather than the class's bound.
        double maxReach = 0.0;
    };
    struct Measured
    {
        Box2 box;
        double reach = 0.0;
        bool reachUnknown = false;
    };

    static constexpr int chunkBits = 10;
    static constexpr quint32 none = 0x7fffffffu;

    Entry &at(quint32 i) const { return chunks_[i >> chunkBits][i & ((1u << chunkBits) - 1)]; }
    Entry *entryOf(const Ref *ref) const;
    quint32 allocate();
    void release(quint32 i);

    Measured measure(const Ref *ref) const;
    void place(quint32 i);
    void unplace(quint32 i);
    void placeInGrid(quint32 i);
    void unplaceFromGrid(quint32 i);
    int levelFor(const Box2 &box) const;
    void rebuildIfSparse();
    void chooseFloor();
    void renumber();
    // With hitTest, the box each reference is tested by is its own grown by
    // its reach at the scale.
    QVector<Ref *> query(const Box2 &box, bool hitTest, double scale) const;

    std::vector<std::unique_ptr<Entry[]>> chunks_;
    quint32 used_ = 0;            // entries handed out of the chunks so far
    quint32 free_ = none;         // first free entry
    int count_ = 0;
    std::map<int, Group> groups_;   // by reach class
    std::set<quint32> unbounded_;
    std::set<quint32> reachUnknown_;
    quint32 nextSeq_ = 0;
    quint32 seqLimit_;
    int floor_ = 0;
    int placedAtBuild_ = 0;
    int placed_ = 0;
    Box2 extent_;
};

} // namespace Orx
