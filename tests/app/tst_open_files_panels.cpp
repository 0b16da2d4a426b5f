/*
 * Tests the open-files panels: ofiles2 and its ofiles2_cmds buttons in panel markup, ofiles in
 * HTML, and the htmlIcon tag. Each test adds GFileObjects to the global file collection, sets the
 * active file, and compares what the BrowserTest helpers panel(), expanded(), zmlRead() and
 * linkCommands() return. In ofiles2 each file has a row: a close button where shown, its name
 * (bold when active, otherwise a text that runs the activate command), shift arrows carrying the
 * row's index, and its offset and scale. The last test runs the panel's own close command to check
 * that unsaved changes are asked about.
 */
#include "BrowserFixture.h"
#include "OrxCadSettings.h"
#include "OrxOpenFilesPanels.h"

#include <QTextDocumentFragment>

using namespace Orx;

namespace {

class OpenFilesPanelsTest : public BrowserTest
{
protected:
    GFile *addFile(const QString &name)
    {
        auto *file = new GFileObjects(work(name));
        GFileCol::instance().add(file);
        return file;
    }
    // Full path of a control icon under the test root, e.g. "close" gives
    // root/resource/controls/close.png.
    QString icon(const char *name) const { return path("root/resource/controls/") + name + ".png"; }
};

} // namespace

TEST_F(OpenFilesPanelsTest, NoFileOpened)
{
    // With no files, ofiles2 shows one text item, ofiles2_cmds is empty and ofiles shows a short
    // HTML notice.
    EXPECT_EQ(panel("ofiles2"), expanded("TEXT:No files opened.;;"));
    EXPECT_EQ(panel("ofiles2_cmds"), QString());
    EXPECT_EQ(panel("ofiles"), QStringLiteral("<br>No files opened<br>"));
}

TEST_F(OpenFilesPanelsTest, TheOnlyFileIsActiveAndCanBeClosed)
{
    GFile *file = addFile("a.zrd");
    ActiveFile::set(file, false, true);
    // The offset appears as "offset: 100,-2.5", x and y joined by a comma.
    file->offset_ = QPointF(100, -2.5);
    EXPECT_EQ(panel("ofiles2"),
              expanded("BUTTON:cmd_cad_file_close \"" + work("a.zrd") + "\";icon:" + icon("close")
                       + ";iconsize:16;;TEXT:<b>a.zrd</b>;;TAB:160;;TAB:210;;"
                         "TEXT:offset: 100,-2.5 scale: 1;;NEWLINE:;;"));
}

TEST_F(OpenFilesPanelsTest, ThreeFilesWithTheMiddleOneActive)
{
    addFile("one.zrd");
    GFile *two = addFile("two.zrd");
    GFile *three = addFile("with blank.zrd");
    // A scale of 1e6 is printed in the short form "1e+06".
    three->scale_ = 1e6;
    ActiveFile::set(two, false, true);
    const QString w = work();
    // Trace: one.zrd (index 0) gets only a down arrow; two.zrd (index 1, active) gets up and down
    // arrows, a bold name and no close button; the last file (index 2) gets only an up arrow.
    EXPECT_EQ(panel("ofiles2"),
              expanded("BUTTON:cmd_cad_file_close \"" + w + "/one.zrd\";icon:" + icon("close")
                       + ";iconsize:16;;SPACE:;;"
                         "TEXT:one.zrd;cmd:cmd_cad_file_activate \"" + w + "/one.zrd\";;TAB:160;;"
                         "BUTTON:cad_file_shift 0 down;icon:" + icon("arr_down") + ";iconsize:8;;"
                         "TAB:210;;TEXT:offset: 0,0 scale: 1;;NEWLINE:;;"
                         "TEXT:<b>two.zrd</b>;;TAB:160;;"
                         "BUTTON:cad_file_shift 1 up;icon:" + icon("arr_up") + ";iconsize:8;;"
                         "BUTTON:cad_file_shift 1 down;icon:" + icon("arr_down") + ";iconsize:8;;"
                         "TAB:210;;TEXT:offset: 0,0 scale: 1;;NEWLINE:;;"
                         "BUTTON:cmd_cad_file_close \"" + w + "/with blank.zrd\";icon:" + icon("close")
                       + ";iconsize:16;;SPACE:;;"
                         "TEXT:with blank.zrd;cmd:cmd_cad_file_activate \"" + w + "/with blank.zrd\";;TAB:160;;"
                         "BUTTON:cad_file_shift 2 up;icon:" + icon("arr_up") + ";iconsize:8;;"
                         "TAB:210;;TEXT:offset: 0,0 scale: 1e+06;;NEWLINE:;;"));
}

TEST_F(OpenFilesPanelsTest, HtmlListShowsChangeCountsAndLinks)
{
    GFile *a = addFile("a.zrd");
    GFile *b = addFile("b c.zrd");
    ActiveFile::set(a, false, true);
    b->changeCounter_ = 3;
    const QString html = panel("ofiles");
    // Only b has a nonzero change counter, so exactly one "[n changes]" mark appears, its spaces
    // written as &nbsp; entities.
    EXPECT_EQ(html.count(QStringLiteral("changes]")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("&nbsp;b c.zrd[&nbsp;3 changes] ")));
    EXPECT_TRUE(html.contains(QStringLiteral(" <b>a.zrd</b>")));
    // Links in page order: the active file's down arrow, then b's activate, close and up arrow,
    // then the three setting buttons.
    EXPECT_EQ(linkCommands(html), QStringList({
                                      "cad_file_shift 0 down",
                                      "cmd_cad_file_activate \"" + work("b c.zrd") + "\"",
                                      "cmd_cad_file_close \"" + work("b c.zrd") + "\"",
                                      "cad_file_shift 1 up",
                                      "cad_repaint",
                                      "cad_set_nonactive_display",
                                      "cad_save_reference",
                                  }));
    EXPECT_TRUE(html.contains(QStringLiteral("[GRAY referance drawing];")));
}

TEST_F(OpenFilesPanelsTest, ButtonsNameTheReferenceDisplayMode)
{
    addFile("a.zrd");
    CadSettings::instance()->nonactiveDisplay_ = true;
    // With nonactiveDisplay_ true the middle button reads "GRAY ref. drawings"; each run of
    // cad_set_nonactive_display flips the flag, turning the label to "COLOR ref. drawings" and
    // back.
    EXPECT_EQ(panel("ofiles2_cmds"),
              expanded("BUTTON:cad_repaint;text:Repaint;;SPACE:;;BUTTON:cad_set_nonactive_display;width:200;"
                       "text:GRAY ref. drawings;;NEWLINE:;;BUTTON:cad_save_reference;text:Save references;;"));
    run("cad_set_nonactive_display");
    EXPECT_FALSE(CadSettings::instance()->nonactiveDisplay_);
    EXPECT_TRUE(panel("ofiles2_cmds").contains(QStringLiteral("text:COLOR ref. drawings\n")));
    run("cad_set_nonactive_display");
    EXPECT_TRUE(CadSettings::instance()->nonactiveDisplay_);
}

TEST_F(OpenFilesPanelsTest, FileNamesAreData)
{
    // The name holds separators, markup and an escaped entity of the kinds the panel format and
    // HTML use; it must come back unchanged as label text and inside the commands.
    const QString name = QStringLiteral("x;TC CT CB<b>&amp;'%.zrd");
    GFile *other = addFile(name);
    GFile *active = addFile("quote\".zrd");
    ActiveFile::set(active, false, true);
    (void)other;
    const QList<ZmlItem> items = zmlRead(panel("ofiles2"));
    QStringList labels;
    QStringList commands;
    for (const ZmlItem &item : items) {
        if (item.kind == ZmlItem::Label) {
            // fromHtml undoes the panel's escaping, so the plain text must equal the raw name; the
            // "&amp;" in it must survive as those five characters.
            labels << QTextDocumentFragment::fromHtml(item.text).toPlainText();
            commands << linkCommands(item.text);
        } else if (item.kind == ZmlItem::Button) {
            commands << item.command;
        }
    }
    // The active file gets neither a close nor an activate command, so only its up arrow follows
    // the other file's close, activate and down arrow.
    EXPECT_EQ(labels, QStringList({name, "offset: 0,0 scale: 1", "quote\".zrd", "offset: 0,0 scale: 1"}));
    EXPECT_EQ(commands, QStringList({"cmd_cad_file_close \"" + work(name) + "\"",
                                     "cmd_cad_file_activate \"" + work(name) + "\"", "cad_file_shift 0 down",
                                     "cad_file_shift 1 up"}));
}

TEST_F(OpenFilesPanelsTest, HtmlIconTagOfAnIconUnderTheResourceRoot)
{
    // htmlIcon prefixes the root's resource/icons folder, appends ".png" and fixes the size at 30
    // by 30.
    EXPECT_EQ(htmlIcon(QStringLiteral("/controls/close")),
              "<img width='30' height='30' src='file://" + path("root") + "/resource/icons/controls/close.png'/>");
    // A quote in the root folder stays inside the attribute.
    setRootPath(QStringLiteral("/opt/it's"));
    EXPECT_EQ(htmlIcon(QStringLiteral("/file")),
              QStringLiteral("<img width='30' height='30' src='file:///opt/it&#39;s/resource/icons/file.png'/>"));
}

TEST_F(OpenFilesPanelsTest, ClosingAFileWithUnsavedChangesAsksFirst)
{
    GFile *a = addFile("a.zrd");
    GFile *b = addFile("b.zrd");
    ActiveFile::set(a, false, true);
    b->changeCounter_ = 2;
    // The close button of b, as the panel has it.
    QString close;
    for (const ZmlItem &item : zmlRead(panel("ofiles2")))
        if (item.kind == ZmlItem::Button && item.command.startsWith(QLatin1String("cmd_cad_file_close")))
            close = item.command;
    ASSERT_EQ(close, "cmd_cad_file_close \"" + work("b.zrd") + "\"");

    dialogs_->answers = {false};
    // With the answer "no" the question is shown and b stays open; with "yes" b is closed and a is
    // left as the only file.
    run(close);
    EXPECT_EQ(dialogs_->questionTexts, QStringList({"The active file has unsaved changes. CONTINUE?"}));
    EXPECT_EQ(GFileCol::instance().count(), 2);

    dialogs_->answers = {true};
    run(close);
    EXPECT_EQ(dialogs_->questionTexts.size(), 2);
    ASSERT_EQ(GFileCol::instance().count(), 1);
    EXPECT_EQ(GFileCol::instance().get(0), a);
}
