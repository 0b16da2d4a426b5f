/*
 * Ties one object to the collection that shows it. Construction enters the reference in the
 * object's list, and destruction undoes that: it deletes the entities, leaves the object's list
 * and, when it has an owner, calls removeRef on that collection. regenerate rebuilds the entities
 * through the object and then tells the owner. identify asks the object first and falls back to
 * the entities only when the object gives no answer.
 */
#include "OrxRef.h"

#include "OrxEnPoint.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPoint.h"
#include "OrxGObject.h"
#include "OrxIdentify.h"
#include "OrxScene.h"

namespace Orx {

Ref::Ref(GObject *object) : object_(object)
{
    if (object_)
        object_->refs_.append(this);
}

Ref::~Ref()
{
    clearEntities();
    if (object_)
        object_->refs_.removeOne(this);
    // removeRef tells the owner's watcher while this reference still exists, so the watcher can
    // still find it by its own index slot.
    if (owner_)
        owner_->removeRef(this);
}

void Ref::clearEntities()
{
    for (Entity *entity : entities_) {
        // Each entity is detached before it is deleted. The list is then emptied, so no pointer to
        // a deleted entity stays behind.
        entity->detach();
        delete entity;
    }
    entities_.clear();
}

void Ref::regenerate()
{
    clearEntities();
    if (!owner_)
        return;
    if (Scene *scene = owner_->asScene()) {
        if (object_)
            object_->display(entities_, scene);
        for (Entity *entity : entities_)
            scene->pack()->add(entity);
        scene->setModified();
    }
    // This runs for every owner, including one that is not a scene and holds no entities, so the
    // watcher hears of every regeneration.
    owner_->refRegenerated(this);
}

bool Ref::identify(const Canvas &canvas, const QPointF &point) const
{
    if (!object_)
        return false;
    // 1 is a hit and 2 a miss decided by the object itself; any other value falls through to the
    // entity test below.
    switch (object_->isTouched(canvas, point)) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        break;
    }
    for (const Entity *entity : entities_) {
        if (const auto *symbol = dynamic_cast<const EntityPoint *>(entity)) {
            // A point symbol hits within a size of 2.0 around its drawn position; a line hits
            // within a band of size 1.5 along its points.
            if (symbol->point_ && IdentifyPoint(canvas, symbol->point_->point(canvas), 2.0).testPoint(point))
                return true;
        } else if (const auto *line = dynamic_cast<const EntityLine *>(entity)) {
            IdentifyLine band(canvas);
            band.setSize(1.5);
            band.points_.points() = line->points_.points();
            if (band.testPoint(point))
                return true;
        }
    }
    return false;
}

} // namespace Orx
