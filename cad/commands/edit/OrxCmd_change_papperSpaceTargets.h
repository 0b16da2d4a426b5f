#pragma once

#include "OrxCmd_change_text.h"

namespace Orx {

// The change-text command as the paper-space panel starts it: the same
// picking and writing of single-line texts, without the outline of the
// picked text while the cursor moves.
class Cmd_change_papperSpaceTargets : public Cmd_change_text
{
public:
    Cmd_change_papperSpaceTargets();
};

} // namespace Orx
