#pragma once

class KcArgCol;

namespace Orx {

// The print launcher. (The DXF export belongs to the "cad_pro" group, see
// Cmds_cadPro.)
class Cmds_output
{
public:
    // Starts Cmd_print as the only command on the stack; arguments are
    // ignored.
    static int cad_print(void *context, KcArgCol &args);

    // "cad_print", category "cad". The CAD registration lists it in its own
    // place; this is for callers that register it alone.
    static void registerPrintCommand();
};

} // namespace Orx
