#pragma once

class KcArgCol;

namespace Orx {

// The handlers of the print launcher and the DXF export.
class Cmds_output
{
public:
    // Starts Cmd_print as the only command on the stack; arguments are
    // ignored.
    static int cad_print(void *context, KcArgCol &args);
    // Exports the lines of every loaded drawing beside the active drawing
    // (see exportDxf); a failure is reported in "error".
    static int cad_export_dxf(void *context, KcArgCol &args);

    // "cad_print", category "cad". The CAD registration lists it in its own
    // place; this is for callers that register it alone.
    static void registerPrintCommand();
    // The built commands of the "cad_pro" group in their order:
    // "cad_export_dxf".
    static void registerProCommands();
};

} // namespace Orx
