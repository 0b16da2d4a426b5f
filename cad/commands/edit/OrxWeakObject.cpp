#include "OrxWeakObject.h"

#include "KcObjectRegistry.h"
#include "OrxObjectDisplable.h"

namespace Orx {

void WeakObject::reset(const GObject *object)
{
    number_ = object ? object->number() : 0;
}

ObjectDisplable *WeakObject::get() const
{
    if (number_ == 0)
        return nullptr;
    auto *object = dynamic_cast<ObjectDisplable *>(KcObjectRegistry::instance().find(number_));
    // An object that left its file (unloaded, about to go) is no longer
    // something to edit.
    if (!object || !object->parent_ || !object->isInFile())
        return nullptr;
    return object;
}

bool WeakObject::refersTo(const GObject *object) const
{
    return object && number_ != 0 && object->number() == number_;
}

} // namespace Orx
