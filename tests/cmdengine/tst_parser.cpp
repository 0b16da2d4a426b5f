/*
 * Checks kcParse, which splits command text into a list of argument collections, and the KcArg and
 * KcArgCol helpers that render, look up and format arguments. describe() flattens a parse into one
 * string so each table row states its whole expected result; named arguments appear as -name=value
 * and everything else as its bytes. The EngineTest fixture supplies the logger whose lines the
 * notice test reads, and CommaLocale switches locale for the tests that must not depend on it.
 */
#include "KcArgCol.h"
#include "KcCmdParser.h"
#include "KcFormat.h"
#include "KcLogger.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

namespace {

// Renders a parse as "[cmd|positional|-name=value][...]".
std::string describe(const KcArgColList &commands)
{
    std::string out;
    for (const auto &args : commands) {
        out += '[';
        for (int i = 0; i < args->size(); ++i) {
            if (i)
                out += '|';
            const KcArg *arg = args->at(i);
            // An argument with empty bytes is shown in named form even without a name, so the lone
            // minus in "a -" renders as -=.
            if (!arg->name().isEmpty() || arg->bytes().isEmpty())
                out += '-' + arg->name().toStdString() + '=';
            out += arg->bytes().toStdString();
        }
        out += ']';
    }
    return out;
}

struct ParseCase
{
    const char *text;
    const char *expected;
};

// The table fixes these rules: semicolons and newlines end commands and runs of them collapse, yet
// text followed by a trailing separator still yields one empty command; a name takes the last
// plain word before the next name or the command's end; an empty quoted string drops the rest of
// the text; an unclosed quote runs to the end; a closing quote ends its token; and a minus starts
// a name only when strtod cannot read the token as a finite number.
const ParseCase parseCases[] = {
    {"", "[]"},
    {"  \t ;\n ; ", "[]"},
    {"cmd;", "[cmd][]"},
    {";cmd", "[cmd]"},
    {"a 1;b 2\nc 3", "[a|1][b|2][c|3]"},
    {"a;;;\n;b", "[a][b]"},
    {"xy \"1.5\" \"-2.25\" \"0\"", "[xy|1.5|-2.25|0]"},
    {"a -x p q r", "[a|-x=r]"},
    {"a -x;b", "[a|-x=][b]"},
    {"a -", "[a|-=]"},
    {"a \"b c\" \"\" d", "[a|b c]"},
    {"a \"never closed; x\ty", "[a|never closed; x\ty]"},
    {"a \"", "[a]"},
    {"\"\"a b", "[]"},
    {"a\r", "[a\r]"},
    {"a \"x\"y", "[a|x|y]"},
    {"a b\"c d", "[a|b\"c|d]"},
    {"a\tb\t\tc", "[a|b|c]"},
    {"a -b 1 -c 2", "[a|-b=1|-c=2]"},
    {"-x 5", "[-x=5]"},
    {"a \"-x\" 5", "[a|-x=5]"},
    {"a -x 1 2 ; b", "[a|-x=2][b]"},
    {"a -x 1 ;", "[a|-x=1][]"},
    // A minus followed by anything strtod reads is a plain token.
    {"a -1e5x -0x1p3 -inf -nan -infinity -.5", "[a|-1e5x|-0x1p3|-inf|-nan|-infinity|-.5]"},
    // Out of the range of a double: a name.
    {"a -1e999", "[a|-1e999=]"},
    {"a -e5 -x1", "[a|-e5=|-x1=]"},
    {"\xc3\xa4 \xc3\xb6\xe2\x82\xac", "[\xc3\xa4|\xc3\xb6\xe2\x82\xac]"},
    {"a \x01\x7f\xff", "[a|\x01\x7f\xff]"},
};

class ParseTable : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseTable, GivesExpectedCommands)
{
    const ParseCase &c = GetParam();
    EXPECT_EQ(describe(kcParse(c.text)), c.expected) << "text: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(CommandText, ParseTable, ::testing::ValuesIn(parseCases));

TEST(Parser, NullTextGivesOneEmptyCommand)
{
    EXPECT_EQ(describe(kcParse(nullptr)), "[]");
}

TEST(Parser, StopsAtNulByte)
{
    // The explicit length keeps the NUL and the command after it inside the array, yet kcParse
    // reads only up to the NUL.
    const QByteArray text("a 1\0b 2", 7);
    EXPECT_EQ(describe(kcParse(text.constData())), "[a|1]");
}

TEST(Parser, HugeLinesAndNumbers)
{
    const QByteArray word(1 << 20, 'w');
    EXPECT_EQ(kcParse(("a " + word).constData()).front()->at(1)->bytes().size(), word.size());

    // A minus followed by 2^20 sevens overflows a double, so the token becomes a name of 1048576
    // sevens with no value.
    const QByteArray digits = "-" + QByteArray(1 << 20, '7');
    const KcArgColList number = kcParse(("a " + digits).constData());
    ASSERT_EQ(number.front()->size(), 2);
    // Beyond the range of a double: a named argument.
    EXPECT_EQ(number.front()->at(1)->name(), digits.mid(1));
    EXPECT_TRUE(number.front()->at(1)->bytes().isEmpty());

    const QByteArray quotes(1 << 20, '"');
    // The first pair of quotes is an empty quoted string, so the parse stops there with one
    // command.
    EXPECT_EQ(kcParse(quotes.constData()).size(), 1u);
    const QByteArray separators(1 << 20, ';');
    EXPECT_EQ(describe(kcParse(separators.constData())), "[]");
}

TEST(Parser, NegativeNumbersStayPositionalInAnyLocale)
{
    CommaLocale locale;
    // Both tokens must stay positional while CommaLocale is in force; unlike the locale test
    // below, this one does not skip when that locale is unavailable.
    EXPECT_EQ(describe(kcParse("xy -1.5 -2,5")), "[xy|-1.5|-2,5]");
}

TEST(Arg, TextForm)
{
    struct Case
    {
        const char *before, *value, *name, *after;
    } cases[] = {
        {"", "v", "", "v"},
        {"x", "v", "", "x v"},
        {"x{", "v", "", "x{v"},
        {"x", "a b", "", "x a b"},
        {"x", "say \"hi\"", "", "x \"say \\\"hi\\\"\""},
        {"x{", "\"", "", "x{\"\\\"\""},
        {"x", "", "", "x"},
        {"x", "", "n", "x "},
        {"x{", "", "n", "x{"},
        {"", "", "n", ""},
    };
    for (const Case &c : cases) {
        QByteArray text(c.before);
        KcArg(c.value, c.name).appendTo(text);
        // appendTo puts a blank before the value unless the text is empty or ends in {, quotes a
        // value holding a double quote with the inner quotes escaped by backslashes, writes just
        // that blank for an empty named value and nothing for an empty unnamed one; the name
        // itself is never written.
        EXPECT_EQ(text.toStdString(), c.after) << c.value;
    }
    EXPECT_EQ(KcArg("v").toString(), "v");
}

TEST(ArgCol, TextFormStartsWithTwoBlanks)
{
    KcArgCol args;
    QByteArray empty;
    args.toString(empty);
    EXPECT_TRUE(empty.isEmpty());

    args.add("cmd");
    args.add("{");
    args.add("1");
    args.add("", "flag");
    args.add("v", "name");
    args.addError("bad \"%s\"", "x");
    // Each argument is appended as in the test above after a leading blank, giving two blanks
    // before cmd and two between 1 and v, where the empty flag left only its blank.
    EXPECT_EQ(args.toString(), "  cmd {1  v \"bad \\\"x\\\"\"");
}

TEST(ArgCol, Lookup)
{
    KcArgCol args;
    args.add("cmd");
    args.add("a", "n");
    args.add("b", "N");
    args.add("c", "n");
    EXPECT_EQ(args.at(-1), nullptr);
    EXPECT_EQ(args.at(4), nullptr);
    EXPECT_STREQ(args.at(0)->value(), "cmd");
    // Occurrences count from 0 among arguments with exactly this name, so the one named N is
    // skipped and occurrence 1 is c.
    EXPECT_STREQ(args.get("n", 1)->value(), "c");
    EXPECT_EQ(args.get("n", 2), nullptr);
    EXPECT_EQ(args.get("n", -1), nullptr);
    EXPECT_EQ(args.count("n"), 2);
    EXPECT_EQ(args.count("x"), 0);
}

TEST_F(EngineTest, GetValWritesNoticeExceptForNegativeOccurrence)
{
    KcArgCol args;
    args.add("cmd");
    args.add("a", "n");
    EXPECT_EQ(args.getValOr("n", "d", -1), nullptr);
    EXPECT_TRUE(logger.lines.isEmpty());

    EXPECT_STREQ(args.getValOr("n", "d", 0), "a");
    // Occurrence 1 of n is missing, so the default comes back.
    EXPECT_STREQ(args.getValOr("n", "d", 1), "d");
    EXPECT_STREQ(args.getVal("n")->value(), "a");
    const QString notice = "Used obslolete KcArgCol::getVal method";
    EXPECT_EQ(logger.lines, QStringList({notice, notice, notice}));
}

TEST(ArgCol, FormatLimits)
{
    KcArgCol args;
    const std::string longest(1000, 'f');
    const std::string tooLong(1001, 'f');
    // A format longer than 1000 bytes is dropped although the call still returns 1, so only the
    // error from the first call is added, while the 1000-byte format below is accepted.
    EXPECT_EQ(args.addError("%s", tooLong.c_str()), 1); // long argument: fine
    EXPECT_EQ(args.addError(tooLong.c_str()), 1);       // long format: ignored
    EXPECT_EQ(args.addf(tooLong.c_str(), "n"), 1);
    EXPECT_EQ(args.size(), 1);
    args.addError(longest.c_str());
    EXPECT_EQ(args.count("error"), 2);

    // Output far beyond any fixed buffer arrives whole.
    const std::string big(50000, 'b');
    args.addf("<%s>", "big", big.c_str());
    // 50000 bytes plus the two angle brackets.
    EXPECT_EQ(args.get("big")->bytes().size(), 50002);

    // Outside text passed as an argument is never interpreted.
    args.addError("%s", "%s%n%d");
    ASSERT_EQ(args.count("error"), 3);
    EXPECT_STREQ(args.get("error", 2)->value(), "%s%n%d");
    EXPECT_EQ(args.addErrorText("100% %s"), 1);
    ASSERT_EQ(args.count("error"), 4);
    EXPECT_STREQ(args.get("error", 3)->value(), "100% %s");

    args.addInt(-42, "i");
    EXPECT_STREQ(args.get("i")->value(), "-42");
}

TEST(ArgCol, AtDouble)
{
    KcArgCol args;
    for (const char *v : {"cmd", "1.5", "", "2x", "-0x10", "1e3", "abc"})
        args.add(v);
    EXPECT_EQ(args.atDouble(1, 7), 1.5);
    // An empty value reads as 0 rather than the default, a partly numeric one such as 2x gives the
    // default, a signed hex value is read, and indexes outside 0..6 give the default.
    EXPECT_EQ(args.atDouble(2, 7), 0.0);
    EXPECT_EQ(args.atDouble(3, 7), 7.0);
    EXPECT_EQ(args.atDouble(4, 7), -16.0);
    EXPECT_EQ(args.atDouble(5, 7), 1000.0);
    EXPECT_EQ(args.atDouble(6, 7), 7.0);
    EXPECT_EQ(args.atDouble(7, 7), 7.0);
    EXPECT_EQ(args.atDouble(-1, 7), 7.0);
}

TEST(Numbers, IndependentOfLocale)
{
    CommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no de_DE locale on this system";
    KcArgCol args;
    args.add("cmd");
    args.add("2.5");
    args.add("2,5");
    // Reading and formatting both use a point as decimal separator while CommaLocale is active.
    EXPECT_EQ(args.atDouble(1, 0), 2.5);
    EXPECT_EQ(args.atDouble(2, 0), 0.0);
    args.addf("%.2f", "r", 1.25);
    EXPECT_STREQ(args.get("r")->value(), "1.25");
    EXPECT_EQ(kcFormat("%g", 0.5), "0.5");
}

} // namespace
