/*
 * Checks the ZML text the toolbox panels write for the CAD icon toolbars and for the
 * state-dependent toolbar1 strip. Small builders write the expected text in compact notation. It
 * is expanded with zmlExpandPrefixes and zmlExpandTwoLetter before comparing, so both sides pass
 * through the same expansion. Each panel is made by executing its tab_set_ command and reading the
 * tab content from HtmlTabsRegistry. The fixture sets a fixed root path, registers only the
 * toolbar commands on a reset engine, and clears the active file and settings around every test.
 */
#include "KcCmdEngine.h"
#include "KcExecute.h"
#include "OrxActiveFile.h"
#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxGFileObjects.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxRootPath.h"
#include "OrxToolboxPanels.h"
#include "OrxZml.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Orx;

namespace {

// Every icon path in the expected text starts with this root, which SetUp installs with
// setRootPath.
const QString root = QStringLiteral("/opt/cadorx");

// The compact text as the toolbars are written down, expanded the way the
// builders expand theirs: prefix forms, then "TC", "CT", "CB" and ";".
QString expanded(QString compact)
{
    zmlExpandPrefixes(compact);
    zmlExpandTwoLetter(compact);
    return compact;
}

// One icon button: a cell holding the command and the icon file in root's resource/icons folder;
// the icon is named without its .png suffix.
QString button(const char *command, const char *icon)
{
    return QStringLiteral("TC;CB;cmd: ") + QLatin1String(command) + QStringLiteral(";icon: ") + root
        + QStringLiteral("/resource/icons/") + QLatin1String(icon) + QStringLiteral(".png;;");
}

const QString gap = QStringLiteral("TC;CT;text: <space>;;");

QString label(const char *text)
{
    return QStringLiteral("TC;CT;text: ") + QLatin1String(text) + QStringLiteral(";;");
}

// The extended form, compared with "toolbar", adds the 3d line, object scale and follow-link
// buttons; "cad_toolbar" uses the plain form.
QString cadToolbarCompact(bool extended)
{
    QString s = label("select:") + button("cmd_object_select", "edit_select");
    s += gap + label("create:") + button("cad_draw_line_pro", "create_line")
        + button("cmd_cad_draw_area", "create_area") + button("cmd_object_enter", "create_symbol")
        + button("cmd_cad_draw_image", "create_image") + button("cmd_cad_draw_text", "create_text")
        + button("cmd_cad_draw_dimm", "create_dimm");
    if (extended)
        s += label("3d:") + button("cad_draw_line3", "cad_draw_line3");
    s += gap + label("copy:") + button("cmd_object_copy", "copy")
        + button("cmd_object_mocopy_parallel", "copy_parallel");
    s += gap + label("edit:") + button("cmd_object_move", "edit_move")
        + button("cmd_object_movepoints", "edit_move_points") + button("cmd_object_trim", "edit_trim")
        + button("cmd_object_trimtoother", "edit_trimto") + button("cmd_object_split", "edit_split")
        + button("cmd_cad_transform_image", "transform_image")
        + button("cmd_cad_image_properties", "image_properties")
        + button("cmd_object_set_symbology", "edit_symbology") + button("change_text", "change_text");
    if (extended)
        s += button("cad_object_scale", "cad_object_scale");
    s += button("cmd_object_delete", "delete");
    s += gap + label("info:") + button("cmd_cad_measure", "info_measure");
    if (extended)
        s += button("cad_follow_link", "cad_follow_link");
    s += gap + label("view:") + button("cmd_view_pan", "view_pan") + button("cmd_view_zoomrect", "view_zoomrect")
        + button("cmd_cad_view_fit", "view_fit");
    s += gap + label("completion:") + button("cmd_cad_active_file_move", "cmd_cad_active_file_move")
        + button("cad_draw_papper", "cad_draw_papper") + button("cad_print", "cad_print");
    return s;
}

// Which snap option the strip shows as current; None means no option is bold.
enum class Snap { None, Glue, Offset, Basic, G5, G10, G50 };

// The current choice is shown in bold with no command, and every other choice links to
// cad_set_grid with its value.
QString choice(const char *caption, const char *value, bool current)
{
    if (current)
        return QStringLiteral("TEXT: <b>") + QLatin1String(caption) + QStringLiteral("</b>;;");
    return QStringLiteral("TEXT: ") + QLatin1String(caption) + QStringLiteral(";cmd: cad_set_grid ")
        + QLatin1String(value) + QStringLiteral(";;");
}

QString snapRow(Snap current)
{
    return choice("[glue snap]", "-1", current == Snap::Glue) + choice("[ofsetted]", "-2", current == Snap::Offset)
        + QStringLiteral("SPACE:;;") + choice("[basic snap]", "0", current == Snap::Basic)
        + QStringLiteral("SPACE:;;TEXT:grid: ;;") + choice("[5]", "5", current == Snap::G5)
        + choice("[10]", "10", current == Snap::G10) + choice("[50]", "50", current == Snap::G50);
}

// What the file group shows: nothing without an active file, a save button, or a bold
// "transformed" label.
enum class FileGroup { None, Save, Transformed };

// The ortho icon name gains "_not" when ortho is off. The file group and its change count appear
// only when file is not None. The snap row always ends the strip.
QString toolbar1Compact(bool ortho, FileGroup file, int changes, Snap snap)
{
    QString s = ortho ? label("ortho:") : label("not ortho:");
    s += QStringLiteral("TC;CB;icon: ") + root + QStringLiteral("/resource/icons/sett_ortho")
        + (ortho ? QString() : QStringLiteral("_not")) + QStringLiteral(".png;cmd: cad_set_ortho;;");
    if (file != FileGroup::None) {
        s += gap + label("file:");
        s += file == FileGroup::Save ? button("cmd_cad_save", "cmd_cad_save") : label("<b>transformed</b>");
        s += QStringLiteral("TC;CT;text: ") + QString::number(changes) + QStringLiteral(" changes;;");
    }
    s += gap + label("new view:") + button("view_new", "view_new");
    s += gap + QStringLiteral("TC;CT;text: command:;;TC;control: edit;width: 200;;;;");
    s += QStringLiteral("NEWLINE:;;SPACE:;;SPACE:;;SPACE:;;");
    return s + snapRow(snap);
}

class ToolboxPanelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setRootPath(root);
        KcCmdEngine::instance()->resetForTesting();
        ToolboxPanels::registerToolbarCommands();
        ToolboxPanels::registerCadToolbarCommand();
        CadSettings::instance()->reset();
        ActiveFile::set(nullptr);
    }
    void TearDown() override
    {
        // ActiveFile is cleared before file_ is freed, so it never refers to a deleted file.
        ActiveFile::set(nullptr);
        file_.reset();
        CadSettings::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
        setRootPath(QString());
    }

    // Running the tab_set_ command writes the panel into the registry tab of the same name, which
    // is read back as UTF-8.
    static QString panel(const char *name)
    {
        kcExecute(QByteArray("tab_set_") + name);
        return QString::fromUtf8(HtmlTabsRegistry::instance()->tab(name).content_);
    }

    // The path need not exist, because the file object is never loaded; only its transform and
    // change counter are set.
    GFile *openFile()
    {
        file_ = std::make_unique<GFileObjects>(QStringLiteral("/nonexistent/t.zrd"));
        ActiveFile::set(file_.get());
        return file_.get();
    }

    std::unique_ptr<GFileObjects> file_;
};

TEST_F(ToolboxPanelsTest, TheIconToolbars)
{
    EXPECT_EQ(panel("cad_toolbar"), expanded(cadToolbarCompact(false)));
    EXPECT_EQ(panel("toolbar"), expanded(cadToolbarCompact(true)));
    EXPECT_EQ(iconButtonText(QStringLiteral("view_fit"), QStringLiteral("cmd_cad_view_fit")),
              expanded(button("cmd_cad_view_fit", "view_fit")));
}

// The table gives the expected snap for each grid value: 0 and -0.5 show basic, 5.7 shows [5], 10
// and 50 their own choices, -1 and -1.5 glue, -3 the offset choice, and 7 or 2.5 nothing. A file
// with scale 0.5 or a nonzero offset shows "transformed". Rotation and mirroring alone keep the
// save button.
TEST_F(ToolboxPanelsTest, TheStripPerState)
{
    struct State
    {
        const char *name;
        bool file;
        double scale;
        QPointF offset;
        bool turned;
        int changes;
        bool ortho;
        double grid;
        FileGroup group;
        Snap snap;
    };
    const State states[] = {
        {"no file", false, 1, {}, false, 0, false, 0, FileGroup::None, Snap::Basic},
        {"no file, ortho, grid 50", false, 1, {}, false, 0, true, 50, FileGroup::None, Snap::G50},
        {"saved file, grid 5.7", true, 1, {}, false, 0, false, 5.7, FileGroup::Save, Snap::G5},
        {"changes, grid 10", true, 1, {}, false, 3, true, 10, FileGroup::Save, Snap::G10},
        {"turned and mirrored, grid -1", true, 1, {}, true, 2, false, -1, FileGroup::Save, Snap::Glue},
        {"scaled, grid -1.5", true, 0.5, {}, false, 4, false, -1.5, FileGroup::Transformed, Snap::Glue},
        {"offset, grid -3", true, 1, {1, 0}, false, 1, false, -3, FileGroup::Transformed, Snap::Offset},
        {"offset y, grid 7", true, 1, {0, -2}, false, 0, false, 7, FileGroup::Transformed, Snap::None},
        {"grid 2.5", false, 1, {}, false, 0, false, 2.5, FileGroup::None, Snap::None},
        {"grid -0.5", false, 1, {}, false, 0, false, -0.5, FileGroup::None, Snap::Basic},
    };
    for (const State &s : states) {
        SCOPED_TRACE(s.name);
        // Same order as TearDown: the active file is cleared before the previous file object is
        // destroyed.
        ActiveFile::set(nullptr);
        file_.reset();
        if (s.file) {
            GFile *file = openFile();
            file->scale_ = s.scale;
            file->offset_ = s.offset;
            file->changeCounter_ = s.changes;
            if (s.turned) {
                file->angle_ = Angle(30, 0);
                file->mirrorX_ = true;
                file->mirrorY_ = true;
            }
        }
        CadSettings::instance()->ortho_ = s.ortho;
        CadSettings::instance()->setGrid(s.grid);
        EXPECT_EQ(panel("toolbar1"), expanded(toolbar1Compact(s.ortho, s.group, s.changes, s.snap)));
    }
}

// A root path full of ZML separators and command words must not change how a panel parses. Every
// item keeps its command and text, and only the icon path changes, by swapping the root prefix.
TEST_F(ToolboxPanelsTest, ARootFolderNameIsShownAsItIs)
{
    const QString hostile = QStringLiteral("/srv/TC;CB;TEXT: a;;cmd: rm");
    setRootPath(hostile);
    for (const char *name : {"cad_toolbar", "toolbar1"}) {
        SCOPED_TRACE(name);
        // Each panel is read once under the plain root and once under the separator-laden root, so
        // the two item lists can be compared position by position.
        setRootPath(root);
        const QList<ZmlItem> plain = zmlRead(panel(name));
        setRootPath(hostile);
        const QList<ZmlItem> items = zmlRead(panel(name));
        ASSERT_EQ(items.size(), plain.size());
        for (int i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].command, plain[i].command);
            EXPECT_EQ(items[i].text, plain[i].text);
            EXPECT_EQ(items[i].icon.isEmpty(), plain[i].icon.isEmpty());
            if (!items[i].icon.isEmpty()) {
                // The icon must be the new root followed by exactly what followed the plain root.
                // For example, "/opt/cadorx/resource/icons/view_fit.png" becomes the new root plus
                // "/resource/icons/view_fit.png".
                EXPECT_EQ(items[i].icon, hostile + plain[i].icon.mid(root.size()));
            }
        }
    }
}

} // namespace
