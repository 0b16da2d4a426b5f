#include "OrxRefColSelection.h"

#include "OrxFilter.h"
#include "OrxGObject.h"
#include "OrxGObjectPool.h"
#include "OrxRef.h"
#include "OrxUpdateLock.h"

#include <QSet>
#include <QVector>

namespace Orx {

RefColSelection::RefColSelection() : RefCol(new FilterSelection)
{
}

void RefColSelection::unselectAll()
{
    UpdateLock lock;
    QVector<GObject *> objects;
    objects.reserve(count());
    for (Ref *ref : refs()) {
        if (ref->object())
            objects.append(ref->object());
    }
    const QSet<GObject *> shown(objects.cbegin(), objects.cend());
    // Objects selected in a batch that has not ended yet are not in the
    // selection, but they are selected all the same.
    for (GObject *object : GObjectPool::instance().pendingObjects()) {
        if (object->selected_ && !shown.contains(object))
            objects.append(object);
    }
    for (GObject *object : objects)
        object->setSelected(false);
}

} // namespace Orx
