#pragma once

#include "OrxEntity.h"
#include "OrxList.h"

namespace Orx {

class Canvas;

// A plain list that an object's display operation fills; it owns nothing.
// The caller hands the entities on to a pack or deletes them.
class EntityList : public List<Entity>
{
public:
    EntityList() = default;
    ~EntityList() override = default;

    // Draws every entity in list order.
    virtual void draw(Canvas &canvas);
};

} // namespace Orx
