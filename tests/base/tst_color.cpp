/*
 * Tests the Color type: its numbered palette, construction from components, from colour names or
 * "r,g,b" text, writing back to text, and the inverse, brighten and distance2 helpers. expectRgb
 * compares the three components and labels any failure with the case text. The text cases fix the
 * parser's edge cases. Names must match exactly in lower case, and only three integer fields are
 * accepted. Numbers wrap to their low eight bits, and any rejected text gives black.
 */
#include "OrxColor.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

struct Rgb
{
    int r, g, b;
};

void expectRgb(const Orx::Color &c, Rgb want, const char *what)
{
    EXPECT_EQ(c.r(), want.r) << what;
    EXPECT_EQ(c.g(), want.g) << what;
    EXPECT_EQ(c.b(), want.b) << what;
}

TEST(Color, NamedNumbers)
{
    // Row i is palette entry i, so the enum values used elsewhere must match it: orange is row 11
    // and dgray row 10. Indexes outside 0..12 give black.
    const Rgb table[] = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255},
                         {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {211, 211, 211},
                         {128, 128, 128}, {64, 64, 64}, {255, 165, 0}, {138, 42, 42}};
    for (int i = 0; i < 13; ++i)
        expectRgb(Orx::Color(i), table[i], qPrintable(QString::number(i)));
    expectRgb(Orx::Color(13), {0, 0, 0}, "13");
    expectRgb(Orx::Color(-1), {0, 0, 0}, "-1");
    expectRgb(Orx::Color(Orx::Color::orange), {255, 165, 0}, "enum");
    EXPECT_EQ(Orx::Color(Orx::Color::dgray), Orx::Color(64, 64, 64));
}

TEST(Color, ComponentsKeepLowEightBits)
{
    // Each component keeps only its low byte: 256 gives 0, -1 gives 255, 511 gives 255.
    expectRgb(Orx::Color(256, -1, 511), {0, 255, 255}, "components");
}

TEST(Color, FromText)
{
    struct Case
    {
        const char *text;
        Rgb want;
    };
    // A field keeps its leading integer, as "1,2x,3" and "1.9,2,3" show. Text like "1,x2,3",
    // "1,,3" or a lone sign rejects the whole input. 300 wraps to 44 (300 − 256), and a value
    // beyond int range gives black.
    const Case cases[] = {
        {"white", {255, 255, 255}},
        {"White", {0, 0, 0}},
        {"white ", {0, 0, 0}},
        {"red", {255, 0, 0}},
        {"green", {0, 255, 0}},
        {"blue", {0, 0, 255}},
        {"yellow", {255, 255, 0}},
        {"cyan", {0, 255, 255}},
        {"magenta", {255, 0, 255}},
        {"gray", {128, 128, 128}},
        {"lgray", {211, 211, 211}},
        {"dgray", {64, 64, 64}},
        {"orange", {255, 165, 0}},
        {"brown", {138, 42, 42}},
        {"black", {0, 0, 0}},
        {"purple", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"255 , 128 , 0", {255, 128, 0}},
        {"1,2,3,", {1, 2, 3}},
        {"1,2", {0, 0, 0}},
        {"1,2,3,4", {0, 0, 0}},
        {"1,,3", {0, 0, 0}},
        {"1,x2,3", {0, 0, 0}},
        {"1,2x,3", {1, 2, 3}},
        {"\t+7,-0,8", {7, 0, 8}},
        {"300,-1,255", {44, 255, 255}},
        {"2147483647,0,0", {255, 0, 0}},
        {"2147483648,0,0", {0, 0, 0}},
        {"-2147483648,1,1", {0, 1, 1}},
        {"99999999999999999999,1,1", {0, 0, 0}},
        {"1.9,2,3", {1, 2, 3}},
        {"-,2,3", {0, 0, 0}},
    };
    for (const Case &c : cases)
        expectRgb(Orx::Color(QString::fromUtf8(c.text)), c.want, c.text);
}

TEST(Color, TextRoundTrip)
{
    // Color(1) is black and Color(0) white, and toString writes plain "r,g,b" that the text
    // constructor reads back to an equal colour.
    EXPECT_EQ(Orx::Color(1).toString(), QStringLiteral("0,0,0"));
    EXPECT_EQ(Orx::Color(0).toString(), QStringLiteral("255,255,255"));
    for (int i = 0; i < 13; ++i) {
        const Orx::Color c(i);
        EXPECT_EQ(Orx::Color(c.toString()), c) << i;
    }
    const Orx::Color odd(7, 200, 13);
    EXPECT_EQ(Orx::Color(odd.toString()), odd);
}

TEST(Color, TextIgnoresProcessLocale)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    // 1000 wraps to 232 (1000 − 3 × 256), and "1.5" still reads as 1 under the German locale, so
    // the parser takes neither comma nor dot from the process locale.
    EXPECT_EQ(Orx::Color("1000,2,3").toString(), QStringLiteral("232,2,3"));
    EXPECT_EQ(Orx::Color("1.5,2,3"), Orx::Color(1, 2, 3));
    std::setlocale(LC_ALL, "C");
}

TEST(Color, InverseBrightenDistance)
{
    // inverse takes each component from 255.
    EXPECT_EQ(Orx::Color(10, 0, 255).inverse(), Orx::Color(245, 255, 0));

    Orx::Color c(10, 250, 128);
    // brighten adds the same amount to all three components and clamps each to 0..255. 250 + 10
    // stops at 255, and −200 takes (20, 255, 138) to (0, 55, 0).
    c.brighten(10);
    EXPECT_EQ(c, Orx::Color(20, 255, 138));
    c.brighten(-200);
    EXPECT_EQ(c, Orx::Color(0, 55, 0));
    // Adding INT_MAX must clamp to white without overflowing into negatives.
    c.brighten(2147483647);
    EXPECT_EQ(c, Orx::Color(255, 255, 255));

    // Components count as fractions of 255 before squaring, so white to black gives 3, and gray at
    // 128 to black gives 3·(128/255)².
    EXPECT_DOUBLE_EQ(Orx::Color(0).distance2(Orx::Color(1)), 3.0);
    EXPECT_DOUBLE_EQ(Orx::Color(2).distance2(Orx::Color(2)), 0.0);
    EXPECT_NEAR(Orx::Color(9).distance2(Orx::Color(1)), 3 * (128.0 / 255) * (128.0 / 255), 1e-6);
}

} // namespace
