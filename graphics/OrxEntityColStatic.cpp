#include "OrxEntityColStatic.h"

#include "OrxEntity.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orx {

EntityColStatic::~EntityColStatic()
{
    // Nothing to note any more: the base deletes the entities.
    tracking_ = false;
    clear();
}

void EntityColStatic::add(Entity *entity)
{
    if (!entity)
        return;
    if (tracking_ && contains(entity)) {
        // Moves to the end: drawn later than before, so its place changes.
        forget(entity);
    }
    EntityCol::add(entity);
    if (tracking_) {
        pending_[entity] = nextSeq_++;
        knownVersion_ = version();
    }
}

void EntityColStatic::remove(Entity *entity)
{
    if (!entity || entity->owner_ != this)
        return;
    if (tracking_)
        forget(entity);
    EntityCol::remove(entity);
    if (tracking_)
        knownVersion_ = version();
}

void EntityColStatic::clear()
{
    if (tracking_) {
        index_.clear();
        tight_.clear();
        pending_.clear();
        indexedBound_ = Box2();
        changes_.all = true;
        changes_.extents.clear();
    }
    EntityCol::clear();
    knownVersion_ = version();
}

void EntityColStatic::startTracking()
{
    tracking_ = true;
    index_.clear();
    tight_.clear();
    pending_.clear();
    indexedBound_ = Box2();
    nextSeq_ = 0;
    for (Entity *entity : *this)
        indexEntity(entity, EntityExtent::of(*entity), nextSeq_++);
    changes_.all = true;
    changes_.extents.clear();
    knownVersion_ = version();
}

EntityColStatic::Changes EntityColStatic::takeChanges()
{
    if (!tracking_)
        return Changes();
    if (knownVersion_ != version() || index_.count() + int(pending_.size()) != count())
        startTracking();
    measurePending();
    Changes taken = std::move(changes_);
    changes_ = Changes();
    return taken;
}

std::vector<Entity *> EntityColStatic::meeting(const Box2 &paperBox, double scale)
{
    if (!tracking_)
        return {};
    measurePending();
    return index_.meeting(paperBox, scale);
}

void EntityColStatic::measurePending()
{
    for (const auto &item : pending_) {
        auto *entity = const_cast<Entity *>(item.first);
        const EntityExtent extent = EntityExtent::of(*entity);
        indexEntity(entity, extent, item.second);
        noteChange(extent);
    }
    pending_.clear();
}

bool EntityColStatic::isWorthQuerying(const Box2 &paperBox, double scale)
{
    if (!tracking_ || knownVersion_ != version() || index_.count() + int(pending_.size()) != count())
        return false;
    if (paperBox.isEmpty() || !(scale != 0.0) || !std::isfinite(scale))
        return false;
    measurePending();
    if (indexedBound_.isEmpty())
        return false;
    const double a = 1.0 / scale;
    const Box2 model(Point2F(paperBox.minX() * a, paperBox.minY() * a),
                     Point2F(paperBox.maxX() * a, paperBox.maxY() * a));
    // The share of the bound the box covers, one direction at a time; a
    // bound of no width in a direction is covered whole there.
    auto share = [](double min, double max, double boundMin, double boundMax) {
        const double size = boundMax - boundMin;
        if (!(size > 0.0))
            return 1.0;
        return std::clamp((std::min(max, boundMax) - std::max(min, boundMin)) / size, 0.0, 1.0);
    };
    const double covered = share(model.minX(), model.maxX(), indexedBound_.minX(), indexedBound_.maxX())
        * share(model.minY(), model.maxY(), indexedBound_.minY(), indexedBound_.maxY());
    return covered < 0.25;
}

void EntityColStatic::indexEntity(Entity *entity, const EntityExtent &extent, quint64 seq)
{
    index_.insert(entity, extent, seq);
    if (extent.isKnown() && !extent.box().isEmpty())
        indexedBound_.extend(extent.box());
    if (extent.isTight())
        tight_[entity] = extent;
    else
        tight_.erase(entity);
}

void EntityColStatic::forget(Entity *entity)
{
    EntityExtent indexed;
    if (index_.remove(entity, &indexed)) {
        const auto tight = tight_.find(entity);
        if (tight != tight_.end())
            indexed = tight->second;
        noteChange(indexed);
        // Changed since it was indexed? An entity being destroyed measures
        // as unknown: its indexed extent is all there is then.
        if (indexed.isKnown()) {
            const EntityExtent now = EntityExtent::of(*entity);
            // A tight extent is on record as measured; the index keeps the
            // others' box and reach only, rounded outwards.
            const bool same = tight != tight_.end()
                ? now == indexed
                : now.box() == indexed.box() && now.paperReach() == indexed.paperReach();
            if (now.isKnown() && !same)
                noteChange(now);
        }
        if (tight != tight_.end())
            tight_.erase(tight);
        return;
    }
    if (pending_.erase(entity)) {
        // Not measured yet, but a full render may have shown it meanwhile.
        noteChange(EntityExtent::of(*entity));
    }
}

void EntityColStatic::noteChange(const EntityExtent &extent)
{
    if (changes_.all || extent.isNothing())
        return;
    if (!extent.isKnown()) {
        changes_.all = true;
        changes_.extents.clear();
        return;
    }
    std::vector<EntityExtent> &extents = changes_.extents;
    if (int(extents.size()) >= maxChanges) {
        EntityExtent all = extents.front();
        for (size_t i = 1; i < extents.size(); ++i)
            all = EntityExtent::merged(all, extents[i]);
        extents.clear();
        extents.push_back(all);
    }
    extents.push_back(extent);
}

} // namespace Orx
