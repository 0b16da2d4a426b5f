/*
 * Drives program start-up. run() prints the banner, touches the object registry, registers every
 * command group, fills the object factory and installs the command queue, all before the Qt
 * application object exists. It then runs the configuration scripts, creates the poller and the
 * late-refresh object, builds the main window and enters the event loop. After the loop it
 * destroys the late-refresh object, the poller and the main window in that order, while the
 * application object still exists. registerCommands() fixes the order in which groups and their
 * categories are added; registerFileGroup() interleaves file and launcher commands.
 */
#include "OrxStartup.h"

#include "KcCmdExecuteLate.h"
#include "KcCmds_cmdEx.h"
#include "KcExecute.h"
#include "KcObjectRegistry.h"
#include "KcScript.h"
#include "OrxAboutPage.h"
#include "OrxActiveCommandPanels.h"
#include "OrxBrowserFolders.h"
#include "OrxCmdQueue.h"
#include "OrxCmds_cad.h"
#include "OrxCmds_cadFile.h"
#include "OrxCmds_cadLaunch.h"
#include "OrxCmds_browser.h"
#include "OrxCmds_cadPro.h"
#include "OrxCmds_htmlView.h"
#include "OrxCom.h"
#include "OrxDebugPanel.h"
#include "OrxEasyViewCad.h"
#include "OrxExchangeDialogs.h"
#include "OrxObjectPrototypes.h"
#include "OrxOpenFilesPanels.h"
#include "OrxTentativeImplementationCad.h"
#include "OrxToolboxPanels.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace Orx {

namespace {

// Writes the text and a newline to standard output and flushes at once, so each line is visible
// immediately.
void printLine(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The file commands with the launchers between their rows, under "cad".
void registerFileGroup()
{
    // The call order here is the row order, so moving a call moves its commands among the rows of
    // the group.
    Cmds_cadFile::registerOpenCommands();
    Cmds_cadFile::registerSaveLoadCommands();
    Cmds_cadLaunch::registerMoveLauncher();
    Cmds_cadFile::registerListActivateCommands();
    Cmds_cadLaunch::registerDrawLaunchers();
    Cmds_cadFile::registerPrintTestCommands();
    Cmds_cadLaunch::registerImageTextLaunchers();
    Cmds_cadFile::registerCloseCommand();
    Cmds_cadLaunch::registerReferenceLaunchers();
    Cmds_cadFile::registerSaveReferenceCommand();
    Cmds_cadFile::registerPlacementCommands();
}

} // namespace

int Startup::run(int &argc, char **argv)
{
    printBanner();
    // Called only for its effect, so the registry singleton exists before any command or prototype
    // registration below.
    KcObjectRegistry::instance();
    registerCommands();
    fillObjectFactory();
    installCommandQueue();

    // Made before the scripts run, so that every command works in a script,
    // views and dialogs included.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ORXCAD"));

    runStartupScripts();

    // The poller must outlive the event loop, so it is held here and released only after exec()
    // returns.
    auto poller = std::make_unique<Com>();
    ComTaskList::instance().setPrefix(QStringLiteral("cad_"));
    // Before any panel is built: the browser's HOME is ~/orxs/cad.
    workSubDirName_ = QStringLiteral("cad");
    // Made after the scripts have run and before the window is built.
    auto lateRefresh = std::make_unique<KcCmdExecuteLate>();

    createMainWindow();
    const int code = app.exec();

    // Explicit resets fix the teardown order: late refresh first, then the poller, then the
    // window, all before app is destroyed at scope end.
    lateRefresh.reset();
    poller.reset();
    // The window is a widget: it must go while the application still exists.
    EasyViewCad::destroyInstance();
    return code;
}

void Startup::printBanner()
{
    printLine("##################################");
    printLine("cad exe started");
}

void Startup::registerCommands()
{
    KcCmds_cmdEx::registerCmds();
    Cmds_htmlView::registerCommands();
    // The shell's panel builders join here, before the CAD layer.
    Cmds_browser::registerCommands();
    AboutPage::registerCommand();
    ToolboxPanels::registerToolbarCommands();
    ActiveCommandPanels::registerCommands();
    OpenFilesPanels::registerCommands();
    DebugPanel::registerCommand();
    ToolboxPanels::registerCadToolbarCommand();
    Cmds_cad::registerCommands();
    registerFileGroup();
    Cmds_cadPro::registerCommands();
    ExchangeDialogs::install();
}

void Startup::fillObjectFactory()
{
    registerObjectPrototypes();
}

void Startup::installCommandQueue()
{
    // Makes the global cmdQueue the current queue and gives it a newly allocated CAD tentative
    // implementation.
    currentQueue = cmdQueue;
    cmdQueue->setTentative(new TentativeImplementationCad);
}

void Startup::runStartupScripts()
{
    // "main" runs before "macros".
    kcRunScript("configs", "main");
    kcRunScript("configs", "macros");
}

EasyViewCad *Startup::createMainWindow()
{
    // This is the singleton that run() later removes with destroyInstance(). Only the first three
    // tabs get a page here; "exed" and "about" are added with a null page.
    EasyViewCad *window = EasyViewCad::instance();
    window->addTab(QStringLiteral("dir2"), window->createDirectoryPage(), QStringLiteral("Directory2"));
    window->addTab(QStringLiteral("ofiles2"), window->createOpenedFilesPage(), QStringLiteral("Opened Files"));
    window->addTab(QStringLiteral("cad"), window->createToolboxPage(), QStringLiteral("Toolbox"));
    window->addTab(QStringLiteral("exed"), nullptr, QStringLiteral("Executed"));
    window->addTab(QStringLiteral("about"), nullptr, QStringLiteral("Help/About"));
    // Run as a command string through the engine, the same way a script would run it.
    kcExecute("set_main_tab dir");
    window->resize(900, 500);
    window->show();
    return window;
}

} // namespace Orx
