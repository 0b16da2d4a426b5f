/*
 * Ties each receiver's lifetime to the engine's receiver list: added on construction, removed on
 * destruction.
 */
#include "KcCmdEngineMsgReceiver.h"

#include "KcCmdEngine.h"

KcCmdEngineMsgReceiver::KcCmdEngineMsgReceiver()
{
    KcCmdEngine::instance()->addReceiver(this);
}

KcCmdEngineMsgReceiver::~KcCmdEngineMsgReceiver()
{
    KcCmdEngine::instance()->removeReceiver(this);
}
