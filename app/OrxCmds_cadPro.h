#pragma once

class KcArgCol;

namespace Orx {

// The "cad_pro" group: the constrained line, the arcs, the line-style
// setting and the DXF and SVG exchange. Start-up registers it last, after
// the file commands; a command joins registerCommands() once it is built.
class Cmds_cadPro
{
public:
    // The built commands of the group, category "cad_pro", late refresh
    // on, in the group's order.
    static void registerCommands();

    // The current line style becomes argument 1 as it is written (a name
    // holding a double quote keeps its quoting); no name is the error
    // "you must enter the symbol" (returns 1). Any name is accepted.
    static int cad_set_line_style(void *context, KcArgCol &args);
};

} // namespace Orx
