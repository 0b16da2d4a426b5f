/*
 * Registers the CAD layer's handlers with the command engine from one table of names and handlers,
 * and implements the three point-entry commands. xy, dx and da read their numbers through
 * pointFromArgs and build an absolute point; dx and da work from the queue's lastPoint_. The point
 * then goes to enter, which hands it to the command queue with the active display. Each point
 * handler returns the number of argument entries the reading added, so a reported error gives a
 * non-zero result.
 */
#include "OrxCmds_cad.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "OrxAngle.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_change_papperSpaceTargets.h"
#include "OrxCmd_change_text.h"
#include "OrxCmd_draw_box.h"
#include "OrxCmd_follow_link.h"
#include "OrxCmd_measure.h"
#include "OrxCmd_object_delete.h"
#include "OrxCmd_object_enter.h"
#include "OrxCmd_object_mocopy_parallel.h"
#include "OrxCmd_object_movePoints.h"
#include "OrxCmd_object_select.h"
#include "OrxCmd_object_set_symbology.h"
#include "OrxCmd_object_split.h"
#include "OrxCmd_object_trim.h"
#include "OrxCmd_object_trimtoother.h"
#include "OrxCmd_pan.h"
#include "OrxCmd_print_papperSpace.h"
#include "OrxCmd_zoomBox.h"
#include "OrxCmds_cadEdit.h"
#include "OrxCmds_cadLaunch.h"
#include "OrxCmds_cadSettings.h"
#include "OrxCmds_cadView.h"
#include "OrxCmds_output.h"
#include "OrxDisplayCol.h"
#include "OrxStoredNumber.h"

#include <cmath>

namespace Orx {

namespace {

// One row of cadCommands: a command name and the handler the engine calls for it.
struct Registration
{
    const char *name;
    KcCmdHandler handler;
};

using S = Cmds_cadSettings;
using V = Cmds_cadView;

// In registration order.
const Registration cadCommands[] = {
    {"xy", &Cmds_cad::xy},
    {"dx", &Cmds_cad::dx},
    {"da", &Cmds_cad::da},
    {"view_new", &V::view_new},
    {"cmd_cad_measure", &launchCmd<Cmd_measure>},
    {"cmd_view_pan", &launchCmd<Cmd_pan>},
    {"cmd_view_zoomrect", &launchCmd<Cmd_zoomBox>},
    {"cmd_object_enter", &launchCmdWithResult<Cmd_object_enter, &Cmds_cadLaunch::symbolResult>},
    {"cmd_draw_box", &launchCmdWithResult<Cmd_draw_box, &Cmds_cadLaunch::symbolResult>},
    {"cmd_object_movepoints", &launchCmd<Cmd_object_movePoints>},
    {"cmd_object_delete", &launchCmd<Cmd_object_delete>},
    {"cmd_object_mocopy_parallel", &launchCmdWithResult<Cmd_object_mocopy_parallel, &Cmds_cadLaunch::offsetResult>},
    {"cmd_object_trimtoother", &launchCmd<Cmd_object_trimtoother>},
    {"cmd_object_trim", &launchCmd<Cmd_object_trim>},
    {"cmd_object_split", &launchCmd<Cmd_object_split>},
    {"cmd_object_set_symbology", &launchCmdWithResult<Cmd_object_set_symbology, &Cmds_cadLaunch::symbologyResult>},
    {"cad_set_color", &S::cad_set_color},
    {"cad_set_width", &S::cad_set_width},
    {"cad_set_offset_erase_original", &S::cad_set_offset_erase_original},
    {"cad_set_attribute_line_pick", &S::cad_set_attribute_line_pick},
    {"cad_set_grid", &S::cad_set_grid},
    {"cad_set_symbol", &S::cad_set_symbol},
    {"symbol", &S::cad_set_symbol},
    {"cad_set_ortho", &S::cad_set_ortho},
    {"cad_set_text", &S::cad_set_text},
    {"cad_set_link", &S::cad_set_link},
    {"cad_read_clipboard", &Cmds_cadEdit::cad_read_clipboard},
    {"cad_set_size", &S::cad_set_size},
    {"text", &S::text},
    {"cad_set_size", &S::cad_set_size},
    {"cad_open_in_active_view", &S::cad_open_in_active_view},
    {"change_text", &launchCmd<Cmd_change_text>},
    {"textbox_change_text", &V::textbox_change_text},
    {"cad_follow_link", &launchCmd<Cmd_follow_link>},
    {"cad_set_active_image", &S::cad_set_active_image},
    {"cad_set_featcmd", &S::cad_set_featcmd},
    {"cad_set_image2points", &S::cad_set_image2points},
    {"cad_set_keep_ratio", &S::cad_set_keep_ratio},
    {"cmd_object_select", &launchCmd<Cmd_object_select>},
    {"cad_unselect_all", &Cmds_cadEdit::cad_unselect_all},
    {"cad_set_unselect_mode", &S::cad_set_unselect_mode},
    {"cad_set_text_size", &S::cad_set_text_size},
    {"cad_set_text_bold", &S::cad_set_text_bold},
    {"cad_set_trimtoother_both", &S::cad_set_trimtoother_both},
    {"cad_set_draw_rectangle", &S::cad_set_draw_rectangle},
    {"cad_set_nonactive_display", &V::cad_set_nonactive_display},
    {"cad_repaint", &V::cad_repaint},
    {"cad_print", &Cmds_output::cad_print},
    {"cad_print_papper_space", &launchCmd<Cmd_print_papperSpace>},
    {"cad_change_papper_space_targets", &launchCmd<Cmd_change_papperSpaceTargets>},
    {"cad_set_papper_factor", &S::cad_set_papper_factor},
    {"cad_set_drawing_unit_in_mm", &S::cad_set_drawing_unit_in_mm},
    {"cad_set_papper_width_in_mm", &S::cad_set_papper_width_in_mm},
    {"cad_set_papper_height_in_mm", &S::cad_set_papper_height_in_mm},
    {"cad_set_papper_maskless", &S::cad_set_papper_maskless},
    {"cad_set_text_metric", &S::cad_set_text_metric},
    {"cad_set_select_mode", &S::cad_set_select_mode},
    {"cad_set_reference_scale_mode", &S::cad_set_reference_scale_mode},
    {"cad_set_color_use", &S::cad_set_color_use},
    {"cad_set_color2_use", &S::cad_set_color2_use},
    {"cad_set_symbol_scale", &S::cad_set_symbol_scale},
    {"cad_set_fence_size", &S::cad_set_fence_size},
    {"cad_set_fence_size_use", &S::cad_set_fence_size_use},
    {"cad_set_qprint_use", &S::cad_set_qprint_use},
    {"cad_set_qprint_img_w", &S::cad_set_qprint_img_w},
    {"cad_set_qprint_img_h", &S::cad_set_qprint_img_h},
    {"cad_set_qprint_scale", &S::cad_set_qprint_scale},
    {"cad_set_qprint_scale2", &S::cad_set_qprint_scale2},
    {"cad_set_qprint_factor", &S::cad_set_qprint_factor},
    {"cad_set_qprint_ppm", &S::cad_set_qprint_ppm},
    {"cad_set_qprint_pix_to_pap", &S::cad_set_qprint_pix_to_pap},
    {"cad_set_object_transparency", &S::cad_set_object_transparency},
    {"cad_set_print_files", &S::cad_set_print_files},
    {"cad_set_draw_length", &S::cad_set_draw_length},
    {"cad_set_draw_length_use", &S::cad_set_draw_length_use},
    {"cad_set_draw_angle", &S::cad_set_draw_angle},
    {"cad_set_draw_angle_use", &S::cad_set_draw_angle_use},
    {"cad_set_offset", &S::cad_set_offset},
    {"cad_set_offset_use", &S::cad_set_offset_use},
};

} // namespace

int Cmds_cad::registerCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    // Every row is registered in table order under category "cad". None gets the
    // setLateRefresh(false) call that the panel commands receive.
    for (const Registration &r : cadCommands)
        engine->registerCmd(r.name, r.handler, "cad");
    // The result is always 1; nothing here reports a failed registration.
    return 1;
}

int Cmds_cad::registerPointCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    // Registers only the three point commands, with the same handlers as the first rows of
    // cadCommands.
    engine->registerCmd("xy", xy, "cad");
    engine->registerCmd("dx", dx, "cad");
    engine->registerCmd("da", da, "cad");
    return 1;
}

Point3 Cmds_cad::pointFromArgs(KcArgCol &args, bool *ok)
{
    // ok starts false, so every early return below reports no point. A caller may pass null when
    // it wants only the error.
    if (ok)
        *ok = false;
    // Without any display there is nowhere to enter a point, so the function returns without
    // adding an error.
    if (DisplayCol::instance().count() == 0)
        return Point3();
    // Size 1 means the argument list holds only the command name, with no coordinate. A single
    // coordinate passes this check and y stays 0, so "xy 5" gives (5, 0, 0).
    if (args.size() < 2) {
        args.addError("you must enter 2 coordinates");
        return Point3();
    }
    double v[3] = {0.0, 0.0, 0.0};
    // Arguments 1 to 3 fill x, y and z, and a missing one keeps its 0. For example, "xy 1 2" reads
    // x 1, y 2, z 0.
    for (int i = 0; i < 3; ++i) {
        if (const KcArg *arg = args.at(i + 1))
            v[i] = storedNumberValue(QString::fromUtf8(arg->bytes()));
    }
    if (ok)
        *ok = true;
    return Point3(v[0], v[1], v[2]);
}

int Cmds_cad::enter(KcArgCol &args, const Point3 &point, bool ok, int sizeBefore)
{
    if (ok)
        cmdQueue->enterPoint(point, DisplayCol::instance().active());
    // The change in argument count is the result: 0 on success, 1 when pointFromArgs added its
    // error. The queue receives the point only when ok is true.
    return args.size() - sizeBefore;
}

int Cmds_cad::xy(void *, KcArgCol &args)
{
    const int before = args.size();
    bool ok = false;
    const Point3 p = pointFromArgs(args, &ok);
    return enter(args, p, ok, before);
}

int Cmds_cad::dx(void *, KcArgCol &args)
{
    const int before = args.size();
    bool ok = false;
    const Point3 v = pointFromArgs(args, &ok);
    // dx keeps z at 0 whatever a third argument says. From last point (2, 3), "dx 4 -1" enters (6,
    // 2, 0).
    const Point3 &last = cmdQueue->lastPoint_;
    return enter(args, Point3(last.x() + v.x(), last.y() + v.y(), 0.0), ok, before);
}

int Cmds_cad::da(void *, KcArgCol &args)
{
    const int before = args.size();
    bool ok = false;
    const Point3 v = pointFromArgs(args, &ok);
    // The first number is the angle in degrees and the second is the distance. From (10, 0), "da
    // 90 5" enters about (10, 5, 0), since cos 90° is 0 and sin 90° is 1.
    const double angle = Angle::fromDegrees(v.x()).radians();
    const double distance = v.y();
    const Point3 &last = cmdQueue->lastPoint_;
    return enter(args,
                 Point3(last.x() + distance * std::cos(angle), last.y() + distance * std::sin(angle), 0.0),
                 ok, before);
}

} // namespace Orx
