/*
 * Table-driven check that each launcher, run twice on top of an extra Cmd_void, leaves a stack
 * holding one non-temporary command of the expected class and name. The launcher must return the
 * symbol links exactly when its row gives a result. LauncherTable adds nothing to LauncherFixture.
 */
#include "CommandRun.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_active_file_move.h"
#include "OrxCmd_draw_box.h"
#include "OrxCmd_draw_papper.h"
#include "OrxCmd_draw_papperSpace.h"
#include "OrxCmd_object_enter.h"
#include "OrxCmd_settings.h"
#include "OrxCmd_view_fit.h"
#include "OrxCmd_void.h"
#include "OrxStartup.h"
#include "LauncherFixture.h"

#include <gtest/gtest.h>

using namespace Orx;

namespace {

class LauncherTable : public LauncherFixture
{
};

} // namespace

TEST_F(LauncherTable, EachLauncherStartsItsCommandAlone)
{
    const char *symbols = "<br>symbol: <a href='kcview:://#symbol agregation'> [agregation]</a> "
                          "<a href='kcview:://#symbol inheritance'> [inheritance]</a> "
                          "<a href='kcview:://#symbol point'> [point]</a>";
    // A null result means the launcher must report no result at all. The two symbol launchers
    // share the same link text and the name "draw symbol".
    const struct {
        const char *line;
        bool (*started)(Cmd *);
        const char *name;
        const char *result;   // null: none
    } launchers[] = {
        {"cmd_object_enter", &isA<Cmd_object_enter>, "draw symbol", symbols},
        {"cmd_draw_box", &isA<Cmd_draw_box>, "draw symbol", symbols},
        {"cad_draw_papper", &isA<Cmd_draw_papper>, "draw papper", nullptr},
        {"cad_draw_papper_space", &isA<Cmd_draw_papperSpace>, "draw papper", nullptr},
        {"cmd_cad_active_file_move", &isA<Cmd_active_file_move>, "move active file", nullptr},
        {"cmd_cad_view_fit", &isA<Cmd_view_fit>, "view fit", nullptr},
        {"cad_settings extra args", &isA<Cmd_settings>, "settings", nullptr},
    };
    for (const auto &l : launchers) {
        SCOPED_TRACE(l.line);
        for (int run = 0; run < 2; ++run) {
            // A second entry is pushed before each run, so the count of 1 checked below shows that
            // the launcher clears the stack instead of pushing onto it.
            cmdQueue->push(new Cmd_void, true);
            const CommandOutcome outcome = runCommandLine(l.line);
            EXPECT_FALSE(outcome.hasError);
            EXPECT_EQ(outcome.hasResult, l.result != nullptr);
            if (l.result) {
                EXPECT_EQ(outcome.result, QString::fromUtf8(l.result));
            }
            ASSERT_EQ(cmdQueue->stack_.count(), 1);
            EXPECT_TRUE(l.started(cmdQueue->active()));
            EXPECT_FALSE(cmdQueue->active()->temporary_);
            EXPECT_EQ(cmdQueue->active()->name_, QString::fromUtf8(l.name));
        }
    }
}
