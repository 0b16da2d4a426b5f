/*
 * Checks the line-edit launchers through LauncherFixture's runCommandLine and the global cmdQueue.
 * The first test starts a draw-line command, runs each launcher line, and expects the launcher's
 * command to take the draw-line command's place: no error, the listed result text or none, a
 * single command on the stack of the right type and name, and not temporary. The second test looks
 * each launcher up in the command engine and expects category "cad", late refresh and the help
 * text "__UNDEFINED__".
 */
#include "CommandRun.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw_line.h"
#include "OrxCmd_object_mocopy_parallel.h"
#include "OrxCmd_object_movePoints.h"
#include "OrxCmd_object_split.h"
#include "OrxCmd_object_trim.h"
#include "OrxCmd_object_trimtoother.h"
#include "OrxCmd_void.h"
#include "OrxStartup.h"
#include "LauncherFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orx;

namespace {

class LineEditLaunchers : public LauncherFixture
{
};

} // namespace

TEST_F(LineEditLaunchers, EachStartsItsCommandInPlaceOfTheActiveOne)
{
    // One launcher per row: the command line, a predicate that recognises the expected command
    // type with dynamic_cast, the expected name_, and the expected result text or nullptr when the
    // outcome must carry no result.
    const struct {
        const char *line;
        std::function<bool(Cmd *)> isKind;
        const char *name;
        const char *result;
    } cases[] = {
        {"cmd_object_movepoints", [](Cmd *c) { return dynamic_cast<Cmd_object_movePoints *>(c); },
         "move vertices", nullptr},
        {"cmd_object_mocopy_parallel", [](Cmd *c) { return dynamic_cast<Cmd_object_mocopy_parallel *>(c); },
         "copy parallel",
         "<br>offset: <a href='kcview:://#cad_set_offset 5'> [5]</a> "
         "<a href='kcview:://#cad_set_offset 10'> [10]</a> "
         "<a href='kcview:://#cad_set_offset 20'> [20]</a>"},
        {"cmd_object_trimtoother", [](Cmd *c) { return dynamic_cast<Cmd_object_trimtoother *>(c); },
         "trim to", nullptr},
        {"cmd_object_trim ignored", [](Cmd *c) { return dynamic_cast<Cmd_object_trim *>(c); }, "trim",
         nullptr},
        {"cmd_object_split", [](Cmd *c) { return dynamic_cast<Cmd_object_split *>(c); }, "trim", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // Draw-line is started afresh for each row, so every launcher replaces the same kind of
        // command rather than whatever the previous row left active.
        runCommandLine("cmd_cad_draw_line");
        ASSERT_NE(dynamic_cast<Cmd_draw_line *>(cmdQueue->active()), nullptr);
        const CommandOutcome outcome = runCommandLine(c.line);
        EXPECT_FALSE(outcome.hasError);
        EXPECT_EQ(outcome.hasResult, c.result != nullptr);
        if (c.result) {
            EXPECT_EQ(outcome.result, QString::fromUtf8(c.result));
        }
        // A single entry shows the launcher replaced the draw-line command instead of being
        // stacked on top of it.
        ASSERT_EQ(cmdQueue->stack_.count(), 1);
        EXPECT_TRUE(c.isKind(cmdQueue->active()));
        EXPECT_EQ(cmdQueue->active()->name_, QString::fromUtf8(c.name));
        EXPECT_FALSE(cmdQueue->active()->temporary_);
    }
}

TEST_F(LineEditLaunchers, RegisteredUnderCadWithLateRefresh)
{
    for (const char *name : {"cmd_object_movepoints", "cmd_object_mocopy_parallel", "cmd_object_trimtoother",
                             "cmd_object_trim", "cmd_object_split"}) {
        SCOPED_TRACE(name);
        KcArgCol args;
        args.add(name);
        const KcCmdEntry *entry = KcCmdEngine::instance()->findCmd(args);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->category(), QByteArray("cad"));
        EXPECT_TRUE(entry->lateRefresh());
        EXPECT_EQ(entry->help(), QByteArray("__UNDEFINED__"));
    }
}
