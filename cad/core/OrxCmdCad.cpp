/*
 * Registers every CmdCad in the living list for its lifetime, so forgetCandidate can reach each
 * command's candidates.
 */
#include "OrxCmdCad.h"

#include "OrxWidget.h"

namespace Orx {

CmdCad::CmdCad(const QString &name)
    : Cmd(name)
{
    living().append(this);
}

CmdCad::~CmdCad()
{
    living().removeOne(this);
    takenPoints_.clear();
    candidates_.clear();
}

void CmdCad::activateView(Display *view)
{
    auto *widget = dynamic_cast<Widget *>(view);
    if (widget && !widget->isActiveWindow())
        widget->activateWindow();
}

} // namespace Orx
