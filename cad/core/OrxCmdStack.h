#pragma once

#include "OrxCmd.h"
#include "OrxItemCol.h"

namespace Orx {

class CmdQueue;

// The command stack: owns its commands; the last one is the active one.
class CmdStack : public ItemCol<Cmd>
{
public:
    explicit CmdStack(CmdQueue *queue) : queue_(queue) {}

    CmdQueue *queue_;   // the queue that owns the stack
};

} // namespace Orx
