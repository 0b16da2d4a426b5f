#include "OrxQueue.h"

namespace Orx {

namespace {
Queue plainQueue;
}

// Constant-initialised, so it is valid before any dynamic initialiser runs.
Queue *currentQueue = &plainQueue;

int Queue::processLine(const QString &)
{
    return 0;
}

} // namespace Orx
