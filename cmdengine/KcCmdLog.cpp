/*
 * Records each late-refresh command's text after the handler ran, along with the profile text
 * gathered meanwhile; afterExecute clears that text and returns true.
 */
#include "KcCmdLog.h"

#include "KcArgCol.h"
#include "KcProfile.h"

int KcCmdLog::execute(KcArgCol &args, bool lateRefresh)
{
    if (lateRefresh) {
        KcCmdLogRecord record;
        args.toString(record.text_);
        record.profile_ = kcProfileText();
        records_.push_back(std::move(record));
    }
    return 0;
}

bool KcCmdLog::afterExecute()
{
    kcProfileText().clear();
    return true;
}
