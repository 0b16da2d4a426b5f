#include "OrxCmds_cadPro.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "OrxCadAttrCol.h"

#include <QLatin1String>

namespace Orx {

void Cmds_cadPro::registerCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    // In the group's order: cad_draw_line_pro, cad_export_dxf,
    // cad_import_dxf, cad_draw_arc, cad_draw_arc2, cad_set_line_style,
    // cmd_cad_export_svg.
    engine->registerCmd("cad_set_line_style", &cad_set_line_style, "cad_pro");
}

int Cmds_cadPro::cad_set_line_style(void *, KcArgCol &args)
{
    if (args.size() < 2) {
        args.addErrorText(QLatin1String("you must enter the symbol"));
        return 1;
    }
    QByteArray name;
    args.at(1)->appendTo(name);
    CadAttrCol::instance()->style_.set(name);
    return 0;
}

} // namespace Orx
