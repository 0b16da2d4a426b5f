#pragma once

#include "KcObject.h"
#include "OrxRefCol.h"

namespace Orx {

// References to exactly the selected objects, in selection order; they hold
// no entities. The object pool creates the one instance as its first
// collection (GObjectPool::selection).
class RefColSelection : public RefCol, public KcObject
{
public:
    RefColSelection();

    // Clears the selected mark of every selected object, inside one update
    // lock: when it ends they leave the selection and redisplay undecorated.
    void unselectAll();
};

} // namespace Orx
