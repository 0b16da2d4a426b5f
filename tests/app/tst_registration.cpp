/*
 * Pins every command registration that Startup::registerCommands makes: its name, category and
 * late-refresh flag, and the order they come in. SetUp resets the engine, runs the start-up
 * registration and turns each entry of registrations() into one text line, also gathering the
 * names into a set. The test compares those lines with the expected list as whole lists, then
 * checks that the engine's distinct names number one fewer than the lines. TearDown resets the
 * engine and registers the command queue's commands again.
 */
#include "KcCmdEngine.h"
#include "KcCmdEntry.h"
#include "OrxCmdQueue.h"
#include "OrxStartup.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <iostream>

#include <vector>

using namespace Orx;

namespace {

// One expected registration, turned into the same text line as an engine entry so the two can be
// compared.
struct Expected
{
    const char *name;
    const char *category;
    // Expected lateRefresh() of the entry; line() prints it as "late" or "now".
    bool lateRefresh;
};

// Every registration start-up makes, in its order: the engine's own
// command, the panel commands, the shell's panels, the CAD layer (79
// registrations for 78 names: cad_set_size twice), the file commands with
// the launchers between them, and the "cad_pro" group.
const std::vector<Expected> &startupRegistrations()
{
    // Order and grouping: the single "cmdsys" command first; the panel commands, "tab_set" with
    // late refresh off except the late set_main_tab, plus tab_set_exed under "tab_toolbar"; the
    // shell's panels with late refresh off, broken by three late "cad" directory and open
    // commands; then every CAD-layer, file and launcher entry as late "cad", with cad_set_size at
    // two places; last the late "cad_pro" group.
    static const std::vector<Expected> list = {
        {"log_widget_visibility", "cmdsys", true},
        {"set_current_tab", "tab_set", false},
        {"tab_set_commands", "tab_set", false},
        {"tab_set_log", "tab_set", false},
        {"tab_set_info", "tab_set", false},
        {"html_view_tab_selector", "tab_set", false},
        {"set_main_tab", "tab_set", true},
        {"tab_set_exed", "tab_toolbar", false},
        // the shell's panels
        {"tab_set_dir", "tab_set", false},
        {"tab_set_dir2_header", "tab_set", false},
        {"tab_set_dir2", "tab_set", false},
        {"cad_set_actual_dir", "cad", true},
        {"external_open_actual_dir", "cad", true},
        {"cmd_open_file_external", "cad", true},
        {"tab_set_about", "tab_set", false},
        {"tab_set_toolbar", "tab_toolbar", false},
        {"tab_set_toolbar1", "tab_toolbar", false},
        {"tab_set_acmd", "tab_toolbar", false},
        {"tab_set_icmd", "tab_toolbar", false},
        {"tab_set_ofiles", "tab_toolbar", false},
        {"tab_set_ofiles2", "tab_toolbar", false},
        {"tab_set_ofiles2_cmds", "tab_toolbar", false},
        {"tab_set_debug", "tab_toolbar", false},
        {"tab_set_cad_toolbar", "tab_toolbar", false},
        // the CAD layer
        {"xy", "cad", true},
        {"dx", "cad", true},
        {"da", "cad", true},
        {"view_new", "cad", true},
        {"cmd_cad_measure", "cad", true},
        {"cmd_view_pan", "cad", true},
        {"cmd_view_zoomrect", "cad", true},
        {"cmd_object_enter", "cad", true},
        {"cmd_draw_box", "cad", true},
        {"cmd_object_movepoints", "cad", true},
        {"cmd_object_delete", "cad", true},
        {"cmd_object_mocopy_parallel", "cad", true},
        {"cmd_object_trimtoother", "cad", true},
        {"cmd_object_trim", "cad", true},
        {"cmd_object_split", "cad", true},
        {"cmd_object_set_symbology", "cad", true},
        {"cad_set_color", "cad", true},
        {"cad_set_width", "cad", true},
        {"cad_set_offset_erase_original", "cad", true},
        {"cad_set_attribute_line_pick", "cad", true},
        {"cad_set_grid", "cad", true},
        {"cad_set_symbol", "cad", true},
        {"symbol", "cad", true},
        {"cad_set_ortho", "cad", true},
        {"cad_set_text", "cad", true},
        {"cad_set_link", "cad", true},
        {"cad_read_clipboard", "cad", true},
        {"cad_set_size", "cad", true},
        {"text", "cad", true},
        {"cad_set_size", "cad", true},
        {"cad_open_in_active_view", "cad", true},
        {"change_text", "cad", true},
        {"textbox_change_text", "cad", true},
        {"cad_follow_link", "cad", true},
        {"cad_set_active_image", "cad", true},
        {"cad_set_featcmd", "cad", true},
        {"cad_set_image2points", "cad", true},
        {"cad_set_keep_ratio", "cad", true},
        {"cmd_object_select", "cad", true},
        {"cad_unselect_all", "cad", true},
        {"cad_set_unselect_mode", "cad", true},
        {"cad_set_text_size", "cad", true},
        {"cad_set_text_bold", "cad", true},
        {"cad_set_trimtoother_both", "cad", true},
        {"cad_set_draw_rectangle", "cad", true},
        {"cad_set_nonactive_display", "cad", true},
        {"cad_repaint", "cad", true},
        {"cad_print", "cad", true},
        {"cad_print_papper_space", "cad", true},
        {"cad_change_papper_space_targets", "cad", true},
        {"cad_set_papper_factor", "cad", true},
        {"cad_set_drawing_unit_in_mm", "cad", true},
        {"cad_set_papper_width_in_mm", "cad", true},
        {"cad_set_papper_height_in_mm", "cad", true},
        {"cad_set_papper_maskless", "cad", true},
        {"cad_set_text_metric", "cad", true},
        {"cad_set_select_mode", "cad", true},
        {"cad_set_reference_scale_mode", "cad", true},
        {"cad_set_color_use", "cad", true},
        {"cad_set_color2_use", "cad", true},
        {"cad_set_symbol_scale", "cad", true},
        {"cad_set_fence_size", "cad", true},
        {"cad_set_fence_size_use", "cad", true},
        {"cad_set_qprint_use", "cad", true},
        {"cad_set_qprint_img_w", "cad", true},
        {"cad_set_qprint_img_h", "cad", true},
        {"cad_set_qprint_scale", "cad", true},
        {"cad_set_qprint_scale2", "cad", true},
        {"cad_set_qprint_factor", "cad", true},
        {"cad_set_qprint_ppm", "cad", true},
        {"cad_set_qprint_pix_to_pap", "cad", true},
        {"cad_set_object_transparency", "cad", true},
        {"cad_set_print_files", "cad", true},
        {"cad_set_draw_length", "cad", true},
        {"cad_set_draw_length_use", "cad", true},
        {"cad_set_draw_angle", "cad", true},
        {"cad_set_draw_angle_use", "cad", true},
        {"cad_set_offset", "cad", true},
        {"cad_set_offset_use", "cad", true},
        // the file commands and the launchers
        {"cmd_cad_file_open", "cad", true},
        {"cmd_cad_fileref_open", "cad", true},
        {"cmd_cad_save", "cad", true},
        {"cmd_cad_file_load", "cad", true},
        {"cmd_cad_active_file_move", "cad", true},
        {"cmd_cad_list_files", "cad", true},
        {"cmd_cad_file_activate", "cad", true},
        {"cmd_cad_draw_line", "cad", true},
        {"cmd_cad_draw_area", "cad", true},
        {"cmd_cad_draw_dimm", "cad", true},
        {"cad_draw_papper", "cad", true},
        {"cad_draw_papper_space", "cad", true},
        {"cad_draw_reference", "cad", true},
        {"cmd_cad_transform_image", "cad", true},
        {"cmd_cad_image_properties", "cad", true},
        {"cad_print_test", "cad", true},
        {"cad_smallprint_test", "cad", true},
        {"cmd_cad_draw_image", "cad", true},
        {"cmd_cad_draw_text", "cad", true},
        {"cmd_cad_draw_text2", "cad", true},
        {"alias", "cad", true},
        {"alias_print", "cad", true},
        {"cmd_cad_view_fit", "cad", true},
        {"cmd_cad_file_close", "cad", true},
        {"cmd_cad_draw_refline", "cad", true},
        {"cmd_cad_draw_refbox_develop", "cad", true},
        {"cmd_cad_draw_textbox", "cad", true},
        {"cad_settings", "cad", true},
        {"cad_save_reference", "cad", true},
        {"cad_create_file", "cad", true},
        {"cad_file_shift", "cad", true},
        {"cad_set_afile_scale", "cad", true},
        {"cmd_cad_set_afile_x", "cad", true},
        {"cmd_cad_set_afile_y", "cad", true},
        {"cad_set_afile_transf_angle", "cad", true},
        {"cad_set_afile_transf_flipx", "cad", true},
        {"cad_set_afile_transf_flipy", "cad", true},
        // "cad_pro"
        {"cad_draw_line_pro", "cad_pro", true},
        {"cad_export_dxf", "cad_pro", true},
        {"cad_import_dxf", "cad_pro", true},
        {"cad_draw_arc", "cad_pro", true},
        {"cad_draw_arc2", "cad_pro", true},
        {"cad_set_line_style", "cad_pro", true},
        {"cmd_cad_export_svg", "cad_pro", true},
    };
    // The list is a function-local static built on first call, so the returned reference stays
    // valid for the whole run.
    return list;
}

// "name category flag", one line per registration.
QString line(const QByteArray &name, const QByteArray &category, bool lateRefresh)
{
    // E.g. ("xy", "cad", true) gives "xy cad late", and late refresh off gives "now" in place of
    // "late"; the bytes are joined first, then read as UTF-8.
    return QString::fromUtf8(name + ' ' + category + (lateRefresh ? " late" : " now"));
}

class Registration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KcCmdEngine::instance()->resetForTesting();
        // Runs right after the reset, so the recorded lines come from start-up registration.
        Startup::registerCommands();
        // registrations() is read in order with repeats, so cad_set_size yields two lines here.
        for (const KcCmdEntry *entry : KcCmdEngine::instance()->registrations()) {
            registered_ << line(entry->name(), entry->category(), entry->lateRefresh());
            // The set keeps one copy of each name, so the repeated cad_set_size counts once.
            names_.insert(entry->name());
        }
    }
    void TearDown() override
    {
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
    }

    // One "name category flag" line per registration, in engine order, repeats included.
    QStringList registered_;
    QSet<QByteArray> names_;
};

} // namespace

// Every name of the start-up list is registered, in its order, with its
// category and late-refresh flag, so none reports "not found".
TEST_F(Registration, EveryStartUpNameIsRegisteredInOrder)
{
    QStringList expected;
    // Built through the same line() as the engine side, so both lists share one format.
    for (const Expected &e : startupRegistrations())
        expected << line(e.name, e.category, e.lateRefresh);
    // Comparing whole lists catches a missing, extra, reordered or wrongly flagged registration in
    // one check.
    EXPECT_EQ(registered_, expected);
    // cmdNames() holds each name once, so the two cad_set_size registrations leave it one short of
    // the line count.
    EXPECT_EQ(KcCmdEngine::instance()->cmdNames().size(), expected.size() - 1); // cad_set_size twice
}
