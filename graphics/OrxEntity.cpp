/*
 * Gives every entity two shared behaviours: it leaves its owning collection when destroyed, and it
 * can test whether a paper box misses the canvas clip box so that drawing can be skipped.
 */
#include "OrxEntity.h"

#include "OrxCanvas.h"
#include "OrxEntityCol.h"
#include "OrxEntityExtent.h"

#include <cmath>

namespace Orx {

Entity::Entity(const StyleChange *styleChange)
    : styleChange_(styleChange)
{
}

Entity::~Entity()
{
    // Without this, the owning collection would keep a link to a deleted entity.
    detach();
}

void Entity::detach()
{
    if (owner_)
        owner_->remove(this);
}

bool Entity::isOffSurface(const Canvas &canvas, const Box2 &paperBox, double margin)
{
    Box2 clip;
    // An empty box or a canvas without a clip box cannot be proven off the surface, so the entity
    // is drawn.
    if (paperBox.isEmpty() || !canvas.paperClipBox(&clip))
        return false;
    if (!std::isfinite(margin))
        return false;
    // A non-finite margin gives false, and a negative margin counts by its size.
    margin = std::fabs(margin);
    // Example: box maxX 0.10, margin 0.01, clip minX 0.12; 0.11 < 0.12, so the box lies wholly to
    // the left.
    return paperBox.maxX() + margin < clip.minX() || paperBox.minX() - margin > clip.maxX()
        || paperBox.maxY() + margin < clip.minY() || paperBox.minY() - margin > clip.maxY();
}

bool Entity::isExtentOffSurface(const Canvas &canvas) const
{
    Box2 clip;
    if (!canvas.paperClipBox(&clip))
        return false;
    const EntityExtent extent = EntityExtent::of(*this);
    if (!extent.isKnown() || extent.isNothing())
        return false;
    return isOffSurface(canvas, extent.paperBox(canvas.scale()), 0.0);
}

} // namespace Orx
