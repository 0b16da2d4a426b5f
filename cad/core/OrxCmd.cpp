/*
 * Provides the default behaviour of commands and the run tracking that lets a command end itself.
 * Each CmdRun links itself into a static chain through innermost_ and raises the command's
 * running_. While that count is positive, finish only marks the command, and the last CmdRun to
 * end deletes it.
 */
#include "OrxCmd.h"

#include "OrxAssert.h"
#include "OrxCmdStack.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"

#include <cmath>

namespace Orx {

CmdRun *CmdRun::innermost_ = nullptr;

Cmd::Cmd(const QString &name)
    : name_(name)
{
}

Cmd::~Cmd()
{
    // Runs still on the call stack must not touch the command any more.
    for (CmdRun *run = CmdRun::innermost_; run; run = run->outer_) {
        // Nulling cmd_ stops that run's destructor from counting down or deleting a command that
        // is already freed.
        if (run->cmd_ == this)
            run->cmd_ = nullptr;
    }
    // Item's destructor makes the stack drop the command.
}

QString Cmd::hint() const
{
    return QStringLiteral("no hint");
}

QString Cmd::dialogHtml() const
{
    return QString();
}

QString Cmd::dialogZml() const
{
    return QString();
}

void Cmd::enterPoint(const QPointF &, Display *)
{
}

void Cmd::enterPoint3d(const Point3 &, Display *)
{
}

void Cmd::enterMove(const QPointF &, Display *view)
{
    if (view && view->pack())
        view->pack()->updateDynamic();
}

void Cmd::enterReset(Display *)
{
}

void Cmd::enterText(const QString &)
{
}

QPointF Cmd::adjustPoint(const QPointF &point) const
{
    if (points_.isEmpty())
        return point;
    const QPointF &last = points_.last();
    const double dx = point.x() - last.x();
    const double dy = point.y() - last.y();
    // For example, with the last point at (0,0), the point (5,2) gives (5,0); when the two
    // distances are equal, the point goes vertical.
    if (std::fabs(dx) > std::fabs(dy))
        return QPointF(point.x(), last.y());
    return QPointF(last.x(), point.y());
}

CmdStack *Cmd::stack() const
{
    return dynamic_cast<CmdStack *>(parent_);
}

void Cmd::finish()
{
    if (CmdStack *owner = stack())
        owner->remove(this);
    // Called from inside an operation, it only marks the command; ~CmdRun deletes it later.
    if (running_ > 0) {
        finished_ = true;
        return;
    }
    delete this;
}

CmdRun::CmdRun(Cmd *cmd)
    : cmd_(cmd), outer_(innermost_)
{
    innermost_ = this;
    if (cmd_)
        ++cmd_->running_;
}

CmdRun::~CmdRun()
{
    // Runs must end in the reverse order of their creation, as scoped objects do.
    ORX_ASSERT(innermost_ == this);
    innermost_ = outer_;
    if (cmd_ && --cmd_->running_ == 0 && cmd_->finished_)
        delete cmd_;
}

} // namespace Orx
