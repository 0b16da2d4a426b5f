// Candidate picking of CmdCad: which objects lie under a click, smallest
// first.

#include "OrxCmdCad.h"

#include "OrxAssert.h"
#include "OrxCanvas.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxFilter.h"
#include "OrxFilterCadObject.h"
#include "OrxGFile.h"
#include "OrxObjectDisplable.h"
#include "OrxRef.h"
#include "OrxScene.h"
#include "OrxSpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orx {

namespace {

// Reaches past every hit tolerance of the references and the object kinds
// (at most a few paper millimetres).
constexpr double pickReachMetres = 0.005;

bool isPickable(const ObjectDisplable *object, Filter *filter, bool selected)
{
    // Objects without a parent are skipped, as are objects whose selection flag differs from
    // `selected`.
    if (!object->parent_ || object->selected_ != selected)
        return false;
    if (filter && !filter->accepts(object))
        return false;
    // The picture of an opened image file is its background, never a
    // candidate.
    const FilterCadObject::Recognizer isImage = FilterCadObject::recognizer(FilterCadObject::images);
    // An object the image recognizer accepts is skipped when its parent's asObjects() is false.
    if (isImage && isImage(object) && !object->parent_->asObjects())
        return false;
    return true;
}

} // namespace

QList<CmdCad *> &CmdCad::living()
{
    // Never destroyed: scenes may still go during static destruction.
    static auto *commands = new QList<CmdCad *>;
    return *commands;
}

void CmdCad::forgetCandidate(const GObject *object)
{
    if (!object)
        return;
    for (CmdCad *cmd : living()) {
        QList<ObjectDisplable *> &list = cmd->candidates_;
        // Walks backwards, so removeAt does not shift entries still to be visited; every duplicate
        // entry is removed.
        for (int i = list.size() - 1; i >= 0; --i) {
            if (static_cast<const GObject *>(list.at(i)) == object)
                list.removeAt(i);
        }
    }
}

void CmdCad::findCandidates(const QPointF &point, Display *view, Filter *filter, bool selected)
{
    ORX_ASSERT(view && view->pack());
    if (!view->pack()->scene())
        return;
    candidates_ = objectsUnder(point, view, filter, selected);
}

QList<ObjectDisplable *> CmdCad::objectsUnder(const QPointF &point, Display *view, Filter *filter,
                                               bool selected)
{
    ORX_ASSERT(view && view->pack());
    QList<ObjectDisplable *> found;
    Scene *scene = view->pack()->scene();
    if (!scene)
        return found;

    const Canvas canvas = view->canvas();
    // Converts 5 mm of paper into model units along x; fabs keeps the reach positive under a
    // negative scale.
    const double reach = std::fabs(canvas.paperToModel(Point2F(pickReachMetres, 0.0)).x());
    QVector<Ref *> refs;
    if (SpatialIndex *index = SpatialIndex::of(scene)) {
        // A reach that is not finite makes the query box infinite, so the index returns every
        // reference for hit testing.
        const double r = std::isfinite(reach) ? reach : std::numeric_limits<double>::infinity();
        refs = index->refsToHitTest(Box2(point.x() - r, point.x() + r, point.y() - r, point.y() + r),
                                    canvas.scale());
    } else {
        // Without a spatial index, every reference of the scene is hit-tested.
        for (Ref *ref : scene->refs())
            refs.append(ref);
    }

    QVector<QPair<double, ObjectDisplable *>> hits;
    for (Ref *ref : refs) {
        auto *object = dynamic_cast<ObjectDisplable *>(ref->object());
        if (!object || !isPickable(object, filter, selected))
            continue;
        if (ref->identify(canvas, point)) {
            const double area = object->area();
            // A NaN area is stored as infinity, so it sorts last and the less-than comparison
            // stays a strict order.
            hits.append({std::isnan(area) ? std::numeric_limits<double>::infinity() : area, object});
        }
    }
    // Stable, so equal areas keep the scene's order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    found.reserve(hits.size());
    for (const auto &hit : hits)
        found.append(hit.second);
    return found;
}

ObjectDisplable *CmdCad::pickCandidate()
{
    if (candidates_.isEmpty())
        return nullptr;
    // The first candidate has the smallest area; because the selection is toggled, picking an
    // already selected object unselects it.
    ObjectDisplable *object = candidates_.takeFirst();
    object->setSelected(!object->selected_);
    return object;
}

} // namespace Orx
