#pragma once

#include "KcObject.h"
#include "OrxDisplay.h"
#include "OrxEntityCol.h"
#include "OrxEntityColStatic.h"
#include "OrxItemCol.h"

#include <vector>

namespace Orx {

class Canvas;
class Entity;
class Scene;

// Everything a scene's views show: a static layer, drawn into each view's
// cached image in draw order, and a dynamic layer of previews painted over
// the image. It also knows the displays that show it.
class EntityPack : public KcObject
{
public:
    // Entities of this order or above are never drawn.
    static constexpr int noDrawOrder = 10000001;

    explicit EntityPack(Scene *scene = nullptr);
    EntityPack(const EntityPack &) = delete;
    EntityPack &operator=(const EntityPack &) = delete;
    // Deletes the entities of both layers and the displays still attached.
    ~EntityPack() override;

    // Both layers own what is added to them.
    void add(Entity *entity) { staticLayer_.add(entity); }
    void addDynamic(Entity *entity) { dynamicLayer_.add(entity); }
    void clear() { staticLayer_.clear(); }
    void clearDynamic() { dynamicLayer_.clear(); }

    // Attaches the display (the pack then owns it) and makes this its pack.
    void addDisplay(Display *display);
    // Detaches the display without deleting it; it then shows no pack.
    void removeDisplay(Display *display);
    Display *firstDisplay() const { return displays_.get(0); }

    // The static layer by ascending draw order, equal orders in list order.
    // On a canvas that shows a small part of an indexed layer, only what
    // the index offers for the surface (the rest would paint nothing).
    void draw(Canvas &canvas) const;
    // How many draws took their entities from the index.
    int indexedDrawCount() const { return indexedDraws_; }
    // The dynamic layer in list order.
    void drawDynamic(Canvas &canvas) const;

    // Only the entities that can paint into the paper box (paper metres),
    // in the order of draw(): what a repaint of part of an image draws.
    void drawPart(Canvas &canvas, const Box2 &paperBox);

    // Every attached display renders its cached image anew and repaints.
    void refreshBitmaps();
    // Every attached display shows the static layer as it is now, and
    // repaints. A display whose image is valid renders anew only where the
    // layer changed since the last refresh; one without a valid image, or
    // where the change is unknown or covers most of the image, renders
    // the whole image. Nothing when the layer did not change.
    void refreshChanged();
    // Every attached display repaints its overlay; no image is rendered.
    void updateDynamic();

    Scene *scene() const { return scene_; }

    EntityColStatic staticLayer_;
    EntityColDynamic dynamicLayer_;
    Scene *scene_;                  // not owned, may be null
    ItemCol<Display> displays_;

private:
    struct DrawSlot
    {
        int order;
        Entity *entity;
    };

    // Whether the draw list still holds the static layer as it is: the
    // layer is unchanged since the list was made, and so is every order.
    bool isDrawListCurrent() const;
    void rebuildDrawList() const;

    // The static layer sorted for drawing, each entity with the order it
    // was sorted by. Walking the layer's links costs a cache miss per entity,
    // one after the other, which dominated a render in which most entities
    // lie off the image; the list is walked only when the layer changed.
    mutable std::vector<DrawSlot> drawList_;
    mutable quint64 drawListVersion_ = 0;
    mutable int indexedDraws_ = 0;
};

} // namespace Orx
