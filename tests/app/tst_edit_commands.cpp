/*
 * Tests command-line edit commands against the program's singletons. It covers reading a source
 * reference from the clipboard into the text and link settings, clearing selection marks that span
 * two files, and launcher commands that leave exactly one new, non-temporary command on the stack.
 * SetUp and TearDown reset the object pool, the command engine and CadSettings in mirrored order,
 * and push a void command at each end so the queue starts and ends in a known state. SetUp also
 * saves the clipboard text and TearDown restores it, so these tests leave the desktop clipboard as
 * they found it. Each test runs commands through runCommandLine and then checks the returned
 * CommandOutcome and the shared state.
 */
#include "CommandRun.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_text.h"
#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_change_papperSpaceTargets.h"
#include "OrxCmd_change_text.h"
#include "OrxCmd_follow_link.h"
#include "OrxCmds_cadLaunch.h"
#include "OrxCmd_measure.h"
#include "OrxCmd_object_delete.h"
#include "OrxCmd_object_select.h"
#include "OrxCmd_object_set_symbology.h"
#include "OrxCmd_void.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxRefColSelection.h"
#include "OrxStartup.h"
#include "OrxUpdateLock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Orx;

namespace {

class EditCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GObjectPool::instance().resetForTests();
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
        Startup::registerCommands();
        CadSettings::instance()->reset();
        // The false flag here contrasts with the true used before each launcher run; either way
        // the queue top is a plain void command when a test begins.
        cmdQueue->push(new Cmd_void, false);
        // The clipboard is shared with the rest of the desktop, so its text is kept here for
        // TearDown to put back.
        saved_ = QGuiApplication::clipboard()->text();
    }
    void TearDown() override
    {
        // The clipboard is restored first, before the engine and settings are reset, so the
        // restore does not depend on any of that state.
        QGuiApplication::clipboard()->setText(saved_);
        cmdQueue->push(new Cmd_void, false);
        CadSettings::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
        GObjectPool::instance().resetForTests();
    }

    // Replaces the whole clipboard text; a null QString is how the empty-clipboard case is
    // written.
    static void clip(const QString &text) { QGuiApplication::clipboard()->setText(text); }

    QString saved_;
};

TEST_F(EditCommands, ClipboardSourceReferencesBecomeTheTextAndItsLink)
{
    // One clipboard input with the text, link and line number that cad_read_clipboard must leave
    // in CadSettings.
    struct Case
    {
        const char *what;
        QString clipboard;
        QString text;   // the text setting afterwards
        QString link;
        // The expected linkLine_; 5 means the command kept the value set before the run.
        int line;
    };
    // The text setting is seeded with this value before each case, so a case expecting it proves
    // the command did not touch text_.
    const QString unchanged = QStringLiteral("kept");
    const Case cases[] = {
        {"a source reference", QStringLiteral("File: /src/a b.cpp\n 42 :   int x = 1;  \n"),
         QStringLiteral("int x = 1;"), QStringLiteral("/src/a b.cpp"), 42},
        {"two colons: only the part between them", QStringLiteral("File: /src/a.cpp\n7: a: b"),
         QStringLiteral("a"), QStringLiteral("/src/a.cpp"), 7},
        {"no line number", QStringLiteral("File: /src/a.cpp\nx: y"), QStringLiteral("y"),
         QStringLiteral("/src/a.cpp"), 0},
        {"no colon on the second line", QStringLiteral("File: /src/a.cpp\nnothing"),
         QStringLiteral("CLIPBOARD EMPTY"), QStringLiteral("File: /src/a.cpp\nnothing"), 5},
        {"a Windows clipboard", QStringLiteral("File: C:\\src\\a.cpp\r\n3: text\r\n"), QStringLiteral("text"),
         QStringLiteral("C:\\src\\a.cpp"), 3},
        {"one line", QStringLiteral("File: /src/a.cpp"), unchanged, QStringLiteral("File: /src/a.cpp"), 5},
        {"no reference", QStringLiteral("just\nwords: here"), unchanged, QStringLiteral("just\nwords: here"), 5},
        {"an empty clipboard", QString(), unchanged, QString(), 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are reseeded on every pass; otherwise one case's result would become the
        // next case's "unchanged" starting value.
        CadSettings::instance()->text_ = unchanged;
        CadSettings::instance()->linkLine_ = 5;
        clip(c.clipboard);
        const CommandOutcome outcome = runCommandLine("cad_read_clipboard");
        // Every input, however malformed or empty, must be accepted without an error.
        EXPECT_FALSE(outcome.hasError);
        EXPECT_EQ(CadSettings::instance()->text_, c.text);
        EXPECT_EQ(CadSettings::instance()->link_, c.link);
        EXPECT_EQ(CadSettings::instance()->linkLine_, c.line);
    }
}

TEST_F(EditCommands, UnselectAllClearsEverySelectionMark)
{
    // Two files, so the single pool selection has to gather marks from objects that belong to
    // different files.
    GFileObjects a(QStringLiteral("a.zrd"));
    GFileObjects b(QStringLiteral("b.zrd"));
    CadObject_text *ta = nullptr;
    CadObject_text *tb = nullptr;
    {
        // Objects are created and marked inside the lock's scope, and the selection count is read
        // only after the scope has closed.
        UpdateLock lock;
        ta = new CadObject_text(QStringLiteral("a"), Point2F(0, 0), &a, Color(), false, Color());
        tb = new CadObject_text(QStringLiteral("b"), Point2F(0, 0), &b, Color(), false, Color());
        ta->setSelected(true);
        tb->setSelected(true);
    }
    // ASSERT rather than EXPECT: if the setup failed to select both objects, the clearing checks
    // below would prove nothing.
    ASSERT_EQ(GObjectPool::instance().selection()->count(), 2);
    EXPECT_FALSE(runCommandLine("cad_unselect_all").hasError);
    EXPECT_EQ(GObjectPool::instance().selection()->count(), 0);
    // Both the pool's selection list and each object's own flag are checked, because the command
    // must clear the two together.
    EXPECT_FALSE(ta->selected_);
    EXPECT_FALSE(tb->selected_);
    // Nothing to clear: nothing happens.
    EXPECT_FALSE(runCommandLine("cad_unselect_all").hasError);
}

TEST_F(EditCommands, LaunchersReplaceTheStack)
{
    using Is = std::function<bool(Cmd *)>;
    // A command line, a type test for the command it must start, that command's display name, and
    // the result text expected back; an empty result means the outcome has none.
    struct Case
    {
        const char *line;
        Is started;
        const char *name;
        QString result;
    };
    const Case cases[] = {
        {"cmd_cad_measure", [](Cmd *c) { return dynamic_cast<Cmd_measure *>(c) != nullptr; }, "measure", {}},
        {"cad_follow_link ignored", [](Cmd *c) { return dynamic_cast<Cmd_follow_link *>(c) != nullptr; },
         "follow link", {}},
        {"cmd_object_delete", [](Cmd *c) { return dynamic_cast<Cmd_object_delete *>(c) != nullptr; }, "delete",
         {}},
        {"cmd_object_set_symbology",
         [](Cmd *c) { return dynamic_cast<Cmd_object_set_symbology *>(c) != nullptr; }, "set symbology",
         QString::fromUtf8(Cmds_cadLaunch::symbologyResult())},
        {"change_text",
         [](Cmd *c) {
             // The second cast keeps this case from accepting a Cmd_change_papperSpaceTargets,
             // whose own case below expects the same name "change text".
             return dynamic_cast<Cmd_change_text *>(c) && !dynamic_cast<Cmd_change_papperSpaceTargets *>(c);
         },
         "change text", {}},
        {"cad_change_papper_space_targets",
         [](Cmd *c) { return dynamic_cast<Cmd_change_papperSpaceTargets *>(c) != nullptr; }, "change text", {}},
        {"cmd_object_select", [](Cmd *c) { return dynamic_cast<Cmd_object_select *>(c) != nullptr; }, "select",
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Each line runs twice. On the second run the command left by the first is already on the
        // stack, so the count of 1 shows that the launcher replaced it rather than stacking on
        // top.
        for (int run = 0; run < 2; ++run) {
            // A temporary void command is pushed first, so the launcher has to clear something; a
            // stack count of 1 afterwards shows it did.
            cmdQueue->push(new Cmd_void, true);
            const CommandOutcome outcome = runCommandLine(c.line);
            EXPECT_FALSE(outcome.hasError);
            // Only the symbology launcher hands a result back, namely the text from
            // Cmds_cadLaunch::symbologyResult(); every other launcher leaves hasResult false.
            EXPECT_EQ(outcome.hasResult, !c.result.isEmpty());
            EXPECT_EQ(outcome.result, c.result);
            ASSERT_EQ(cmdQueue->stack_.count(), 1);
            EXPECT_TRUE(c.started(cmdQueue->active()));
            EXPECT_EQ(cmdQueue->active()->name_, QString::fromUtf8(c.name));
            // The launched command must be a lasting one, unlike the temporary void command pushed
            // before it.
            EXPECT_FALSE(cmdQueue->active()->temporary_);
        }
    }
}

} // namespace
