#pragma once

#include "KcCmdEntry.h"

#include <vector>

class KcArgCol;

namespace Orx {

// The "cad_pro" command group: the constrained line, the arcs, the
// line-style setting and the exchange formats. Its handlers live here and
// registerCommands() enters the whole group in its order; a command of the
// group joins the table once its handler exists.
class Cmds_cadPro
{
public:
    struct Registration
    {
        const char *name;
        KcCmdHandler handler;
    };

    // The group in registration order.
    static const std::vector<Registration> &commands();
    // Registers commands() under the category "cad_pro", late refresh on.
    static void registerCommands();

    // Start the constrained line and the two arc commands in place of
    // whatever ran; arguments are ignored.
    static int cad_draw_line_pro(void *context, KcArgCol &args);
    static int cad_draw_arc(void *context, KcArgCol &args);
    static int cad_draw_arc2(void *context, KcArgCol &args);
    // Exports the lines of every loaded drawing beside the active drawing
    // (see exportDxf); a failure is reported in "error".
    static int cad_export_dxf(void *context, KcArgCol &args);
    // Converts the LINEs of the DXF named by argument 1 (by default
    // defaultDxfImportPath()) into the drawing beside it (see importDxf);
    // the count is the "result", a failure the "error". Declining to
    // replace the drawing ends it silently.
    static int cad_import_dxf(void *context, KcArgCol &args);
    // Writes the lines of every loaded drawing as an SVG picture beside the
    // active drawing and opens it (see exportSvg); a failure is reported in
    // "error".
    static int cmd_cad_export_svg(void *context, KcArgCol &args);
    // The current line style becomes argument 1 as it is written (a name
    // holding a double quote keeps its quoting); no name is the error
    // "you must enter the symbol" (returns 1). Any name is accepted.
    static int cad_set_line_style(void *context, KcArgCol &args);
};

} // namespace Orx
