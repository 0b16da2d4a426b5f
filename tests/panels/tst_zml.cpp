/*
 * Tests the ZML reader. zmlRecords splits text into records of key and value entries, and zmlRead
 * turns them into ZmlItem controls and spacers. The zmlExpand functions rewrite short forms in
 * place (two-letter codes, colon forms and upper-case prefixes) into full text before it is read.
 * The describe() helpers flatten the items into one token each, so a table case can state its
 * whole outcome as one string. The order of expansion matters, because prefix forms must be
 * expanded before two-letter codes.
 */
#include "OrxZml.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <clocale>

using namespace Orx;

namespace {

// One line per item, so that a table row states the whole outcome of a text.
QString describe(const ZmlItem &item)
{
    // Tokens: S<kind>:<value> for spacers; L, with p for plain text and b for bordered, around the
    // text; B[command|text|options] for buttons; X[...] for ButtonEx; E[command|text|width] for
    // edits.
    switch (item.kind) {
    case ZmlItem::Spacer:
        return QStringLiteral("S%1:%2").arg(item.spacerKind).arg(item.spacerValue);
    case ZmlItem::Label:
        return QStringLiteral("L%1%2[%3]")
            .arg(item.plainText ? QStringLiteral("p") : QString())
            .arg(item.bordered ? QStringLiteral("b") : QString())
            .arg(item.text);
    case ZmlItem::Button: {
        QString s = QStringLiteral("B[%1|%2").arg(item.command, item.text);
        if (!item.icon.isEmpty())
            s += QStringLiteral("|icon=") + item.icon;
        if (item.hasColor)
            s += QStringLiteral("|rgb=%1,%2,%3").arg(item.color.red()).arg(item.color.green()).arg(item.color.blue());
        if (item.marked)
            s += QStringLiteral("|mark");
        if (item.active)
            s += QStringLiteral("|active");
        // A size is printed only when it is zero or more. -1 stands for the control's own size, so
        // it is left out.
        if (item.iconSize >= 0)
            s += QStringLiteral("|size=%1").arg(item.iconSize);
        return s + QLatin1Char(']');
    }
    case ZmlItem::ButtonEx: {
        QString s = QStringLiteral("X[%1|%2").arg(item.command, item.text);
        if (!item.icon.isEmpty())
            s += QStringLiteral("|icon=") + item.icon;
        if (item.active)
            s += QStringLiteral("|active");
        if (item.iconSize >= 0)
            s += QStringLiteral("|size=%1").arg(item.iconSize);
        return s + QLatin1Char(']');
    }
    case ZmlItem::Edit:
        return QStringLiteral("E[%1|%2|%3]").arg(item.command, item.text).arg(item.width);
    }
    // Reached only for a kind the switch does not name.
    return QString();
}

// Tokens are joined by single blanks, so text without items describes as an empty string.
QString describe(const QString &text)
{
    QStringList parts;
    for (const ZmlItem &item : zmlRead(text))
        parts << describe(item);
    return parts.join(QLatin1Char(' '));
}

// The edit flag decides whether CE expands. Without it, CE is left as it stands (see
// TwoLetterFormsInOrder).
QString twoLetter(QString text, bool edit = false)
{
    zmlExpandTwoLetter(text, edit);
    return text;
}

QString prefixes(QString text)
{
    zmlExpandPrefixes(text);
    return text;
}

// what is printed with a failed expectation to name the case. items is the expected describe()
// output.
struct ReadCase {
    const char *what;
    QString text;
    QString items;
};

} // namespace

// Only the first colon splits, so "c: beg:" has the value "beg:".
TEST(ZmlRecords, EntriesKeysAndRecordBreaks)
{
    // A key is kept exactly; only blanks (not tabs) after the colon go.
    QList<ZmlRecord> r = zmlRecords(QStringLiteral(" a : x \nb:\ty\nc: beg:\n"));
    ASSERT_EQ(r.size(), 1);
    ASSERT_EQ(r[0].entries().size(), 3);
    EXPECT_EQ(r[0].entries()[0].key, QStringLiteral(" a "));
    EXPECT_EQ(r[0].entries()[0].value, QStringLiteral("x "));
    EXPECT_EQ(r[0].value(QStringLiteral("b")), QStringLiteral("\ty"));
    EXPECT_EQ(r[0].value(QStringLiteral("c")), QStringLiteral("beg:"));

    // A colon-less line ends the record and opens the next one with itself.
    r = zmlRecords(QStringLiteral("type: control\ncmd\ncontrol: text\n"));
    // A colon-less line becomes both key and value, so command() of the second record reads "cmd".
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].entries()[0].key, QStringLiteral("cmd"));
    EXPECT_EQ(r[1].command(), QStringLiteral("cmd"));

    // A final empty line leaves a record holding only the empty entry.
    r = zmlRecords(twoLetter(QStringLiteral("TC;CT;text: beg:;;")));
    // The two-letter expansion turns each ";" into a line break, so the closing ";;" leaves an
    // empty line, and that line opens a second record.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].value(QStringLiteral("text")), QStringLiteral("beg:"));
    ASSERT_EQ(r[1].entries().size(), 1);
    EXPECT_TRUE(r[1].entries()[0].key.isEmpty());

    // Leading blanks of a colon-less line are kept in the key only.
    r = zmlRecords(QStringLiteral("  hello"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].entries()[0].key, QStringLiteral("  hello"));
    EXPECT_EQ(r[0].entries()[0].value, QStringLiteral("hello"));

    // Empty text gives no records at all, not one empty record.
    EXPECT_TRUE(zmlRecords(QString()).isEmpty());
}

TEST(ZmlRecords, FirstEntryCountsButEveryCmdJoins)
{
    // value() returns the first "text" only. command() skips the empty first cmd and joins b and c
    // with ";".
    const QList<ZmlRecord> r = zmlRecords(QStringLiteral("text: one\ntext: two\ncmd:\ncmd: b\ncmd: c\n"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value(QStringLiteral("text")), QStringLiteral("one"));
    EXPECT_EQ(r[0].command(), QStringLiteral("b;c"));
}

TEST(ZmlRecords, BrIsALineBreak)
{
    // <br> inside a value breaks the line. "b" is then a colon-less line and opens a new record.
    QList<ZmlRecord> r = zmlRecords(QStringLiteral("type: control\ncontrol: text\ntext: a<br>b\n"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].value(QStringLiteral("text")), QStringLiteral("a"));
    EXPECT_EQ(r[1].entries()[0].key, QStringLiteral("b"));

    // A keyed line after <br> stays in the same record, so x becomes its command.
    r = zmlRecords(QStringLiteral("type: control\ncontrol: text\ntext: a<br>cmd: x\n"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].command(), QStringLiteral("x"));
}

TEST(ZmlRead, TableOfControlTexts)
{
    // The length of the hyphen line that an hr control becomes.
    const QString hyphens(37, QLatin1Char('-'));
    // Spacer kinds seen here: 0 offset_x, 1 newline, 2 relative_y, 3 minx. A label is preceded by
    // a relative_y of 5, a plain button by 2 and an edit by 3. Icon buttons, ButtonEx items and hr
    // get none. A label with a command becomes a kcview link, with the blank in the command
    // percent-encoded.
    const ReadCase cases[] = {
        {"label", twoLetter("TC;CT;text: beg:;;"), "S2:5 L[beg:]"},
        {"button", twoLetter("TC;CB;text: Clear;cmd: cad_set_link;;"), "S2:2 B[cad_set_link|Clear]"},
        {"label and edit", twoLetter("TC;CT;text: command:;;TC;control: edit;width: 200;;;;", true),
         "S2:5 L[command:] S2:3 E[||200]"},
        {"edit default width", "type: control\ncontrol: edit\ntext: 12\ncmd: x \"$TEXT\"\n", "S2:3 E[x \"$TEXT\"|12|-1]"},
        {"edit bad width", "type: control\ncontrol: edit\nwidth: wide\n", "S2:3 E[||0]"},
        {"two commands", "type: control\ncontrol: button\ncmd: a\ncmd: b\n", "S2:2 B[a;b|]"},
        {"empty first command", "type: control\ncontrol: button\ncmd:\ncmd: b\n", "S2:2 B[b|]"},
        {"link", prefixes("TEXT: [5];cmd: cad_set_grid 5;;"),
         "S2:5 L[<a href='kcview:://#cad_set_grid%205'>[5]</a>]"},
        {"hup", twoLetter("TC;CT;text: <hup>;;"), "S1:0"},
        {"space", twoLetter("TC;CT;text: <space>;;"), "S0:5"},
        {"hup with command is a link", twoLetter("TC;CT;text: <hup>;cmd: x;;"),
         "S2:5 L[<a href='kcview:://#x'><hup></a>]"},
        {"image label gets a frame", twoLetter("TC;CT;text: <img src='a.png'>;;"), "S2:5 Lb[<img src='a.png'>]"},
        {"command naming img frames too", twoLetter("TC;CT;text: a;cmd: imgx;;"),
         "S2:5 Lb[<a href='kcview:://#imgx'>a</a>]"},
        {"colour with two parts ignored", twoLetter("TC;CB;color: 1,2;;"), "S2:2 B[|]"},
        {"colour with four parts", twoLetter("TC;CB;color: 1, 2,3,4;mark: ;;"), "S2:2 B[||rgb=1,2,3|mark|size=24]"},
        {"colour not numbers", twoLetter("TC;CB;color: a,b,300;;"), "S2:2 B[||rgb=0,0,255|size=24]"},
        {"icon button", twoLetter("TC;CB;icon: /i/a.png;active:;text: T;;"), "B[|T|icon=/i/a.png|active|size=24]"},
        {"icon size", twoLetter("TC;CB;icon: /i/a.png;iconsize: 48;;"), "B[||icon=/i/a.png|size=48]"},
        {"tool button", prefixes("BUTTONEX:cmd_x;icon:/p.png;text:Go;;"), "X[cmd_x|Go|icon=/p.png|size=150]"},
        {"tool button without command", "type: control\ncontrol: buttonex\ntext: Go\niconsize: 64\nactive: 1\n",
         "X[|Go|active|size=64]"},
        {"prefix button", prefixes("BUTTON:cad_repaint;text:Repaint;;"), "S2:2 B[cad_repaint|Repaint]"},
        {"prefix edit keeps trailing blank", prefixes("EDIT: cad_set_offset ;;"), "S2:3 E[cad_set_offset ||-1]"},
        {"tab", prefixes("TAB:160;;"), "S3:160"},
        {"newline and space", prefixes("NEWLINE:;;SPACE:;;"), "S1:0 S0:5"},
        {"relative y", "type: control\ncontrol: spacer\nspacer: relative_y\nvalue: 7\n", "S2:7"},
        {"negative spacer value", "type: control\ncontrol: spacer\nspacer: minx\nvalue: -3\n", "S3:0"},
        {"fractional spacer value", "type: control\ncontrol: spacer\nspacer: minx\nvalue: 2.5\n", "S3:0"},
        {"unknown spacer word", "type: control\ncontrol: spacer\nspacer: sideways\nvalue: 4\n", "S0:4"},
        {"spacer without kind", "type: control\ncontrol: spacer\nvalue: 4\n", ""},
        {"hr", "type: control\ncontrol: hr\n", "Lp[" + hyphens + "]"},
        {"capital Control", "type: Control\ncontrol: text\ntext: a\n", ""},
        {"trailing blank in type", "type: control \ncontrol: text\ntext: a\n", ""},
        {"second type does not count", "type: other\ntype: control\ncontrol: text\n", ""},
        {"no kind", "type: control\ntext: a\n", ""},
        {"unknown kind", "type: control\ncontrol: slider\n", ""},
        {"empty", "", ""},
        {"nbsp", prefixes("TEXT:a&nbsp_b;;"), "S2:5 L[a&nbsp;b]"},
    };
    // Further rules: colours with two parts are ignored, four parts use the first three,
    // non-numbers read as 0 and 300 is clamped to 255, and a colour button gains size 24. ButtonEx
    // defaults to size 150. type must be exactly "control", and only the first type counts.
    // Negative or fractional minx values read as 0, an unknown spacer word falls back to kind 0,
    // and a spacer with no kind gives no item.
    for (const ReadCase &c : cases)
        EXPECT_EQ(describe(c.text), c.items) << c.what;
}

// A size below zero is the control's own, whatever the number: the items
// hold -1 for it and nothing smaller.
TEST(ZmlRead, NegativeSizesAreTheControlsOwn)
{
    const struct
    {
        const char *what;
        QString text;
        int iconSize;
        int width;
    } cases[] = {
        {"button", prefixes("BUTTON:x;iconsize: -10;;"), -1, -1},
        {"icon button", twoLetter("TC;CB;icon: /i/a.png;iconsize: -2;;"), -1, -1},
        {"tool button with icon", prefixes("BUTTONEX:x;icon:/p.png;iconsize:-150;;"), -1, -1},
        {"edit", "type: control\ncontrol: edit\nwidth: -5\n", -1, -1},
        {"zero stays", "type: control\ncontrol: edit\nwidth: 0\n", -1, 0},
    };
    // Each control comes after its leading spacer, so the control is the last item. An edit has no
    // icon size, so iconSize stays -1 there, and a width of 0 is kept as 0.
    for (const auto &c : cases) {
        const QList<ZmlItem> items = zmlRead(c.text);
        ASSERT_FALSE(items.isEmpty()) << c.what;
        EXPECT_EQ(items.last().iconSize, c.iconSize) << c.what;
        EXPECT_EQ(items.last().width, c.width) << c.what;
    }
}

TEST(ZmlRead, TabBeforeLabelKeepsOrder)
{
    // The tab's spacer comes first, then the label's own relative_y spacer, then the label.
    EXPECT_EQ(describe(prefixes("TAB:160;;TEXT:x;;")), QStringLiteral("S3:160 S2:5 L[x]"));
}

TEST(ZmlExpand, PrefixFormsInOrder)
{
    // Each prefix form becomes a full record. The closing ";;" leaves an empty line after it.
    EXPECT_EQ(prefixes("SPACE:;;"), QStringLiteral("type: control\ncontrol:spacer\nspacer:offset_x\nvalue:5\n\n"));
    EXPECT_EQ(prefixes("BUTTONEX:a;;"), QStringLiteral("type: control\ncontrol:buttonex\ncmd:a\n\n"));
    EXPECT_EQ(prefixes("TAB:160;;"), QStringLiteral("type: control\ncontrol:spacer\nspacer:minx\nvalue:160\n\n"));
    // "&nbsp_" becomes an entity only after ";" became line breaks.
    EXPECT_EQ(prefixes("a&nbsp_;b"), QStringLiteral("a&nbsp;\nb"));
}

TEST(ZmlExpand, TwoLetterFormsInOrder)
{
    // Without the edit flag, CE stays as written.
    EXPECT_EQ(twoLetter("TC;CT;CB;CE"), QStringLiteral("type: control\ncontrol: text\ncontrol: button\nCE"));
    EXPECT_EQ(twoLetter("TC;CE", true), QStringLiteral("type: control\ncontrol: edit"));
    // The replacement runs over everything the text holds; hence data must
    // never pass through it (see ZmlWriter).
    EXPECT_EQ(twoLetter("text: CTRL"), QStringLiteral("text: control: textRL"));
    // Prefix forms first: "SPACE:" holds "CE".
    EXPECT_EQ(twoLetter(prefixes("SPACE:;;"), true), prefixes("SPACE:;;"));
}

TEST(ZmlExpand, ColonForms)
{
    QString text = QStringLiteral("T:C;C:T;text: a&nbsp_b;;T:C;C:E;;");
    // The colon forms T:C, C:T and C:E, and &nbsp_, are all rewritten by zmlExpandShort alone.
    zmlExpandShort(text);
    EXPECT_EQ(text, QStringLiteral("type: control\ncontrol: text\ntext: a&nbsp;b\n\ntype: control\ncontrol: edit\n\n"));
    EXPECT_EQ(describe(text), QStringLiteral("S2:5 L[a&nbsp;b] S2:3 E[||-1]"));
}

// Under de_DE the C library reads numbers with a decimal comma. The expected results show that ZML
// numbers are read the same way whatever the process locale.
TEST(ZmlRead, NumbersIgnoreTheProcessLocale)
{
    if (!setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    EXPECT_EQ(describe(QStringLiteral("type: control\ncontrol: spacer\nspacer: minx\nvalue: 160\n")),
              QStringLiteral("S3:160"));
    EXPECT_EQ(describe(twoLetter("TC;CB;color: 10,20,30;iconsize: 32;;")), QStringLiteral("S2:2 B[||rgb=10,20,30|size=32]"));
    // Restored to "C" so that later tests run under the default locale. Failed EXPECTs do not stop
    // the test, so this line still runs.
    setlocale(LC_ALL, "C");
}
