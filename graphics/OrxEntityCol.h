#pragma once

#include "OrxLinkedList.h"

#include <QtGlobal>

namespace Orx {

class Canvas;
class Entity;

// What an entity knows its collection by.
class EntityColI
{
public:
    virtual ~EntityColI() = default;
    // Takes the entity out without deleting it.
    virtual void remove(Entity *entity) = 0;
};

// An owning collection of entities in insertion order; it is the owner_ of
// each of them, so an entity deleted anywhere leaves it by itself. The list
// is linked through the entities, so adding and removing cost O(1) however
// large the collection is.
class EntityCol : public EntityColI
{
public:
    EntityCol() = default;
    EntityCol(const EntityCol &) = delete;
    EntityCol &operator=(const EntityCol &) = delete;
    // Deletes every entity.
    ~EntityCol() override;

    // Appends the entity and becomes its owner; an entity held by another
    // collection leaves that one first, one already held here moves to the
    // end.
    void add(Entity *entity);
    // Takes the entity out, alive and free. Nothing for an entity that this
    // collection does not hold.
    void remove(Entity *entity) override;
    // Deletes every entity.
    void clear();

    int count() const { return list_.count(); }
    bool isEmpty() const { return list_.isEmpty(); }
    bool contains(const Entity *entity) const;
    Entity *first() const { return list_.first(); }
    Entity *last() const { return list_.last(); }
    // Changes with every addition, move and removal, so that what is derived
    // from the collection (the pack's draw list) knows when it is stale.
    quint64 version() const { return version_; }

    // Draws every entity in list order.
    void draw(Canvas &canvas) const;

    using const_iterator = LinkedList<Entity>::const_iterator;
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

    // The entity after this one in its collection, null at the end.
    static Entity *next(const Entity *entity);

private:
    void unlink(Entity *entity);

    LinkedList<Entity> list_;
    quint64 version_ = 0;
};

// The collection class of a pack's dynamic layer.
class EntityColDynamic : public EntityCol
{
};

} // namespace Orx
