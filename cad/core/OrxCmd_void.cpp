/*
 * Names the idle command and finishes a temporary one at its first point.
 */
#include "OrxCmd_void.h"

namespace Orx {

Cmd_void::Cmd_void()
    : Cmd(QStringLiteral("NULL"))
{
}

void Cmd_void::enterPoint(const QPointF &, Display *)
{
    if (temporary_)
        finish();
}

} // namespace Orx
