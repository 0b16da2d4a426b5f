/*
 * Tests CadSettingsItemCol, the shared collection of seven named settings. Each setting is a
 * CadSettingsItemDBL or a CadSettingsItemBOOL that converts its value to and from text. item()
 * finds an entry by name and returns the matching member itself, so a change made by name shows in
 * the member. The number items write six decimals and read only the leading number, whatever the
 * process locale, and the truth items accept only the exact word true.
 */
#include "OrxCadSettingsItem.h"
#include "OrxCadSettingsItemCol.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

using Orx::CadSettingsItemBOOL;
using Orx::CadSettingsItemCol;
using Orx::CadSettingsItemDBL;

namespace {

class SettingsItemsTest : public ::testing::Test
{
protected:
    void SetUp() override { CadSettingsItemCol::instance()->reset(); }
    void TearDown() override { CadSettingsItemCol::instance()->reset(); }
};

} // namespace

TEST_F(SettingsItemsTest, SevenItemsWithDefaultsAndNames)
{
    CadSettingsItemCol *col = CadSettingsItemCol::instance();
    struct Row { const char *name; const char *text; };
    const Row rows[] = {
        {"scale", "2.220000"},      {"draw_angle", "0.000000"},  {"draw_angle_use", "false"},
        {"draw_length", "1.000000"}, {"draw_length_use", "false"}, {"offset", "0.000000"},
        {"offset_use", "false"},
    };
    // The map holds exactly the seven rows below, and an unknown name gives null.
    EXPECT_EQ(col->items_.size(), 7);
    for (const Row &row : rows) {
        Orx::CadSettingsItemBase *item = col->item(row.name);
        ASSERT_NE(item, nullptr) << row.name;
        EXPECT_EQ(item->name_, QByteArray(row.name));
        EXPECT_EQ(item->toString(), QString::fromLatin1(row.text)) << row.name;
    }
    EXPECT_EQ(col->item("nope"), nullptr);
    EXPECT_EQ(col->item("offset"), &col->offset_);
    EXPECT_EQ(col->item("draw_length_use"), &col->drawLengthUse_);
}

TEST_F(SettingsItemsTest, ChangesThroughTheMapReachTheMembers)
{
    CadSettingsItemCol *col = CadSettingsItemCol::instance();
    col->item("offset")->fromString("12.5");
    col->item("offset_use")->fromString("true");
    EXPECT_EQ(col->offset_.value_, 12.5);
    EXPECT_TRUE(col->offsetUse_.value_);
    col->reset();
    EXPECT_EQ(col->offset_.value_, 0.0);
    EXPECT_FALSE(col->offsetUse_.value_);
}

TEST(SettingsItemDbl, FromStringTakesTheLeadingNumber)
{
    struct Row { const char *text; double value; };
    // Reading accepts leading blanks, an optional sign, digits with an optional point, and an
    // exponent only when digits follow it, and stops at anything else; for example "1,5" stops at
    // the comma and gives 1. Text with no number gives 0, and so do overflow (1e999), nan and inf,
    // rather than the default 99.
    const Row rows[] = {
        {"12.5", 12.5},   {"  -3", -3.0},   {"+4.25abc", 4.25}, {".5", 0.5},
        {"7.", 7.0},      {"1e3", 1000.0},  {"2e", 2.0},        {"2e+", 2.0},
        {"1.5E-1x", 0.15}, {"abc", 0.0},    {"", 0.0},          {"-", 0.0},
        {".", 0.0},       {"1,5", 1.0},     {"1e999", 0.0},     {"nan", 0.0},
        {"inf", 0.0},
    };
    for (const Row &row : rows) {
        // The default of 99 makes a row that fails to change the value show up.
        CadSettingsItemDBL item("x", 99.0);
        item.fromString(QString::fromLatin1(row.text));
        EXPECT_DOUBLE_EQ(item.value_, row.value) << row.text;
    }
}

TEST(SettingsItemDbl, ToStringHasSixDecimals)
{
    EXPECT_EQ(CadSettingsItemDBL("s", 2.22).toString(), QStringLiteral("2.220000"));
    EXPECT_EQ(CadSettingsItemDBL("s", -0.5).toString(), QStringLiteral("-0.500000"));
}

TEST(SettingsItemDbl, ConversionIgnoresTheProcessLocale)
{
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // Under de_DE the C library uses a comma as the decimal mark, so getting a dot shows the
    // conversion does not follow the locale. The old locale is put back before the checks.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    CadSettingsItemDBL item("s", 2.22);
    const QString text = item.toString();
    item.fromString("3.75");
    const double parsed = item.value_;
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_EQ(text, QStringLiteral("2.220000"));
    EXPECT_EQ(parsed, 3.75);
}

TEST(SettingsItemBool, OnlyTrueIsTrue)
{
    CadSettingsItemBOOL item("b", false);
    EXPECT_EQ(item.toString(), QStringLiteral("false"));
    item.fromString("true");
    EXPECT_TRUE(item.value_);
    EXPECT_EQ(item.toString(), QStringLiteral("true"));
    // A different case, a leading space, 1, yes and the empty string all read as false.
    for (const char *text : {"false", "TRUE", "1", "yes", " true", ""}) {
        item.value_ = true;
        item.fromString(QString::fromLatin1(text));
        EXPECT_FALSE(item.value_) << text;
    }
}
