/*
 * Runs the draw-line command from start to end with the real command registration. SetUp resets
 * the shared object pool, command engine, settings and attributes, registers the commands, pushes
 * the idle Cmd_void, makes a temporary drawing file active and shows a drawing view. Tests type
 * command lines through runCommandLine and read the acmd and icmd panels, whose tab_set_ commands
 * store the text in HtmlTabsRegistry. TearDown undoes SetUp step by step, in the reverse order.
 */
#include "CommandRun.h"
#include "KcCmdEntry.h"
#include "KcExecute.h"
#include "KcLogger.h"
#include "OrxActiveCommandPanels.h"
#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadLine.h"
#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw_line.h"
#include "OrxCmd_void.h"
#include "OrxDrawingView.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxRootPath.h"
#include "OrxStartup.h"
#include "OrxWidgetFile.h"
#include "OrxZml.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Orx;

namespace {

class QuietLog : public KcLogger
{
public:
    // Drops every line, taking the streamed part with it, where LogCapture instead keeps that part
    // as the start of the line.
    void log(const char *) override { takeStreamed(); }
};

// The real registration, a drawing view on screen (offscreen) and a
// drawing file active; commands go through the engine.
class DrawLineRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The source folder is the root, so the panels' icon paths point under its resource
        // folder.
        setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        // Installed before the engine is reset, so setup logging is discarded too.
        kcSetLogger(&log_);
        GObjectPool::instance().resetForTests();
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
        Startup::registerCommands();
        CadSettings::instance()->reset();
        CadAttrCol::instance()->reset();
        cmdQueue->setTentative(nullptr);
        // With Cmd_void pushed, each test starts from the idle command, which the acmd panel shows
        // as "NULL" with "no hint".
        cmdQueue->push(new Cmd_void, false);

        ASSERT_TRUE(dir_.isValid());
        file_ = std::make_unique<GFileObjects>(dir_.path() + QStringLiteral("/road.zrd"));
        ActiveFile::set(file_.get());
        // A 400 by 200 drawing view. It is held as a raw pointer and deleted in TearDown before
        // the file is unset.
        view_ = createDrawingView(400, 200);
        view_->show();
    }

    void TearDown() override
    {
        // Cmd_void is pushed again before the view and file are destroyed, then the singletons are
        // reset in the reverse order of SetUp.
        cmdQueue->push(new Cmd_void, false);
        delete view_;
        ActiveFile::set(nullptr);
        file_.reset();
        CadSettings::instance()->reset();
        CadAttrCol::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
        GObjectPool::instance().resetForTests();
        kcSetLogger(nullptr);
        setRootPath(QString());
    }

    // Runs the panel's command and returns the text it stored.
    static QString panel(const char *name)
    {
        // The tab_set_<name> command builds the panel and stores it as UTF-8 bytes, which are read
        // back as text.
        kcExecute(QByteArray("tab_set_") + name);
        return QString::fromUtf8(HtmlTabsRegistry::instance()->tab(name).content_);
    }

    static QString acmd(const QString &name, const QString &prompt)
    {
        // The expected acmd text: one text control with the command name in bold, then its prompt,
        // ended by a blank line.
        return QStringLiteral("type: control\ncontrol: text\ntext: <b>") + name + QStringLiteral("</b>: ")
            + prompt + QStringLiteral("\n\n");
    }

    // The commands of the panel's records, in order.
    static QStringList commands(const QString &text)
    {
        QStringList result;
        for (const ZmlRecord &record : zmlRecords(text)) {
            // Only records with a cmd field count, kept in panel order.
            if (record.has(QStringLiteral("cmd")))
                result << record.command();
        }
        return result;
    }

    QuietLog log_;
    QTemporaryDir dir_;
    std::unique_ptr<GFileObjects> file_;
    WidgetFile *view_ = nullptr;
};

TEST_F(DrawLineRoad, TheLauncherStartsAFreshCommand)
{
    // Two runs: the second must start with no held points even though the first left one point
    // held.
    for (int run = 0; run < 2; ++run) {
        const CommandOutcome outcome = runCommandLine("cmd_cad_draw_line");
        EXPECT_FALSE(outcome.hasError);
        // The launcher's result is an ortho toggle link.
        EXPECT_EQ(outcome.result, QStringLiteral("<br><a href='kcview:://#cad_set_ortho'>[ortho]</a>"));
        ASSERT_EQ(cmdQueue->stack_.count(), 1);
        auto *cmd = dynamic_cast<Cmd_draw_line *>(cmdQueue->active());
        ASSERT_NE(cmd, nullptr);
        EXPECT_FALSE(cmd->temporary_);
        EXPECT_TRUE(cmd->heldPoints().isEmpty());
        runCommandLine("xy 5 5");
        EXPECT_EQ(cmd->heldPoints().count(), 1);
    }
}

TEST_F(DrawLineRoad, PointsByXyPanelsAfterEachAndTheSavedRecord)
{
    EXPECT_EQ(panel("acmd"), acmd(QStringLiteral("NULL"), QStringLiteral("no hint")));
    EXPECT_EQ(panel("icmd"), QString());

    // The attributes are set before the command starts, and the saved line carries them.
    runCommandLine("cad_set_color red");
    runCommandLine("cad_set_width 0.5");
    runCommandLine("cad_set_line_style dashed");
    runCommandLine("cad_set_symbol arrow line_beg");
    runCommandLine("cad_set_symbol dot line_end");
    runCommandLine("cmd_cad_draw_line");
    EXPECT_EQ(panel("acmd"), acmd(QStringLiteral("draw line"), QStringLiteral("enter first point")));
    const QString icmdBefore = panel("icmd");
    EXPECT_FALSE(icmdBefore.isEmpty());

    // The first point is only held: the prompt changes, the icmd panel does not, and no object
    // exists yet.
    runCommandLine("xy \"10\" \"20\" \"0\"");
    EXPECT_EQ(panel("acmd"), acmd(QStringLiteral("draw line"), QStringLiteral("enter second point or reset")));
    EXPECT_EQ(panel("icmd"), icmdBefore);
    EXPECT_EQ(file_->objects_.count(), 0);

    testing::internal::CaptureStdout();
    // The second point builds the line, marks the file changed once and returns to the first-point
    // prompt.
    runCommandLine("xy \"30.5\" \"-4\" \"0\"");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "point0 is real - point1 is real\n");
    EXPECT_EQ(panel("acmd"), acmd(QStringLiteral("draw line"), QStringLiteral("enter first point")));
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(file_->changeCounter_, 1);

    // A setting the panel shows changes it at the next build.
    runCommandLine("cad_set_width 2");
    EXPECT_NE(panel("icmd"), icmdBefore);

    // The line was built at width 0.5, so the later width 2 changes only the panel and not the
    // saved record.
    QString error;
    ASSERT_TRUE(file_->save(&error)) << error.toStdString();
    QFile saved(file_->path_);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    const auto *line = dynamic_cast<CadLine *>(file_->objects_.get(0));
    ASSERT_NE(line, nullptr);
    const QByteArray gid = QByteArray::number(line->gid_);
    // The whole file: the one record of the built line.
    const QByteArray expected = "sys_GID-num:      " + gid + "\n"
                                "type:             entity\n"
                                "entity:           line_symb\n"
                                "point-num:        10 20\n"
                                "point-num:        30.5 -4\n"
                                "color-num:        255 0 0\n"
                                "width-num:        0.5\n"
                                "style:            dashed\n"
                                "size-num:         -2\n"
                                "symbol_beg:       arrow\n"
                                "symbol_end:       dot\n"
                                "\n";
    EXPECT_EQ(text, expected);
}

TEST_F(DrawLineRoad, WithoutAFileThePanelsShowNoCommand)
{
    runCommandLine("cmd_cad_draw_line");
    runCommandLine("xy 1 1");
    // file_ still exists but is no longer active.
    ActiveFile::set(nullptr);
    // With no active file, acmd shows a notice and icmd is empty.
    EXPECT_EQ(panel("acmd"), QStringLiteral("type: control\ncontrol: text\ntext: <b>No file opened.</b>"));
    EXPECT_EQ(panel("icmd"), QString());
    // A typed point builds nothing either.
    runCommandLine("xy 2 2");
    // The point typed while no file is active adds nothing to the unset file.
    EXPECT_EQ(file_->objects_.count(), 0);
}

TEST_F(DrawLineRoad, TheCommandPanelOffersColoursWidthsSymbolsAndSizes)
{
    runCommandLine("cmd_cad_draw_line");
    const QStringList cmds = commands(panel("icmd"));
    for (const char *c : {"cad_set_color lgray", "cad_set_color red", "cad_set_width 0.10",
                          "cad_set_width 2.00", "cad_set_symbol \"arrow\" \"line_beg\"",
                          "cad_set_symbol \"circle\" \"line_end\"", "cad_set_text_metric",
                          "cad_set_text_size 2.5", "cad_set_text_size \"$TEXT\""}) {
        EXPECT_TRUE(cmds.contains(QLatin1String(c))) << c;
    }
    // There is one line_beg command for each start symbol the file knows, and likewise for
    // line_end.
    EXPECT_EQ(cmds.filter(QStringLiteral("\"line_beg\"")).size(), file_->symbolsBeg_.count());
    EXPECT_EQ(cmds.filter(QStringLiteral("\"line_end\"")).size(), file_->symbolsEnd_.count());
    // The scale row shows while sizes are metric.
    EXPECT_FALSE(cmds.contains(QStringLiteral("cad_set_symbol_scale 50")));
    // Switching sizes to metric adds the symbol scale row.
    runCommandLine("cad_set_text_metric");
    EXPECT_TRUE(commands(panel("icmd")).contains(QStringLiteral("cad_set_symbol_scale 50")));
}

TEST_F(DrawLineRoad, ARootFolderNameNeverChangesThePanels)
{
    runCommandLine("cmd_cad_draw_line");
    // The panel built under the source root is the reference for the build under a strange root
    // name.
    const QList<ZmlItem> plain = zmlRead(panel("icmd"));
    const QString hostile = QStringLiteral("/tmp/TC;CT;CB;CE;TEXT: x;;cmd: y<br>\"q\"");
    // The root name has ZML separators, field names, a tag and quotes in it.
    setRootPath(hostile);
    const QList<ZmlItem> items = zmlRead(panel("icmd"));
    // The same number of items with the same commands and texts: the root name adds or changes no
    // control.
    ASSERT_EQ(items.size(), plain.size());
    int icons = 0;
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].command, plain[i].command);
        EXPECT_EQ(items[i].text, plain[i].text);
        if (!items[i].icon.isEmpty()) {
            ++icons;
            // Icon paths keep the root name as written, except that a zero-width space follows the
            // "<" of "<br>".
            EXPECT_TRUE(items[i].icon.startsWith(QStringLiteral("/tmp/TC;CT;CB;CE;TEXT: x;;cmd: y<\u200Bbr>\"q\"/resource/icons/")))
                << items[i].icon.toStdString();
        }
    }
    // At least one icon must be checked, or the loop proves nothing.
    EXPECT_GT(icons, 0);
}

TEST_F(DrawLineRoad, PrefixRecordsOfACommandPanelAreExpandedAndNothingElse)
{
    // A line-leading prefix record such as TEXT with a cmd becomes a full text control record.
    EXPECT_EQ(ActiveCommandPanels::expandPrefixLines(QStringLiteral("TEXT: a;cmd: b;;")),
              QStringLiteral("type: control\ncontrol:text\ntext: a\ncmd: b\n\n"));
    const QString data = QStringLiteral("type: control\ncontrol: text\ntext: [TEXT: x;y&amp;z]\n\n");
    // "TEXT:" inside a field value is left as it is.
    EXPECT_EQ(ActiveCommandPanels::expandPrefixLines(data), data);
    // SPACE:;; after a plain line becomes a spacer record with offset_x 5.
    EXPECT_EQ(ActiveCommandPanels::expandPrefixLines(QStringLiteral("text: a\nSPACE:;;")),
              QStringLiteral("text: a\ntype: control\ncontrol:spacer\nspacer:offset_x\nvalue:5\n\n"));
}

TEST_F(DrawLineRoad, TheLineStyleSetting)
{
    CommandOutcome outcome = runCommandLine("cad_set_line_style dashed");
    EXPECT_FALSE(outcome.hasError);
    EXPECT_EQ(CadAttrCol::instance()->style_.value_, QByteArray("dashed"));
    EXPECT_TRUE(CadAttrCol::instance()->style_.set_);
    outcome = runCommandLine("cad_set_line_style");
    // A missing name is an error and keeps the previous style.
    EXPECT_EQ(outcome.error, QStringLiteral("you must enter the symbol"));
    EXPECT_EQ(CadAttrCol::instance()->style_.value_, QByteArray("dashed"));
    // Any name is taken as it is written.
    runCommandLine("cad_set_line_style no_such_style");
    EXPECT_EQ(CadAttrCol::instance()->style_.value_, QByteArray("no_such_style"));
}

TEST_F(DrawLineRoad, ThePanelCommandsRefreshNothing)
{
    KcArgCol probe;
    // Each panel command is found in the engine, belongs to the tab_toolbar category and asks for
    // no late refresh.
    for (const char *name : {"tab_set_toolbar", "tab_set_toolbar1", "tab_set_acmd", "tab_set_icmd",
                             "tab_set_cad_toolbar"}) {
        SCOPED_TRACE(name);
        KcArgCol args;
        args.add(name);
        const KcCmdEntry *entry = KcCmdEngine::instance()->findCmd(args);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->category(), QByteArray("tab_toolbar"));
        EXPECT_FALSE(entry->lateRefresh());
    }
    KcArgCol args;
    args.add("cad_set_line_style");
    const KcCmdEntry *entry = KcCmdEngine::instance()->findCmd(args);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->category(), QByteArray("cad_pro"));
    // A settings command such as cad_set_line_style is in cad_pro and does ask for a late refresh.
    EXPECT_TRUE(entry->lateRefresh());
}

} // namespace
