/*
 * Builds the ZML texts of the Toolbox panels and stores each in the HTML tab registry under its
 * panel name when its tab_set_ command runs. The icon toolbar comes from one fixed table of groups
 * and buttons, laid out by iconToolbar(). Its extended variant adds a scale button, a "3d:" group
 * and a follow-link button. toolbar1 is assembled from the current CAD settings and the active
 * file. Every record is written through ZmlWriter, with icon paths added through addPlain so the
 * resource root joins as data.
 */
#include "OrxToolboxPanels.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdEntry.h"
#include "OrxActiveFile.h"
#include "OrxCadSettings.h"
#include "OrxGFile.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxRootPath.h"
#include "OrxZmlWriter.h"

#include <cmath>
#include <vector>

namespace Orx {

namespace {

// One toolbar button: the command it runs and the icon name that iconPath turns into a file under
// the resource root.
struct Button
{
    const char *command;
    const char *icon;
};

struct Group
{
    const char *label;
    std::vector<Button> buttons;
};

// Example: icon "copy" gives rootPath() + "/resource/icons/copy.png".
QString iconPath(const QString &icon)
{
    return rootPath() + QStringLiteral("/resource/icons/") + icon + QStringLiteral(".png");
}

// The arguments come icon first, then command, although the record itself writes the command
// before the icon.
void addIconButton(ZmlWriter &w, const char *icon, const char *command)
{
    // The fixed part goes through add() and the path through addPlain(), so characters in the root
    // folder name are not read as record syntax.
    w.add(QStringLiteral("TC;CB;cmd: ") + QLatin1String(command) + QStringLiteral(";icon: "));
    w.addPlain(iconPath(QLatin1String(icon))).add(QStringLiteral(";;"));
}

// The label goes through add(), so it may carry markup such as "<b>transformed</b>".
void addLabel(ZmlWriter &w, const char *label)
{
    w.add(QStringLiteral("TC;CT;text: ") + QLatin1String(label) + QStringLiteral(";;"));
}

void addGap(ZmlWriter &w)
{
    w.add(QStringLiteral("TC;CT;text: <space>;;"));
}

// The icon toolbar; extended adds the "3d:" group and the scale and
// follow-link buttons of "toolbar".
QString iconToolbar(bool extended)
{
    // The table is rebuilt on every call; its group and button order is the on-screen order.
    std::vector<Group> groups = {
        {"select:", {{"cmd_object_select", "edit_select"}}},
        {"create:",
         {{"cad_draw_line_pro", "create_line"},
          {"cmd_cad_draw_area", "create_area"},
          {"cmd_object_enter", "create_symbol"},
          {"cmd_cad_draw_image", "create_image"},
          {"cmd_cad_draw_text", "create_text"},
          {"cmd_cad_draw_dimm", "create_dimm"}}},
        {"copy:", {{"cmd_object_copy", "copy"}, {"cmd_object_mocopy_parallel", "copy_parallel"}}},
        {"edit:",
         {{"cmd_object_move", "edit_move"},
          {"cmd_object_movepoints", "edit_move_points"},
          {"cmd_object_trim", "edit_trim"},
          {"cmd_object_trimtoother", "edit_trimto"},
          {"cmd_object_split", "edit_split"},
          {"cmd_cad_transform_image", "transform_image"},
          {"cmd_cad_image_properties", "image_properties"},
          {"cmd_object_set_symbology", "edit_symbology"},
          {"change_text", "change_text"},
          {"cmd_object_delete", "delete"}}},
        {"info:", {{"cmd_cad_measure", "info_measure"}}},
        {"view:",
         {{"cmd_view_pan", "view_pan"},
          {"cmd_view_zoomrect", "view_zoomrect"},
          {"cmd_cad_view_fit", "view_fit"}}},
        {"completion:",
         {{"cmd_cad_active_file_move", "cmd_cad_active_file_move"},
          {"cad_draw_papper", "cad_draw_papper"},
          {"cad_print", "cad_print"}}},
    };

    ZmlWriter w;
    // first suppresses the gap before the first group only, so gaps fall between groups and never
    // at the start.
    bool first = true;
    for (const Group &group : groups) {
        const QLatin1String label(group.label);
        if (!first)
            addGap(w);
        first = false;
        addLabel(w, group.label);
        for (const Button &button : group.buttons) {
            // In the extended toolbar the scale button is inserted just before the delete button
            // inside "edit:".
            if (extended && label == QLatin1String("edit:") && QLatin1String(button.command) == QLatin1String("cmd_object_delete"))
                addIconButton(w, "cad_object_scale", "cad_object_scale");
            addIconButton(w, button.icon, button.command);
        }
        // The plain toolbar stops here. The additions below come after a whole group, so "3d:"
        // with its line button follows the last create button.
        if (!extended)
            continue;
        if (label == QLatin1String("create:")) {
            addLabel(w, "3d:");
            addIconButton(w, "cad_draw_line3", "cad_draw_line3");
        } else if (label == QLatin1String("info:")) {
            addIconButton(w, "cad_follow_link", "cad_follow_link");
        }
    }
    return w.text();
}

// One choice of the snap row: a link, or bold text while it is current.
void addGridChoice(ZmlWriter &w, const char *caption, const char *value, bool current)
{
    // Example: with grid 10, "[10]" is written as bold text with no command, and the other choices
    // as links running "cad_set_grid <value>".
    if (current)
        w.add(QStringLiteral("TEXT: <b>") + QLatin1String(caption) + QStringLiteral("</b>;;"));
    else
        w.add(QStringLiteral("TEXT: ") + QLatin1String(caption) + QStringLiteral(";cmd: cad_set_grid ")
              + QLatin1String(value) + QStringLiteral(";;"));
}

void store(const char *panel, const QString &text)
{
    // Looks up the tab by panel name in the registry singleton and sets the text as its content.
    HtmlTabsRegistry::instance()->tab(panel).setContent(text);
}

} // namespace

// Writes the same record as addIconButton, but takes QString arguments and returns the record as
// its own text.
QString iconButtonText(const QString &icon, const QString &command)
{
    ZmlWriter w;
    w.add(QStringLiteral("TC;CB;cmd: ") + command + QStringLiteral(";icon: "));
    w.addPlain(iconPath(icon)).add(QStringLiteral(";;"));
    return w.text();
}

void ToolboxPanels::registerToolbarCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    // Both entries get category "tab_toolbar", and late refresh is switched off on each returned
    // entry.
    engine->registerCmd("tab_set_toolbar", &tab_set_toolbar, "tab_toolbar")->setLateRefresh(false);
    engine->registerCmd("tab_set_toolbar1", &tab_set_toolbar1, "tab_toolbar")->setLateRefresh(false);
}

void ToolboxPanels::registerCadToolbarCommand()
{
    KcCmdEngine::instance()
        ->registerCmd("tab_set_cad_toolbar", &tab_set_cad_toolbar, "tab_toolbar")
        ->setLateRefresh(false);
}

int ToolboxPanels::tab_set_cad_toolbar(void *, KcArgCol &)
{
    // The context and the arguments are not used.
    store("cad_toolbar", cadToolbarText());
    return 0;
}

int ToolboxPanels::tab_set_toolbar(void *, KcArgCol &)
{
    store("toolbar", toolbarText());
    return 0;
}

int ToolboxPanels::tab_set_toolbar1(void *, KcArgCol &)
{
    store("toolbar1", toolbar1Text());
    return 0;
}

QString ToolboxPanels::cadToolbarText()
{
    return iconToolbar(false);
}

QString ToolboxPanels::toolbarText()
{
    return iconToolbar(true);
}

QString ToolboxPanels::toolbar1Text()
{
    const CadSettings *settings = CadSettings::instance();
    ZmlWriter w;

    // The label and the icon show the state; a press toggles it.
    const bool ortho = settings->ortho_;
    addLabel(w, ortho ? "ortho:" : "not ortho:");
    w.add(QStringLiteral("TC;CB;icon: "));
    w.addPlain(iconPath(ortho ? QStringLiteral("sett_ortho") : QStringLiteral("sett_ortho_not")));
    w.add(QStringLiteral(";cmd: cad_set_ortho;;"));

    // The file section appears only while there is an active file.
    if (const GFile *file = ActiveFile::file()) {
        addGap(w);
        addLabel(w, "file:");
        // A drawing placed with a scale or an offset is not saved from here.
        if (file->scale_ == 1.0 && file->offset_.x() == 0.0 && file->offset_.y() == 0.0)
            addIconButton(w, "cmd_cad_save", "cmd_cad_save");
        else
            addLabel(w, "<b>transformed</b>");
        w.add(QStringLiteral("TC;CT;text: ") + QString::number(file->changeCounter_)
              + QStringLiteral(" changes;;"));
    }

    addGap(w);
    addLabel(w, "new view:");
    addIconButton(w, "view_new", "view_new");

    addGap(w);
    // A text "command:" followed by an edit control 200 wide.
    w.add(QStringLiteral("TC;CT;text: command:;;TC;control: edit;width: 200;;;;"));

    // Starts a second line, indented by three spaces, for the snap and grid choices.
    w.add(QStringLiteral("NEWLINE:;;SPACE:;;SPACE:;;SPACE:;;"));

    // Truncated toward zero; a grid that is no number makes every choice a
    // link.
    const double g = std::trunc(settings->grid());
    addGridChoice(w, "[glue snap]", "-1", g == -1.0);
    addGridChoice(w, "[ofsetted]", "-2", g < -1.0);
    w.add(QStringLiteral("SPACE:;;"));
    addGridChoice(w, "[basic snap]", "0", g == 0.0);
    w.add(QStringLiteral("SPACE:;;TEXT:grid: ;;"));
    addGridChoice(w, "[5]", "5", g == 5.0);
    addGridChoice(w, "[10]", "10", g == 10.0);
    addGridChoice(w, "[50]", "50", g == 50.0);
    return w.text();
}

} // namespace Orx
