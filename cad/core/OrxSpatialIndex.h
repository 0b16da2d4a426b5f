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
// entities. Boxes live in a hierarchy of square grids whose cell sizes are
// powers of two; each box goes into the level whose cells are at least its
// size, so it occupies at most four cells. Point-like boxes go into the
// finest level in use, whose cell size follows the mean spacing of the
// objects. References without a finite box are always offered, and so, for
// hit tests, are those whose drawn extent depends on the view scale (texts,
// symbols: sizes in paper millimetres).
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
    // refsMeeting, plus every reference whose extent depends on the scale:
    // what a hit test inside the box can touch.
    QVector<Ref *> refsToHitTest(const Box2 &box) const;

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
        int level = 0;
        int slot = -1;               // in the level's members; -1: not in a level
        bool scaleDependent = false;
        mutable unsigned long long stamp = 0;
    };
    struct Level
    {
        std::vector<Entry *> members;
        std::unordered_map<unsigned long long, std::vector<Entry *>> cells;
    };

    void measure(Entry &entry) const;
    void place(Entry &entry);
    void unplace(Entry &entry);
    int levelFor(const Box2 &box) const;
    void rebuildIfSparse();
    void chooseFloor();
    QVector<Ref *> query(const Box2 &box, bool withScaleDependent) const;

    std::unordered_map<const Ref *, Entry> entries_;
    std::map<int, Level> levels_;
    std::map<unsigned long long, Entry *> unbounded_;       // by seq
    std::map<unsigned long long, Entry *> scaleDependent_;  // by seq
    unsigned long long nextSeq_ = 0;
    mutable unsigned long long stamp_ = 0;
    int floor_ = 0;
    int placedAtBuild_ = 0;
    int placed_ = 0;
    Box2 extent_;
};

} // namespace Orx
