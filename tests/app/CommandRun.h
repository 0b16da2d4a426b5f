#pragma once

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdParser.h"

#include <QString>

namespace Orx {

// What one command line left in its argument collection.
struct CommandOutcome
{
    QString error;  // the "error" argument, empty when none
    QString result; // the "result" argument, empty when none
    bool hasError = false;
    bool hasResult = false;
};

// Parses one command line and runs it through the engine, as a panel or a
// typed line would.
inline CommandOutcome runCommandLine(const char *line)
{
    CommandOutcome outcome;
    KcArgColList commands = kcParse(line);
    for (auto &args : commands) {
        KcCmdEngine::instance()->execute(*args);
        if (const KcArg *error = args->get("error")) {
            outcome.hasError = true;
            outcome.error = error->text();
        }
        if (const KcArg *result = args->get("result")) {
            outcome.hasResult = true;
            outcome.result = result->text();
        }
    }
    return outcome;
}

} // namespace Orx
