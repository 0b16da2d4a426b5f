/*
 * Computes the drawing-coordinate box a view is fitted to, from the view's scene. A scene filtered
 * to one file gives that file's bound unchanged. Otherwise the bounds of the loaded files are
 * merged axis by axis and padded.
 */
#include "OrxViewFitBounds.h"

#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxFilterFile.h"
#include "OrxGFileCol.h"
#include "OrxScene.h"

namespace Orx {

namespace {

// Per axis: an empty axis takes the other interval, a non-empty one grows
// to include it.
void merge(Interval &into, const Interval &other)
{
    if (other.isEmpty())
        return;
    if (into.isEmpty())
        into = other;
    else
        into.extend(other);
}

void widen(Interval &axis, double by)
{
    if (axis.isEmpty())
        return;
    axis.setMin(axis.min() - by);
    axis.setMax(axis.max() + by);
}

} // namespace

Box2 viewFitBounds(const Display *view)
{
    Box2 box;
    const EntityPack *pack = view ? view->pack() : nullptr;
    const Scene *scene = pack ? pack->scene() : nullptr;
    if (!scene)
        return box;

    // Returns the single file's bound without padding, or an empty box when the filter holds no
    // file.
    if (const auto *only = dynamic_cast<const FilterFile *>(scene->filter()))
        return only->file() ? only->file()->bound() : box;

    const GFileCol &files = GFileCol::instance();
    for (int i = 0; i < files.count(); ++i) {
        const GFile *file = files.get(i);
        // Unloaded files are skipped, so they do not stretch the fit.
        if (!file->loaded_)
            continue;
        const Box2 bound = file->bound();
        merge(box.rxInterval(), bound.xInterval());
        merge(box.ryInterval(), bound.yInterval());
    }

    const double w = box.xInterval().isEmpty() ? 0.0 : box.width();
    const double h = box.yInterval().isEmpty() ? 0.0 : box.height();
    // For example, a union 100 wide and 50 high gives q = 15, so x widens to 130 and y to 80.
    const double q = (w + h) / 10.0;
    widen(box.rxInterval(), q);
    widen(box.ryInterval(), q);
    return box;
}

} // namespace Orx
