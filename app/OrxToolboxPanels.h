#pragma once

#include <QString>

class KcArgCol;

namespace Orx {

// The control record of one icon button, expanded: a button running
// `command` with the icon resource root + "/resource/icons/" + icon +
// ".png". The resource root joins as data, so no folder name can change the
// record.
QString iconButtonText(const QString &icon, const QString &command);

// The panels of the Toolbox page: "cad_toolbar" (the icon buttons of the
// drawing and editing commands), "toolbar1" (ortho switch, save button of
// the active drawing, new view, command box, snap and grid choice) and
// "toolbar" (the icon toolbar with a few more buttons; no view shows it).
//
// Start-up registers them in the panel group: registerToolbarCommands()
// in the row after "tab_set_about", registerCadToolbarCommand() last.
class ToolboxPanels
{
public:
    // "tab_set_toolbar", "tab_set_toolbar1": category "tab_toolbar", late
    // refresh off.
    static void registerToolbarCommands();
    // "tab_set_cad_toolbar", the same way.
    static void registerCadToolbarCommand();

    // Build the text and store it under the panel name. Arguments are
    // ignored; they return 0.
    static int tab_set_cad_toolbar(void *context, KcArgCol &args);
    static int tab_set_toolbar(void *context, KcArgCol &args);
    static int tab_set_toolbar1(void *context, KcArgCol &args);

    // The expanded texts, from the current settings and active file.
    static QString cadToolbarText();
    static QString toolbarText();
    static QString toolbar1Text();
};

} // namespace Orx
