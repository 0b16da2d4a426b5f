#pragma once

#include <QString>

class KcArgCol;

namespace Orx {

// The panels of the Opened Files page: "ofiles2" (the open files with the
// active one in bold, per file close, activate, up, down and placement),
// "ofiles2_cmds" (repaint, grey or coloured reference drawings, save the
// reference list) and "ofiles" (the same list as HTML; no view of the main
// window shows it). File names are data and paths reach their commands as
// quoted tokens.
class OpenFilesPanels
{
public:
    // tab_set_ofiles, tab_set_ofiles2, tab_set_ofiles2_cmds: "tab_toolbar",
    // late refresh off.
    static void registerCommands();

    static int tab_set_ofiles(void *context, KcArgCol &args);
    static int tab_set_ofiles2(void *context, KcArgCol &args);
    static int tab_set_ofiles2_cmds(void *context, KcArgCol &args);

    static QString ofilesText();
    static QString ofiles2Text();
    static QString ofiles2CmdsText();
};

// An HTML image tag, 30 by 30 pixels, of the icon "/resource/icons" + name +
// ".png" under the resource root; the name brings its own leading "/". For
// the builders of HTML panels.
QString htmlIcon(const QString &name);

} // namespace Orx
