#pragma once

#include "KcObject.h"
#include "OrxEntityPack.h"
#include "OrxRefCol.h"

namespace Orx {

// What a view shows: a filtered collection of references whose entities
// live in the scene's entity pack, together with the dynamic layer and the
// displays that show the scene. Views register their scene with
// GObjectPool::addRefCol, which fills it.
class Scene : public RefCol, public KcObject
{
public:
    // The filter is owned; null accepts every object.
    explicit Scene(Filter *filter = nullptr);
    // The references (and the entities they generated) go before the pack.
    ~Scene() override;

    // Every reference then regenerates, in order.
    void refill() override;
    // Every display that shows the scene renders its cached image anew
    // where the scene's entities changed (the whole image when it is not
    // valid).
    void redisplay() override;
    Scene *asScene() override { return this; }

    EntityPack *pack() { return &pack_; }
    const EntityPack *pack() const { return &pack_; }

private:
    EntityPack pack_;
};

} // namespace Orx
