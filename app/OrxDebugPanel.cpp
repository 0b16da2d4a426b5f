/*
 * Builds the control text of the developer's debug tab: a rebuild counter, a snap and grid status
 * with buttons for the other choices, and buttons for commands under test. registerCommand ties
 * tab_set_debug to the tab toolbar, and each call of it builds the text again from the current
 * grid value and stores it in the tab registry.
 */
#include "OrxDebugPanel.h"

#include "KcCmdEngine.h"
#include "KcCmdEntry.h"
#include "OrxCadSettings.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxZml.h"

#include <cmath>

namespace Orx {

namespace {

// Shared count of builds so far; it starts at 0 and only tab_set_debug advances it.
int rebuilds = 0;

} // namespace

void DebugPanel::registerCommand()
{
    KcCmdEngine::instance()->registerCmd("tab_set_debug", &tab_set_debug, "tab_toolbar")->setLateRefresh(false);
}

int DebugPanel::tab_set_debug(void *, KcArgCol &)
{
    // The post-increment passes the count before this build, so the first build shows 0.
    HtmlTabsRegistry::instance()->tab("debug").setContent(text(rebuilds++));
    return 0;
}

QString DebugPanel::text(int rebuildNumber)
{
    const double grid = CadSettings::instance()->grid();
    // Only the whole part decides the mode and which choices are offered, while value keeps the
    // full number for display: a grid of 20.7 gives g 20, shows "grid 20.7" and leaves out the
    // [20] choice. Values between -1 and 0 truncate to zero and read as virtual snap.
    const double g = std::trunc(grid);
    const QString value = QString::number(grid, 'g', 6);

    QString t = QStringLiteral("TEXT:Refresh number: %1;;").arg(rebuildNumber);
    t += QStringLiteral("BUTTON:cad_draw_line3;text: 3d drawing;;NEWLINE:;;");
    t += QStringLiteral("BUTTON: cmd_cad_draw_refbox_develop;text: draw refbox;;"
                        "BUTTON:cmd_cad_draw_refline;text: draw refline;;NEWLINE:;;");
    if (g == -1.0)
        t += QStringLiteral("TEXT: true snap - ;;");
    else if (g < -1.0)
        t += QStringLiteral("TEXT: true snap ofsetted - ;;");
    else if (g == 0.0)
        t += QStringLiteral("TEXT: virtual snap - ;;");
    else if (g > 0.0)
        t += QStringLiteral("TEXT: grid ") + value + QStringLiteral(" - ;;");
    // A choice is offered only when it is not the current mode, so the current mode appears just
    // once, as the status text above.
    if (g != 0.0)
        t += QStringLiteral("TEXT: [virtual snap];cmd: cad_set_grid 0;;");
    if (g != -1.0)
        t += QStringLiteral("TEXT: [true snap];cmd: cad_set_grid -1;;");
    if (!(g < -1.0))
        t += QStringLiteral("TEXT: [true snap ofsetted];cmd: cad_set_grid -2;;");
    for (int choice : {5, 10, 20, 50}) {
        if (g != choice)
            t += QStringLiteral("TEXT: [%1];cmd: cad_set_grid %1;;").arg(choice);
    }
    t += QStringLiteral("TEXT: ... ") + value + QStringLiteral(";;NEWLINE:;;");
    t += QStringLiteral("BUTTON:cad_print_test;text:test PRINT;;BUTTON:cad_export_dxf;text:export dxf;;"
                        "BUTTON:cmd_cad_export_svg;text:svg;;NEWLINE:;;");
    t += QStringLiteral("BUTTON:cad_draw_reference;text:create reference;;NEWLINE:;;");
    t += QStringLiteral("BUTTON:cad_draw_arc;text:DRAW ARC;width:150;;"
                        "BUTTON:cad_draw_arc2;text:DRAW ARC2;width:150;;NEWLINE:;;");
    t += QStringLiteral("BUTTON:cmd_cad_draw_line;text:DRAW LINE;width:150;;NEWLINE:;;");
    t += QStringLiteral("BUTTON:cmd_clipboard;text:CLIPBOARD;width:150;;NEWLINE:;;");
    t += QStringLiteral("BUTTON:cmd_cad_draw_text2;text:create_text2;width:150;;"
                        "BUTTON:cmd_cad_draw_refbox_develop;text:draw_refbox_develop;width:150;;"
                        "BUTTON:cmd_cad_draw_refline;text:draw_refline;width:150;;"
                        "BUTTON:cmd_draw_box;text:draw_box;width:150;;");
    zmlExpandPrefixes(t);
    return t;
}

} // namespace Orx
