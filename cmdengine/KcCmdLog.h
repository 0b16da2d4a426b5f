#pragma once

#include "KcCmdProcess.h"

#include <QByteArray>

#include <vector>

struct KcCmdLogRecord
{
    QByteArray text_;    // KcArgCol::toString() of the command, after it ran
    int flag_ = 1;
    QByteArray profile_; // kcProfileText() when the command ran
};

// Records every late-refresh command in execution order (the "Executed"
// panel reads them, oldest first) and empties the profile text after each
// command.
class KcCmdLog : public KcCmdProcess
{
public:
    using KcCmdProcess::KcCmdProcess;

    int execute(KcArgCol &args, bool lateRefresh) override;
    bool afterExecute() override;

    const std::vector<KcCmdLogRecord> &records() const { return records_; }
    int count() const { return int(records_.size()); }

private:
    std::vector<KcCmdLogRecord> records_;
};
