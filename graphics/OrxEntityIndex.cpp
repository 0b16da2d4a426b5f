/*
 * Keeps a spatial index of entities by their extents. Each entity gets a pooled entry holding its
 * extent in float precision, rounded outwards, and is placed either in a grid level of a
 * reach-class group or in the unknown set. insert and remove go through place or unplace and then
 * rebuildIfNeeded, which resets floor_ from the entries' box centres when the placed count has
 * swung far from the count at the last build. meeting widens the paper box by each group's reach
 * and maps it to model units. It gathers candidates from cells, or by scanning members, adds every
 * unknown entry, and returns them deduplicated in seq order.
 */
#include "OrxEntityIndex.h"

#include "OrxGridCells.h"

#include "OrxEntity.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace Orx {

namespace {

constexpr int minRebuild = gridMinRebuild;
constexpr double entriesPerCell = 8.0;
constexpr int minLevel = gridMinLevel;
constexpr int maxLevel = gridMaxLevel;

// Rounds towards minus infinity so the float bound still contains the double one: when the nearest
// float lies above v, it steps one float down.
float roundedDown(double v)
{
    const float f = static_cast<float>(v);
    return double(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}

// The mirror of roundedDown: steps one float up when the nearest float lies below v.
float roundedUp(double v)
{
    const float f = static_cast<float>(v);
    return double(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

// Half the float maximum leaves room so that the cast and the outward step by one float stay
// finite.
bool fitsFloat(double v)
{
    return std::fabs(v) <= double(std::numeric_limits<float>::max()) / 2;
}

} // namespace

// Starts from an empty box (max below min) with zero reach, which an unknown extent keeps. A known
// extent whose reach or box coordinates fail fitsFloat becomes unknown rather than being clamped.
void EntityIndexEntry::setExtent(const EntityExtent &extent)
{
    const Box2 &box = extent.box();
    const double r = extent.paperReach();
    known = extent.isKnown();
    minX = minY = 0.0f;
    maxX = maxY = -1.0f;
    reach = 0.0f;
    if (!known)
        return;
    if (!fitsFloat(r) || (!box.isEmpty()
                          && !(fitsFloat(box.minX()) && fitsFloat(box.maxX())
                               && fitsFloat(box.minY()) && fitsFloat(box.maxY())))) {
        // Beyond single precision: may paint anywhere.
        known = false;
        return;
    }
    reach = roundedUp(r);
    if (box.isEmpty())
        return;
    minX = roundedDown(box.minX());
    maxX = roundedUp(box.maxX());
    minY = roundedDown(box.minY());
    maxY = roundedUp(box.maxY());
}

// A known entry with an empty box yields an extent with that empty box and its reach.
EntityExtent EntityIndexEntry::extent() const
{
    if (!known)
        return EntityExtent::unknown();
    return EntityExtent(Box2(minX, maxX, minY, maxY), reach);
}

// Reuses a released entry when there is one. Otherwise it grows the deque at its end, which leaves
// the addresses of existing entries valid; entities, members and cells all hold raw pointers to
// them.
EntityIndex::Entry *EntityIndex::allocate()
{
    if (!free_.empty()) {
        Entry *entry = free_.back();
        free_.pop_back();
        return entry;
    }
    pool_.emplace_back();   // keeps the other entries where they are
    return &pool_.back();
}

// Resetting nulls the entity pointer, so clear skips freed entries in the pool.
void EntityIndex::release(Entry *entry)
{
    *entry = Entry();
    free_.push_back(entry);
}

// The back pointer is checked too, so an indexEntry_ that points at an entry now holding another
// entity does not count.
bool EntityIndex::contains(const Entity *entity) const
{
    return entity && entity->indexEntry_ && entity->indexEntry_->entity == entity;
}

// Removing first makes inserting a held entity a replacement, leaving count_ unchanged; a null
// entity is ignored.
void EntityIndex::insert(Entity *entity, const EntityExtent &extent, quint64 seq)
{
    if (!entity)
        return;
    remove(entity);
    Entry *entry = allocate();
    entry->entity = entity;
    entry->setExtent(extent);
    entry->seq = seq;
    entity->indexEntry_ = entry;
    ++count_;
    place(*entry);
    rebuildIfNeeded();
}

// The extent is read before release resets the entry.
bool EntityIndex::remove(const Entity *entity, EntityExtent *extent)
{
    if (!contains(entity))
        return false;
    Entry *entry = entity->indexEntry_;
    if (extent)
        *extent = entry->extent();
    unplace(*entry);
    entity->indexEntry_ = nullptr;
    release(entry);
    --count_;
    rebuildIfNeeded();
    return true;
}

// Detaches every entity from its entry before the pool is dropped, so no entity keeps a pointer
// into freed memory; the entities themselves are not deleted.
void EntityIndex::clear()
{
    for (Entry &entry : pool_) {
        if (entry.entity)
            entry.entity->indexEntry_ = nullptr;
    }
    pool_.clear();
    free_.clear();
    count_ = 0;
    groups_.clear();
    unknown_.clear();
    floor_ = 0;
    placed_ = 0;
    placedAtBuild_ = 0;
}

// A box of positive size gets the level exponentCovering gives for its larger side; a point box
// gets floor_. Either is clamped to floor_ through maxLevel.
int EntityIndex::levelFor(const Box2 &box) const
{
    const double size = std::max(box.width(), box.height());
    const int level = size > 0 ? exponentCovering(size) : floor_;
    return std::min(std::max(level, floor_), maxLevel);
}

// An extent that is nothing stays in the pool but in no grid (slot -1, not unknown), so no query
// offers it.
void EntityIndex::place(Entry &entry)
{
    entry.slot = -1;
    entry.unknown = false;
    const EntityExtent extent = entry.extent();
    if (extent.isNothing())
        return;
    const Box2 &box = extent.box();
    const double size = std::max(box.width(), box.height());
    const double reach = extent.paperReach();
    // Unknown extents, boxes wider than a top-level cell, reaches beyond the top class, and NaN
    // sizes or reaches all go to unknown_ by seq. The negated comparisons are what catch NaN.
    if (!extent.isKnown() || !(size <= std::ldexp(1.0, maxLevel)) || !(reach <= gridClassReach(gridMaxReachClass))) {
        entry.unknown = true;
        unknown_[entry.seq] = &entry;
        return;
    }
    entry.group = static_cast<qint8>(gridReachClass(reach));
    entry.level = static_cast<qint8>(levelFor(box));
    // The group and the level are created on first use.
    Level &level = groups_[entry.group][entry.level];
    entry.slot = static_cast<int>(level.members.size());
    level.members.push_back(&entry);
    // The entry goes into every cell its box covers. The loops count in long long so that an upper
    // index of INT_MAX cannot overflow the increment.
    const int x0 = gridCellIndex(box.minX(), entry.level), x1 = gridCellIndex(box.maxX(), entry.level);
    const int y0 = gridCellIndex(box.minY(), entry.level), y1 = gridCellIndex(box.maxY(), entry.level);
    for (long long x = x0; x <= x1; ++x) {
        for (long long y = y0; y <= y1; ++y)
            level.cells[gridCellKey(int(x), int(y))].push_back(&entry);
    }
    ++placed_;
}

// Must see the same extent, group and level as place did, so that it visits the same cells.
void EntityIndex::unplace(Entry &entry)
{
    if (entry.unknown) {
        unknown_.erase(entry.seq);
        entry.unknown = false;
        return;
    }
    if (entry.slot < 0)
        return;
    Group &group = groups_[entry.group];
    Level &level = group[entry.level];
    // Swap-remove: the last member takes the freed slot and has its slot updated, keeping each
    // slot an index into members.
    Entry *last = level.members.back();
    level.members[entry.slot] = last;
    last->slot = entry.slot;
    level.members.pop_back();
    const Box2 box = entry.extent().box();
    const int x0 = gridCellIndex(box.minX(), entry.level), x1 = gridCellIndex(box.maxX(), entry.level);
    const int y0 = gridCellIndex(box.minY(), entry.level), y1 = gridCellIndex(box.maxY(), entry.level);
    for (long long x = x0; x <= x1; ++x) {
        for (long long y = y0; y <= y1; ++y) {
            const auto cell = level.cells.find(gridCellKey(int(x), int(y)));
            if (cell == level.cells.end())
                continue;
            std::vector<Entry *> &list = cell->second;
            const auto at = std::find(list.begin(), list.end(), &entry);
            if (at != list.end()) {
                *at = list.back();
                list.pop_back();
            }
            // Empty cells, levels and groups are erased so that queries and rebuilds walk only
            // occupied ones.
            if (list.empty())
                level.cells.erase(cell);
        }
    }
    if (level.members.empty()) {
        group.erase(entry.level);
        if (group.empty())
            groups_.erase(entry.group);
    }
    entry.slot = -1;
    --placed_;
}

// Example: with placedAtBuild_ 1000, and minRebuild no more than that, a rebuild comes at 2001
// placed entries or at 249.
void EntityIndex::rebuildIfNeeded()
{
    if ((placed_ >= minRebuild && placed_ > 2 * placedAtBuild_)
        || (placedAtBuild_ >= minRebuild && placed_ < placedAtBuild_ / 4))
        rebuild();
}

// Only grid entries are gathered; unknown entries stay in unknown_ untouched.
void EntityIndex::rebuild()
{
    std::vector<Entry *> all;
    all.reserve(size_t(placed_));
    for (auto &group : groups_) {
        for (auto &level : group.second)
            all.insert(all.end(), level.second.members.begin(), level.second.members.end());
    }
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(all.size());
    ys.reserve(all.size());
    for (const Entry *entry : all) {
        const Box2 box = entry->extent().box();
        xs.push_back(box.center().x());
        ys.push_back(box.center().y());
    }
    // A few entries share a cell: a cell of its own for each would weigh
    // more than the entry itself.
    const int floor = gridFloorLevel(xs, ys, entriesPerCell, minLevel, maxLevel);

    // floor_ is set before the entries are placed again, because levelFor clamps to it. placed_
    // restarts at zero and place counts it up again.
    groups_.clear();
    floor_ = floor;
    placed_ = 0;
    placedAtBuild_ = int(all.size());
    for (Entry *entry : all)
        place(*entry);
}

std::vector<Entity *> EntityIndex::meeting(const Box2 &paperBox, double scale) const
{
    // A box in several cells is found more than once; the sort below
    // brings its copies together.
    std::vector<const Entry *> found;
    auto take = [&](const Entry *entry) { found.push_back(entry); };
    // An empty paper box, a zero scale or a non-finite scale gives no model box to look in.
    const bool usable = !paperBox.isEmpty() && scale != 0.0 && std::isfinite(scale);
    for (const auto &item : groups_) {
        const double reach = gridClassReach(item.first);
        // The model box from which an entry of this group can reach the
        // paper box.
        const double ax = (paperBox.minX() - reach) / scale, bx = (paperBox.maxX() + reach) / scale;
        const double ay = (paperBox.minY() - reach) / scale, by = (paperBox.maxY() + reach) / scale;
        // Example: paper x from 0 to 0.1, group reach 0.01 and scale 0.001 give model x from -10
        // to 110. The min and max reorder the bounds for a negative scale.
        const Box2 model(std::min(ax, bx), std::max(ax, bx), std::min(ay, by), std::max(ay, by));
        for (const auto &levelItem : item.second) {
            const int l = levelItem.first;
            const Level &level = levelItem.second;
            if (!usable) {
                // No box to look in: everything is offered.
                for (const Entry *entry : level.members)
                    take(entry);
                continue;
            }
            const int x0 = gridCellIndex(model.minX(), l), x1 = gridCellIndex(model.maxX(), l);
            const int y0 = gridCellIndex(model.minY(), l), y1 = gridCellIndex(model.maxY(), l);
            const double cells = (double(x1) - x0 + 1) * (double(y1) - y0 + 1);
            // When the query spans more cells than the level has members, scanning the members
            // costs less than probing the cells. The negated comparison also routes a NaN count
            // here.
            if (!(cells <= double(level.members.size()))) {
                for (const Entry *entry : level.members) {
                    if (entry->extent().paperBox(scale).intersects(paperBox))
                        take(entry);
                }
                continue;
            }
            for (long long x = x0; x <= x1; ++x) {
                for (long long y = y0; y <= y1; ++y) {
                    const auto cell = level.cells.find(gridCellKey(int(x), int(y)));
                    if (cell == level.cells.end())
                        continue;
                    // Cells only narrow the search; each candidate is then tested with its own
                    // extent's paper box at this scale.
                    for (const Entry *entry : cell->second) {
                        if (entry->extent().paperBox(scale).intersects(paperBox))
                            take(entry);
                    }
                }
            }
        }
    }
    for (const auto &item : unknown_)
        take(item.second);
    // Sorting by seq brings together the copies of an entry found in several cells, so unique
    // drops them; seq order is also the result's order.
    std::sort(found.begin(), found.end(), [](const Entry *a, const Entry *b) { return a->seq < b->seq; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Entity *> entities;
    entities.reserve(found.size());
    for (const Entry *entry : found)
        entities.push_back(entry->entity);
    return entities;
}

} // namespace Orx
