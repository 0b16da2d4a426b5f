/*
 * Checks application start-up. It covers the banner printed to stdout, the command registry built
 * by Startup::registerCommands with each entry's category and refresh flag, and the object factory
 * filled at start-up. It also covers the scripts read from the home folder and the main window
 * with its tabs. The fixture saves the current queue and resets the command engine and settings
 * before each test. Afterwards it restores the queue, drops the main window and tentative, and
 * clears the root path, since all of these are process-wide. Tests that read scripts point HOME at
 * a temporary folder through TemporaryHome.
 */
#include "../cad/objects/prototype_kinds.h"
#include "CommandRun.h"
#include "KcCmds_cmdEx.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxEasyViewCad.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxRootPath.h"
#include "OrxStartup.h"
#include "OrxStoredFactory.h"
#include "OrxTentativeImplementationCad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Orx;

namespace {

// HOME points at a temporary folder for the test's lifetime.
class TemporaryHome
{
public:
    // HOME is saved before it is replaced. dir_ is declared before saved_, so the temporary folder
    // already exists when its path is taken here.
    TemporaryHome() : saved_(qgetenv("HOME")) { qputenv("HOME", dir_.path().toUtf8()); }
    // Member destructors run after this body, so HOME is restored while the temporary folder still
    // exists.
    ~TemporaryHome() { qputenv("HOME", saved_); }

    bool isValid() const { return dir_.isValid(); }
    // Writes name.orxexe under .orx/configs in the temporary home, creating the folders first. A
    // failed open ends only this helper, but the assertion is still recorded as a fatal failure.
    void writeScript(const QString &name, const QByteArray &text) const
    {
        const QString folder = dir_.path() + QStringLiteral("/.orx/configs");
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".orxexe"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

class StartUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The global queue is saved here because installCommandQueue replaces it in some tests;
        // TearDown puts it back.
        savedQueue_ = currentQueue;
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
        CadSettings::instance()->reset();
        setRootPath(QStringLiteral(CADORX_BINARY_DIR));
    }
    void TearDown() override
    {
        // The main window is a singleton; destroying it keeps one test's window from being
        // returned by EasyViewCad::instance() in the next.
        EasyViewCad::destroyInstance();
        currentQueue = savedQueue_;
        cmdQueue->setTentative(nullptr);
        CadSettings::instance()->reset();
        setRootPath(QString());
        KcCmdEngine::instance()->resetForTesting();
    }

    Queue *savedQueue_ = nullptr;
};

} // namespace

// The banner is a row of 34 '#' characters on its own line, followed by "cad exe started".
TEST_F(StartUp, BannerLines)
{
    testing::internal::CaptureStdout();
    Startup::printBanner();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(34, '#') + "\ncad exe started\n");
}

// Each command is looked up by name through an argument list that holds only that name. Each entry
// must exist, carry the expected category and refresh flag, and have the help text
// "__UNDEFINED__".
TEST_F(StartUp, CommandGroupsWithTheirCategoriesAndRefreshFlags)
{
    Startup::registerCommands();
    const struct {
        const char *name;
        const char *category;
        bool lateRefresh;
    } expected[] = {
        {"log_widget_visibility", "cmdsys", true},
        {"set_current_tab", "tab_set", false},
        {"tab_set_commands", "tab_set", false},
        {"tab_set_log", "tab_set", false},
        {"tab_set_info", "tab_set", false},
        {"html_view_tab_selector", "tab_set", false},
        {"set_main_tab", "tab_set", true},
        {"tab_set_exed", "tab_toolbar", false},
        {"xy", "cad", true},
        {"da", "cad", true},
        {"cmd_view_pan", "cad", true},
        {"cmd_view_zoomrect", "cad", true},
        {"cad_set_color", "cad", true},
        {"symbol", "cad", true},
        {"text", "cad", true},
        {"cad_set_size", "cad", true},
        {"cad_set_print_files", "cad", true},
        {"cad_set_draw_length", "cad", true},
        {"cad_set_draw_length_use", "cad", true},
        {"cad_set_draw_angle", "cad", true},
        {"cad_set_draw_angle_use", "cad", true},
        {"cad_set_offset", "cad", true},
        {"cad_set_offset_use", "cad", true},
        {"cmd_cad_file_open", "cad", true},
        {"cmd_cad_save", "cad", true},
        {"alias", "cad", true},
        {"alias_print", "cad", true},
        {"cad_set_afile_transf_flipy", "cad", true},
        {"cmd_cad_draw_line", "cad", true},
        {"cad_print", "cad", true},
        {"cad_print_papper_space", "cad", true},
        {"cad_import_dxf", "cad_pro", true},
        {"cmd_cad_export_svg", "cad_pro", true},
        {"cad_export_dxf", "cad_pro", true},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.name);
        KcArgCol args;
        args.add(e.name);
        const KcCmdEntry *entry = KcCmdEngine::instance()->findCmd(args);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->category(), QByteArray(e.category));
        EXPECT_EQ(entry->lateRefresh(), e.lateRefresh);
        EXPECT_EQ(entry->help(), QByteArray("__UNDEFINED__"));
    }


    // Every setting command of the CAD layer, under "cad" with late refresh.
    const char *settingCommands[] = {
        "cad_set_color", "cad_set_width", "cad_set_text_size", "cad_set_size",
        "cad_set_object_transparency", "cad_set_symbol", "symbol", "cad_set_color_use",
        "cad_set_color2_use", "cad_set_text_metric", "cad_set_text_bold", "cad_set_text", "text",
        "cad_set_link", "cad_set_featcmd", "cad_set_active_image", "cad_set_print_files",
        "cad_set_grid", "cad_set_symbol_scale", "cad_set_papper_factor", "cad_set_drawing_unit_in_mm",
        "cad_set_papper_width_in_mm", "cad_set_papper_height_in_mm", "cad_set_fence_size",
        "cad_set_qprint_use", "cad_set_qprint_img_w", "cad_set_qprint_img_h", "cad_set_qprint_scale",
        "cad_set_qprint_scale2", "cad_set_qprint_factor", "cad_set_qprint_ppm",
        "cad_set_qprint_pix_to_pap", "cad_set_ortho", "cad_set_offset_erase_original",
        "cad_set_attribute_line_pick", "cad_set_papper_maskless", "cad_set_fence_size_use",
        "cad_set_trimtoother_both", "cad_set_draw_rectangle", "cad_set_keep_ratio",
        "cad_set_image2points", "cad_open_in_active_view", "cad_set_unselect_mode",
        "cad_set_select_mode", "cad_set_reference_scale_mode", "cad_set_draw_length",
        "cad_set_draw_length_use", "cad_set_draw_angle", "cad_set_draw_angle_use", "cad_set_offset",
        "cad_set_offset_use",
    };
    // The count guards the list itself: adding or dropping a name without changing 51 fails here.
    EXPECT_EQ(sizeof(settingCommands) / sizeof(settingCommands[0]), 51u);
    for (const char *name : settingCommands) {
        KcArgCol args;
        args.add(name);
        const KcCmdEntry *entry = KcCmdEngine::instance()->findCmd(args);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->category(), QByteArray("cad")) << name;
        EXPECT_TRUE(entry->lateRefresh()) << name;
    }
}

// A command registered before Startup::registerCommands keeps its handler and category, so
// start-up registration does not overwrite an existing entry.
TEST_F(StartUp, AStaticRegistrationKeepsItsHandler)
{
    auto other = [](void *, KcArgCol &) { return 7; };
    KcCmdEngine::instance()->registerCmd("log_widget_visibility", other, "other");
    Startup::registerCommands();
    KcArgCol args;
    args.add("log_widget_visibility");
    const KcCmdEntry *entry = KcCmdEngine::instance()->findCmd(args);
    ASSERT_NE(entry, nullptr);
    // Compares function pointers; the captureless lambda converts to KcCmdHandler.
    EXPECT_EQ(entry->handler(), static_cast<KcCmdHandler>(other));
    EXPECT_EQ(entry->category(), QByteArray("other"));
}

// After the factory is filled, its prototype kinds must equal the start-up set. A file holding one
// "line" entity record must then load into exactly one CadObject_linePro. The pool is reset before
// and after, so objects from this file stay out of other tests.
TEST_F(StartUp, TheFactoryReadsLinesAfterStartUp)
{
    GObjectPool::instance().resetForTests();
    StoredFactory::instance().resetPrototypes();
    Startup::fillObjectFactory();
    EXPECT_EQ(prototypeKinds(), startupPrototypeKinds());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/one.zrd");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("type:            entity\n"
                  "entity:          line\n"
                  "point-num:       1 2\n"
                  "point-num:       3 4\n"
                  "\n");
    }
    {
        GFileObjects file(path);
        file.load();
        ASSERT_EQ(file.objects_.count(), 1);
        EXPECT_NE(dynamic_cast<CadObject_linePro *>(file.objects_.get(0)), nullptr);
        // Unloaded inside the scope, before the pool reset below.
        file.unload();
    }
    GObjectPool::instance().resetForTests();
}

// Startup scripts live in HOME/.orx/configs, and main runs before macros, so the later
// cad_set_text wins. Papper factor stays at its reset value 50.0 instead of 7. The CRLF line
// ending still runs cad_set_grid 4, and the unknown command does not stop the script.
TEST_F(StartUp, ScriptsRunThroughTheCommandQueueMainThenMacros)
{
    TemporaryHome home;
    ASSERT_TRUE(home.isValid());
    // Lines before "#" are text for the idle command, not commands.
    home.writeScript(QStringLiteral("main"),
                     "cad_set_papper_factor 7\n#\ncad_set_text from_main\r\ncad_set_grid 4\nno_such_command\n");
    home.writeScript(QStringLiteral("macros"), "#\ncad_set_text from_macros\n");
    Startup::registerCommands();
    // Installing the queue makes it current and gives it a CAD tentative; the scripts then run
    // through that queue.
    Startup::installCommandQueue();
    EXPECT_EQ(currentQueue, cmdQueue);
    EXPECT_NE(cmdQueue->tentative()->asCad(), nullptr);

    Startup::runStartupScripts();
    EXPECT_EQ(CadSettings::instance()->papperFactor_, 50.0);
    EXPECT_EQ(CadSettings::instance()->text_, QStringLiteral("from_macros"));
    EXPECT_EQ(cmdQueue->grid_, 4.0);
}

// With no script folder, nothing runs, text keeps its reset value "text", and no .orx folder is
// created.
TEST_F(StartUp, NoScriptFolderRunsNothing)
{
    TemporaryHome home;
    ASSERT_TRUE(home.isValid());
    Startup::registerCommands();
    Startup::installCommandQueue();
    Startup::runStartupScripts();
    EXPECT_EQ(CadSettings::instance()->text_, QStringLiteral("text"));
    EXPECT_FALSE(QDir(home.path() + QStringLiteral("/.orx")).exists());
}

// The five tabs come in a fixed order, each with a name, title and page. The main tab name becomes
// "dir", and the window opens visible at 900 by 500 with no title.
TEST_F(StartUp, MainWindowHasItsFiveTabsAndSize)
{
    // The directory page makes the home working folder.
    TemporaryHome home;
    ASSERT_TRUE(home.isValid());
    Startup::registerCommands();
    EasyViewCad *window = Startup::createMainWindow();
    ASSERT_EQ(window, EasyViewCad::instance());
    const std::vector<std::pair<QString, QString>> expected = {
        {"dir2", "Directory2"}, {"ofiles2", "Opened Files"}, {"cad", "Toolbox"},
        {"exed", "Executed"},   {"about", "Help/About"},
    };
    ASSERT_EQ(window->tabs().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(window->tabs()[i]->name_, expected[i].first);
        EXPECT_EQ(window->tabs()[i]->title_, expected[i].second);
        EXPECT_NE(window->tabs()[i]->page_, nullptr);
    }
    EXPECT_EQ(mainTabName(), QStringLiteral("dir"));
    EXPECT_EQ(window->size(), QSize(900, 500));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().isEmpty());
    // mainTabName() returns global state; it is set to "cad" after the check so later tests do not
    // start with "dir".
    mainTabName() = QStringLiteral("cad");
}
