#include "OrxCmds_cadPro.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "OrxCadAttrCol.h"
#include "OrxDxfExport.h"

#include <QLatin1String>

namespace Orx {

const std::vector<Cmds_cadPro::Registration> &Cmds_cadPro::commands()
{
    static const std::vector<Registration> group = {
        {"cad_export_dxf", &cad_export_dxf},
        {"cad_set_line_style", &cad_set_line_style},
    };
    return group;
}

void Cmds_cadPro::registerCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    for (const Registration &r : commands())
        engine->registerCmd(r.name, r.handler, "cad_pro");
}

int Cmds_cadPro::cad_export_dxf(void *, KcArgCol &args)
{
    QString error;
    if (!exportDxf(&error))
        return args.addErrorText(error);
    return 0;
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
