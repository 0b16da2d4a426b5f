#pragma once

#include "KcArgCol.h"
#include "OrxCmdQueue.h"

#include <QByteArray>

namespace Orx {

// A launcher: starts a new C as the only command on the stack (whatever ran
// before is ended, its points discarded). Arguments are ignored; it always
// succeeds.
template <typename C>
int launchCmd(void *, KcArgCol &)
{
    cmdQueue->push(new C, false);
    return 0;
}

// A launcher that also returns links for the started command's usual
// values as its "result".
template <typename C, QByteArray (*Result)()>
int launchCmdWithResult(void *context, KcArgCol &args)
{
    launchCmd<C>(context, args);
    args.add(Result(), "result");
    return 0;
}

// The launchers of the drawing commands, registered with the file commands
// under category "cad", and the result links of the launchers. Start-up
// registers them in four rows between the rows of the file commands.
class Cmds_cadLaunch
{
public:
    // cmd_cad_active_file_move
    static void registerMoveLauncher();
    // cmd_cad_draw_line, cmd_cad_draw_area, cmd_cad_draw_dimm,
    // cad_draw_papper, cad_draw_papper_space, cad_draw_reference,
    // cmd_cad_transform_image, cmd_cad_image_properties
    static void registerDrawLaunchers();
    // cmd_cad_draw_image, cmd_cad_draw_text, cmd_cad_draw_text2, alias,
    // alias_print, cmd_cad_view_fit
    static void registerImageTextLaunchers();
    // cmd_cad_draw_refline, cmd_cad_draw_refbox_develop,
    // cmd_cad_draw_textbox, cad_settings
    static void registerReferenceLaunchers();

    // Registered beside the launchers; they do nothing.
    static int alias(void *context, KcArgCol &args);
    static int alias_print(void *context, KcArgCol &args);

    // The "result" links: the ortho switch of the line command, two sample
    // texts, three symbols, three offsets, and the colours and widths of
    // the set-symbology command.
    static QByteArray drawLineResult();
    static QByteArray drawTextResult();
    static QByteArray symbolResult();
    static QByteArray offsetResult();
    static QByteArray symbologyResult();
};

} // namespace Orx
