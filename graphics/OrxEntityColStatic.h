#pragma once

#include "OrxEntityCol.h"
#include "OrxEntityExtent.h"
#include "OrxEntityIndex.h"

#include <unordered_map>
#include <vector>

namespace Orx {

// The collection class of a pack's static layer. Once tracking is started
// it keeps a spatial index of its entities and collects where the layer
// changed (the extents of the entities added and removed since the changes
// were last taken), so that views can repaint just that part.
//
// Extents are measured when the changes are taken, not when an entity is
// added, so that an entity completed after it joined is measured whole. A
// removed entity counts by the extent it was indexed with: it may be half
// destroyed by then.
class EntityColStatic : public EntityCol
{
public:
    // Where the layer changed: everything, or the union of the extents.
    struct Changes
    {
        bool all = false;
        std::vector<EntityExtent> extents;
        bool isEmpty() const { return !all && extents.empty(); }
    };

    EntityColStatic() = default;
    ~EntityColStatic() override;

    // As EntityCol's, noting the change.
    void add(Entity *entity);
    void remove(Entity *entity) override;
    void clear();

    bool isTracking() const { return tracking_; }
    // Indexes every entity and tracks changes from now on; the changes
    // then cover everything.
    void startTracking();
    // The changes since the last call (or since tracking started) and none
    // from then on. Nothing while not tracking.
    Changes takeChanges();

    // The entities that can paint into the paper box (paper metres) on a
    // view of this scale, in list order; those of unknown extent included.
    // Only while tracking.
    std::vector<Entity *> meeting(const Box2 &paperBox, double scale);

    // Whether meeting() would offer a small part of the layer for the paper
    // box on a view of this scale: the index holds every entity of the
    // layer as it is, and the box covers less than a quarter of the model
    // area the layer's extents span. Then a render of the box is cheaper
    // through the index than through the whole layer.
    bool isWorthQuerying(const Box2 &paperBox, double scale);

private:
    // More separate extents are merged into one box.
    static constexpr int maxChanges = 8;

    void measurePending();
    void indexEntity(Entity *entity, const EntityExtent &extent, quint64 seq);
    void forget(Entity *entity);
    void noteChange(const EntityExtent &extent);

    EntityIndex index_;
    // The extents of the entities indexed with a bound tighter than their box
    // and reach (texts): the index keeps only those two, and a removed text
    // would repaint a square as wide as the text is long.
    std::unordered_map<const Entity *, EntityExtent> tight_;
    // Added since the changes were last taken, not yet measured, by seq.
    std::unordered_map<const Entity *, quint64> pending_;
    Changes changes_;
    quint64 nextSeq_ = 0;
    // The base's version after our own last change: anything else means the
    // layer was changed behind our back (through the base class).
    quint64 knownVersion_ = 0;
    bool tracking_ = false;
    // The model boxes of the indexed extents, united; it only grows while
    // tracking, so it may be larger than the layer's extent is now.
    Box2 indexedBound_;
};

} // namespace Orx
