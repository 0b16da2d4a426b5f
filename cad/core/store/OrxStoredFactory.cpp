/*
 * Keeps a list of prototype objects and sets each one's prototype_ flag while it is listed. create
 * offers an item to the prototypes in the order they were added and returns the first nonzero
 * result, or 0 when none gives one.
 */
#include "OrxStoredFactory.h"

#include "OrxAssert.h"
#include "OrxStoredObject.h"

namespace Orx {

namespace {

// Cleared when the factory is destroyed at exit, so a prototype destroyed
// after it does not reach a dead factory.
StoredFactory *liveFactory = nullptr;

} // namespace

StoredFactory &StoredFactory::instance()
{
    static StoredFactory factory;
    // Set on every call, so forget reaches the factory only once instance has been called.
    liveFactory = &factory;
    return factory;
}

StoredFactory::~StoredFactory()
{
    for (StoredObject *object : qAsConst(prototypes_))
        object->prototype_ = false;
    liveFactory = nullptr;
}

void StoredFactory::addPrototype(StoredObject *object)
{
    ORX_ASSERT(object != nullptr);
    if (prototypes_.contains(object))
        return;
    prototypes_.append(object);
    object->prototype_ = true;
}

int StoredFactory::create(StoredItem *item, GFile *file) const
{
    for (StoredObject *prototype : prototypes_) {
        if (const int result = prototype->load(item, file))
            return result;
    }
    return 0;
}

void StoredFactory::resetPrototypes()
{
    for (StoredObject *object : qAsConst(prototypes_))
        object->prototype_ = false;
    prototypes_.clear();
}

void StoredFactory::forget(StoredObject *object)
{
    if (liveFactory)
        liveFactory->prototypes_.removeAll(object);
}

} // namespace Orx
