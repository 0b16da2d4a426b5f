/*
 * Tests how the EasyViewCad main window closes and how its pages are built. The fixture gives each
 * test a temporary folder for its drawings, scripted dialog answers and a reset command engine;
 * TearDown deletes leftover file widgets and clears the active file and the file collection, so no
 * test sees another's state. Closing asks one question when an open file, active or not, has a
 * nonzero change counter: "no" keeps the window and its widgets, "yes" closes and deletes them.
 * The page test checks the order of each page's panels and when the toolbar panel's command runs.
 */
#include "CommandRun.h"
#include "OrxActiveFile.h"
#include "OrxEasyViewCad.h"
#include "OrxEasyViewZml.h"
#include "OrxGFileCol.h"
#include "OrxGFileObjects.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxScriptedDialogs.h"
#include "OrxWidgetFile.h"
#include "OrxWidgetFileCol.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Orx;

namespace {

class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        KcCmdEngine::instance()->resetForTesting();
    }
    void TearDown() override
    {
        // Deletes from index 0 until the count reaches zero, so the loop ends only if each deleted
        // widget leaves the collection.
        while (WidgetFileCol::instance().count() > 0)
            delete WidgetFileCol::instance().get(0);
        ActiveFile::set(nullptr);
        GFileCol::instance().clear();
        KcCmdEngine::instance()->resetForTesting();
    }

    GFile *openFile(const char *name, int unsavedChanges)
    {
        auto *file = new GFileObjects(dir_.path() + QLatin1Char('/') + QLatin1String(name));
        GFileCol::instance().add(file);
        file->load();
        // Set after load(), so the count the test asks for is the one the close check sees; the
        // nonzero values used here (1, 2, 3) make closing ask first.
        file->changeCounter_ = unsavedChanges;
        return file;
    }

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
};

} // namespace

TEST_F(MainWindow, ClosesAtOnceWithoutUnsavedChanges)
{
    EasyViewCad window;
    ActiveFile::set(openFile("saved.zrd", 0));
    new WidgetFile(QString(), Point2F(0, 0), 1.0);
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(dialogs_.questionTitles.isEmpty());
    EXPECT_EQ(WidgetFileCol::instance().count(), 0);
}

TEST_F(MainWindow, AsksAboutTheActiveDrawingAndNoKeepsEverythingOpen)
{
    EasyViewCad window;
    window.show();
    ActiveFile::set(openFile("edited.zrd", 1));
    QPointer<WidgetFile> first = new WidgetFile(QString(), Point2F(0, 0), 1.0);
    QPointer<WidgetFile> second = new WidgetFile(QString(), Point2F(0, 0), 1.0);

    // The next question is answered "no", so close() must refuse and leave both widgets alive; the
    // QPointers turn null only once a widget is deleted.
    dialogs_.answers = {false};
    EXPECT_FALSE(window.close());
    ASSERT_EQ(dialogs_.questionTitles.size(), 1);
    EXPECT_EQ(dialogs_.questionTitles[0], QStringLiteral("Continuation Question"));
    EXPECT_EQ(dialogs_.questionTexts[0], QStringLiteral("The active file has unsaved changes. CONTINUE?"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(first && second);
    EXPECT_EQ(WidgetFileCol::instance().count(), 2);

    dialogs_.answers = {true};
    EXPECT_TRUE(window.close());
    EXPECT_EQ(dialogs_.questionTitles.size(), 2);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(!first && !second);
    EXPECT_EQ(WidgetFileCol::instance().count(), 0);
    // Nothing is saved on closing.
    EXPECT_EQ(ActiveFile::file()->changeCounter_, 1);
}

TEST_F(MainWindow, AsksAboutAnOpenDrawingThatIsNotActive)
{
    EasyViewCad window;
    ActiveFile::set(openFile("active.zrd", 0));
    openFile("reference.zrd", 3);
    dialogs_.answers = {false};
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs_.questionTitles.size(), 1);
}

TEST_F(MainWindow, PagesShowTheirPanelsInOrder)
{
    // The handler captures nothing, so its run count lives in a static, zeroed here because a
    // static keeps its value across tests in one process.
    static int toolbarRuns = 0;
    toolbarRuns = 0;
    KcCmdEngine::instance()->registerCmd("tab_set_toolbar1", [](void *, KcArgCol &) {
        ++toolbarRuns;
        HtmlTabsRegistry::instance()->tab("toolbar1").setContent(QStringLiteral("TC;CT;text: hello;;"));
        return 0;
    }, "tab_toolbar")->setLateRefresh(false);
    KcCmdEngine::instance()->registerCmd("tab_set_acmd", [](void *, KcArgCol &) {
        ADD_FAILURE() << "the active-command panel is filled at the first refresh";
        return 0;
    }, "tab_toolbar")->setLateRefresh(false);

    EasyViewCad window;
    // Building the toolbox page must run tab_set_toolbar1 once to fill its first panel, while
    // tab_set_acmd must not run during the build; the page is owned here and freed at scope end.
    std::unique_ptr<QWidget> toolbox(window.createToolboxPage());
    QStringList names;
    for (EasyViewZml *panel : toolbox->findChildren<EasyViewZml *>())
        names << panel->name();
    EXPECT_EQ(names, QStringList({"toolbar1", "cad_toolbar", "acmd", "icmd"}));
    EXPECT_EQ(toolbarRuns, 1);
    EXPECT_EQ(toolbox->findChildren<EasyViewZml *>().first()->buildCount(), 1);

    std::unique_ptr<QWidget> directory(window.createDirectoryPage());
    names.clear();
    for (EasyViewZml *panel : directory->findChildren<EasyViewZml *>())
        names << panel->name();
    EXPECT_EQ(names, QStringList({"dir2_header", "dir2"}));

    std::unique_ptr<QWidget> files(window.createOpenedFilesPage());
    names.clear();
    for (EasyViewZml *panel : files->findChildren<EasyViewZml *>())
        names << panel->name();
    EXPECT_EQ(names, QStringList({"ofiles2", "ofiles2_cmds"}));
}
