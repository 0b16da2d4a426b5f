#pragma once

#include "KcObject.h"
#include "OrxBox2.h"
#include "OrxPoint2FCol.h"

namespace Orx {

class Canvas;
class EntityCol;
class EntityColI;
class StyleChange;
struct EntityIndexEntry;

// One drawable shape of an object, a preview or the shell. It knows what it
// looks like: drawing builds short-lived elements and offers them to the
// canvas. Positions are model coordinates unless a field says otherwise.
class Entity : public KcObject
{
public:
    explicit Entity(const StyleChange *styleChange = nullptr);
    Entity(const Entity &) = delete;
    Entity &operator=(const Entity &) = delete;
    // Leaves the collection that holds it.
    ~Entity() override;

    // Draws on the canvas; never changes the entity.
    virtual void draw(Canvas &canvas) const = 0;

    // Leaves the holding collection without being deleted.
    void detach();

    // Extent in model coordinates that the kind keeps from its constructor;
    // empty for kinds that keep none (lines know theirs from their points).
    virtual Box2 bound() const { return Box2(); }

    EntityColI *owner() const { return owner_; }

    // The pack draws lower values first; images use -1. First, so that it
    // fills the padding at the end of the base.
    int drawOrder_ = 0;
    const StyleChange *styleChange_;    // not owned, may be null
    EntityColI *owner_ = nullptr;

protected:
    // True when a paper box (metres), grown by margin on every side, lies
    // wholly off the surface that the canvas paints: drawing can then be
    // skipped. False when the canvas has no bounds.
    static bool isOffSurface(const Canvas &canvas, const Box2 &paperBox, double margin);
    // True when the entity's extent (EntityExtent) lies wholly off the
    // surface: for kinds whose drawing expands or lays out much before a
    // single element reaches the canvas. False for an unknown extent.
    bool isExtentOffSurface(const Canvas &canvas) const;

private:
    friend class EntityCol;
    friend class EntityIndex;
    template <class> friend class LinkedList;
    // Its place in the spatial index of its layer, when it has one.
    mutable EntityIndexEntry *indexEntry_ = nullptr;
    // Links of the holding EntityCol, so that leaving it costs O(1).
    Entity *listPrev_ = nullptr;
    Entity *listNext_ = nullptr;
};

} // namespace Orx
