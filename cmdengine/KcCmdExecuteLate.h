#pragma once

#include "KcCmdProcess.h"

#include <QTimer>

// The late-refresh timer: every command with the late-refresh flag restarts
// a 30 ms single shot; when it fires, every message receiver is refreshed
// once. Only one instance is active at a time; a further instance made
// while one lives does nothing.
class KcCmdExecuteLate : public QTimer, public KcCmdProcess
{
    Q_OBJECT
public:
    static constexpr int delayMs = 30;

    KcCmdExecuteLate();
    ~KcCmdExecuteLate() override;

    int execute(KcArgCol &args, bool lateRefresh) override;

    bool isActiveInstance() const { return active_; }
    int firings() const { return counter_; }

private slots:
    void processEvents_();

private:
    bool active_ = false;
    int counter_ = 0;
};
