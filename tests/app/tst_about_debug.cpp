/*
 * Checks the about panel's text and links, and the debug panel's refresh counter and snap row,
 * through the BrowserTest fixture. In that fixture, panel() builds a tab's text and run() executes
 * a command line. snapRow writes the grid into the process-wide CadSettings, so the snap test sets
 * the grid back to 0 when it ends, for the tests that follow.
 */
#include "BrowserFixture.h"
#include "OrxAboutPage.h"
#include "OrxCadSettings.h"
#include "OrxDebugPanel.h"

using namespace Orx;

namespace {

using AboutAndDebug = BrowserTest;

// The debug panel's snap header and links for a grid value, as "header |
// link captions | closing text".
QString snapRow(double grid)
{
    // The setting stays in the shared CadSettings instance, and DebugPanel::text(0) is read
    // straight after, so it shows this grid value.
    CadSettings::instance()->setGrid(grid);
    QStringList texts;
    for (const ZmlItem &item : zmlRead(DebugPanel::text(0)))
        if (item.kind == ZmlItem::Label)
            texts << item.text;
    // Labels 1.. up to the one starting " ...": the snap row.
    QStringList row;
    // Starts at 1 to skip label 0, which the counter test below reads as "Refresh number: N".
    for (int i = 1; i < texts.size(); ++i) {
        // For a label holding a link, this keeps the text between the first '>' and the next '<',
        // the caption: "<a href='x'>[5]</a>" gives "[5]".
        const QString t = texts[i].contains(QLatin1String("href"))
            ? texts[i].section(QLatin1Char('>'), 1).section(QLatin1Char('<'), 0, 0)
            : texts[i];
        row << t.trimmed();
        // The untrimmed text is tested, so the closing " ... 10" is added to the row as "... 10"
        // and then ends the loop.
        if (t.startsWith(QLatin1String(" ...")))
            break;
    }
    return row.join(QLatin1Char('|'));
}

} // namespace

TEST_F(AboutAndDebug, AboutPageNamesTheProgramAndLinksOut)
{
    const QString first = panel("about");
    // A second build must give the same text.
    EXPECT_EQ(panel("about"), first);
    EXPECT_TRUE(first.startsWith(QStringLiteral("<div class='dir_part1'><p><big><b>Cadorx 0.9.1</big></b></p><p>")));
    EXPECT_TRUE(first.contains(QStringLiteral(
        "<p>The program is provided AS IS with NO WARRANY OF ANY KIND, INCLUDING THE WARRANTY OF DESIGN, "
        "MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE.</p></hr>")));
    const QStringList links = linkCommands(first);
    ASSERT_EQ(links.size(), 2);
    for (const QString &link : links) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_TRUE(link.startsWith(QLatin1String("cmd_open_file_external https://")));
        // The addresses are web addresses the opener accepts.
        EXPECT_FALSE(run(link).hasError);
    }
    // Each link run reaches ScriptedDialogs::openUrl, which records its address, so two runs give
    // two addresses.
    EXPECT_EQ(dialogs_->openedUrls.size(), 2);
}

TEST_F(AboutAndDebug, DebugPanelCountsItsBuilds)
{
    int previous = -1;
    for (int i = 0; i < 3; ++i) {
        const QString text = panel("debug");
        const QList<ZmlItem> items = zmlRead(text);
        ASSERT_FALSE(items.isEmpty());
        int first = 0;
        while (items[first].kind != ZmlItem::Label)
            ++first;
        // mid drops as many characters as the prefix has, so "Refresh number: 7" gives 7.
        const int shown = items[first].text.mid(QStringLiteral("Refresh number: ").size()).toInt();
        if (i > 0) {
            // Each panel("debug") build must raise the counter by exactly one.
            EXPECT_EQ(shown, previous + 1);
        }
        previous = shown;
    }
}

TEST_F(AboutAndDebug, DebugSnapRowPerGridValue)
{
    const struct
    {
        double grid;
        const char *row;
    } cases[] = {
        {10, "grid 10 -|[virtual snap]|[true snap]|[true snap ofsetted]|[5]|[20]|[50]|... 10"},
        {0, "virtual snap -|[true snap]|[true snap ofsetted]|[5]|[10]|[20]|[50]|... 0"},
        {-1, "true snap -|[virtual snap]|[true snap ofsetted]|[5]|[10]|[20]|[50]|... -1"},
        {-2, "true snap ofsetted -|[virtual snap]|[true snap]|[5]|[10]|[20]|[50]|... -2"},
        {7.5, "grid 7.5 -|[virtual snap]|[true snap]|[true snap ofsetted]|[5]|[10]|[20]|[50]|... 7.5"},
    };
    // The chosen value is the plain header and is left out of the links, so grid 10 drops "[10]".
    // Value 0 is "virtual snap", -1 is "true snap" and -2 is "true snap ofsetted". 7.5 is not
    // among 5, 10, 20 and 50, so all four of those stay.
    for (const auto &c : cases)
        EXPECT_EQ(snapRow(c.grid), QLatin1String(c.row)) << c.grid;
    CadSettings::instance()->setGrid(0);
}
