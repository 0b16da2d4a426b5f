/*
 * Implements the late-refresh process. The first instance registers itself with the engine and
 * arms the single-shot timer. Each late-refresh command restarts it, so a burst of commands yields
 * one refresh 30 ms after the last of them.
 */
#include "KcCmdExecuteLate.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcLogger.h"

namespace {
// The instance that is set up; further instances stay inert.
KcCmdExecuteLate *activeInstance = nullptr;
}

KcCmdExecuteLate::KcCmdExecuteLate()
    : QTimer(nullptr), KcCmdProcess(KcCmdEngine::instance())
{
    // A later instance returns here without joining the engine's process list or connecting its
    // timer, so it never runs.
    if (activeInstance)
        return;
    activeInstance = this;
    active_ = true;
    setSingleShot(true);
    start(delayMs);
    connect(this, &QTimer::timeout, this, &KcCmdExecuteLate::processEvents_);
    engine()->addProcess(this);
}

KcCmdExecuteLate::~KcCmdExecuteLate()
{
    if (activeInstance == this)
        activeInstance = nullptr;
}

int KcCmdExecuteLate::execute(KcArgCol &args, bool lateRefresh)
{
    if (!lateRefresh)
        return 0;
    stop();
    setSingleShot(true);
    start(delayMs);
    kcLogger()->stream() << "TIMER RESET ... "
                         << QString::fromUtf8(KcLogger::escape(args.toString()));
    kcLogger()->log("");
    return 0;
}

void KcCmdExecuteLate::processEvents_()
{
    engine()->notifyReceivers();
    kcLogger()->stream() << "<b>UPDATE ACTIVATED</b> " << counter_;
    kcLogger()->log("");
    kcLogger()->log("");
    ++counter_;
}
