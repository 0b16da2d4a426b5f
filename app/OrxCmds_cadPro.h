#pragma once

class KcArgCol;

namespace Orx {

// Commands of the "cad_pro" group that belong to no exchange or drawing
// command: the line-style setting. Start-up registers them last, right
// after Cmds_output::registerProCommands(), which keeps the group's order.
class Cmds_cadPro
{
public:
    // "cad_set_line_style", category "cad_pro", late refresh on.
    static void registerCommands();

    // The current line style becomes argument 1 as it is written (a name
    // holding a double quote keeps its quoting); no name is the error
    // "you must enter the symbol" (returns 1). Any name is accepted.
    static int cad_set_line_style(void *context, KcArgCol &args);
};

} // namespace Orx
