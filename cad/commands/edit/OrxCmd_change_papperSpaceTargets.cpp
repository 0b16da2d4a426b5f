/*
 * Builds the change-text command under that name without the outline.
 */
#include "OrxCmd_change_papperSpaceTargets.h"

namespace Orx {

Cmd_change_papperSpaceTargets::Cmd_change_papperSpaceTargets()
    : Cmd_change_text(QStringLiteral("change text"), false)
{
}

} // namespace Orx
