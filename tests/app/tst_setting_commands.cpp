/*
 * Drives the CAD setting commands through the command line and checks the attribute, settings and
 * item singletons they write. Each test calls runCommandLine, which returns a CommandOutcome with
 * an error flag and text, and then reads the singleton fields directly. The fixture registers the
 * queue and startup commands on a freshly reset engine. It resets all three singletons before and
 * after each test, and the table-driven tests also reset after every case. Every line therefore
 * starts from the default values that many expectations compare against.
 */
#include "CommandRun.h"
#include "OrxCadAttrCol.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxCmdQueue.h"
#include "OrxStartup.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <functional>
#include <string>

using namespace Orx;

namespace {

// Shorthand for the settings singleton. This helper and the two below dereference instance() so
// that each case can be a one-line lambda.
CadSettings &settings()
{
    return *CadSettings::instance();
}

CadAttrCol &attrs()
{
    return *CadAttrCol::instance();
}

CadSettingsItemCol &items()
{
    return *CadSettingsItemCol::instance();
}

class SettingCommands : public ::testing::Test
{
protected:
    // The engine reset comes first because it empties the command table that the two register
    // calls then fill; the singletons are reset after registration.
    void SetUp() override
    {
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
        Startup::registerCommands();
        resetAll();
    }
    // Resetting again on exit keeps values written here, such as the grid or the text, from
    // reaching later suites that share the same singletons.
    void TearDown() override
    {
        resetAll();
        KcCmdEngine::instance()->resetForTesting();
    }
    // Gives every case the same defaults. The failing-command rows compare against them: width
    // 0.5, size 2.0, transparency 0.9, symbol "point" and text "text".
    static void resetAll()
    {
        settings().reset();
        attrs().reset();
        items().reset();
    }
};

// One row of a command table. It holds the line to run, the exact error text expected, and a
// predicate on the state right after the run and before the reset.
struct Case
{
    const char *line;
    const char *error; // nullptr: no error expected
    std::function<bool()> holds;
};

} // namespace

TEST_F(SettingCommands, AttributeAndTextCommands)
{
    // Captured before any command runs, so the checks on the indexed and "second" colors can show
    // that the main color was left alone.
    const Color defaultColor = attrs().color_.value_;
    // Several rows pin down parsing quirks. "cad_set_text_size 3.5mm" keeps 3.5, while
    // "cad_set_size 4.5mm" gives 0.0. "cad_set_width abc" gives 0.0 with no error.
    // cad_set_qprint_use takes the leading integer: "3.9" gives 3, "2x" gives 2, "x" gives 0, and
    // "99999999999" saturates at INT_MAX. The rows with an error text all have a missing argument,
    // and then the field keeps its default.
    const Case cases[] = {
        {"cad_set_color red", nullptr, [] { return attrs().color_.value_ == Color(255, 0, 0); }},
        {"cad_set_color red 3", nullptr,
         [=] { return attrs().color3_.value_ == Color(255, 0, 0) && attrs().color_.value_ == defaultColor; }},
        {"cad_set_color blue second", nullptr,
         [=] { return attrs().color2_.value_ == Color(0, 0, 255) && attrs().color_.value_ == defaultColor; }},
        {"cad_set_color 10,20,30", nullptr, [] { return attrs().color_.value_ == Color(10, 20, 30); }},
        {"cad_set_color nocolor", nullptr, [] { return attrs().color_.value_ == Color(0, 0, 0); }},
        {"cad_set_color", "you must enter the color", [=] { return attrs().color_.value_ == defaultColor; }},
        {"cad_set_width 0.75", nullptr, [] { return attrs().width_.value_ == 0.75; }},
        {"cad_set_width abc", nullptr, [] { return attrs().width_.value_ == 0.0; }},
        {"cad_set_width", "you must enter the value", [] { return attrs().width_.value_ == 0.5; }},
        {"cad_set_text_size 3.5mm", nullptr, [] { return attrs().size_.value_ == 3.5; }},
        {"cad_set_text_size", "you must enter the value", [] { return attrs().size_.value_ == 2.0; }},
        {"cad_set_size 4.5", nullptr, [] { return attrs().size_.value_ == 4.5; }},
        {"cad_set_size 4.5mm", nullptr, [] { return attrs().size_.value_ == 0.0; }},
        {"cad_set_size", "you must enter the value", [] { return attrs().size_.value_ == 2.0; }},
        {"cad_set_object_transparency 0.4", nullptr, [] { return attrs().transp_.value_ == 0.4; }},
        {"cad_set_object_transparency", "you must enter the transparency",
         [] { return attrs().transp_.value_ == 0.9; }},
        {"cad_set_symbol arrow", nullptr, [] { return attrs().symbol_.value_ == "arrow"; }},
        {"symbol arrow", nullptr, [] { return attrs().symbol_.value_ == "arrow"; }},
        {"cad_set_symbol arrow line_beg", nullptr,
         [] { return attrs().symbolBeg_.value_ == "arrow" && attrs().symbol_.value_ == "point"; }},
        {"cad_set_symbol arrow line_end", nullptr,
         [] { return attrs().symbolEnd_.value_ == "arrow" && attrs().symbolBeg_.value_ == "null"; }},
        {"cad_set_symbol arrow middle", nullptr,
         [] {
             // A position word the command does not use, such as "middle", changes none of the
             // three symbols and reports no error.
             return attrs().symbol_.value_ == "point" && attrs().symbolBeg_.value_ == "null"
                 && attrs().symbolEnd_.value_ == "null";
         }},
        {"cad_set_symbol", "you must enter the symbol", [] { return attrs().symbol_.value_ == "point"; }},
        {"cad_set_color_use", nullptr, [] { return !attrs().colorUse_.value_; }},
        {"cad_set_color2_use", nullptr, [] { return attrs().color2Use_.value_; }},
        {"cad_set_text_metric", nullptr, [] { return attrs().metric_.value_; }},
        {"cad_set_text_bold", nullptr, [] { return attrs().bold_.value_; }},
        {"cad_set_text \"two words\"", nullptr, [] { return settings().text_ == "two words"; }},
        {"text hello", nullptr, [] { return settings().text_ == "hello"; }},
        {"cad_set_text", "you must enter the text", [] { return settings().text_ == "text"; }},
        {"text", "you must enter the text", [] { return settings().text_ == "text"; }},
        {"cad_set_link anything", nullptr, [] { return settings().link_.isEmpty(); }},
        {"cad_set_featcmd ann_other", nullptr, [] { return settings().featcmd_ == "ann_other"; }},
        {"cad_set_featcmd", "you must enter the command", [] { return settings().featcmd_ == "ann_set_category"; }},
        {"cad_set_active_image ../cat.png", nullptr, [] { return settings().activeImage_ == "../cat.png"; }},
        {"cad_set_active_image", "you must enter the image", [] { return settings().activeImage_ == "../pig.png"; }},
        {"cad_set_print_files a.png", nullptr, [] { return settings().printFiles_ == "a.png"; }},
        {"cad_set_print_files", "you must enter the value", [] { return settings().printFiles_.isEmpty(); }},
        {"cad_set_grid -1", nullptr, [] { return settings().grid() == -1.0 && cmdQueue->grid_ == -1.0; }},
        {"cad_set_grid 2.5", nullptr, [] { return cmdQueue->grid_ == 2.5; }},
        {"cad_set_grid", "you must enter the grid span", [] { return cmdQueue->grid_ == 0.0; }},
        {"cad_set_qprint_use 3.9", nullptr, [] { return settings().qprintUse_ == 3; }},
        {"cad_set_qprint_use 2x", nullptr, [] { return settings().qprintUse_ == 2; }},
        {"cad_set_qprint_use -2", nullptr, [] { return settings().qprintUse_ == -2; }},
        {"cad_set_qprint_use x", nullptr, [] { return settings().qprintUse_ == 0; }},
        {"cad_set_qprint_use 99999999999", nullptr, [] { return settings().qprintUse_ == INT_MAX; }},
        {"cad_set_qprint_use", "you must enter the value", [] { return settings().qprintUse_ == 1; }},
    };
    // SCOPED_TRACE puts the command line into any failure message, because every row shares the
    // same assertions.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Set before each run so the cad_set_link row shows that the command empties the link
        // whatever its argument, rather than just seeing an empty default.
        settings().link_ = QStringLiteral("old link");
        const CommandOutcome outcome = runCommandLine(c.line);
        // The error flag must match the table both ways: an unexpected error fails just as a
        // missing one does.
        EXPECT_EQ(outcome.hasError, c.error != nullptr);
        if (c.error) {
            EXPECT_EQ(outcome.error, QString::fromLatin1(c.error));
        }
        // The predicate runs before resetAll, so it sees the state the command left.
        EXPECT_TRUE(c.holds());
        resetAll();
    }
}

// A successful attribute command raises that attribute's set_ flag, while one that fails for a
// missing value leaves the flag down.
TEST_F(SettingCommands, AttributeCommandsMarkTheAttributeSet)
{
    // Cleared by hand first, so the flags can only become true through the commands below.
    attrs().width_.set_ = false;
    attrs().bold_.set_ = false;
    runCommandLine("cad_set_width 1");
    runCommandLine("cad_set_text_bold");
    EXPECT_TRUE(attrs().width_.set_);
    EXPECT_TRUE(attrs().bold_.set_);
    attrs().width_.set_ = false;
    runCommandLine("cad_set_width");
    EXPECT_FALSE(attrs().width_.set_);
}

// Calls the engine with a prepared argument list instead of a parsed line, so the argument keeps
// its embedded quotes. The stored text is that argument wrapped in quotes, with each inner quote
// backslash-escaped.
TEST_F(SettingCommands, WrittenTextKeepsQuotesAsTheLogWritesThem)
{
    KcArgCol args;
    args.add("cad_set_text");
    args.add("say \"hi\"");
    KcCmdEngine::instance()->execute(args);
    EXPECT_EQ(settings().text_, QStringLiteral("\"say \\\"hi\\\"\""));
}

// All thirteen number settings read a leading number and drop the rest. So "3e2x" gives 300.0, and
// text with no number gives 0.0. A pointer to member lets one loop cover every command.
TEST_F(SettingCommands, NumberSettings)
{
    const struct {
        const char *name;
        double CadSettings::*field;
    } cases[] = {
        {"cad_set_symbol_scale", &CadSettings::symbolScale_},
        {"cad_set_papper_factor", &CadSettings::papperFactor_},
        {"cad_set_drawing_unit_in_mm", &CadSettings::drawingUnitInMm_},
        {"cad_set_papper_width_in_mm", &CadSettings::papperWidthInMm_},
        {"cad_set_papper_height_in_mm", &CadSettings::papperHeightInMm_},
        {"cad_set_fence_size", &CadSettings::fenceSize_},
        {"cad_set_qprint_img_w", &CadSettings::qprintImgW_},
        {"cad_set_qprint_img_h", &CadSettings::qprintImgH_},
        {"cad_set_qprint_scale", &CadSettings::qprintScale_},
        {"cad_set_qprint_scale2", &CadSettings::qprintScale2_},
        {"cad_set_qprint_factor", &CadSettings::qprintFactor_},
        {"cad_set_qprint_ppm", &CadSettings::qprintPpm_},
        {"cad_set_qprint_pix_to_pap", &CadSettings::qprintPixToPap_},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name(c.name);
        EXPECT_FALSE(runCommandLine((name + " 12.5").c_str()).hasError);
        EXPECT_EQ(settings().*c.field, 12.5);
        // Relies on the 12.5 just written: a missing value reports an error and leaves that value
        // in place rather than restoring a default.
        const CommandOutcome missing = runCommandLine(c.name);
        EXPECT_EQ(missing.error, QStringLiteral("you must enter the value"));
        EXPECT_EQ(settings().*c.field, 12.5);
        runCommandLine((name + " 3e2x").c_str());
        EXPECT_EQ(settings().*c.field, 300.0);
        runCommandLine((name + " -0.5").c_str());
        EXPECT_EQ(settings().*c.field, -0.5);
        runCommandLine((name + " none").c_str());
        EXPECT_EQ(settings().*c.field, 0.0);
    }
}

// Each switch inverts its field on every call and ignores any argument. So " true" flips the field
// back to its reset value instead of forcing it on.
TEST_F(SettingCommands, SwitchesFlipAndIgnoreArguments)
{
    const struct {
        const char *name;
        bool CadSettings::*field;
        bool start;
    } cases[] = {
        {"cad_set_ortho", &CadSettings::ortho_, false},
        {"cad_set_offset_erase_original", &CadSettings::offsetEraseOriginal_, false},
        {"cad_set_attribute_line_pick", &CadSettings::attributeLinePick_, false},
        {"cad_set_papper_maskless", &CadSettings::papperMaskless_, false},
        {"cad_set_fence_size_use", &CadSettings::fenceSizeUse_, false},
        {"cad_set_trimtoother_both", &CadSettings::trimtootherBoth_, false},
        {"cad_set_draw_rectangle", &CadSettings::drawRectangle_, true},
        {"cad_set_keep_ratio", &CadSettings::keepRatio_, true},
        {"cad_set_image2points", &CadSettings::image2points_, true},
        {"cad_open_in_active_view", &CadSettings::openInActiveView_, false},
        {"cad_set_unselect_mode", &CadSettings::unselectMode_, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The start column is the reset default, which is true only for draw rectangle, keep ratio
        // and image2points.
        EXPECT_EQ(settings().*c.field, c.start);
        EXPECT_FALSE(runCommandLine(c.name).hasError);
        EXPECT_EQ(settings().*c.field, !c.start);
        EXPECT_FALSE(runCommandLine((std::string(c.name) + " true").c_str()).hasError);
        EXPECT_EQ(settings().*c.field, c.start);
    }
}

// Select mode toggles between 0 and 1, and any other value, such as 7, becomes 0 on the next call.
TEST_F(SettingCommands, SelectAndReferenceScaleModesCycle)
{
    runCommandLine("cad_set_select_mode");
    EXPECT_EQ(settings().selectMode_, 1);
    runCommandLine("cad_set_select_mode");
    EXPECT_EQ(settings().selectMode_, 0);
    settings().selectMode_ = 7;
    runCommandLine("cad_set_select_mode");
    EXPECT_EQ(settings().selectMode_, 0);

    // From the reset value 0, the reference scale mode steps 1, 4, 2, 3 and back to 0; the five
    // recorded values fix that order.
    int seen[5];
    for (int &mode : seen) {
        runCommandLine("cad_set_reference_scale_mode");
        mode = settings().referenceScaleMode_;
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 4);
    EXPECT_EQ(seen[2], 2);
    EXPECT_EQ(seen[3], 3);
    EXPECT_EQ(seen[4], 0);
    // A value outside the cycle, such as 9, is left as it is.
    settings().referenceScaleMode_ = 9;
    runCommandLine("cad_set_reference_scale_mode");
    EXPECT_EQ(settings().referenceScaleMode_, 9);
}

// These commands convert through the settings items and report no error, even with no argument.
// Only the exact word "true" turns a flag on, so "yes" and a missing argument both give false. A
// number keeps its leading digits ("7m" gives 7.0). Unparsable or out-of-range text such as "x" or
// "1e999" gives 0.0. A bare cad_set_draw_length leaves 1.0.
TEST_F(SettingCommands, NamedSettingsUseTheItemsConversionAndNeverComplain)
{
    const Case cases[] = {
        {"cad_set_draw_length 12.5", nullptr, [] { return items().drawLength_.value_ == 12.5; }},
        {"cad_set_draw_length 7m", nullptr, [] { return items().drawLength_.value_ == 7.0; }},
        {"cad_set_draw_length x", nullptr, [] { return items().drawLength_.value_ == 0.0; }},
        {"cad_set_draw_length", nullptr, [] { return items().drawLength_.value_ == 1.0; }},
        {"cad_set_draw_length_use true", nullptr, [] { return items().drawLengthUse_.value_; }},
        {"cad_set_draw_length_use yes", nullptr, [] { return !items().drawLengthUse_.value_; }},
        {"cad_set_draw_angle 30", nullptr, [] { return items().drawAngle_.value_ == 30.0; }},
        {"cad_set_draw_angle_use true", nullptr, [] { return items().drawAngleUse_.value_; }},
        {"cad_set_offset 12.5", nullptr, [] { return items().offset_.value_ == 12.5; }},
        {"cad_set_offset 1e999", nullptr, [] { return items().offset_.value_ == 0.0; }},
        {"cad_set_offset_use true", nullptr, [] { return items().offsetUse_.value_; }},
        {"cad_set_offset_use", nullptr, [] { return !items().offsetUse_.value_; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const CommandOutcome outcome = runCommandLine(c.line);
        EXPECT_FALSE(outcome.hasError);
        EXPECT_TRUE(c.holds());
        resetAll();
    }
}

TEST_F(SettingCommands, NumbersIgnoreTheProcessLocale)
{
    // The string setlocale returns can be overwritten by a later call, so it is copied before
    // switching; a null result falls back to "C".
    const char *old = setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    // When the locale cannot be set, the process locale stays as it was and the test is skipped.
    if (!setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    runCommandLine("cad_set_width 0.75");
    const double width = attrs().width_.value_;
    runCommandLine("cad_set_size 1.25");
    const double size = attrs().size_.value_;
    // Under a comma-decimal locale, "2,5" still reads as 2.0, so parsing stops at the comma
    // instead of following the locale.
    runCommandLine("cad_set_fence_size 2,5");
    const double fence = settings().fenceSize_;
    runCommandLine("cad_set_offset 0.5");
    const double offset = items().offset_.value_;
    // The results were copied into locals, so the locale is restored straight after the four
    // commands and before any check runs.
    setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(width, 0.75);
    EXPECT_EQ(size, 1.25);
    EXPECT_EQ(fence, 2.0);
    EXPECT_EQ(offset, 0.5);
}
