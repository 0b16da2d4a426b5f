/*
 * Runs the html-view panel commands through the command engine and checks the HTML that each panel
 * tab receives. The fixture registers the panel commands, creates the tab registry and adds two
 * test commands once for the whole suite. Each test runs command lines with kcExecute and reads a
 * tab's content by running tab_set_<name>, which fills the registry entry. TearDown sets the main
 * and selected tab names back to "cad", because both are global and shared by all tests.
 */
#include "KcCmdLog.h"
#include "KcExecute.h"
#include "KcProfile.h"
#include "OrxCmds_htmlView.h"
#include "OrxHtmlTabsRegistry.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Orx;
using namespace paneltest;

namespace {

// Sets two profile marks, an empty one and one named "measured", so the recent-log view has timing
// text to show for this command.
int profilingHandler(void *, KcArgCol &)
{
    kcProfileMark("");
    kcProfileMark("measured");
    return 0;
}

class PanelCommandsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Cmds_htmlView::registerCommands();
        HtmlTabsRegistry::instance();
        registerRecording("test_cmds_rec");
        KcCmdEngine::instance()->registerCmd("test_cmds_prof", &profilingHandler, "test");
    }
    void TearDown() override
    {
        mainTabName() = QStringLiteral("cad");
        htmlViewSelectedTab() = QStringLiteral("cad");
    }
    // Runs tab_set_<tab> so the panel regenerates its content, then returns that tab's stored
    // bytes decoded as UTF-8.
    static QString content(const char *tab)
    {
        kcExecute(QByteArray("tab_set_") + tab);
        return QString::fromUtf8(HtmlTabsRegistry::instance()->tab(tab).content_);
    }
    // The number of records in the registry's command log. The tests use it to work out the index
    // of the newest entries.
    static int logged() { return HtmlTabsRegistry::instance()->log()->count(); }
};

} // namespace

TEST_F(PanelCommandsTest, TabNamesNeedTheirArgument)
{
    // Each command, called directly without its argument, leaves an error text in the argument
    // list and keeps the global tab names unchanged; set_main_tab also returns 1.
    KcArgCol noName;
    noName.add("set_main_tab");
    EXPECT_EQ(Cmds_htmlView::set_main_tab(nullptr, noName), 1);
    EXPECT_STREQ(noName.get("error")->value(), "tab id must be entered");
    EXPECT_EQ(mainTabName(), QStringLiteral("cad"));

    KcArgCol noPanel;
    noPanel.add("html_view_tab_selector");
    Cmds_htmlView::html_view_tab_selector(nullptr, noPanel);
    EXPECT_STREQ(noPanel.get("error")->value(), "directory name must be entered");
    EXPECT_EQ(htmlViewSelectedTab(), QStringLiteral("cad"));

    KcArgCol current;
    current.add("set_current_tab");
    Cmds_htmlView::set_current_tab(nullptr, current);
    EXPECT_STREQ(current.get("error")->value(), "tab name must be value");

    // Run through the engine with their arguments, both commands set their global names.
    kcExecute("set_main_tab dir;html_view_tab_selector about");
    EXPECT_EQ(mainTabName(), QStringLiteral("dir"));
    EXPECT_EQ(htmlViewSelectedTab(), QStringLiteral("about"));
}

TEST_F(PanelCommandsTest, LogPanelListsEveryRecord)
{
    // The second line holds markup that the log must escape. The log panel numbers every record
    // from [0] and ends with the three newest, so with n records they are numbered n-3 to n-1.
    kcExecute("test_cmds_rec one;test_cmds_rec <b>two</b>;set_main_tab x");
    const QString log = content("log");
    const int n = logged();
    EXPECT_TRUE(log.startsWith(QStringLiteral("[0]")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("[%1]  test_cmds_rec one<br>[%2]  test_cmds_rec &lt;b&gt;two&lt;/b&gt;<br>"
                                            "[%3]  set_main_tab x<br>")
                                 .arg(n - 3)
                                 .arg(n - 2)
                                 .arg(n - 1)))
        << log.toStdString();
    // Panel commands, including the tab_set_log used to read the log, are not recorded.
    EXPECT_FALSE(log.contains(QLatin1String("tab_set_")));
    EXPECT_FALSE(log.contains(QLatin1String("html_view_tab_selector")));
}

TEST_F(PanelCommandsTest, RecentLogShowsTheNewestEight)
{
    // This makes twenty-two records, more than the eight shown. The newest comes first in bold,
    // followed by the profiled command with its "measured" elapsed text.
    for (int i = 0; i < 20; ++i)
        kcExecute("test_cmds_rec");
    kcExecute("test_cmds_prof");
    kcExecute("test_cmds_rec last");
    const int n = logged();
    const QString html = Cmds_htmlView::logHtml();
    EXPECT_TRUE(html.startsWith(QStringLiteral("<div><b>[%1]   test_cmds_rec last</b><br><br>").arg(n - 1)))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<b>[%1]   test_cmds_prof</b><br>measured [ ELAPSED: ").arg(n - 2)));
    // Exactly eight records appear: index n-8 is listed and n-9 is not.
    EXPECT_TRUE(html.contains(QStringLiteral("[%1] ").arg(n - 8)));
    EXPECT_FALSE(html.contains(QStringLiteral("[%1] ").arg(n - 9)));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</b><br></div>")));

    // The commands tab adds a fixed 274 characters to the recent-log HTML, and the exed tab wraps
    // the command form in a toolbar div.
    EXPECT_EQ(content("commands").size(), 274 + html.size());
    EXPECT_EQ(content("exed"), QStringLiteral("<div class='toolbar'>") + Cmds_htmlView::commandFormHtml() + "</div>");
}

TEST_F(PanelCommandsTest, InfoShowsTheWorkingFolder)
{
    EXPECT_EQ(content("info"), QStringLiteral("Current path: ") + QDir::currentPath() + QStringLiteral("<br>"));
}

TEST(HtmlTabsRegistry, RecordsByExactName)
{
    // tab() creates an entry on first use, keyed by the exact name: the QString and byte-array
    // forms find the same entry, while a different case makes a new one. A new entry's title is
    // its name and its content is empty. setContent stores UTF-8, so ä becomes two bytes. An entry
    // keeps its address after fifty more tabs are added.
    HtmlTabsRegistry *registry = HtmlTabsRegistry::instance();
    HtmlTab &a = registry->tab("test_reg_Panel");
    EXPECT_EQ(&registry->tab(QStringLiteral("test_reg_Panel")), &a);
    EXPECT_NE(&registry->tab("test_reg_panel"), &a);
    EXPECT_EQ(a.title_, QStringLiteral("test_reg_Panel"));
    EXPECT_TRUE(a.content_.isEmpty());
    registry->setTitle("test_reg_Panel", QStringLiteral("Nice"));
    a.setContent(QStringLiteral("\u00e4"));
    EXPECT_EQ(a.title_, QStringLiteral("Nice"));
    EXPECT_EQ(a.content_, QByteArray("\xc3\xa4"));
    for (int i = 0; i < 50; ++i)
        registry->tab(QByteArray("test_reg_more_") + QByteArray::number(i));
    EXPECT_EQ(&registry->tab("test_reg_Panel"), &a); // stable address
}
