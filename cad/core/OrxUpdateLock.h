#pragma once

namespace Orx {

// Batches model changes: while any lock is open, new and changed objects
// only wait on the pool's pending list; when the outermost lock ends they
// reach every collection, regenerate their entities, and the changed scenes
// re-render once. Locks nest freely. A batching device, not a thread lock.
class UpdateLock
{
public:
    UpdateLock();
    ~UpdateLock();
    UpdateLock(const UpdateLock &) = delete;
    UpdateLock &operator=(const UpdateLock &) = delete;
};

} // namespace Orx
