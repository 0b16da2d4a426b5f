#include "CommandRun.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw_line.h"
#include "OrxCmd_pan.h"
#include "OrxCmd_void.h"
#include "OrxCmd_zoomBox.h"
#include "OrxCmds_cadLaunch.h"
#include "OrxStartup.h"

#include <gtest/gtest.h>

using namespace Orx;

namespace {

class Launchers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
        Startup::registerCommands();
        cmdQueue->push(new Cmd_void, false);
    }
    void TearDown() override
    {
        cmdQueue->push(new Cmd_void, false);
        KcCmdEngine::instance()->resetForTesting();
    }
};

} // namespace

TEST_F(Launchers, ViewLaunchersReplaceTheStack)
{
    cmdQueue->push(new Cmd_void, true);
    ASSERT_EQ(cmdQueue->stack_.count(), 2);
    for (int run = 0; run < 2; ++run) {
        const CommandOutcome outcome = runCommandLine("cmd_view_pan ignored");
        EXPECT_FALSE(outcome.hasError);
        EXPECT_FALSE(outcome.hasResult);
        ASSERT_EQ(cmdQueue->stack_.count(), 1);
        ASSERT_NE(dynamic_cast<Cmd_pan *>(cmdQueue->active()), nullptr);
        EXPECT_FALSE(cmdQueue->active()->temporary_);
        EXPECT_TRUE(cmdQueue->active()->points_.isEmpty());
    }
    runCommandLine("cmd_view_zoomrect");
    ASSERT_EQ(cmdQueue->stack_.count(), 1);
    EXPECT_NE(dynamic_cast<Cmd_zoomBox *>(cmdQueue->active()), nullptr);
}

TEST_F(Launchers, LineLauncherStartsAfreshAndOffersTheOrthoSwitch)
{
    for (int run = 0; run < 2; ++run) {
        const CommandOutcome outcome = runCommandLine("cmd_cad_draw_line");
        EXPECT_FALSE(outcome.hasError);
        EXPECT_EQ(outcome.result, QStringLiteral("<br><a href='kcview:://#cad_set_ortho'>[ortho]</a>"));
        ASSERT_EQ(cmdQueue->stack_.count(), 1);
        auto *line = dynamic_cast<Cmd_draw_line *>(cmdQueue->active());
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->heldPoints().isEmpty());
    }
}

TEST_F(Launchers, AliasesDoNothing)
{
    Cmd *before = cmdQueue->active();
    for (const char *line : {"alias", "alias a b c", "alias_print", "alias_print -x 1"}) {
        SCOPED_TRACE(line);
        const CommandOutcome outcome = runCommandLine(line);
        EXPECT_FALSE(outcome.hasError);
        EXPECT_FALSE(outcome.hasResult);
        EXPECT_EQ(cmdQueue->active(), before);
        EXPECT_EQ(cmdQueue->stack_.count(), 1);
    }
}

TEST_F(Launchers, ResultLinksOfTheSymbologyLauncher)
{
    const QByteArray text = Cmds_cadLaunch::symbologyResult();
    EXPECT_TRUE(text.startsWith("<br>colors:<a href='kcview:://#cad_set_color   white'> [white]</a>"
                                "<a href='kcview:://#cad_set_color     red'> [red]</a>"));
    EXPECT_TRUE(text.contains("<a href='kcview:://#cad_set_color magenta'> [magenta]</a>"
                              "<a href='kcview:://#cad_set_color    gray'> [gray]</a>"));
    EXPECT_TRUE(text.contains("[brown]</a><br>width: <a href='kcview:://#cad_set_width 0.15'> [0.15]</a>"));
    EXPECT_TRUE(text.endsWith("<a href='kcview:://#cad_set_width 4'> [4]</a>"));
    EXPECT_EQ(text.count("cad_set_color"), 12);
    EXPECT_EQ(text.count("cad_set_width"), 6);
}
