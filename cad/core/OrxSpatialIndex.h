#pragma once

#include "OrxBox2.h"
#include "OrxRefCol.h"

#include <QVector>

#include <map>
#include <unordered_map>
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
// least its size, so it occupies at most four cells. Point-like boxes go
// into the finest level in use, whose cell size follows the mean spacing of
// the objects. References without a finite box are always offered, and for
// hit tests so are those with an entity whose extent is not known.
class SpatialIndex : public RefColWatcher
{
public:
    SpatialIndex();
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

    int count() const { return static_cast<int>(entries_.size()); }
    // The box a reference is indexed by; empty when it has none or is not
    // indexed here.
    Box2 indexedBox(const Ref *ref) const;
    // Covers every finite box indexed (it only grows between rebuilds).
    const Box2 &extent() const { return extent_; }

private:
    struct Entry
    {
        Ref *ref = nullptr;
        GObject *object = nullptr;   // kept for the candidate cleanup
        Box2 box;
        unsigned long long seq = 0;
        double reach = 0.0;          // paper metres
        int group = 0;
        int level = 0;
        int slot = -1;               // in the level's members; -1: not in a level
        bool reachUnknown = false;   // offered to every hit test
        mutable unsigned long long stamp = 0;
    };
    struct Level
    {
        std::vector<Entry *> members;
        std::unordered_map<unsigned long long, std::vector<Entry *>> cells;
    };
    struct Group
    {
        std::map<int, Level> levels;
        // The largest reach placed here since the group began: a query
        // grows by this rather than the class's bound.
        double maxReach = 0.0;
    };

    void measure(Entry &entry) const;
    void place(Entry &entry);
    void unplace(Entry &entry);
    int levelFor(const Box2 &box) const;
    void rebuildIfSparse();
    void chooseFloor();
    // With hitTest, the box each reference is tested by is its own grown by
    // its reach at the scale.
    QVector<Ref *> query(const Box2 &box, bool hitTest, double scale) const;

    std::unordered_map<const Ref *, Entry> entries_;
    std::map<int, Group> groups_;                           // by reach class
    std::map<unsigned long long, Entry *> unbounded_;       // by seq
    std::map<unsigned long long, Entry *> reachUnknown_;    // by seq
    unsigned long long nextSeq_ = 0;
    mutable unsigned long long stamp_ = 0;
    int floor_ = 0;
    int placedAtBuild_ = 0;
    int placed_ = 0;
    Box2 extent_;
};

} // namespace Orx
