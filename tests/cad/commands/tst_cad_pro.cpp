/*
 * Checks that the cad_pro group registers its commands in a fixed order, each under the group's
 * category with late refresh and its own handler. It also checks how the line-style command treats
 * any name and a missing argument. The fixture resets the command engine and the shared attribute
 * collection both before and after each test, so state does not leak between tests.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdEntry.h"
#include "KcCmdParser.h"
#include "OrxCadAttrCol.h"
#include "OrxCmds_cadPro.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orx;

namespace {

// Runs one command line; the "error" argument's text, empty when none.
QString run(const char *line)
{
    KcArgColList commands = kcParse(line);
    // Expects exactly one command, but still runs the first command if the line parses into more.
    EXPECT_EQ(commands.size(), 1u);
    // A marker that no expected error text equals, so the caller's comparison fails visibly.
    if (commands.empty())
        return QStringLiteral("<not parsed>");
    KcCmdEngine::instance()->execute(*commands.front());
    const KcArg *error = commands.front()->get("error");
    return error ? error->text() : QString();
}

class CadProGroup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KcCmdEngine::instance()->resetForTesting();
        CadAttrCol::instance()->reset();
        // Registration comes after both resets, so the engine holds only this group's commands.
        Cmds_cadPro::registerCommands();
    }
    void TearDown() override
    {
        CadAttrCol::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
    }
};

} // namespace

TEST_F(CadProGroup, RegistersEveryCommandOfTheGroupInItsOrder)
{
    std::vector<QByteArray> registered;
    for (const KcCmdEntry *entry : KcCmdEngine::instance()->registrations())
        registered.push_back(entry->name());
    // The order matters: the list must match the registration order exactly.
    EXPECT_EQ(registered, std::vector<QByteArray>({"cad_draw_line_pro", "cad_export_dxf", "cad_import_dxf",
                                                   "cad_draw_arc", "cad_draw_arc2", "cad_set_line_style",
                                                   "cmd_cad_export_svg"}));

    // Exactly these names are registered, each under "cad_pro" with late
    // refresh and its own handler.
    EXPECT_EQ(KcCmdEngine::instance()->cmdNames().size(), int(registered.size()));
    for (const auto &r : Cmds_cadPro::commands()) {
        SCOPED_TRACE(r.name);
        KcArgCol args;
        args.add(r.name);
        // Looks each command up the way a command line would, by its first argument.
        const KcCmdEntry *entry = KcCmdEngine::instance()->findCmd(args);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->category(), QByteArray("cad_pro"));
        EXPECT_TRUE(entry->lateRefresh());
        EXPECT_EQ(entry->help(), QByteArray("__UNDEFINED__"));
        // Each name must map to the very handler the group lists for it.
        EXPECT_EQ(entry->handler(), r.handler);
    }
}

TEST_F(CadProGroup, LineStyleTakesAnyNameAndRefusesNone)
{
    CadAttrCol *attrs = CadAttrCol::instance();
    // Any name is accepted; no check is made against known styles.
    EXPECT_EQ(run("cad_set_line_style dashed"), QString());
    EXPECT_EQ(attrs->style_.value_, QByteArray("dashed"));
    EXPECT_TRUE(attrs->style_.set_);

    EXPECT_EQ(run("cad_set_line_style no_such_style"), QString());
    EXPECT_EQ(attrs->style_.value_, QByteArray("no_such_style"));

    // Cleared first so the failing call can be seen to leave the flag unset.
    attrs->style_.set_ = false;
    EXPECT_EQ(run("cad_set_line_style"), QStringLiteral("you must enter the symbol"));
    // A missing argument returns the error and keeps the previous style.
    EXPECT_EQ(attrs->style_.value_, QByteArray("no_such_style"));
    EXPECT_FALSE(attrs->style_.set_);
}
