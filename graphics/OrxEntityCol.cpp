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
    if (entity->owner_ == this)
        unlink(entity);
    else if (entity->owner_)
        entity->owner_->remove(entity);
    entity->owner_ = this;
    entity->colPrev_ = last_;
    entity->colNext_ = nullptr;
    if (last_)
        last_->colNext_ = entity;
    else
        first_ = entity;
    last_ = entity;
    ++count_;
    ++version_;
}

void EntityCol::remove(Entity *entity)
{
    if (!entity || entity->owner_ != this)
        return;
    unlink(entity);
    entity->owner_ = nullptr;
}

void EntityCol::unlink(Entity *entity)
{
    if (entity->colPrev_)
        entity->colPrev_->colNext_ = entity->colNext_;
    else
        first_ = entity->colNext_;
    if (entity->colNext_)
        entity->colNext_->colPrev_ = entity->colPrev_;
    else
        last_ = entity->colPrev_;
    entity->colPrev_ = nullptr;
    entity->colNext_ = nullptr;
    --count_;
    ++version_;
}

void EntityCol::clear()
{
    while (first_) {
        Entity *entity = first_;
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
    for (Entity *entity = first_; entity; entity = entity->colNext_)
        entity->draw(canvas);
}

Entity *EntityCol::next(const Entity *entity)
{
    return entity ? entity->colNext_ : nullptr;
}

EntityCol::const_iterator &EntityCol::const_iterator::operator++()
{
    e_ = EntityCol::next(e_);
    return *this;
}

} // namespace Orx
