#pragma once

// Something rebuilt when the late-refresh timer fires (the panels). The
// constructor registers it with the engine, the destructor unregisters it.
class KcCmdEngineMsgReceiver
{
public:
    KcCmdEngineMsgReceiver();
    virtual ~KcCmdEngineMsgReceiver();
    KcCmdEngineMsgReceiver(const KcCmdEngineMsgReceiver &) = delete;
    KcCmdEngineMsgReceiver &operator=(const KcCmdEngineMsgReceiver &) = delete;

    virtual void onEngineUpdate() {}
};
