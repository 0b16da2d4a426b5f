/*
 * A process binds to an engine, the shared one when none is given, and leaves its list on
 * destruction; the handler process finds the command and calls its handler with the stored
 * context.
 */
#include "KcCmdProcess.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"

KcCmdProcess::KcCmdProcess(KcCmdEngine *engine, void *context)
    : engine_(engine ? engine : KcCmdEngine::instance()), context_(context)
{
}

KcCmdProcess::~KcCmdProcess()
{
    engine_->removeProcess(this);
}

int KcCmdProcessExe::execute(KcArgCol &args, bool /*lateRefresh*/)
{
    if (args.isEmpty())
        return args.addError("enter at least first argument which is command name");
    if (!args.at(0))
        return args.addError("command name (the first argument) must be of category KcArgVal");
    const KcCmdEntry *entry = engine()->findCmd(args);
    if (!entry)
        return args.addError("comand name not found");
    if (!entry->handler())
        return 0;
    return entry->handler()(context(), args);
}
