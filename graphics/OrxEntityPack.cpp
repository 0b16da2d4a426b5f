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

void EntityPack::draw(Canvas &canvas) const
{
    std::vector<Entity *> entities;
    entities.reserve(staticLayer_.count());
    for (Entity *entity : staticLayer_) {
        if (entity->drawOrder_ < noDrawOrder)
            entities.push_back(entity);
    }
    const auto byOrder = [](const Entity *a, const Entity *b) { return a->drawOrder_ < b->drawOrder_; };
    if (!std::is_sorted(entities.begin(), entities.end(), byOrder))
        std::stable_sort(entities.begin(), entities.end(), byOrder);
    for (Entity *entity : entities)
        entity->draw(canvas);
}

void EntityPack::drawDynamic(Canvas &canvas) const
{
    dynamicLayer_.draw(canvas);
}

void EntityPack::refreshBitmaps()
{
    for (int i = 0; i < displays_.count(); ++i) {
        Display *display = displays_.get(i);
        if (display && display->bitmap_)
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
