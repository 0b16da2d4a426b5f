#include "OrxStoredObject.h"

#include "OrxStoredFactory.h"

namespace Orx {

StoredObject::~StoredObject()
{
    // Prototypes normally live to the end of the program; one destroyed
    // earlier must not stay behind in the factory.
    if (prototype_)
        StoredFactory::forget(this);
}

} // namespace Orx
