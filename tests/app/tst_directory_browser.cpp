/*
 * Drives the directory browser through the BrowserTest fixture: files are made under work(), and
 * panel("dir2"), panel("dir2_header") and panel("dir") build the grid, header and HTML page texts.
 * zmlRead, linkCommands and parsed turn those texts back into items and command tokens for
 * comparison. Drawings added to GFileCol count as open, and an open drawing gets no open command.
 * FolderListing::readCount counts folder reads, and the caching tests call backdate on a folder
 * before the reads they measure. The last tests build real EasyViewZml and EasyViewCad widgets and
 * send them engine updates, wheel turns and clicks.
 */
#include "BrowserFixture.h"
#include "LogCapture.h"
#include "OrxDirectoryPanels.h"
#include "OrxEasyViewButtonEx.h"
#include "OrxEasyViewCad.h"
#include "OrxEasyViewZml.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <memory>

using namespace Orx;

namespace {

using DirectoryBrowser = BrowserTest;

// The labels of a control text that run a command, as "shown text -> tokens".
QStringList commandLabels(const QString &text)
{
    // Each link in a label gives one entry, "plain caption -> first command's tokens joined by |".
    // value(0) yields an empty token list when nothing parses.
    QStringList out;
    for (const ZmlItem &item : zmlRead(text)) {
        if (item.kind != ZmlItem::Label)
            continue;
        for (const QString &command : BrowserTest::linkCommands(item.text))
            out << QTextDocumentFragment::fromHtml(item.text).toPlainText() + QStringLiteral(" -> ")
                    + BrowserTest::parsed(command).value(0).join(QLatin1Char('|'));
    }
    // Sorted, so the comparison does not depend on the order in which folders are listed.
    out.sort();
    return out;
}

QList<ZmlItem> buttons(const QString &text)
{
    // Both Button and ButtonEx items are kept. Texts and spacers are dropped, so a grid's SPACE
    // gaps never count.
    QList<ZmlItem> out;
    for (const ZmlItem &item : zmlRead(text))
        if (item.kind == ZmlItem::ButtonEx || item.kind == ZmlItem::Button)
            out << item;
    return out;
}

} // namespace

TEST_F(DirectoryBrowser, GridOfDrawingsWithThumbnailsFallbackAndOpenOnes)
{
    // Only *.zrd files become buttons, whatever the case of the suffix ("D.ZRD"). notes.txt and
    // the folder named folder.zrd do not.
    for (const char *name : {"a.zrd", "b.zrd", "c.zrd", "D.ZRD", "notes.txt"})
        touch(work(name));
    QDir().mkpath(work("folder.zrd"));
    writeThumbnail("a.zrd");
    writeThumbnail("D.ZRD");
    // c.zrd now counts as open, so its button below keeps its icon and caption but has an empty
    // command.
    GFileCol::instance().add(new GFileObjects(work("c.zrd")));

    const QString w = work();
    const QString icon = path("root/resource/icons/file.png");
    // Each drawing is a button followed by a gap. a and D.ZRD show their thumbnails; note that
    // D.ZRD keeps its whole name in both the caption and "D.ZRD.png". b shows the fallback file
    // icon.
    EXPECT_EQ(panel("dir2"),
              expanded("BUTTONEX:cmd_cad_file_open \"" + w + "/a.zrd\" show;icon:" + w
                       + "/thumbnails/a.png;text:a;;SPACE:;;"
                         "BUTTONEX:cmd_cad_file_open \"" + w + "/b.zrd\" show;icon:" + icon
                       + ";text:b;;SPACE:;;"
                         "BUTTONEX:;icon:" + icon + ";text:c;;SPACE:;;"
                         "BUTTONEX:cmd_cad_file_open \"" + w + "/D.ZRD\" show;icon:" + w
                       + "/thumbnails/D.ZRD.png;text:D.ZRD;;SPACE:;;"));

    // Without the fallback icon a drawing without thumbnail leaves its gap.
    ASSERT_TRUE(QFile::remove(icon));
    const QList<ZmlItem> left = buttons(panel("dir2"));
    // b and c had only the fallback icon, so two buttons remain, in listing order a then D.ZRD.
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].text, QStringLiteral("a"));
    EXPECT_EQ(left[1].text, QStringLiteral("D.ZRD"));
}

TEST_F(DirectoryBrowser, DrawingsAreMatchedByTheirWholeName)
{
    touch(work("plan.a.zrd"));
    touch(work("plan.b.zrd"));
    writeThumbnail("plan.a.zrd");
    writeThumbnail("plan.b.zrd");
    GFileCol::instance().add(new GFileObjects(work("plan.a.zrd")));

    // Open drawings are matched by full path: plan.a.zrd being open does not mark plan.b.zrd or
    // plan.zrd.
    EXPECT_TRUE(isFileOpened(work("plan.a.zrd")));
    EXPECT_FALSE(isFileOpened(work("plan.b.zrd")));
    EXPECT_FALSE(isFileOpened(work("plan.zrd")));

    const QList<ZmlItem> grid = buttons(panel("dir2"));
    ASSERT_EQ(grid.size(), 2);
    // Only the final ".zrd" is removed from the caption and from the thumbnail name, so
    // "plan.a.zrd" becomes "plan.a" and "plan.a.png".
    EXPECT_EQ(grid[0].text, QStringLiteral("plan.a"));
    EXPECT_TRUE(grid[0].command.isEmpty());
    EXPECT_EQ(grid[0].icon, work("thumbnails/plan.a.png"));
    EXPECT_EQ(grid[1].text, QStringLiteral("plan.b"));
    EXPECT_EQ(parsed(grid[1].command), (QList<QStringList>{{"cmd_cad_file_open", work("plan.b.zrd"), "show"}}));
    EXPECT_EQ(grid[1].icon, work("thumbnails/plan.b.png"));

    // The HTML table refers to both thumbnails as file URLs, but only the closed plan.b gets an
    // open link.
    const QString table = DirectoryPanels::htmlDrawingTable(work());
    EXPECT_TRUE(table.contains(QUrl::fromLocalFile(work("thumbnails/plan.a.png")).toString()));
    EXPECT_TRUE(table.contains(QUrl::fromLocalFile(work("thumbnails/plan.b.png")).toString()));
    EXPECT_EQ(linkCommands(table), QStringList({"cmd_cad_file_open \"" + work("plan.b.zrd") + "\" show"}));
}

TEST_F(DirectoryBrowser, HeaderShowsShortcutsFolderNewFileAndSubFolders)
{
    QDir().mkpath(work("level2/level3/sub"));
    QDir().mkpath(work("level2/level3/zrd"));
    QDir().mkpath(work("level2/level3/.hidden"));
    // The fixture's actualDir_ sets the folder being shown. With workSubDirName_ set to "cad", the
    // HOME shortcut is expected to point at home/orxs/cad under the fixture's root.
    actualDir_ = work("level2/level3");
    workSubDirName_ = QStringLiteral("cad");

    const QString text = panel("dir2_header");
    const QString home = path("home/orxs/cad");
    EXPECT_TRUE(QFileInfo(home).isDir());
    const QString w = work();
    // The current folder is split in two: the parent path as bold text, and the last part as a
    // link that opens it outside the program. New file creates a drawing in the full folder.
    const QString fixed = expanded("TEXT:HOME;cmd:cad_set_actual_dir \"" + home + "\";;SPACE:;;SPACE:;;"
                                   "TEXT:EXAMPLES;cmd:cad_set_actual_dir \"" + path("root/examples") + "\";;"
                                   "NEWLINE:;;TEXT:Current directory: <b>" + w + "/level2/</b>;;"
                                   "TEXT:<b>level3</b>;cmd:external_open_actual_dir;;"
                                   "SPACE:;;SPACE:;;SPACE:;;SPACE:;;"
                                   "BUTTON:cad_create_file \"" + w + "/level2/level3\";text:New file;;"
                                   "NEWLINE:;;TEXT:Subdirectories:;;");
    // Everything after the fixed prefix is left for the subfolder check below.
    ASSERT_TRUE(text.startsWith(fixed)) << text.toStdString();
    EXPECT_TRUE(QFileInfo(path("root/examples")).isDir());
    // ".." leads up; "." and "zrd" and hidden folders are not offered.
    EXPECT_EQ(commandLabels(text.mid(fixed.size())),
              QStringList({".. -> cad_set_actual_dir|" + w + "/level2",
                           "sub -> cad_set_actual_dir|" + w + "/level2/level3/sub"}));
}

TEST_F(DirectoryBrowser, TableHasThreeCellsARowBoldOpenDrawingsAndRefless)
{
    // Seven drawings at three per row make rows of 3, 3 and 1: seven header cells and two row
    // breaks.
    for (int i = 1; i <= 7; ++i)
        touch(work(QStringLiteral("d%1.zrd").arg(i)));
    // A .refs file beside d2 gives d2 a second "[refless]" link.
    writeText(work("d2.refs"), "this\n\n");
    GFileCol::instance().add(new GFileObjects(work("d3.zrd")));

    const QString table = DirectoryPanels::htmlDrawingTable(work());
    EXPECT_EQ(table.count(QStringLiteral("<th ")), 7);
    EXPECT_EQ(table.count(QStringLiteral("</tr><tr>")), 2);
    EXPECT_TRUE(table.endsWith(QStringLiteral("</th></tr></table>")));
    EXPECT_TRUE(table.contains(QStringLiteral("<b>d3.zrd</b>")));
    const QString d = work();
    // d3 is open, so it is the only drawing with no link; d2 is listed twice, once plain and once
    // refless.
    EXPECT_EQ(linkCommands(table), QStringList({
                                       "cmd_cad_file_open \"" + d + "/d1.zrd\" show",
                                       "cmd_cad_file_open \"" + d + "/d2.zrd\" show",
                                       "cmd_cad_file_open \"" + d + "/d2.zrd\" show refless",
                                       "cmd_cad_file_open \"" + d + "/d4.zrd\" show",
                                       "cmd_cad_file_open \"" + d + "/d5.zrd\" show",
                                       "cmd_cad_file_open \"" + d + "/d6.zrd\" show",
                                       "cmd_cad_file_open \"" + d + "/d7.zrd\" show",
                                   }));
    // The drawing with a reference list: bold name, then its [refless] link.
    const QString icon = QUrl::fromLocalFile(path("root/resource/icons/file.png")).toString();
    // The exact cell: the 180 by 180 fallback icon, the bold linked name, then the refless link.
    // Each command is percent-encoded after "kcview:://#".
    EXPECT_TRUE(table.contains("<th style='text-align: left;'><p><img src='" + icon
                               + "' width='180' height='180'></img><br/><b><a href='kcview:://#"
                               + QString::fromLatin1(percentEncodeCommand("cmd_cad_file_open \"" + d + "/d2.zrd\" show"))
                               + "'>d2.zrd</a></b>&nbsp;<a href='kcview:://#"
                               + QString::fromLatin1(percentEncodeCommand("cmd_cad_file_open \"" + d
                                                                          + "/d2.zrd\" show refless"))
                               + "'>[refless]</a>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<br><br></p></th>"))
        << table.toStdString();

    QDir().mkpath(work("empty"));
    // An empty folder gives a table with one empty row. A folder that does not exist gives the
    // plain text "No files found" instead.
    EXPECT_EQ(DirectoryPanels::htmlDrawingTable(work("empty")),
              QStringLiteral("<table style='width:100%;text-align:left;vertical-align: bottom;'><tr></tr></table>"));
    EXPECT_EQ(DirectoryPanels::htmlDrawingTable(work("missing")), QStringLiteral("No files found"));
}

TEST_F(DirectoryBrowser, HostileNamesAreShownAsTheyAreAndAddNoControl)
{
    // The name mixes ';', a single quote, a tag, a percent escape, an entity and the words TC, CT
    // and CB. The test expects all of it to show as written.
    const QString safe = QStringLiteral("semi;quote'<i>x%20&amp;TC CT CB");
    const QString quoted = QStringLiteral("dq\"name");
    const QString broken = QStringLiteral("line\nbreak");
    for (const QString &name : {safe, quoted, broken})
        touch(work(name + ".zrd"));
    QDir().mkpath(work("sub;TC CB<i>"));
    // Backdated, so the grid below comes from a fresh listing of the finished folder.
    backdate(work());

    // The grid: three buttons and three gaps, nothing else.
    const QList<ZmlItem> items = zmlRead(panel("dir2"));
    // Three buttons plus the three gaps that follow them; any text that reached the grid as markup
    // would add items.
    ASSERT_EQ(items.size(), 6);
    QStringList captions;
    for (const ZmlItem &item : items) {
        if (item.kind != ZmlItem::ButtonEx)
            continue;
        // The grid doubles each '&' in a caption, so the pair is turned back into one before
        // comparing.
        captions << QString(item.text).replace(QStringLiteral("&&"), QStringLiteral("&"));
        const QString name = captions.last();
        // Only the name without a double quote or line break keeps an open command in the grid.
        if (name == safe)
            EXPECT_EQ(parsed(item.command),
                      (QList<QStringList>{{"cmd_cad_file_open", work(safe + ".zrd"), "show"}}));
        else
            EXPECT_TRUE(item.command.isEmpty()) << name.toStdString();
    }
    // The line break in a name is shown as a space. Both lists are sorted case-insensitively, so
    // the listing order does not matter.
    QStringList expectedCaptions{safe, quoted, QStringLiteral("line break")};
    expectedCaptions.sort(Qt::CaseInsensitive);
    captions.sort(Qt::CaseInsensitive);
    EXPECT_EQ(captions, expectedCaptions);

    // The header shows the folder's name literally and runs only its command.
    const QString header = panel("dir2_header");
    // The folder's name appears as plain caption text, and its one command is cad_set_actual_dir
    // with the full path.
    EXPECT_TRUE(commandLabels(header).contains(
        QStringLiteral("sub;TC CB<i> -> cad_set_actual_dir|") + work("sub;TC CB<i>")))
        << header.toStdString();

    // The HTML page: the names as text, and one link per quotable drawing.
    const QString html = panel("dir");
    // Converted to plain text, so an escaped name must read exactly as the file name.
    const QString shown = QTextDocumentFragment::fromHtml(html).toPlainText();
    EXPECT_TRUE(shown.contains(safe + ".zrd"));
    EXPECT_TRUE(shown.contains(quoted + ".zrd"));
    // A link carries a line break inside its quoted token; a double quote
    // cannot be carried, so that drawing has no link.
    QList<QStringList> opens;
    for (const QString &line : linkCommands(html)) {
        const QList<QStringList> commands = parsed(line);
        // Each link must parse to one command, so a name that contains ';' or a quote cannot add a
        // second command.
        ASSERT_EQ(commands.size(), 1) << line.toStdString();
        // Only open commands are kept; folder and other links are ignored.
        if (commands[0].value(0) == QLatin1String("cmd_cad_file_open"))
            opens << commands[0];
    }
    // The line-break name gets a link here though not in the grid; the double-quote name gets
    // none.
    QList<QStringList> expectedOpens{{"cmd_cad_file_open", work(broken + ".zrd"), "show"},
                                     {"cmd_cad_file_open", work(safe + ".zrd"), "show"}};
    std::sort(opens.begin(), opens.end());
    std::sort(expectedOpens.begin(), expectedOpens.end());
    EXPECT_EQ(opens, expectedOpens);
}

TEST_F(DirectoryBrowser, FolderIsListedOnlyWhenItChanged)
{
    touch(work("a.zrd"));
    // With the folder backdated, the four builds below share one read.
    backdate(work());
    const int before = FolderListing::readCount();
    const QString first = panel("dir2");
    panel("dir2");
    panel("dir2_header");
    panel("dir");
    EXPECT_EQ(FolderListing::readCount(), before + 1);

    // A new drawing changes the folder: the next refresh shows it.
    touch(work("b.zrd"));
    // Adding b.zrd counts as a change to the folder, so the next build reads it again.
    EXPECT_EQ(buttons(panel("dir2")).size(), 2);
    EXPECT_EQ(FolderListing::readCount(), before + 2);

    // So does a new thumbnail.
    backdate(work());
    panel("dir2");
    const int settled = FolderListing::readCount();
    // The new file goes into the thumbnails folder; that alone is enough to force a read.
    writeThumbnail("a.zrd");
    EXPECT_EQ(buttons(panel("dir2")).value(0).icon, work("thumbnails/a.png"));
    EXPECT_EQ(FolderListing::readCount(), settled + 1);

    // Choosing the folder again lists it whatever the times say.
    backdate(work());
    // Both folders are backdated, so any read after this point comes only from the command.
    backdate(work("thumbnails"));
    panel("dir2");
    const int chosen = FolderListing::readCount();
    run("cad_set_actual_dir \"" + work() + "\"");
    panel("dir2");
    EXPECT_EQ(FolderListing::readCount(), chosen + 1);
}

TEST_F(DirectoryBrowser, AnUnchangedTextDoesNotRebuildTheGrid)
{
    for (int i = 0; i < 5; ++i)
        touch(work(QStringLiteral("p%1.zrd").arg(i)));
    backdate(work());
    // An EasyViewZml for the dir2 panel; each onEngineUpdate builds the panel text and compares it
    // with the last one.
    EasyViewZml view(QStringLiteral("dir2"));
    view.onEngineUpdate();
    view.onEngineUpdate();
    // Two updates with the same text build once, giving one button for each of the five drawings.
    EXPECT_EQ(view.buildCount(), 1);
    EXPECT_EQ(view.findChildren<EasyViewButtonEx *>().size(), 5);

    // Opening one drawing changes its button: the grid is built again.
    GFileCol::instance().add(new GFileObjects(work("p2.zrd")));
    // p2 is now open, its button's command is empty, the text differs, and the grid is rebuilt.
    view.onEngineUpdate();
    EXPECT_EQ(view.buildCount(), 2);
}

TEST_F(DirectoryBrowser, ThumbnailThatIsNoPictureShowsTheFallbackWithALogLine)
{
    touch(work("a.zrd"));
    QDir().mkpath(work("thumbnails"));
    // The file has a picture's name but not picture bytes.
    writeText(work("thumbnails/a.png"), "not a picture");
    // Installed before the panel is built so it catches the line. Its destructor removes it as the
    // logger when the test ends.
    LogCapture log;
    const QList<ZmlItem> grid = buttons(panel("dir2"));
    ASSERT_EQ(grid.size(), 1);
    EXPECT_EQ(grid[0].icon, path("root/resource/icons/file.png"));
    EXPECT_TRUE(log.contains(QStringLiteral("thumbnail is not a picture")));
    // The HTML table also avoids the bad thumbnail.
    EXPECT_FALSE(DirectoryPanels::htmlDrawingTable(work()).contains(QStringLiteral("thumbnails/a.png")));
}

TEST_F(DirectoryBrowser, FolderThatDoesNotExistShowsEmpty)
{
    run("cad_set_actual_dir \"" + work("missing") + "\"");
    // A missing folder gives an empty grid text. The page ends with the no-files notice, and the
    // header ends at its Subdirectories label, with no entries after it.
    EXPECT_EQ(panel("dir2"), QString());
    EXPECT_TRUE(panel("dir").endsWith(QStringLiteral("<div>No files found")));
    EXPECT_TRUE(panel("dir2_header").endsWith(expanded("NEWLINE:;;TEXT:Subdirectories:;;")));
}

TEST_F(DirectoryBrowser, ActualFolderCommands)
{
    CommandOutcome outcome = run("cad_set_actual_dir");
    // Without a folder name the command fails and the current folder stays work().
    EXPECT_EQ(outcome.error, QStringLiteral("dir name must be entered"));
    EXPECT_EQ(actualDir(), work());

    actualDir_.clear();
    // With no folder chosen, the examples folder under the root is used.
    EXPECT_EQ(actualDir(), path("root/examples"));

    run("cad_set_actual_dir \"" + work("nowhere") + "\"");
    // A missing folder is still accepted as the current one; only opening it outside the program
    // fails.
    EXPECT_EQ(actualDir(), work("nowhere"));
    EXPECT_EQ(run("external_open_actual_dir").error, QStringLiteral("active directory does not exist"));
    // The failed open does not reach the dialogs at all.
    EXPECT_TRUE(dialogs_->openedUrls.isEmpty());

    run("cad_set_actual_dir \"" + work() + "\"");
    EXPECT_FALSE(run("external_open_actual_dir").hasError);
    // The folder is handed to the opener as a local file URL.
    EXPECT_EQ(dialogs_->openedUrls, QList<QUrl>({QUrl::fromLocalFile(work())}));
}

TEST_F(DirectoryBrowser, OpenFileExternalOpensLocalFilesAndWebAddressesOnly)
{
    touch(work("a b.zrd"));
    const struct
    {
        QString line;
        // The error is matched by its start, so a longer message still passes.
        QString error; // empty: opened
        QUrl opened;
    } cases[] = {
        {"cmd_open_file_external", "file path must be entered", {}},
        {"cmd_open_file_external \"" + work("a b.zrd") + "\"", {}, QUrl::fromLocalFile(work("a b.zrd"))},
        {"cmd_open_file_external \"" + work() + "\"", {}, QUrl::fromLocalFile(work())},
        {"cmd_open_file_external \"" + QUrl::fromLocalFile(work("a b.zrd")).toString() + "\"", {},
         QUrl::fromLocalFile(work("a b.zrd"))},
        {"cmd_open_file_external https://example.org/doc", {}, QUrl("https://example.org/doc")},
        {"cmd_open_file_external http://example.org", {}, QUrl("http://example.org")},
        {"cmd_open_file_external \"" + work("missing.zrd") + "\"", "file does not exist", {}},
        {"cmd_open_file_external javascript:alert(1)", "only local files and folders", {}},
        {"cmd_open_file_external mailto:someone@example.org", "only local files and folders", {}},
        {"cmd_open_file_external vscode://file/etc/passwd:1", "only local files and folders", {}},
        {"cmd_open_file_external ftp://example.org/x", "only local files and folders", {}},
        {"cmd_open_file_external http:///nohost", "only local files and folders", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Cleared for each case, so only this line's opens are counted.
        dialogs_->openedUrls.clear();
        const CommandOutcome outcome = run(c.line);
        if (c.error.isEmpty()) {
            EXPECT_FALSE(outcome.hasError) << outcome.error.toStdString();
            EXPECT_EQ(dialogs_->openedUrls, QList<QUrl>({c.opened}));
        } else {
            EXPECT_TRUE(outcome.error.startsWith(c.error)) << outcome.error.toStdString();
            EXPECT_TRUE(dialogs_->openedUrls.isEmpty());
        }
    }
}

TEST_F(DirectoryBrowser, ReflessOpensTheDrawingWithoutItsReferences)
{
    writeDrawing(work("base.zrd"), {{{0, 0}, {10, 0}}});
    writeDrawing(work("plan.zrd"), {{{0, 0}, {20, 20}}});
    // plan.refs names base.zrd as a reference with no offset, scale, flip or angle.
    writeText(work("plan.refs"), "reference: " + work("base.zrd").toUtf8()
                                     + "\noffset-num: 0 0\nscale-num: 1\nflipx-num: 0\nflipy-num: 0\n"
                                       "angle-num: 0\n\nthis\n\n");
    // With refless only plan.zrd opens, and it becomes the active file.
    ASSERT_FALSE(run("cmd_cad_file_open \"" + work("plan.zrd") + "\" show refless").hasError);
    ASSERT_EQ(GFileCol::instance().count(), 1);
    EXPECT_EQ(GFileCol::instance().get(0)->path_, work("plan.zrd"));
    EXPECT_EQ(ActiveFile::file(), GFileCol::instance().get(0));

    closeEverything();
    // Opened again without refless after closing everything, the reference comes too, giving two
    // files.
    ASSERT_FALSE(run("cmd_cad_file_open \"" + work("plan.zrd") + "\" show").hasError);
    EXPECT_EQ(GFileCol::instance().count(), 2);
}

// A new user's first screen: the examples shipped with the program, each
// with its thumbnail and a command that opens it.
TEST_F(DirectoryBrowser, FirstPageShowsTheExamplesWithTheirThumbnails)
{
    // Root set to the build folder, so the real shipped examples and their thumbnails are used.
    setRootPath(QStringLiteral(CADORX_BINARY_DIR));
    // Cleared, so the page falls back to the examples folder.
    actualDir_.clear();
    // The unique_ptr deletes the page when the test ends.
    std::unique_ptr<QWidget> page(EasyViewCad::instance()->createDirectoryPage());
    const QList<EasyViewZml *> panels = page->findChildren<EasyViewZml *>();
    // The second panel holds the drawing grid; the first is taken to be the header.
    ASSERT_EQ(panels.size(), 2);
    QStringList names;
    for (EasyViewButtonEx *button : panels[1]->findChildren<EasyViewButtonEx *>()) {
        names << button->text();
        // An enabled button with an icon: the example has a command and a thumbnail.
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(names, QStringList({"areas", "lines", "paper", "texts"}));
    for (const QString &name : names) {
        const QString thumbnail = QStringLiteral(CADORX_BINARY_DIR "/examples/thumbnails/") + name + ".png";
        // The grid text stored in the dir2 tab names each example's thumbnail by its full path.
        EXPECT_TRUE(HtmlTabsRegistry::instance()->tab("dir2").content_.contains(thumbnail.toUtf8()))
            << name.toStdString();
    }
}

// A folder of more drawings than the window holds: the mouse wheel over the
// page brings the last one into view, and its button opens it.
TEST_F(DirectoryBrowser, TheWheelScrollsThePageToTheLastDrawing)
{
    // Two-digit, zero-padded names (plan00 to plan59) put plan59 last in name order.
    for (int i = 0; i < 60; ++i)
        touch(work(QStringLiteral("plan%1.zrd").arg(i, 2, 10, QLatin1Char('0'))));
    EasyViewCad *window = EasyViewCad::instance();
    window->addTab(QStringLiteral("dir2"), window->createDirectoryPage(), QStringLiteral("Directory2"));
    window->resize(900, 500);
    window->show();
    QCoreApplication::processEvents();

    // The first tab's page must be the scroll area that holds the directory page.
    auto *scroll = qobject_cast<QScrollArea *>(window->tabs().front()->page_);
    ASSERT_NE(scroll, nullptr);
    QWidget *viewport = scroll->viewport();
    const QList<EasyViewButtonEx *> drawings = scroll->findChildren<EasyViewButtonEx *>();
    ASSERT_EQ(drawings.size(), 60);
    EasyViewButtonEx *last = drawings.back();
    ASSERT_EQ(last->text(), QStringLiteral("plan59"));
    // True only when the whole of the last button lies within the visible viewport.
    auto inView = [&] {
        return viewport->rect().contains(QRect(last->mapTo(viewport, QPoint(0, 0)), last->size()));
    };
    // The range covers the whole content, and at first the last drawing lies
    // below the window.
    QScrollBar *bar = scroll->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // The scroll range plus one viewport height reaches the bottom of the last button, so
    // scrolling can bring it fully into view.
    EXPECT_GE(bar->maximum() + viewport->height(), last->mapTo(scroll->widget(), QPoint(0, last->height())).y());
    EXPECT_FALSE(inView());

    // Turns of the wheel where the pointer rests over the page, delivered as
    // the window system would: to the control under the pointer first.
    const QPoint pointer = viewport->rect().center();
    // At most 500 turns, stopping once the bar reaches its maximum.
    for (int turn = 0; turn < 500 && bar->value() < bar->maximum(); ++turn) {
        // The event goes to the control under the pointer, such as a drawing button, so the page
        // must scroll even when a child gets the wheel first.
        QWidget *under = viewport->childAt(pointer);
        QWidget *target = under ? under : viewport;
        const QPoint at = target->mapFrom(viewport, pointer);
        // An angle delta of -120 is one notch of the wheel scrolling down.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // As QTest does: sendEvent() would clear the spontaneous mark.
        qApp->notify(target, &wheel);
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(inView());

    // A click on the last button must open plan59 and make it the active file.
    QTest::mouseClick(last, Qt::LeftButton);
    ASSERT_NE(ActiveFile::file(), nullptr);
    EXPECT_EQ(ActiveFile::file()->path_, work("plan59.zrd"));
    // The window is a single shared instance; destroying it gives the next test a new one.
    EasyViewCad::destroyInstance();
}
