/*
 * Holds the print launcher and DXF export handlers, plus two registration functions that put
 * "cad_print" in category "cad" and "cad_export_dxf" in "cad_pro".
 */
#include "OrxCmds_output.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_print.h"
#include "OrxDxfExport.h"

namespace Orx {

int Cmds_output::cad_print(void *, KcArgCol &)
{
    cmdQueue->push(new Cmd_print, false);
    return 0;
}

int Cmds_output::cad_export_dxf(void *, KcArgCol &args)
{
    QString error;
    if (!exportDxf(&error))
        return args.addErrorText(error);
    return 0;
}

void Cmds_output::registerPrintCommand()
{
    KcCmdEngine::instance()->registerCmd("cad_print", cad_print, "cad");
}

void Cmds_output::registerProCommands()
{
    KcCmdEngine::instance()->registerCmd("cad_export_dxf", cad_export_dxf, "cad_pro");
}

} // namespace Orx
