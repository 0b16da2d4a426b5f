#pragma once

#include <QtGlobal>

#include <iterator>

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

    int count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    bool contains(const Entity *entity) const;
    Entity *first() const { return first_; }
    Entity *last() const { return last_; }
    // Changes with every addition, move and removal, so that what is derived
    // from the collection (the pack's draw list) knows when it is stale.
    quint64 version() const { return version_; }

    // Draws every entity in list order.
    void draw(Canvas &canvas) const;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entity *;
        using difference_type = std::ptrdiff_t;
        using pointer = Entity *const *;
        using reference = Entity *const &;

        explicit const_iterator(Entity *e = nullptr) : e_(e) {}
        reference operator*() const { return e_; }
        const_iterator &operator++();
        bool operator==(const const_iterator &o) const { return e_ == o.e_; }
        bool operator!=(const const_iterator &o) const { return e_ != o.e_; }

    private:
        Entity *e_;
    };
    const_iterator begin() const { return const_iterator(first_); }
    const_iterator end() const { return const_iterator(); }

    // The entity after this one in its collection, null at the end.
    static Entity *next(const Entity *entity);

private:
    void unlink(Entity *entity);

    Entity *first_ = nullptr;
    Entity *last_ = nullptr;
    int count_ = 0;
    quint64 version_ = 0;
};

// The collection class of a pack's dynamic layer.
class EntityColDynamic : public EntityCol
{
};

} // namespace Orx
