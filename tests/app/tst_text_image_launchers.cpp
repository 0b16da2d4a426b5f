/*
 * Runs each text and image launcher command twice, with an extra argument that it ignores. Every
 * run must leave exactly one freshly created command on the queue's stack. That command has the
 * expected type and name, is not temporary and holds no points. Only the text launcher returns a
 * result: HTML links for two preset texts.
 */
#include "CommandRun.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw2_text.h"
#include "OrxCmd_draw_image.h"
#include "OrxCmd_draw_text.h"
#include "OrxCmd_draw_textBox.h"
#include "OrxCmd_image_properties.h"
#include "OrxCmd_transform_image.h"
#include "OrxCmd_void.h"
#include "OrxStartup.h"
#include "LauncherFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orx;

namespace {

class TextImageLaunchers : public LauncherFixture
{
};

} // namespace

TEST_F(TextImageLaunchers, EachStartsItsCommandAfresh)
{
    struct Case
    {
        const char *line;
        std::function<bool(Cmd *)> isCommand;
        const char *name;
        QString result;
    };
    const Case cases[] = {
        {"cmd_cad_draw_text", isA<Cmd_draw_text>, "draw text",
         QStringLiteral("<br>text:  <a href='kcview:://#text ahoj'> [ahoj]</a> "
                        "<a href='kcview:://#text sbohem'> [sbohem]</a>")},
        {"cmd_cad_draw_text2", isA<Cmd_draw2_text>, "draw text2", QString()},
        {"cmd_cad_draw_textbox", isA<Cmd_draw_textBox>, "draw text box", QString()},
        {"cmd_cad_draw_image", isA<Cmd_draw_image>, "draw image", QString()},
        {"cmd_cad_transform_image", isA<Cmd_transform_image>, "move", QString()},
        {"cmd_cad_image_properties", isA<Cmd_image_properties>, "set image properties", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        Cmd *previous = nullptr;
        for (int run = 0; run < 2; ++run) {
            const CommandOutcome outcome = runCommandLine((QByteArray(c.line) + " ignored").constData());
            EXPECT_FALSE(outcome.hasError);
            EXPECT_EQ(outcome.hasResult, !c.result.isEmpty());
            EXPECT_EQ(outcome.result, c.result);
            ASSERT_EQ(cmdQueue->stack_.count(), 1);
            Cmd *cmd = cmdQueue->active();
            EXPECT_TRUE(c.isCommand(cmd));
            // A pointer different from the previous run's shows the command was built anew instead
            // of being kept.
            EXPECT_NE(cmd, previous);
            EXPECT_FALSE(cmd->temporary_);
            EXPECT_TRUE(cmd->points_.isEmpty());
            EXPECT_EQ(cmd->name_, QString::fromLatin1(c.name));
            previous = cmd;
        }
    }
}
