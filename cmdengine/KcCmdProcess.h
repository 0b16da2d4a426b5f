#pragma once

class KcArgCol;
class KcCmdEngine;

// A step that the engine runs for every registered command, in the order of
// the engine's process list. A process leaves the engine when destroyed.
class KcCmdProcess
{
public:
    explicit KcCmdProcess(KcCmdEngine *engine = nullptr, void *context = nullptr);
    virtual ~KcCmdProcess();
    KcCmdProcess(const KcCmdProcess &) = delete;
    KcCmdProcess &operator=(const KcCmdProcess &) = delete;

    virtual int execute(KcArgCol &args, bool lateRefresh) = 0;
    // Runs after every process has executed; the engine stops at the first
    // process that returns true.
    virtual bool afterExecute() { return false; }

    KcCmdEngine *engine() const { return engine_; }
    void *context() const { return context_; }

private:
    KcCmdEngine *engine_;
    void *context_;
};

// The first process of every engine: calls the command's handler.
class KcCmdProcessExe : public KcCmdProcess
{
public:
    using KcCmdProcess::KcCmdProcess;
    int execute(KcArgCol &args, bool lateRefresh) override;
};
