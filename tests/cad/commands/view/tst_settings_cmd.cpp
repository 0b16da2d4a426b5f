/*
 * Tests the settings command. Its dialog holds one text control that runs
 * "cad_set_nonactive_display", and its label reflects CadSettings' nonactiveDisplay_. The fixture
 * registers a handler under that name that flips the flag, so executing the command changes the
 * label on the next dialogZml call. Points, moves and resets neither end the command nor touch the
 * drawing.
 */
#include "../cmd_test_support.h"

#include "OrxCmd_settings.h"

using namespace Orx;
using cmdtest::CommandTest;

namespace {

// The shell's switch: flips the setting.
int testNonactiveDisplay(void *, KcArgCol &)
{
    CadSettings::instance()->nonactiveDisplay_ = !CadSettings::instance()->nonactiveDisplay_;
    return 0;
}

class SettingsCmd : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // The handler is registered before the command starts, so the dialog's cmd entry can be
        // executed.
        KcCmdEngine::instance()->registerCmd("cad_set_nonactive_display", testNonactiveDisplay, "cad");
        cmd_ = start<Cmd_settings>();
    }

    static QString panel(const char *label)
    {
        // The expected dialog is one control record ended by a blank line.
        return QStringLiteral("type: control\ncontrol: text\ntext: ") + QLatin1String(label)
            + QStringLiteral("\ncmd: cad_set_nonactive_display\n\n");
    }

    Cmd_settings *cmd_ = nullptr;
};

TEST_F(SettingsCmd, TheSwitchNamesTheModeOfReferenceDrawings)
{
    EXPECT_EQ(cmd_->name_, QStringLiteral("settings"));
    EXPECT_EQ(cmd_->hint(), QStringLiteral("change the software settings"));
    // The default true gives the GRAY label. Each execution toggles between the two labels.
    ASSERT_TRUE(CadSettings::instance()->nonactiveDisplay_);
    EXPECT_EQ(cmd_->dialogZml(), panel("[GRAY referance drawing]"));
    kcExecute("cad_set_nonactive_display");
    EXPECT_EQ(cmd_->dialogZml(), panel("[COLOR reference drawing]"));
    kcExecute("cad_set_nonactive_display");
    EXPECT_EQ(cmd_->dialogZml(), panel("[GRAY referance drawing]"));
    EXPECT_EQ(cmd_->hint(), QStringLiteral("change the software settings"));
}

TEST_F(SettingsCmd, PointsAndResetsChangeNothing)
{
    xy(10, 10);
    reset();
    move(20, 20);
    // A point is ignored with no active drawing too.
    ActiveFile::set(nullptr);
    xy(10, 10);
    EXPECT_EQ(cmdQueue->active(), cmd_);
    EXPECT_TRUE(cmd_->points_.isEmpty());
    EXPECT_EQ(file_->objects_.count(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);
}

} // namespace
