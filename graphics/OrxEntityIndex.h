#pragma once

#include "OrxBox2.h"
#include "OrxEntityExtent.h"

#include <QtGlobal>

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

namespace Orx {

class Entity;

// Where an entity sits in its index. The extent is kept in single
// precision, rounded outwards: the index only has to offer every entity that
// can paint somewhere (more does no harm), and with hundreds of thousands of
// entities half the size counts.
struct EntityIndexEntry
{
    void setExtent(const EntityExtent &extent);
    EntityExtent extent() const;

    Entity *entity = nullptr;
    quint64 seq = 0;
    float minX = 0.0f;
    float maxX = -1.0f;
    float minY = 0.0f;
    float maxY = -1.0f;
    float reach = 0.0f;
    int slot = -1;                  // in the level's members; -1: not in a grid
    qint8 group = 0;
    qint8 level = 0;
    bool unknown = false;           // offered by every query
    bool known = false;             // the extent is known
};

// A spatial index of entities by their extents, so that repainting a small
// part of a view looks only at what can paint there, however large the
// drawing is.
//
// An extent is a model box plus a reach in paper metres, and the reach
// counts more the smaller the view's scale is. Entries are therefore kept in
// groups of similar reach (powers of two), each a hierarchy of square grids
// in model units whose cell sizes are powers of two; a box goes into the
// level whose cells are at least its size, so it occupies at most four
// cells. Boxes smaller than the finest level in use (points: symbols, text
// anchors) go into that level, whose cell size follows the mean spacing of
// the entries. Entities of unknown extent are offered by every query.
class EntityIndex
{
public:
    EntityIndex() = default;
    EntityIndex(const EntityIndex &) = delete;
    EntityIndex &operator=(const EntityIndex &) = delete;

    // Adds the entity, or replaces its entry. seq orders the query results.
    void insert(Entity *entity, const EntityExtent &extent, quint64 seq);
    // Takes the entity out; false when it is not held. The extent it was
    // indexed by goes to *extent.
    bool remove(const Entity *entity, EntityExtent *extent = nullptr);
    bool contains(const Entity *entity) const;
    void clear();
    int count() const { return count_; }

    // Every entity that can paint into the paper box (paper metres) on a
    // view of this scale, and every one of unknown extent, by ascending seq.
    std::vector<Entity *> meeting(const Box2 &paperBox, double scale) const;

private:
    using Entry = EntityIndexEntry;
    struct Level
    {
        std::vector<Entry *> members;
        std::unordered_map<quint64, std::vector<Entry *>> cells;
    };
    using Group = std::map<int, Level>;

    void place(Entry &entry);
    void unplace(Entry &entry);
    int levelFor(const Box2 &box) const;
    void rebuildIfNeeded();
    void rebuild();

    Entry *allocate();
    void release(Entry *entry);

    // Entries live in a pool and each entity points at its own, so an
    // entity costs no hash node: with hundreds of thousands of them that
    // is much of what the index weighs.
    std::deque<Entry> pool_;
    std::vector<Entry *> free_;
    int count_ = 0;
    std::map<int, Group> groups_;               // by reach class
    std::map<quint64, Entry *> unknown_;        // by seq
    int floor_ = 0;
    int placed_ = 0;
    int placedAtBuild_ = 0;
};

} // namespace Orx
