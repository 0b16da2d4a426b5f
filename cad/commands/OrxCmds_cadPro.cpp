/*
 * Holds the "cad_pro" command table and its handlers. commands() builds the list of names and
 * handlers once, and registerCommands() gives each entry to the command engine under "cad_pro" in
 * list order. The drawing handlers push a newly allocated command object onto the command queue.
 * The exchange handlers call the DXF and SVG functions and report through the argument collection.
 */
#include "OrxCmds_cadPro.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "OrxCadAttrCol.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw_arc.h"
#include "OrxCmd_draw_arc2.h"
#include "OrxCmd_draw_linePro.h"
#include "OrxDxfExport.h"
#include "OrxDxfImport.h"
#include "OrxSvgExport.h"

#include <QLatin1String>

namespace Orx {

const std::vector<Cmds_cadPro::Registration> &Cmds_cadPro::commands()
{
    // Static, so the table is built once and the reference returned stays valid for every caller.
    static const std::vector<Registration> group = {
        {"cad_draw_line_pro", &cad_draw_line_pro},
        {"cad_export_dxf", &cad_export_dxf},
        {"cad_import_dxf", &cad_import_dxf},
        {"cad_draw_arc", &cad_draw_arc},
        {"cad_draw_arc2", &cad_draw_arc2},
        {"cad_set_line_style", &cad_set_line_style},
        {"cmd_cad_export_svg", &cmd_cad_export_svg},
    };
    return group;
}

void Cmds_cadPro::registerCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    for (const Registration &r : commands())
        engine->registerCmd(r.name, r.handler, "cad_pro");
}

int Cmds_cadPro::cad_draw_line_pro(void *, KcArgCol &)
{
    cmdQueue->push(new Cmd_draw_linePro, false);
    return 0;
}

int Cmds_cadPro::cad_draw_arc(void *, KcArgCol &)
{
    cmdQueue->push(new Cmd_draw_arc, false);
    return 0;
}

int Cmds_cadPro::cad_draw_arc2(void *, KcArgCol &)
{
    cmdQueue->push(new Cmd_draw_arc2, false);
    return 0;
}

int Cmds_cadPro::cad_export_dxf(void *, KcArgCol &args)
{
    QString error;
    // The text that exportDxf fills in goes to addErrorText, and its return becomes the handler's
    // result.
    if (!exportDxf(&error))
        return args.addErrorText(error);
    return 0;
}

int Cmds_cadPro::cad_import_dxf(void *, KcArgCol &args)
{
    QString input = defaultDxfImportPath();
    // Only an argument at index 1 replaces the default path; a collection of size 1 keeps the
    // default.
    if (args.size() >= 2)
        input = args.at(1)->text();
    QString error;
    QString output;
    DxfLineSet set;
    bool declined = false;
    // A failure with declined set returns 0 and adds neither an error text nor a result.
    if (!importDxf(input, &error, &output, &set, &declined)) {
        if (declined)
            return 0;
        return args.addErrorText(error);
    }
    // For example, 12 lines imported into X, with 3 broken LINE entities, gives "12 lines imported
    // into X; 3 LINE entities without a start and end that are numbers left out".
    QString result = QStringLiteral("%1 lines imported into %2").arg(set.lines.size()).arg(output);
    if (set.brokenLines > 0)
        result += QStringLiteral("; %1 LINE entities without a start and end that are numbers left out")
                      .arg(set.brokenLines);
    if (set.otherEntities > 0)
        result += QStringLiteral("; %1 entities of other kinds left out").arg(set.otherEntities);
    args.add(result, "result");
    return 0;
}

int Cmds_cadPro::cmd_cad_export_svg(void *, KcArgCol &args)
{
    QString error;
    if (!exportSvg(&error))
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
    // The name is stored as given; it is not checked against any list of styles.
    CadAttrCol::instance()->style_.set(name);
    return 0;
}

} // namespace Orx
