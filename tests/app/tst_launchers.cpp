/*
 * Checks that command-line launchers replace the command stack with one fresh command, that
 * running a launcher twice still yields a single command with no held points, and that some
 * launchers return link text. Each test starts from a reset engine with the commands of CmdQueue
 * and Startup registered and a Cmd_void active. runCommandLine drives one line through the engine
 * and reports error and result flags. The test then inspects cmdQueue's stack and its active
 * command.
 */
#include "CommandRun.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw_arc.h"
#include "OrxCmd_draw_arc2.h"
#include "OrxCmd_draw_area.h"
#include "OrxCmd_draw_dimm.h"
#include "OrxCmd_draw_line.h"
#include "OrxCmd_draw_linePro.h"
#include "OrxCmd_draw_refBoxDevelop.h"
#include "OrxCmd_draw_refLine.h"
#include "OrxCmd_draw_reference.h"
#include "OrxCmd_pan.h"
#include "OrxCmd_void.h"
#include "OrxCmd_zoomBox.h"
#include "OrxCmds_cadLaunch.h"
#include "OrxActiveFile.h"
#include "OrxCadSettings.h"
#include "OrxGFileObjects.h"
#include "OrxWidgetFile.h"
#include "OrxEntityPack.h"
#include "OrxScene.h"
#include "OrxStartup.h"

#include <gtest/gtest.h>

using namespace Orx;

namespace {

// Resets the command engine around each test so that registrations and stack entries from one test
// do not reach the next.
class Launchers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes before registering, so each test gets the commands of CmdQueue and
        // Startup on a fresh engine. The Cmd_void pushed with false leaves the one-entry stack
        // that AliasesDoNothing expects.
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
        Startup::registerCommands();
        cmdQueue->push(new Cmd_void, false);
    }
    void TearDown() override
    {
        // Pushing Cmd_void replaces whatever command the test left active before the engine is
        // reset.
        cmdQueue->push(new Cmd_void, false);
        KcCmdEngine::instance()->resetForTesting();
    }
};

} // namespace

TEST_F(Launchers, ViewLaunchersReplaceTheStack)
{
    // Pushing with true stacks a second entry, so the count of 1 checked below shows that the
    // launcher collapses the stack instead of pushing onto it.
    cmdQueue->push(new Cmd_void, true);
    ASSERT_EQ(cmdQueue->stack_.count(), 2);
    // The second run shows that the launcher replaces its own earlier command with a new one that
    // has no points, rather than adding a second entry.
    for (int run = 0; run < 2; ++run) {
        // The trailing word must not cause an error or a result.
        const CommandOutcome outcome = runCommandLine("cmd_view_pan ignored");
        EXPECT_FALSE(outcome.hasError);
        EXPECT_FALSE(outcome.hasResult);
        ASSERT_EQ(cmdQueue->stack_.count(), 1);
        ASSERT_NE(dynamic_cast<Cmd_pan *>(cmdQueue->active()), nullptr);
        EXPECT_FALSE(cmdQueue->active()->temporary_);
        EXPECT_TRUE(cmdQueue->active()->points_.isEmpty());
    }
    // The zoomrect launcher likewise leaves a single entry, now a Cmd_zoomBox.
    runCommandLine("cmd_view_zoomrect");
    ASSERT_EQ(cmdQueue->stack_.count(), 1);
    EXPECT_NE(dynamic_cast<Cmd_zoomBox *>(cmdQueue->active()), nullptr);
}

TEST_F(Launchers, LineLauncherStartsAfreshAndOffersTheOrthoSwitch)
{
    for (int run = 0; run < 2; ++run) {
        const CommandOutcome outcome = runCommandLine("cmd_cad_draw_line");
        EXPECT_FALSE(outcome.hasError);
        // Of the launchers in this file, only the line launcher returns a result here: a link that
        // runs cad_set_ortho.
        EXPECT_EQ(outcome.result, QStringLiteral("<br><a href='kcview:://#cad_set_ortho'>[ortho]</a>"));
        ASSERT_EQ(cmdQueue->stack_.count(), 1);
        auto *line = dynamic_cast<Cmd_draw_line *>(cmdQueue->active());
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->heldPoints().isEmpty());
    }
}

// Wraps a dynamic type test in a plain function, so that a table row can name the command class it
// expects through a function pointer.
template <typename C>
bool isA(Cmd *cmd)
{
    return dynamic_cast<C *>(cmd) != nullptr;
}

TEST_F(Launchers, DrawingLaunchersStartTheirCommandAfresh)
{
    // One row per launcher: the command line, the class test, the expected name_ and the first
    // hint. cad_draw_reference shares the name "draw area" with cmd_cad_draw_area, and
    // refbox_develop shares "draw ref_line" with refline, so only the class test tells those pairs
    // apart.
    const struct
    {
        const char *line;
        bool (*is)(Cmd *);
        const char *name;
        const char *hint;
    } cases[] = {
        {"cmd_cad_draw_area", &isA<Cmd_draw_area>, "draw area", "enter first point of rectangle"},
        {"cmd_cad_draw_dimm", &isA<Cmd_draw_dimm>, "draw dimension", "enter first point"},
        {"cad_draw_reference", &isA<Cmd_draw_reference>, "draw area", "enter points and then click reset"},
        {"cmd_cad_draw_refline", &isA<Cmd_draw_refLine>, "draw ref_line", "enter first point"},
        {"cmd_cad_draw_refbox_develop", &isA<Cmd_draw_refBoxDevelop>, "draw ref_line", "enter first point"},
        {"cad_draw_line_pro", &isA<Cmd_draw_linePro>, "draw line", "enter first point"},
        {"cad_draw_arc", &isA<Cmd_draw_arc>, "draw arc", "enter first point"},
        {"cad_draw_arc2 extra words", &isA<Cmd_draw_arc2>, "draw arc", "enter first point"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        for (int run = 0; run < 2; ++run) {
            const CommandOutcome outcome = runCommandLine(c.line);
            EXPECT_FALSE(outcome.hasError);
            EXPECT_FALSE(outcome.hasResult);
            ASSERT_EQ(cmdQueue->stack_.count(), 1);
            Cmd *cmd = cmdQueue->active();
            EXPECT_TRUE(c.is(cmd));
            EXPECT_FALSE(cmd->temporary_);
            EXPECT_EQ(cmd->name_, QLatin1String(c.name));
            EXPECT_EQ(cmd->hint(), QLatin1String(c.hint));
        }
    }
}

// An active file, a view and a scene are set up so that the entered point reaches the line
// command. After one point the line holds a count of 1, and the arc launcher must then discard
// that line together with its point.
TEST_F(Launchers, AnArcLauncherDiscardsTheLineWithItsPoint)
{
    CadSettings::instance()->reset();
    GFileObjects file(QStringLiteral("/nonexistent/launch.zrd"));
    ActiveFile::set(&file);
    WidgetFile view(QStringLiteral("launch.zrd"), Point2F(0, 0), 1.0 / 4000.0);
    Scene scene;
    scene.pack()->addDisplay(&view);
    runCommandLine("cad_draw_line_pro");
    cmdQueue->enterPoint(Point3(1, 1, 0), &view);
    ASSERT_EQ(static_cast<Cmd_draw_linePro *>(cmdQueue->active())->heldPoints().count(), 1);
    runCommandLine("cad_draw_arc");
    ASSERT_EQ(cmdQueue->stack_.count(), 1);
    auto *arc = dynamic_cast<Cmd_draw_arc *>(cmdQueue->active());
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(arc->heldPoints().isEmpty());
    // Replaces the arc, detaches the view and clears the active file before the stack-allocated
    // file, view and scene go out of scope.
    cmdQueue->push(new Cmd_void, false);
    scene.pack()->removeDisplay(&view);
    ActiveFile::set(nullptr);
}

TEST_F(Launchers, AliasesDoNothing)
{
    Cmd *before = cmdQueue->active();
    // The alias commands, with or without arguments, must leave the same active command and a
    // one-entry stack.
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
    // The link text is sampled at a few places: the first color links, with names padded to one
    // width; the step from colors to widths after brown; and the last width, 4. The totals are 12
    // color links and 6 width links.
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
