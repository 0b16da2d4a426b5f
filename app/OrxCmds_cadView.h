#pragma once

class KcArgCol;

namespace Orx {

class Filter;

// The view and display commands of the CAD layer.
class Cmds_cadView
{
public:
    // [red|green|blue] [-style pixels]: a further drawing window on a scene
    // of every object, or of the lines of that colour only. The window and
    // its scene go when it is closed.
    static int view_new(void *context, KcArgCol &args);
    // Draws every object of every open file again; no file counts as
    // changed by it (the change counters and modified marks stay).
    static int cad_repaint(void *context, KcArgCol &args);
    // Switches the reference drawings between grey and their own colours,
    // then repaints.
    static int cad_set_nonactive_display(void *context, KcArgCol &args);
    // Registered for the text-box panels; text boxes are changed with
    // change_text, so this reports that it does nothing.
    static int textbox_change_text(void *context, KcArgCol &args);

    // The scene filter view_new uses for its first argument (taken by the
    // caller).
    static Filter *viewFilter(const KcArgCol &args);
};

} // namespace Orx
