#pragma once

#include "KcCmdEntry.h"

#include <QByteArray>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class KcArgCol;
class KcCmdProcess;
class KcCmdEngineMsgReceiver;

// The one place where command names meet code: the registry of commands,
// the processes run over every command, and the receivers refreshed by the
// late-refresh timer. GUI thread only.
class KcCmdEngine
{
public:
    // Made on first use, never destroyed.
    static KcCmdEngine *instance();

    // Always returns a new entry (late-refresh flag set) so that the caller
    // can clear its flag. When the name is registered already, the first
    // registration stays in force and the returned entry is never used.
    KcCmdEntry *registerCmd(const char *name, KcCmdHandler handler,
                            const char *category, const char *help = "__UNDEFINED__");

    // Null for an empty collection or an unregistered first value.
    KcCmdEntry *findCmd(const KcArgCol &args) const;

    // Runs one command through every process, then their after-steps, then
    // logs its name. An empty collection runs nothing and logs nothing; an
    // unregistered name is only logged. Returns the sum of the processes.
    int execute(KcArgCol &args);

    // Appends a process; it stays until removed or destroyed.
    void addProcess(KcCmdProcess *process);
    void removeProcess(KcCmdProcess *process);

    void addReceiver(KcCmdEngineMsgReceiver *receiver);
    void removeReceiver(KcCmdEngineMsgReceiver *receiver);
    // Refreshes every receiver in registration order. Receivers added during
    // the refresh wait for the next one; removed ones are skipped.
    void notifyReceivers();

    // Every registered name in registry (byte) order.
    QStringList cmdNames() const;
    // Every registration call in the order it was made, repeated names
    // included (their entries are the ignored ones): start-up's order is
    // what decides which registration of a name stays in force.
    const std::vector<const KcCmdEntry *> &registrations() const { return registrations_; }

    // For tests: forgets every command, every added process and every
    // receiver, leaving the engine as freshly made. Not to be called while
    // a command runs.
    void resetForTesting();

private:
    KcCmdEngine();
    ~KcCmdEngine() = delete;

    std::map<QByteArray, std::unique_ptr<KcCmdEntry>> registry_;
    std::vector<KcCmdProcess *> processes_;
    std::vector<KcCmdEngineMsgReceiver *> receivers_;

    // Entries of ignored second registrations: kept valid for their callers.
    std::vector<std::unique_ptr<KcCmdEntry>> ignored_;
    std::vector<const KcCmdEntry *> registrations_;
    std::unique_ptr<KcCmdProcess> exe_;
    int processDepth_ = 0;
    int receiverDepth_ = 0;
};
