/*
 * Keeps entities in a list linked through the entities themselves and records itself in each
 * entity's owner_. Destruction and moves rely on that owner record. version_ rises with each link
 * or unlink.
 */
#include "OrxEntityCol.h"

#include "OrxEntity.h"

namespace Orx {

EntityCol::~EntityCol()
{
    clear();
}

void EntityCol::add(Entity *entity)
{
    if (!entity)
        return;
    // An entity already held here is unlinked first, so appending does not link it twice; it ends
    // up last.
    if (entity->owner_ == this)
        unlink(entity);
    else if (entity->owner_)
        entity->owner_->remove(entity);
    entity->owner_ = this;
    list_.append(entity);
    ++version_;
}

void EntityCol::remove(Entity *entity)
{
    // An entity not held here is ignored, so removing it twice does nothing.
    if (!entity || entity->owner_ != this)
        return;
    unlink(entity);
    entity->owner_ = nullptr;
}

void EntityCol::unlink(Entity *entity)
{
    list_.erase(entity);
    ++version_;
}

void EntityCol::clear()
{
    // The first entity is taken each time until the list is empty.
    while (Entity *entity = list_.first()) {
        unlink(entity);
        // Cleared first, so that its destructor does not call back here.
        entity->owner_ = nullptr;
        delete entity;
    }
}

bool EntityCol::contains(const Entity *entity) const
{
    return entity && entity->owner_ == this;
}

void EntityCol::draw(Canvas &canvas) const
{
    for (Entity *entity : list_)
        entity->draw(canvas);
}

Entity *EntityCol::next(const Entity *entity)
{
    // This reads only the entity's own link, so it works for any collection.
    return entity ? entity->listNext_ : nullptr;
}

} // namespace Orx
