#include "OrxEntityPack.h"

#include "OrxDisplayBmp.h"
#include "OrxEntity.h"

#include <algorithm>
#include <vector>

namespace Orx {

EntityPack::EntityPack(Scene *scene)
    : scene_(scene)
{
}

EntityPack::~EntityPack()
{
    clearDynamic();
    // Deleting the displays while they still point here is fine: nothing
    // of the pack is used by a display's destructor.
    displays_.clear();
}

void EntityPack::addDisplay(Display *display)
{
    if (!display)
        return;
    if (display->pack_ && display->pack_ != this)
        display->pack_->removeDisplay(display);
    displays_.add(display);
    display->pack_ = this;
    display->invalidateBitmap();
}

void EntityPack::removeDisplay(Display *display)
{
    if (!display || display->pack_ != this)
        return;
    displays_.remove(display);
    display->pack_ = nullptr;
    display->invalidateBitmap();
}

namespace {

// Entities by ascending draw order, equal orders in the order given.
void drawByOrder(Canvas &canvas, std::vector<Entity *> entities)
{
    std::stable_sort(entities.begin(), entities.end(),
                     [](const Entity *a, const Entity *b) { return a->drawOrder_ < b->drawOrder_; });
    for (const Entity *entity : entities) {
        if (entity->drawOrder_ >= EntityPack::noDrawOrder)
            break;
        entity->draw(canvas);
    }
}

} // namespace

void EntityPack::draw(Canvas &canvas) const
{
    // A view of a small part of the layer draws what the index offers for
    // its surface, two pixels more all round for antialiasing: the rest
    // would paint nothing, and walking it would cost as much as the whole.
    Box2 surface;
    if (canvas.paperClipBox(&surface)) {
        const double ppm = canvas.pixelsPerMetre();
        const double margin = ppm > 0.0 ? 2.0 / ppm : 0.0;
        const Box2 query(surface.minX() - margin, surface.maxX() + margin, surface.minY() - margin,
                         surface.maxY() + margin);
        // Querying only measures the entities added since the last query.
        auto &layer = const_cast<EntityColStatic &>(staticLayer_);
        if (layer.isWorthQuerying(query, canvas.scale())) {
            ++indexedDraws_;
            drawByOrder(canvas, layer.meeting(query, canvas.scale()));
            return;
        }
    }
    if (!isDrawListCurrent())
        rebuildDrawList();
    for (const DrawSlot &slot : drawList_) {
        // Sorted: every entity from here on is one that is never drawn.
        if (slot.order >= noDrawOrder)
            break;
        slot.entity->draw(canvas);
    }
}

bool EntityPack::isDrawListCurrent() const
{
    if (drawListVersion_ != staticLayer_.version() || drawList_.size() != size_t(staticLayer_.count()))
        return false;
    // Orders are public fields and may have changed since; the list's own
    // pointers are read in sequence, so this costs little.
    for (const DrawSlot &slot : drawList_) {
        if (slot.entity->drawOrder_ != slot.order)
            return false;
    }
    return true;
}

void EntityPack::rebuildDrawList() const
{
    drawList_.clear();
    drawList_.reserve(size_t(staticLayer_.count()));
    bool sorted = true;
    for (Entity *entity : staticLayer_) {
        if (!drawList_.empty() && entity->drawOrder_ < drawList_.back().order)
            sorted = false;
        drawList_.push_back({entity->drawOrder_, entity});
    }
    // Stable: equal orders keep their list order.
    if (!sorted)
        std::stable_sort(drawList_.begin(), drawList_.end(),
                         [](const DrawSlot &a, const DrawSlot &b) { return a.order < b.order; });
    drawListVersion_ = staticLayer_.version();
}

void EntityPack::drawDynamic(Canvas &canvas) const
{
    dynamicLayer_.draw(canvas);
}

void EntityPack::drawPart(Canvas &canvas, const Box2 &paperBox)
{
    if (!staticLayer_.isTracking()) {
        // No index to look in: all of it.
        draw(canvas);
        return;
    }
    // List order from the index; stable, so equal orders keep it.
    drawByOrder(canvas, staticLayer_.meeting(paperBox, canvas.scale()));
}

void EntityPack::refreshBitmaps()
{
    for (int i = 0; i < displays_.count(); ++i) {
        Display *display = displays_.get(i);
        if (display && display->bitmap_)
            display->bitmap_->refresh();
    }
    // Every image shows the layer as it is now.
    staticLayer_.takeChanges();
}

void EntityPack::refreshChanged()
{
    bool anyImage = false;
    for (int i = 0; i < displays_.count(); ++i) {
        const Display *display = displays_.get(i);
        anyImage = anyImage || (display && display->bitmap_ && display->bitmap_->pixmap_);
    }
    // Without an image to keep (no display, or no GUI) the index would not
    // pay; the first refresh that has one starts it.
    if (!staticLayer_.isTracking()) {
        if (anyImage)
            staticLayer_.startTracking();
        refreshBitmaps();
        return;
    }
    const EntityColStatic::Changes changes = staticLayer_.takeChanges();
    if (changes.isEmpty())
        return;
    for (int i = 0; i < displays_.count(); ++i) {
        Display *display = displays_.get(i);
        if (!display || !display->bitmap_)
            continue;
        if (changes.all || !display->isBitmapValid() || !display->bitmap_->refreshPart(changes.extents))
            display->bitmap_->refresh();
    }
}

void EntityPack::updateDynamic()
{
    for (int i = 0; i < displays_.count(); ++i) {
        if (Display *display = displays_.get(i))
            display->updateDynamic();
    }
}

} // namespace Orx
