#include "OrxScene.h"

#include "OrxRef.h"
#include "OrxSpatialIndex.h"

#include <QVector>

namespace Orx {

Scene::Scene(Filter *filter) : RefCol(filter), pack_(this)
{
    // Picking and snapping look only at what lies near the click.
    setWatcher(new SpatialIndex);
}

Scene::~Scene()
{
    deleteRefs();
}

void Scene::refill()
{
    RefCol::refill();
    // A snapshot: regeneration leaves the list alone, but a watcher might not.
    QVector<Ref *> refs;
    refs.reserve(count());
    for (Ref *ref : this->refs())
        refs.append(ref);
    for (Ref *ref : refs)
        ref->regenerate();
}

void Scene::redisplay()
{
    // The batch changed only what its objects' entities cover: the views
    // render that part of their images anew.
    pack_.refreshChanged();
}

} // namespace Orx
