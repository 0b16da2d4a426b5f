#include "OrxPrintPixmap.h"

#include "OrxActiveFile.h"
#include "OrxCanvasPainter.h"
#include "OrxDisplay.h"
#include "OrxEntityList.h"
#include "OrxFilter.h"
#include "OrxGFile.h"
#include "OrxGObjectPool.h"
#include "OrxObjectDisplable.h"
#include "OrxRef.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orx {

namespace {

int pixelCount(double size)
{
    if (!(size > 0.0))
        return 0;
    return clampToInt(size);
}

// The entities a scene shows for the file's objects, object by object in
// file order: what displaying every object anew would give, without
// building it again. False when no scene shows every object, or when
// changes wait to reach the scenes.
bool shownEntities(const GFile &file, std::vector<const Entity *> *entities)
{
    if (GObjectPool::instance().pendingCount() > 0 || file.objects_.isEmpty())
        return false;
    const ObjectDisplable *first = file.objects_.first();
    for (const Ref *candidate : first->refs()) {
        RefCol *owner = candidate->owner();
        if (!owner || !owner->asScene())
            continue;
        entities->clear();
        bool all = true;
        for (const ObjectDisplable *object : file.objects_) {
            const Ref *ref = object->refIn(owner);
            if (!ref) {
                all = false;
                break;
            }
            for (const Entity *entity : ref->entities())
                entities->push_back(entity);
        }
        if (all)
            return true;
    }
    entities->clear();
    return false;
}

} // namespace

PrintPixmap::PrintPixmap(double width, double height, double unitsPerPixel, double ppm)
    : QPixmap(pixelCount(width), pixelCount(height)), unitsPerPixel_(unitsPerPixel), ppm_(ppm)
{
    if (!isNull())
        fill(background());
}

void PrintPixmap::renderActiveFile(const QPointF &origin, Source source)
{
    if (isNull())
        return;
    fill(background());
    GFile *file = ActiveFile::file();
    if (!file)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const double scale = 1.0 / (unitsPerPixel_ * ppm_);
    CanvasPainter canvas(&painter, origin, width(), height(), scale, ppm_, false);

    std::vector<const Entity *> shown;
    if (source == ShownEntities && shownEntities(*file, &shown)) {
        // As a pack draws its layer: by ascending order, equal orders in
        // the order they were added.
        std::stable_sort(shown.begin(), shown.end(),
                         [](const Entity *a, const Entity *b) { return a->drawOrder_ < b->drawOrder_; });
        for (const Entity *entity : shown) {
            if (entity->drawOrder_ >= EntityPack::noDrawOrder)
                break;
            entity->draw(canvas);
        }
        painter.end();
        return;
    }

    // A scene of its own, so that the on-screen views, their cached images
    // and their dynamic layers stay untouched. The pack owns the display.
    Scene scene(new Filter);
    auto *display = new Display(origin, scale);
    display->ppm_ = ppm_;
    scene.pack()->addDisplay(display);

    for (ObjectDisplable *object : file->objects_) {
        EntityList entities;
        object->display(entities, &scene);
        for (int i = 0; i < entities.count(); ++i)
            scene.pack()->add(entities.get(i));
    }
    scene.pack()->draw(canvas);
    painter.end();
}

Box2 squareBox(const QPointF &a, const QPointF &b)
{
    const double xMin = std::min(a.x(), b.x());
    const double xMax = std::max(a.x(), b.x());
    const double yMin = std::min(a.y(), b.y());
    const double yMax = std::max(a.y(), b.y());
    const double half = std::max(xMax - xMin, yMax - yMin) / 2.0;
    const double cx = (xMin + xMax) / 2.0;
    const double cy = (yMin + yMax) / 2.0;
    return Box2(cx - half, cx + half, cy - half, cy + half);
}

} // namespace Orx
