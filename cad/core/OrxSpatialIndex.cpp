/*
 * A collection watcher that keeps one entry per reference, holding its measured box, its paper
 * reach and an add sequence number. Entries live in fixed chunks, and released ones are reused
 * through a free list. Each live entry sits in exactly one place: either the chain of a grid cell,
 * filed by reach class and level, or the unbounded set. An entry of unknown reach is also listed
 * in reachUnknown_. A query collects the entries from cells around the box, grown by each group's
 * largest reach, plus the unbounded ones. It then sorts them by sequence number, so results come
 * back in add order. The grid floor is chosen anew from the entry centres when the number of
 * placed entries doubles, or falls below a quarter, of the count at the last rebuild.
 */
#include "OrxSpatialIndex.h"

#include "OrxGridCells.h"

#include "OrxCmdCad.h"
#include "OrxEntityExtent.h"
#include "OrxEntityImage.h"
#include "OrxEntityLinear.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxObjectDisplable.h"
#include "OrxRef.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace Orx {

namespace {

constexpr int minRebuild = gridMinRebuild;
constexpr double entriesPerCell = 4.0;
constexpr int minLevel = gridMinLevel;
constexpr int maxLevel = gridMaxLevel;

bool isFinite(const Box2 &box)
{
    // An empty box, or one with any non-finite side, counts as not finite.
    return !box.isEmpty() && std::isfinite(box.minX()) && std::isfinite(box.maxX())
        && std::isfinite(box.minY()) && std::isfinite(box.maxY());
}

// Whether the box goes into a grid rather than among the unbounded.
bool fitsGrid(const Box2 &box)
{
    // A box fits only when its larger side is at most two to the power maxLevel.
    return isFinite(box) && std::max(box.width(), box.height()) <= std::ldexp(1.0, maxLevel);
}

void extendFinite(Box2 &box, const QPointF &p)
{
    // A non-finite point is skipped, so one bad vertex cannot make the whole box infinite.
    if (std::isfinite(p.x()) && std::isfinite(p.y()))
        box.extend(Point2F(p));
}

} // namespace

size_t SpatialIndex::Cells::home(quint64 key) const
{
    // The key holds the column in its high 32 bits and the row in its low 32 bits.
    const quint64 column = key >> 32;
    const quint64 row = key & 0xffffffffu;
    quint64 h = (column * 0x9e3779b97f4a7c15ull) ^ ((row >> 2) * 0xc2b2ae3d27d4eb4full);
    h ^= h >> 29;
    // The two lowest row bits become the two lowest slot bits, so rows 4k to 4k+3 of one column
    // land in four neighbouring slots. Masking requires a power-of-two table size, and grow keeps
    // it one.
    return size_t(((h << 2) | (row & 3)) & (slots_.size() - 1));
}

SpatialIndex::Cells::Slot *SpatialIndex::Cells::find(quint64 key)
{
    // Also guards an empty table, for which the mask would wrap around.
    if (count_ == 0)
        return nullptr;
    const size_t mask = slots_.size() - 1;
    // Linear probing stops at the first empty slot; the two-thirds limit guarantees one exists.
    for (size_t i = home(key);; i = (i + 1) & mask) {
        Slot &slot = slots_[i];
        if (slot.head == none)
            return nullptr;
        if (slot.key == key)
            return &slot;
    }
}

SpatialIndex::Cells::Slot &SpatialIndex::Cells::enter(quint64 key)
{
    if (Slot *slot = find(key))
        return *slot;
    // At most two thirds full, so that probes stay short.
    if (3 * (count_ + 1) > 2 * slots_.size())
        grow();
    const size_t mask = slots_.size() - 1;
    size_t i = home(key);
    while (slots_[i].head != none)
        i = (i + 1) & mask;
    ++count_;
    // The slot comes back with its head still set to none. The caller must set the head, or the
    // slot stays counted yet looks empty.
    slots_[i].key = key;
    return slots_[i];
}

void SpatialIndex::Cells::erase(Slot &slot)
{
    // Later slots of the run move up when the gap lies on their way from
    // their home, so that every key stays reachable.
    const size_t mask = slots_.size() - 1;
    size_t gap = size_t(&slot - slots_.data());
    for (size_t j = (gap + 1) & mask; slots_[j].head != none; j = (j + 1) & mask) {
        const size_t k = home(slots_[j].key);
        // Slot j stays when its home k lies cyclically in (gap, j]; otherwise it moves into the
        // gap. Example with 16 slots: gap 3, j 5, home 4 stays; home 2 moves to slot 3.
        const bool stays = gap <= j ? (gap < k && k <= j) : (gap < k || k <= j);
        if (!stays) {
            slots_[gap] = slots_[j];
            gap = j;
        }
    }
    slots_[gap].head = none;
    --count_;
}

void SpatialIndex::Cells::grow()
{
    // The new size is twice the old, and at least 16. count_ restarts at zero because enter counts
    // each slot again as the old ones are re-entered.
    std::vector<Slot> old(std::max<size_t>(16, 2 * slots_.size()), Slot {0, none});
    old.swap(slots_);
    count_ = 0;
    for (const Slot &slot : old) {
        if (slot.head != none)
            enter(slot.key).head = slot.head;
    }
}

// A limit of 0 becomes 1.
SpatialIndex::SpatialIndex(quint32 seqLimit) : seqLimit_(std::max<quint32>(seqLimit, 1))
{
}

SpatialIndex::~SpatialIndex()
{
    // The references may be gone already (a scene deletes them first), so
    // only the objects are looked at; a reference that outlives the index
    // keeps a number that no other index will find its own.
    for (quint32 i = 0; i < used_; ++i) {
        const Entry &entry = at(i);
        // Only live entries, those whose ref is set, name an object.
        if (entry.ref)
            CmdCad::forgetCandidate(entry.object);
    }
}

SpatialIndex *SpatialIndex::of(RefCol *collection)
{
    if (!collection)
        return nullptr;
    // An existing watcher of another kind gives null. Without any watcher, a new index is
    // installed and fed the references already present.
    if (RefColWatcher *watcher = collection->watcher())
        return dynamic_cast<SpatialIndex *>(watcher);
    auto *index = new SpatialIndex;
    collection->setWatcher(index);
    for (Ref *ref : collection->refs())
        index->refAdded(ref);
    return index;
}

SpatialIndex::Entry *SpatialIndex::entryOf(const Ref *ref) const
{
    // indexSlot_ may be stale or belong to another index, so the entry must point back at this
    // reference.
    if (!ref || ref->indexSlot_ >= used_)
        return nullptr;
    Entry &entry = at(ref->indexSlot_);
    return entry.ref == ref ? &entry : nullptr;
}

quint32 SpatialIndex::allocate()
{
    // The free list runs through next of the released entries.
    if (free_ != none) {
        const quint32 i = free_;
        free_ = at(i).next;
        return i;
    }
    // A new chunk is allocated when used_ reaches a chunk boundary. Entries never move, so their
    // addresses stay valid.
    if ((used_ >> chunkBits) == chunks_.size())
        chunks_.emplace_back(new Entry[size_t(1) << chunkBits]);
    return used_++;
}

void SpatialIndex::release(quint32 i)
{
    Entry &entry = at(i);
    // A null ref marks the entry as free for scans over used_.
    entry.ref = nullptr;
    entry.object = nullptr;
    entry.next = free_;
    free_ = i;
}

void SpatialIndex::refAdded(Ref *ref)
{
    if (!ref || entryOf(ref))
        return;
    // Numbers are compacted before the sequence reaches its limit.
    if (nextSeq_ >= seqLimit_)
        renumber();
    const quint32 i = allocate();
    Entry &entry = at(i);
    const Measured m = measure(ref);
    entry.ref = ref;
    entry.object = ref->object();
    entry.box = m.box;
    entry.reach = m.reach;
    entry.reachUnknown = m.reachUnknown;
    entry.seq = nextSeq_++;
    entry.next = none;
    ref->indexSlot_ = i;
    ++count_;
    place(i);
}

void SpatialIndex::refRemoved(Ref *ref)
{
    Entry *entry = entryOf(ref);
    if (!entry)
        return;
    // The slot is read before the reference's indexSlot_ is cleared below.
    const quint32 i = ref->indexSlot_;
    CmdCad::forgetCandidate(entry->object);
    unplace(i);
    ref->indexSlot_ = Ref::noIndexSlot;
    release(i);
    --count_;
    // Removing entries can trigger a rebuild of the grid.
    rebuildIfSparse();
}

void SpatialIndex::refRegenerated(Ref *ref)
{
    Entry *entry = entryOf(ref);
    if (!entry) {
        // A reference that this index does not hold yet is simply added.
        refAdded(ref);
        return;
    }
    const Measured m = measure(ref);
    // An entry whose measure has not changed keeps its place.
    if (entry->box == m.box && entry->reach == m.reach && bool(entry->reachUnknown) == m.reachUnknown)
        return;
    // unplace() goes by the values it was placed with.
    const quint32 i = ref->indexSlot_;
    unplace(i);
    entry->box = m.box;
    entry->reach = m.reach;
    entry->reachUnknown = m.reachUnknown;
    place(i);
}

SpatialIndex::Measured SpatialIndex::measure(const Ref *ref) const
{
    Measured m;
    Box2 &box = m.box;
    double reach = 0.0;
    bool reachUnknown = false;
    if (const auto *object = dynamic_cast<const ObjectDisplable *>(ref->object())) {
        // The object's bound, plus the drawn positions of its vertices and its snap points.
        box.extend(object->bound());
        // Vertices by their drawing positions: what snapping looks at.
        const int n = object->obPointCount();
        for (int i = 0; i < n; ++i) {
            if (const ObPoint *p = object->obPoint(i))
                extendFinite(box, object->parent_ ? object->parent_->toGlobal(p->xy()) : p->xy());
        }
        const int snaps = object->snapCount();
        for (int i = 0; i < snaps; ++i)
            extendFinite(box, object->snapPoint(i));
    }
    for (const Entity *entity : ref->entities()) {
        // Linear entities contribute only their finite points; no reach is measured for them.
        if (const auto *line = dynamic_cast<const EntityLinear *>(entity)) {
            for (const Point2F &p : line->points_.points())
                extendFinite(box, p);
            continue;
        }
        const Box2 bound = entity->bound();
        if (isFinite(bound))
            box.extend(bound);
        // Images add only their bound and are given no extent.
        if (dynamic_cast<const EntityImage *>(entity))
            continue;
        const EntityExtent extent = EntityExtent::of(*entity);
        // Any unknown extent makes the whole reach unknown. Otherwise the reach is the largest
        // paper reach among the entities.
        if (!extent.isKnown()) {
            reachUnknown = true;
        } else if (!extent.isNothing()) {
            box.extend(extent.box());
            reach = std::max(reach, extent.paperReach());
        }
    }
    // A reach beyond the largest class, or NaN (which the negation also catches), becomes unknown
    // with a reach of 0.
    if (!(reach <= gridClassReach(gridMaxReachClass))) {
        reachUnknown = true;
        reach = 0.0;
    }
    m.reach = reach;
    m.reachUnknown = reachUnknown;
    return m;
}

int SpatialIndex::levelFor(const Box2 &box) const
{
    const double size = std::max(box.width(), box.height());
    // A zero-size box goes at the floor level. The result is clamped to the range from floor_ to
    // maxLevel.
    const int level = size > 0 ? exponentCovering(size) : floor_;
    return std::min(std::max(level, floor_), maxLevel);
}

void SpatialIndex::place(quint32 i)
{
    const Entry &entry = at(i);
    // This list is in addition to the entry's grid or unbounded place, not instead of it.
    if (entry.reachUnknown)
        reachUnknown_.insert(i);
    if (!fitsGrid(entry.box)) {
        unbounded_.insert(i);
        return;
    }
    placeInGrid(i);
    // Rebuilds once at least minRebuild entries are placed and their number exceeds twice the
    // count at the last build.
    if (placed_ >= minRebuild && placed_ > 2 * placedAtBuild_)
        chooseFloor();
}

void SpatialIndex::unplace(quint32 i)
{
    const Entry &entry = at(i);
    if (entry.reachUnknown)
        reachUnknown_.erase(i);
    if (!fitsGrid(entry.box)) {
        unbounded_.erase(i);
        return;
    }
    unplaceFromGrid(i);
}

// The level and the group follow from the box and the reach: the floor
// changes only when every entry is placed anew.
void SpatialIndex::placeInGrid(quint32 i)
{
    Entry &entry = at(i);
    extent_.extend(entry.box);
    const int l = levelFor(entry.box);
    Group &group = groups_[gridReachClass(entry.reach)];
    group.maxReach = std::max(group.maxReach, entry.reach);
    Level &level = group.levels[l];
    // Cell of the box's lower-left corner at level l.
    const quint64 key = gridCellKey(gridCellIndex(entry.box.minX(), l), gridCellIndex(entry.box.minY(), l));
    Cells::Slot &cell = level.cells.enter(key);
    // The entry is pushed onto the head of the cell's chain.
    entry.next = cell.head;
    cell.head = i;
    ++level.count;
    ++placed_;
}

void SpatialIndex::unplaceFromGrid(quint32 i)
{
    const Entry &entry = at(i);
    const int l = levelFor(entry.box);
    const int g = gridReachClass(entry.reach);
    Group &group = groups_[g];
    Level &level = group.levels[l];
    const quint64 key = gridCellKey(gridCellIndex(entry.box.minX(), l), gridCellIndex(entry.box.minY(), l));
    if (Cells::Slot *cell = level.cells.find(key)) {
        quint32 prev = none;
        quint32 j = cell->head;
        // Walks the chain to find the predecessor for unlinking.
        while (j != none && j != i) {
            prev = j;
            j = at(j).next;
        }
        if (j == i) {
            if (prev == none)
                cell->head = entry.next;
            else
                at(prev).next = entry.next;
            --level.count;
            --placed_;
        }
        // erase may move other slots, but this cell pointer is not used after it.
        if (cell->head == none)
            level.cells.erase(*cell);
    }
    // Empty levels and groups are dropped, so queries never visit them.
    if (level.count == 0) {
        group.levels.erase(l);
        if (group.levels.empty())
            groups_.erase(g);
    }
}

void SpatialIndex::rebuildIfSparse()
{
    // Example: a grid built with 4000 entries is rebuilt once fewer than 1000 remain placed.
    if (placedAtBuild_ >= minRebuild && placed_ < placedAtBuild_ / 4)
        chooseFloor();
}

void SpatialIndex::chooseFloor()
{
    std::vector<quint32> all;
    all.reserve(size_t(placed_));
    for (quint32 i = 0; i < used_; ++i) {
        const Entry &entry = at(i);
        // Only live entries that fit the grid take part in the rebuild.
        if (entry.ref && fitsGrid(entry.box))
            all.push_back(i);
    }
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(all.size());
    ys.reserve(all.size());
    for (const quint32 i : all) {
        xs.push_back(at(i).box.center().x());
        ys.push_back(at(i).box.center().y());
    }
    // A few objects share a cell: a cell of its own for each would weigh
    // more than the entry itself.
    const int floor = gridFloorLevel(xs, ys, entriesPerCell, minLevel, maxLevel);

    // Everything is cleared and placed anew at the new floor. placeInGrid, unlike place, never
    // starts another rebuild.
    groups_.clear();
    extent_ = Box2();
    floor_ = floor;
    placed_ = 0;
    placedAtBuild_ = static_cast<int>(all.size());
    for (const quint32 i : all)
        placeInGrid(i);
}

void SpatialIndex::renumber()
{
    std::vector<quint32> live;
    live.reserve(size_t(count_));
    for (quint32 i = 0; i < used_; ++i) {
        if (at(i).ref)
            live.push_back(i);
    }
    // Sorting by the old number keeps the relative order, and nextSeq_ ends at the number of live
    // entries.
    std::sort(live.begin(), live.end(), [this](quint32 a, quint32 b) { return at(a).seq < at(b).seq; });
    nextSeq_ = 0;
    for (const quint32 i : live)
        at(i).seq = nextSeq_++;
}

QVector<Ref *> SpatialIndex::refsMeeting(const Box2 &box) const
{
    return query(box, false, 0.0);
}

QVector<Ref *> SpatialIndex::refsToHitTest(const Box2 &box, double scale) const
{
    return query(box, true, scale);
}

QVector<Ref *> SpatialIndex::query(const Box2 &box, bool hitTest, double scale) const
{
    // Each entry is in one place, and those of unknown reach are taken
    // from their own list by hit tests: nothing is found twice.
    std::vector<const Entry *> found;
    auto take = [&](const Entry &entry) {
        // Hit tests skip unknown-reach entries here; each is added once from reachUnknown_ at the
        // end.
        if (!(hitTest && entry.reachUnknown))
            found.push_back(&entry);
    };
    // Model units per paper metre; infinite when the scale says nothing.
    const double perMetre = std::isfinite(scale) && scale != 0.0 ? 1.0 / std::fabs(scale)
                                                                  : std::numeric_limits<double>::infinity();
    for (const auto &groupItem : groups_) {
        const double groupReach = hitTest ? groupItem.second.maxReach : 0.0;
        // Example: a group's largest reach of 0.002 at 100 units per metre grows the query by 0.2
        // on each side.
        const double grow = groupReach > 0.0 ? groupReach * perMetre : 0.0;
        // With an infinite growth, every cell of the group is walked without testing.
        const bool everything = !std::isfinite(grow);
        const Box2 around(box.minX() - grow, box.maxX() + grow, box.minY() - grow, box.maxY() + grow);
        auto meets = [&](const Entry &entry) {
            // Outside hit tests, or for an entry with zero reach, the plain boxes are compared;
            // otherwise the entry's box is grown by its own reach.
            if (!hitTest || entry.reach == 0.0)
                return entry.box.intersects(box);
            const double r = entry.reach * perMetre;
            const Box2 &b = entry.box;
            return Box2(b.minX() - r, b.maxX() + r, b.minY() - r, b.maxY() + r).intersects(box);
        };
        auto walk = [&](quint32 i, bool test) {
            for (; i != none; i = at(i).next) {
                const Entry &entry = at(i);
                if (!test || meets(entry))
                    take(entry);
            }
        };
        for (const auto &item : groupItem.second.levels) {
            const int l = item.first;
            const Level &level = item.second;
            if (everything) {
                level.cells.forEach([&](quint32 head) { walk(head, false); });
                continue;
            }
            // A box lies in the cell of its lower corner and is at most a
            // cell wide: one reaching the query from below starts a cell
            // further down.
            const long long x0 = gridCellIndex(around.minX(), l) - 1LL, x1 = gridCellIndex(around.maxX(), l);
            const long long y0 = gridCellIndex(around.minY(), l) - 1LL, y1 = gridCellIndex(around.maxY(), l);
            const double cells = (double(x1) - x0 + 1) * (double(y1) - y0 + 1);
            // When more cells are in range than are occupied, or the count is NaN, every occupied
            // cell is scanned with tests instead.
            if (!(cells <= double(level.cells.size()))) {
                level.cells.forEach([&](quint32 head) { walk(head, true); });
                continue;
            }
            // The chains of several cells are walked side by side: each
            // step waits for the entry before, so one chain alone would
            // wait for every entry in turn.
            constexpr int width = 8;
            quint32 chains[width];
            int n = 0;
            auto walkChains = [&] {
                while (n > 0) {
                    for (int k = 0; k < n;) {
                        const Entry &entry = at(chains[k]);
                        if (meets(entry))
                            take(entry);
                        chains[k] = entry.next;
                        // A finished chain is replaced by the last active one, and n shrinks by
                        // one.
                        if (chains[k] == none)
                            chains[k] = chains[--n];
                        else
                            ++k;
                    }
                }
            };
            // The start is clamped because x0 or y0 may lie one below INT_MIN, and gridCellKey
            // takes int.
            for (long long x = std::max<long long>(x0, INT_MIN); x <= x1; ++x) {
                for (long long y = std::max<long long>(y0, INT_MIN); y <= y1; ++y) {
                    if (const Cells::Slot *cell = level.cells.find(gridCellKey(int(x), int(y)))) {
                        chains[n++] = cell->head;
                        if (n == width)
                            walkChains();
                    }
                }
            }
            walkChains();
        }
    }
    // Unbounded entries are taken without any test.
    for (const quint32 i : unbounded_)
        take(at(i));
    if (hitTest) {
        for (const quint32 i : reachUnknown_)
            found.push_back(&at(i));
    }
    // Sorting by sequence number returns the references in the order they were added.
    std::sort(found.begin(), found.end(), [](const Entry *a, const Entry *b) { return a->seq < b->seq; });
    QVector<Ref *> refs;
    refs.reserve(static_cast<int>(found.size()));
    for (const Entry *entry : found)
        refs.append(entry->ref);
    return refs;
}

Box2 SpatialIndex::indexedBox(const Ref *ref) const
{
    const Entry *entry = entryOf(ref);
    // A reference that this index does not hold gives an empty box.
    return entry ? entry->box : Box2();
}

} // namespace Orx
