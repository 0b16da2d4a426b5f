/*
 * Registers the console command "cad_print" in category "cad"; each time it runs, its handler
 * queues a fresh Cmd_print.
 */
#include "OrxCmds_output.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_print.h"

namespace Orx {

int Cmds_output::cad_print(void *, KcArgCol &)
{
    cmdQueue->push(new Cmd_print, false);
    return 0;
}

void Cmds_output::registerPrintCommand()
{
    KcCmdEngine::instance()->registerCmd("cad_print", cad_print, "cad");
}

} // namespace Orx
