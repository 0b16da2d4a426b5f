/*
 * Registers and runs the single line-style command of the "cad_pro" group, which stores its
 * argument in the shared CadAttrCol.
 */
#include "OrxCmds_cadPro.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "OrxCadAttrCol.h"

#include <QLatin1String>

namespace Orx {

void Cmds_cadPro::registerCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    engine->registerCmd("cad_set_line_style", &cad_set_line_style, "cad_pro");
}

int Cmds_cadPro::cad_set_line_style(void *, KcArgCol &args)
{
    // A size of 1 means only the command name came.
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
