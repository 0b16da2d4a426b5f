#pragma once

class KcArgCol;

namespace Orx {

// The commands that change one CAD setting or one current drawing attribute.
// Panels, scripts and typed lines send them.
//
// Argument 1 is read in one of these forms: a number (its leading decimal
// number, 0 when there is none), an integer (leading sign and digits, 0 when
// none), the plain value text, or the value as it is written back into
// command text (quoted when it holds a double quote). A command that needs an
// argument and has none adds its "you must enter the ..." error and changes
// nothing. Switches ignore their arguments.
class Cmds_cadSettings
{
public:
    // Current drawing attributes.
    // "cad_set_color colour [selector]": no selector the line colour, "3" the
    // third colour, any other selector the second (background) colour.
    static int cad_set_color(void *context, KcArgCol &args);
    static int cad_set_width(void *context, KcArgCol &args);
    static int cad_set_text_size(void *context, KcArgCol &args);
    // The written text read as a whole number text (0 when it is none).
    static int cad_set_size(void *context, KcArgCol &args);
    static int cad_set_object_transparency(void *context, KcArgCol &args);
    // "cad_set_symbol name": the symbol; with "line_beg" or "line_end" as
    // argument 2 the line's begin or end symbol; any other argument 2
    // changes nothing. Also registered as "symbol".
    static int cad_set_symbol(void *context, KcArgCol &args);
    static int cad_set_color_use(void *context, KcArgCol &args);
    static int cad_set_color2_use(void *context, KcArgCol &args);
    static int cad_set_text_metric(void *context, KcArgCol &args);
    static int cad_set_text_bold(void *context, KcArgCol &args);

    // Text and path settings.
    static int cad_set_text(void *context, KcArgCol &args);
    static int text(void *context, KcArgCol &args);
    // Empties the link, whatever the arguments.
    static int cad_set_link(void *context, KcArgCol &args);
    static int cad_set_featcmd(void *context, KcArgCol &args);
    static int cad_set_active_image(void *context, KcArgCol &args);
    static int cad_set_print_files(void *context, KcArgCol &args);
    static int cad_set_grid(void *context, KcArgCol &args);

    // Number settings.
    static int cad_set_symbol_scale(void *context, KcArgCol &args);
    static int cad_set_papper_factor(void *context, KcArgCol &args);
    static int cad_set_drawing_unit_in_mm(void *context, KcArgCol &args);
    static int cad_set_papper_width_in_mm(void *context, KcArgCol &args);
    static int cad_set_papper_height_in_mm(void *context, KcArgCol &args);
    static int cad_set_fence_size(void *context, KcArgCol &args);
    static int cad_set_qprint_use(void *context, KcArgCol &args);
    static int cad_set_qprint_img_w(void *context, KcArgCol &args);
    static int cad_set_qprint_img_h(void *context, KcArgCol &args);
    static int cad_set_qprint_scale(void *context, KcArgCol &args);
    static int cad_set_qprint_scale2(void *context, KcArgCol &args);
    static int cad_set_qprint_factor(void *context, KcArgCol &args);
    static int cad_set_qprint_ppm(void *context, KcArgCol &args);
    static int cad_set_qprint_pix_to_pap(void *context, KcArgCol &args);

    // Switches.
    static int cad_set_ortho(void *context, KcArgCol &args);
    static int cad_set_offset_erase_original(void *context, KcArgCol &args);
    static int cad_set_attribute_line_pick(void *context, KcArgCol &args);
    static int cad_set_papper_maskless(void *context, KcArgCol &args);
    static int cad_set_fence_size_use(void *context, KcArgCol &args);
    static int cad_set_trimtoother_both(void *context, KcArgCol &args);
    static int cad_set_draw_rectangle(void *context, KcArgCol &args);
    static int cad_set_keep_ratio(void *context, KcArgCol &args);
    static int cad_set_image2points(void *context, KcArgCol &args);
    static int cad_open_in_active_view(void *context, KcArgCol &args);
    static int cad_set_unselect_mode(void *context, KcArgCol &args);
    // 0 becomes 1 (single pick), any other value 0 (by rectangle).
    static int cad_set_select_mode(void *context, KcArgCol &args);
    // Steps 0, 1, 4, 2, 3 and back to 0.
    static int cad_set_reference_scale_mode(void *context, KcArgCol &args);

    // Named settings, set from the value text through the item's own
    // conversion; without an argument nothing changes and nothing is said.
    static int cad_set_draw_length(void *context, KcArgCol &args);
    static int cad_set_draw_length_use(void *context, KcArgCol &args);
    static int cad_set_draw_angle(void *context, KcArgCol &args);
    static int cad_set_draw_angle_use(void *context, KcArgCol &args);
    static int cad_set_offset(void *context, KcArgCol &args);
    static int cad_set_offset_use(void *context, KcArgCol &args);
};

} // namespace Orx
