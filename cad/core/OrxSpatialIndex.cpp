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
    return !box.isEmpty() && std::isfinite(box.minX()) && std::isfinite(box.maxX())
        && std::isfinite(box.minY()) && std::isfinite(box.maxY());
}

void extendFinite(Box2 &box, const QPointF &p)
{
    if (std::isfinite(p.x()) && std::isfinite(p.y()))
        box.extend(Point2F(p));
}



} // namespace

SpatialIndex::SpatialIndex() = default;

SpatialIndex::~SpatialIndex()
{
    for (const auto &item : entries_)
        CmdCad::forgetCandidate(item.second.object);
}

SpatialIndex *SpatialIndex::of(RefCol *collection)
{
    if (!collection)
        return nullptr;
    if (RefColWatcher *watcher = collection->watcher())
        return dynamic_cast<SpatialIndex *>(watcher);
    auto *index = new SpatialIndex;
    collection->setWatcher(index);
    for (Ref *ref : collection->refs())
        index->refAdded(ref);
    return index;
}

void SpatialIndex::refAdded(Ref *ref)
{
    if (!ref || entries_.count(ref))
        return;
    Entry &entry = entries_[ref];
    entry.ref = ref;
    entry.object = ref->object();
    entry.seq = nextSeq_++;
    measure(entry);
    place(entry);
}

void SpatialIndex::refRemoved(Ref *ref)
{
    const auto it = entries_.find(ref);
    if (it == entries_.end())
        return;
    CmdCad::forgetCandidate(it->second.object);
    unplace(it->second);
    entries_.erase(it);
    rebuildIfSparse();
}

void SpatialIndex::refRegenerated(Ref *ref)
{
    const auto it = entries_.find(ref);
    if (it == entries_.end()) {
        refAdded(ref);
        return;
    }
    Entry &entry = it->second;
    const Entry old = entry;
    measure(entry);
    if (entry.box == old.box && entry.reach == old.reach && entry.reachUnknown == old.reachUnknown)
        return;
    // Measured anew above; unplace() goes by the values it was placed with.
    const Entry fresh = entry;
    entry = old;
    unplace(entry);
    entry.box = fresh.box;
    entry.reach = fresh.reach;
    entry.reachUnknown = fresh.reachUnknown;
    place(entry);
}

void SpatialIndex::measure(Entry &entry) const
{
    Box2 box;
    double reach = 0.0;
    bool reachUnknown = false;
    if (const auto *object = dynamic_cast<const ObjectDisplable *>(entry.ref->object())) {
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
    for (const Entity *entity : entry.ref->entities()) {
        if (const auto *line = dynamic_cast<const EntityLinear *>(entity)) {
            for (const Point2F &p : line->points_.points())
                extendFinite(box, p);
            continue;
        }
        if (isFinite(entity->bound_))
            box.extend(entity->bound_);
        if (dynamic_cast<const EntityImage *>(entity))
            continue;
        const EntityExtent extent = EntityExtent::of(*entity);
        if (!extent.isKnown()) {
            reachUnknown = true;
        } else if (!extent.isNothing()) {
            box.extend(extent.box());
            reach = std::max(reach, extent.paperReach());
        }
    }
    if (!(reach <= gridClassReach(gridMaxReachClass))) {
        reachUnknown = true;
        reach = 0.0;
    }
    entry.box = box;
    entry.reach = reach;
    entry.reachUnknown = reachUnknown;
}

int SpatialIndex::levelFor(const Box2 &box) const
{
    const double size = std::max(box.width(), box.height());
    const int level = size > 0 ? exponentCovering(size) : floor_;
    return std::min(std::max(level, floor_), maxLevel);
}

void SpatialIndex::place(Entry &entry)
{
    if (entry.reachUnknown)
        reachUnknown_[entry.seq] = &entry;
    const double size = std::max(entry.box.width(), entry.box.height());
    if (!isFinite(entry.box) || !(size <= std::ldexp(1.0, maxLevel))) {
        unbounded_[entry.seq] = &entry;
        entry.slot = -1;
        return;
    }
    extent_.extend(entry.box);
    entry.group = gridReachClass(entry.reach);
    entry.level = levelFor(entry.box);
    Group &group = groups_[entry.group];
    group.maxReach = std::max(group.maxReach, entry.reach);
    Level &level = group.levels[entry.level];
    entry.slot = static_cast<int>(level.members.size());
    level.members.push_back(&entry);
    const int x0 = gridCellIndex(entry.box.minX(), entry.level), x1 = gridCellIndex(entry.box.maxX(), entry.level);
    const int y0 = gridCellIndex(entry.box.minY(), entry.level), y1 = gridCellIndex(entry.box.maxY(), entry.level);
    for (long long x = x0; x <= x1; ++x) {
        for (long long y = y0; y <= y1; ++y)
            level.cells[gridCellKey(static_cast<int>(x), static_cast<int>(y))].push_back(&entry);
    }
    ++placed_;
    if (placed_ >= minRebuild && placed_ > 2 * placedAtBuild_) {
        chooseFloor();
    }
}

void SpatialIndex::unplace(Entry &entry)
{
    if (entry.reachUnknown)
        reachUnknown_.erase(entry.seq);
    if (entry.slot < 0) {
        unbounded_.erase(entry.seq);
        return;
    }
    Group &group = groups_[entry.group];
    Level &level = group.levels[entry.level];
    Entry *last = level.members.back();
    level.members[entry.slot] = last;
    last->slot = entry.slot;
    level.members.pop_back();
    const int x0 = gridCellIndex(entry.box.minX(), entry.level), x1 = gridCellIndex(entry.box.maxX(), entry.level);
    const int y0 = gridCellIndex(entry.box.minY(), entry.level), y1 = gridCellIndex(entry.box.maxY(), entry.level);
    for (long long x = x0; x <= x1; ++x) {
        for (long long y = y0; y <= y1; ++y) {
            const auto cell = level.cells.find(gridCellKey(static_cast<int>(x), static_cast<int>(y)));
            if (cell == level.cells.end())
                continue;
            std::vector<Entry *> &list = cell->second;
            const auto at = std::find(list.begin(), list.end(), &entry);
            if (at != list.end()) {
                *at = list.back();
                list.pop_back();
            }
            if (list.empty())
                level.cells.erase(cell);
        }
    }
    if (level.members.empty()) {
        group.levels.erase(entry.level);
        if (group.levels.empty())
            groups_.erase(entry.group);
    }
    entry.slot = -1;
    --placed_;
}

void SpatialIndex::rebuildIfSparse()
{
    if (placedAtBuild_ >= minRebuild && placed_ < placedAtBuild_ / 4)
        chooseFloor();
}

void SpatialIndex::chooseFloor()
{
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(placed_);
    ys.reserve(placed_);
    std::vector<Entry *> all;
    all.reserve(placed_);
    for (const auto &group : groups_) {
        for (const auto &level : group.second.levels)
            all.insert(all.end(), level.second.members.begin(), level.second.members.end());
    }
    for (const Entry *entry : all) {
        xs.push_back(entry->box.center().x());
        ys.push_back(entry->box.center().y());
    }
    // A few objects share a cell: a cell of its own for each would weigh
    // more than the entry itself.
    const int floor = gridFloorLevel(xs, ys, entriesPerCell, minLevel, maxLevel);

    groups_.clear();
    extent_ = Box2();
    floor_ = floor;
    placed_ = 0;
    placedAtBuild_ = static_cast<int>(all.size());
    for (Entry *entry : all) {
        if (entry->reachUnknown)
            reachUnknown_.erase(entry->seq);
        place(*entry);
    }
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
    ++stamp_;
    std::vector<const Entry *> found;
    auto take = [&](const Entry *entry) {
        if (entry->stamp != stamp_) {
            entry->stamp = stamp_;
            found.push_back(entry);
        }
    };
    // Model units per paper metre; infinite when the scale says nothing.
    const double perMetre = std::isfinite(scale) && scale != 0.0 ? 1.0 / std::fabs(scale)
                                                                  : std::numeric_limits<double>::infinity();
    for (const auto &groupItem : groups_) {
        const double groupReach = hitTest ? groupItem.second.maxReach : 0.0;
        const double grow = groupReach > 0.0 ? groupReach * perMetre : 0.0;
        const bool everything = !std::isfinite(grow);
        const Box2 around(box.minX() - grow, box.maxX() + grow, box.minY() - grow, box.maxY() + grow);
        auto meets = [&](const Entry *entry) {
            if (!hitTest || entry->reach == 0.0)
                return entry->box.intersects(box);
            const double r = entry->reach * perMetre;
            const Box2 &b = entry->box;
            return Box2(b.minX() - r, b.maxX() + r, b.minY() - r, b.maxY() + r).intersects(box);
        };
        for (const auto &item : groupItem.second.levels) {
            const int l = item.first;
            const Level &level = item.second;
            if (everything) {
                for (const Entry *entry : level.members)
                    take(entry);
                continue;
            }
            const int x0 = gridCellIndex(around.minX(), l), x1 = gridCellIndex(around.maxX(), l);
            const int y0 = gridCellIndex(around.minY(), l), y1 = gridCellIndex(around.maxY(), l);
            const double cells = (double(x1) - x0 + 1) * (double(y1) - y0 + 1);
            if (!(cells <= double(level.members.size()))) {
                for (const Entry *entry : level.members) {
                    if (meets(entry))
                        take(entry);
                }
                continue;
            }
            for (long long x = x0; x <= x1; ++x) {
                for (long long y = y0; y <= y1; ++y) {
                    const auto cell = level.cells.find(gridCellKey(static_cast<int>(x), static_cast<int>(y)));
                    if (cell == level.cells.end())
                        continue;
                    for (const Entry *entry : cell->second) {
                        if (entry->stamp != stamp_ && meets(entry))
                            take(entry);
                    }
                }
            }
        }
    }
    for (const auto &item : unbounded_)
        take(item.second);
    if (hitTest) {
        for (const auto &item : reachUnknown_)
            take(item.second);
    }
    std::sort(found.begin(), found.end(), [](const Entry *a, const Entry *b) { return a->seq < b->seq; });
    QVector<Ref *> refs;
    refs.reserve(static_cast<int>(found.size()));
    for (const Entry *entry : found)
        refs.append(entry->ref);
    return refs;
}

Box2 SpatialIndex::indexedBox(const Ref *ref) const
{
    const auto it = entries_.find(ref);
    return it == entries_.end() ? Box2() : it->second.box;
}

} // namespace Orx
