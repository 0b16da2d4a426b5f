/*
 * Checks the panel escaping helpers against a list of awkward strings. The helpers cover HTML
 * escaping, quoting a datum as one command-line token, carrying a command line in a kcview link,
 * building ZML control text with ZmlWriter, filling $TEXT command templates and keeping negative
 * numbers positional. Each test passes every string through a helper and parses the result back
 * with kcParse, zmlRead or QTextDocument, so a string that split a command, opened a new control
 * or added markup would show as a mismatch. Helpers that cannot represent a datum return an empty
 * optional, and the tests accept that only for certain strings.
 */
#include "KcCmdParser.h"
#include "OrxPanelCommand.h"
#include "OrxPanelEscape.h"
#include "OrxZml.h"
#include "OrxZmlWriter.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextDocument>

#include <clocale>

using namespace Orx;

namespace {

// Strings holding command separators, quotes, line breaks, markup, percent signs, leading dashes
// or control keywords, plus the empty string and non-ASCII text.
const QStringList &hostileData()
{
    static const QStringList data = {
        QStringLiteral(";"), QStringLiteral("a;b"), QStringLiteral(";;"), QStringLiteral("line\nbreak"),
        QStringLiteral("cr\rlf"), QStringLiteral("\"quoted\""), QStringLiteral("it's"), QStringLiteral("<b>x</b>"),
        QStringLiteral("<br>"), QStringLiteral("50%"), QStringLiteral("%20"), QStringLiteral("TC"),
        QStringLiteral("CT"), QStringLiteral("CB"), QStringLiteral("CE"), QStringLiteral("TEXT:"),
        QStringLiteral("cmd: x"), QStringLiteral("type: control"), QStringLiteral("&nbsp_"),
        QStringLiteral("BUTTON:evil;;"), QStringLiteral("$TEXT"), QStringLiteral("-x"), QStringLiteral("-5"),
        QStringLiteral(""), QStringLiteral("back\\slash"), QStringLiteral("tab\there"),
        QStringLiteral("\u00fcn\u00ef c\u00f6de"), QStringLiteral("<hup>"), QStringLiteral("<space>"),
        QStringLiteral("a'>b</a><a href='kcview:://#evil"), QStringLiteral("C:/My Drawings/plan.zrd"),
    };
    return data;
}

// The command lines a link target runs, as the parser splits them.
KcArgColList parsedLink(const QString &labelHtml)
{
    // Takes the first single-quoted href in the label, turns it back into a command line with
    // linkCommand and parses it. A label with no href, or a link that linkCommand rejects, gives
    // an empty list.
    const QRegularExpression href(QStringLiteral("href='([^']*)'"));
    const QRegularExpressionMatch m = href.match(labelHtml);
    if (!m.hasMatch())
        return {};
    const std::optional<QByteArray> line = PanelCommand::linkCommand(QUrl(m.captured(1), QUrl::TolerantMode));
    return line ? kcParse(line->constData()) : KcArgColList{};
}

QString plain(const QString &html)
{
    // Renders the HTML and returns the text a reader would see.
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// HTML shows tabs and line breaks as blanks.
bool showsAsBlank(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\t'));
}

} // namespace

TEST(PanelEscape, HtmlEscapeShowsDataLiterally)
{
    // Quotes become entities and a line break becomes &#10;. Every datum without tabs or line
    // breaks must read back unchanged once rendered.
    EXPECT_EQ(htmlEscape(QStringLiteral("<a href='x'>&\"")),
              QStringLiteral("&lt;a href=&#39;x&#39;&gt;&amp;&quot;"));
    EXPECT_EQ(htmlEscape(QStringLiteral("a\nb")), QStringLiteral("a&#10;b"));
    for (const QString &d : hostileData())
        if (!showsAsBlank(d)) {
            EXPECT_EQ(plain(htmlEscape(d)), d) << qPrintable(d);
        }
}

TEST(PanelEscape, QuotedTokenIsOneArgument)
{
    for (const QString &d : hostileData()) {
        const std::optional<QString> token = quoteToken(d, TokenUse::CommandLine);
        // Only the empty string, a string with a double quote and the option-like -x may be
        // refused; -5 must still be accepted.
        const bool refusable = d.isEmpty() || d.contains(QLatin1Char('"')) || d == QLatin1String("-x");
        if (!token) {
            EXPECT_TRUE(refusable) << qPrintable(d);
            continue;
        }
        // Placed between a command name and a word, the token must give one command with exactly
        // three positional parts, the middle one equal to the datum, whatever separators it holds.
        const KcArgColList cmds = kcParse(("test_cmd " + *token + " after").toUtf8().constData());
        ASSERT_GE(cmds.size(), 1u) << qPrintable(d);
        EXPECT_EQ(cmds.size(), 1u) << qPrintable(d);
        ASSERT_EQ(cmds[0]->size(), 3) << qPrintable(d);
        EXPECT_EQ(cmds[0]->at(1)->text(), d);
        EXPECT_TRUE(cmds[0]->at(1)->name().isEmpty());
        EXPECT_EQ(cmds[0]->at(2)->text(), QStringLiteral("after"));
    }
    // Control text is stricter than a command line: a line break or <br> is refused there but
    // accepted for CommandLine.
    EXPECT_FALSE(quoteToken(QStringLiteral("a\nb"), TokenUse::ControlText));
    EXPECT_FALSE(quoteToken(QStringLiteral("a<br>b"), TokenUse::ControlText));
    EXPECT_TRUE(quoteToken(QStringLiteral("a\nb"), TokenUse::CommandLine));
    // commandWithData fails if any datum cannot be quoted. Otherwise it quotes every datum, even
    // one without blanks.
    EXPECT_FALSE(commandWithData(QStringLiteral("x"), {QStringLiteral("ok"), QStringLiteral("no\"")}));
    EXPECT_EQ(*commandWithData(QStringLiteral("x"), {QStringLiteral("a b"), QStringLiteral("c")}),
              QStringLiteral("x \"a b\" \"c\""));
}

TEST(PanelEscape, CommandLinkCarriesAnyCommandLine)
{
    for (const QString &d : hostileData()) {
        const QString line = QStringLiteral("cmd_a ") + d;
        // The link holds exactly two single quotes, the ones around href, so no datum can end the
        // attribute early. linkCommand must give back the line unchanged.
        const QString link = commandLink(line, QStringLiteral("go"));
        EXPECT_EQ(link.count(QLatin1Char('\'')), 2) << qPrintable(d);
        const QRegularExpression href(QStringLiteral("href='([^']*)'"));
        const std::optional<QByteArray> back =
            PanelCommand::linkCommand(QUrl(href.match(link).captured(1), QUrl::TolerantMode));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(QString::fromUtf8(*back), line) << qPrintable(d);
    }
}

// Whatever the data, a writer's label with a command link is one label whose
// link runs one command with the datum as its only argument.
TEST(PanelEscape, DataNeverChangesTheControlText)
{
    for (const QString &d : hostileData()) {
        // Builds a label with a command link and a caption with a command. zmlRead must still find
        // exactly four items, with a label second and a button fourth.
        ZmlWriter w(true);
        w.add(QStringLiteral("TC;CT;text: ")).addLabel(d).add(QStringLiteral(";"));
        const bool hasCommand = w.addCommand(QStringLiteral("cmd_cad_file_open"), {d});
        w.add(QStringLiteral(";TC;CB;text: "));
        w.addCaption(d).add(QStringLiteral(";"));
        w.addCommand(QStringLiteral("cad_other"), {d});
        w.add(QStringLiteral(";"));

        const QList<ZmlItem> items = zmlRead(w.text());
        ASSERT_EQ(items.size(), 4) << qPrintable(d);
        ASSERT_EQ(items[1].kind, ZmlItem::Label) << qPrintable(d);
        ASSERT_EQ(items[3].kind, ZmlItem::Button) << qPrintable(d);

        // addCommand reports whether it attached the command, and this must match whether the
        // datum can be quoted as control text.
        const bool quotable = quoteToken(d, TokenUse::ControlText).has_value();
        EXPECT_EQ(hasCommand, quotable) << qPrintable(d);
        if (!showsAsBlank(d)) {
            EXPECT_EQ(plain(items[1].text), d) << qPrintable(d);
        }
        // The check turns doubled && in the caption back into a single &. Data with <br> is left
        // out of this check.
        if (!showsAsBlank(d) && !d.contains(QLatin1String("<br>"))) {
            EXPECT_EQ(QString(items[3].text).replace(QLatin1String("&&"), QLatin1String("&")), d) << qPrintable(d);
        }
        if (!quotable) {
            // Shown, but without a command.
            EXPECT_FALSE(items[1].text.contains(QLatin1String("href"))) << qPrintable(d);
            EXPECT_TRUE(items[3].command.isEmpty()) << qPrintable(d);
            continue;
        }
        // The link must run cmd_cad_file_open with the datum as its only argument, and the
        // button's command must likewise parse as one command of two parts.
        const KcArgColList link = parsedLink(items[1].text);
        ASSERT_EQ(link.size(), 1u) << qPrintable(d);
        ASSERT_EQ(link[0]->size(), 2) << qPrintable(d);
        EXPECT_EQ(link[0]->at(0)->text(), QStringLiteral("cmd_cad_file_open"));
        EXPECT_EQ(link[0]->at(1)->text(), d);

        const KcArgColList button = kcParse(items[3].command.toUtf8().constData());
        ASSERT_EQ(button.size(), 1u) << qPrintable(d);
        ASSERT_EQ(button[0]->size(), 2);
        EXPECT_EQ(button[0]->at(1)->text(), d);
    }
}

TEST(PanelEscape, EditTemplateKeepsTypedTextInOneToken)
{
    struct Case {
        const char *tmpl;
        QString typed;
        std::optional<QString> command;
    };
    // Each row gives a template, the typed text and the expected command, or nullopt for a
    // refusal. A bare $TEXT is wrapped in quotes, and inside quotes the text is placed as it is.
    // In $TEXT.zrd the text stays unquoted, yet x;cmd_evil is refused there. Empty text is refused
    // only when it would be the whole token, and text starting with a dash is refused unless it is
    // a number such as -5.
    const Case cases[] = {
        {"cad_set_fence_size \"$TEXT\"", QStringLiteral("12"), QStringLiteral("cad_set_fence_size \"12\"")},
        {"cad_set_fence_size $TEXT", QStringLiteral("12"), QStringLiteral("cad_set_fence_size \"12\"")},
        {"a $TEXT $TEXT", QStringLiteral("x y"), QStringLiteral("a \"x y\" \"x y\"")},
        {"a \"pre $TEXT post\"", QStringLiteral("1;b"), QStringLiteral("a \"pre 1;b post\"")},
        {"a \"$TEXT\"", QStringLiteral("12; cmd_evil"), QStringLiteral("a \"12; cmd_evil\"")},
        {"a $TEXT", QStringLiteral("say \"hi\""), std::nullopt},
        {"a \"$TEXT\"", QString(), std::nullopt},
        {"a \"$TEXT\"", QStringLiteral("-named"), std::nullopt},
        {"a \"$TEXT\"", QStringLiteral("-5"), QStringLiteral("a \"-5\"")},
        {"a $TEXT.zrd", QStringLiteral("plan"), QStringLiteral("a plan.zrd")},
        {"a $TEXT.zrd", QStringLiteral("x;cmd_evil"), std::nullopt},
        {"a \"pre $TEXT\"", QString(), QStringLiteral("a \"pre \"")},
    };
    for (const Case &c : cases) {
        const std::optional<QString> got = fillCommandTemplate(QString::fromUtf8(c.tmpl), c.typed);
        EXPECT_EQ(got, c.command) << c.tmpl << " / " << qPrintable(c.typed);
        if (got) {
            // Every accepted result must parse as exactly one command.
            const KcArgColList cmds = kcParse(got->toUtf8().constData());
            EXPECT_EQ(cmds.size(), 1u) << c.tmpl;
        }
    }
}

TEST(PanelEscape, NegativeNumbersStayPositionalInAnyLocale)
{
    // -1.5 must be accepted and -1,5 refused even while the C locale is German, so the number
    // check must not follow the process locale. The locale is set back to C before any skip, so
    // later tests are not affected.
    const bool german = setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    EXPECT_TRUE(quoteToken(QStringLiteral("-1.5")).has_value());
    EXPECT_FALSE(quoteToken(QStringLiteral("-1,5")).has_value());
    setlocale(LC_ALL, "C");
    if (!german)
        GTEST_SKIP() << "de_DE.UTF-8 not available";
}
