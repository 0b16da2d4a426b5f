/*
 * Each lock locks the object pool when made and unlocks it when destroyed.
 */
#include "OrxUpdateLock.h"

#include "OrxGObjectPool.h"

namespace Orx {

UpdateLock::UpdateLock()
{
    GObjectPool::instance().lock();
}

UpdateLock::~UpdateLock()
{
    GObjectPool::instance().unlock();
}

} // namespace Orx
