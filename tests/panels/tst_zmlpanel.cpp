/*
 * Tests EasyViewZml, a panel that builds child controls from ZML text through rebuild() and runs
 * their commands through KcCmdEngine. SetUpTestSuite registers recording commands from
 * PanelTestSupport, whose calls appear in ranCommands() as the name and its arguments joined by
 * "|", together with a failing handler and a rebuilding one. ranCommands() is cleared before each
 * test. Replaced controls are only deleted later, so tests flush DeferredDelete events before
 * counting children.
 */
#include "KcExecute.h"
#include "OrxEasyViewButton.h"
#include "OrxEasyViewButtonEx.h"
#include "OrxEasyViewCtrl_edit.h"
#include "OrxEasyViewZml.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxLayoutFlow.h"
#include "OrxZmlWriter.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <vector>

using namespace Orx;
using namespace paneltest;

namespace {

// Direct children only, so that widgets nested inside a control are not counted.
template <typename T>
QList<T *> controls(const EasyViewZml &panel)
{
    return panel.findChildren<T *>(QString(), Qt::FindDirectChildrenOnly);
}

// The templates use two-letter forms. Passing them through a ZmlWriter built with true yields text
// that rebuild() reads.
QString expanded(const QString &tmpl)
{
    ZmlWriter w(true);
    w.add(tmpl);
    return w.text();
}

// Handlers receive only a void pointer and the arguments, so the rebuilding handler reaches the
// panel and the old button through these globals.
EasyViewZml *rebuildTarget = nullptr;
QPointer<EasyViewButton> oldButton;
bool survivedNestedLoop = false;

// Rebuilds the panel from inside a button's command and spins a nested event
// loop, as a modal dialog would while the refresh timer fires.
int rebuildFromHandler(void *, KcArgCol &)
{
    rebuildTarget->rebuild(expanded(QStringLiteral("TC;CT;text: rebuilt;;")));
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    // Any deferred deletion queued by the rebuild is carried out here, inside the handler. The
    // check on the next line shows whether the clicked button was destroyed while its own command
    // was still running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    survivedNestedLoop = !oldButton.isNull();
    return 0;
}

int failingHandler(void *, KcArgCol &args)
{
    // The handler's result is whatever addError returns. The "<x>" in the message checks that the
    // log escapes markup (see ErrorsOfPanelCommandsReachTheLog).
    return args.addError("boom <%s>", "x");
}

class ZmlPanelTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        registerRecording("test_zml_rec");
        registerRecording("test_zml_evil");
        // tab_set_ followed by a panel name is the command a named panel runs on refresh (see
        // RefreshRunsTheNamedPanelCommand).
        registerRecording("tab_set_test_zml_named", false);
        KcCmdEngine::instance()->registerCmd("test_zml_fail", &failingHandler, "test");
        KcCmdEngine::instance()->registerCmd("test_zml_rebuild", &rebuildFromHandler, "test");
    }
    void SetUp() override { ranCommands().clear(); }
};

} // namespace

// Identical text does not build again: buildCount stays 1, the same edit widget remains, and text
// typed into it survives. Different text builds anew, and the old edit is only gone once deferred
// deletions are flushed.
TEST_F(ZmlPanelTest, SameTextBuildsOnce)
{
    EasyViewZml panel;
    const QString text = expanded(QStringLiteral("TC;CT;text: a;;TC;CE;text: start;;"));
    panel.rebuild(text);
    ASSERT_EQ(controls<EasyViewCtrl_edit>(panel).size(), 1);
    EasyViewCtrl_edit *edit = controls<EasyViewCtrl_edit>(panel).first();
    EXPECT_EQ(edit->text(), QStringLiteral("start"));
    edit->setText(QStringLiteral("typed, not sent"));

    panel.rebuild(text);
    EXPECT_EQ(panel.buildCount(), 1);
    EXPECT_EQ(controls<EasyViewCtrl_edit>(panel).first(), edit);
    EXPECT_EQ(edit->text(), QStringLiteral("typed, not sent"));

    panel.rebuild(expanded(QStringLiteral("TC;CT;text: b;;")));
    EXPECT_EQ(panel.buildCount(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(controls<EasyViewCtrl_edit>(panel).isEmpty());
    ASSERT_EQ(controls<QLabel>(panel).size(), 1);
    EXPECT_EQ(controls<QLabel>(panel).first()->text(), QStringLiteral("b"));
}

// active: on a button gives it a filled (100, 0, 100) background. The ButtonEx without active is
// disabled, and a width entry sets the edit's pixel width.
TEST_F(ZmlPanelTest, ControlsFollowTheText)
{
    EasyViewZml panel;
    panel.rebuild(expanded(QStringLiteral("TC;CB;text: Go;cmd: test_zml_rec 1;active:;;"
                                          "TC;control: buttonex;text: Off;;"
                                          "TC;CE;width: 120;;"
                                          "TC;control: hr;;")));
    ASSERT_EQ(controls<EasyViewButton>(panel).size(), 1);
    EasyViewButton *button = controls<EasyViewButton>(panel).first();
    EXPECT_EQ(button->text(), QStringLiteral("Go"));
    EXPECT_EQ(button->command(), QByteArray("test_zml_rec 1"));
    EXPECT_TRUE(button->autoFillBackground());
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::Button), QColor(100, 0, 100));
    ASSERT_EQ(controls<EasyViewButtonEx>(panel).size(), 1);
    EXPECT_FALSE(controls<EasyViewButtonEx>(panel).first()->isEnabled());
    EXPECT_EQ(controls<EasyViewCtrl_edit>(panel).first()->width(), 120);
    ASSERT_EQ(controls<QLabel>(panel).size(), 1);
    EXPECT_EQ(controls<QLabel>(panel).first()->text(), QString(37, QLatin1Char('-')));
    // 3 vertical offsets, 3 controls and the hyphen line.
    EXPECT_EQ(panel.flow()->count(), 6);
}

// Two cmd entries are joined with ";" and run as two commands, in order.
TEST_F(ZmlPanelTest, ButtonClickRunsItsCommand)
{
    EasyViewZml panel;
    panel.rebuild(expanded(QStringLiteral("TC;CB;text: Go;cmd: test_zml_rec one;cmd: test_zml_rec two;;")));
    panel.resize(400, 200);
    panel.show();
    QTest::mouseClick(controls<EasyViewButton>(panel).first(), Qt::LeftButton);
    EXPECT_EQ(ranCommands(), QStringList({QStringLiteral("test_zml_rec|one"), QStringLiteral("test_zml_rec|two")}));
}

// With a template, the typed text replaces $TEXT as one argument, quoted or not, so its ";" never
// starts a second command. Text containing a quote is refused and logged as not run. Without a
// template, the text runs as a command line and ";" does split it.
TEST_F(ZmlPanelTest, EditReturnRunsTemplateWithTheTextAsOneArgument)
{
    EasyViewZml panel;
    panel.rebuild(expanded(QStringLiteral("TC;CE;cmd: test_zml_rec \"$TEXT\" $TEXT;;TC;CE;;")));
    const QList<EasyViewCtrl_edit *> edits = controls<EasyViewCtrl_edit>(panel);
    ASSERT_EQ(edits.size(), 2);

    QTest::keyClicks(edits[0], QStringLiteral("12; test_zml_evil"));
    QTest::keyClick(edits[0], Qt::Key_Return);
    EXPECT_EQ(ranCommands(), QStringList({QStringLiteral("test_zml_rec|12; test_zml_evil|12; test_zml_evil")}));
    EXPECT_EQ(edits[0]->text(), QStringLiteral("12; test_zml_evil")); // keeps its text

    ranCommands().clear();
    CaptureLogger log;
    edits[0]->setText(QStringLiteral("say \"hi\"; test_zml_evil"));
    QTest::keyClick(edits[0], Qt::Key_Return);
    EXPECT_TRUE(ranCommands().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("<b>not run</b>")));

    // Without a template the box is a command line.
    QTest::keyClicks(edits[1], QStringLiteral("test_zml_rec a;test_zml_rec b"));
    QTest::keyClick(edits[1], Qt::Key_Return);
    EXPECT_EQ(ranCommands(), QStringList({QStringLiteral("test_zml_rec|a"), QStringLiteral("test_zml_rec|b")}));
}

// addCommand encodes the argument into the label's link. Activating that link gives the argument
// back unchanged, including the quote, percent sign, semicolon, backslash and markup. A link that
// is not a kcview link runs nothing.
TEST_F(ZmlPanelTest, LinkInALabelRunsItsCommand)
{
    ZmlWriter w;
    w.add(QStringLiteral("TC;CT;text: ")).addLabel(QStringLiteral("<open>")).add(QStringLiteral(";"));
    ASSERT_TRUE(w.addCommand(QStringLiteral("test_zml_rec"), {QStringLiteral("it's 50%; \\ <b>")}));
    w.add(QStringLiteral(";"));
    EasyViewZml panel;
    panel.rebuild(w.text());
    QLabel *label = controls<QLabel>(panel).first();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("href='([^']*)'")).match(label->text());
    ASSERT_TRUE(m.hasMatch());
    emit label->linkActivated(m.captured(1));
    EXPECT_EQ(ranCommands(), QStringList({QStringLiteral("test_zml_rec|it's 50%; \\ <b>")}));

    ranCommands().clear();
    panel.onLinkActivated(QStringLiteral("https://example.org/#test_zml_rec"));
    EXPECT_TRUE(ranCommands().isEmpty());
}

// The handler's message reaches the log with its angle brackets turned into entities.
TEST_F(ZmlPanelTest, ErrorsOfPanelCommandsReachTheLog)
{
    EasyViewZml panel;
    panel.rebuild(expanded(QStringLiteral("TC;CB;text: Fail;cmd: test_zml_fail;;")));
    CaptureLogger log;
    controls<EasyViewButton>(panel).first()->click();
    EXPECT_TRUE(log.contains(QStringLiteral("<b>error</b> test_zml_fail: boom &lt;x&gt;"))) << log.lines.join('\n').toStdString();
}

// The handler replaces every control while the clicked button's command is still running. The
// button has to outlive the nested loop, and it goes only when the test itself flushes deferred
// deletions.
TEST_F(ZmlPanelTest, RebuildDuringAHandlerKeepsTheRunningControl)
{
    EasyViewZml panel;
    rebuildTarget = &panel;
    panel.rebuild(expanded(QStringLiteral("TC;CB;text: Dialog;cmd: test_zml_rebuild;;")));
    oldButton = controls<EasyViewButton>(panel).first();
    survivedNestedLoop = false;
    oldButton->click();
    EXPECT_TRUE(survivedNestedLoop);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldButton.isNull());
    EXPECT_EQ(controls<QLabel>(panel).first()->text(), QStringLiteral("rebuilt"));
}

// A panel without a name ignores engine updates. A named panel runs tab_set_ followed by its name
// and then builds from the registry tab's content. A second update with the same content does not
// build again.
TEST_F(ZmlPanelTest, RefreshRunsTheNamedPanelCommand)
{
    HtmlTabsRegistry::instance()->tab("test_zml_named").setContent(expanded(QStringLiteral("TC;CT;text: x;;")));
    EasyViewZml unnamed;
    unnamed.onEngineUpdate();
    EXPECT_EQ(unnamed.buildCount(), 0);

    EasyViewZml named(QStringLiteral("test_zml_named"));
    named.onEngineUpdate();
    EXPECT_EQ(ranCommands(), QStringList({QStringLiteral("tab_set_test_zml_named")}));
    EXPECT_EQ(named.buildCount(), 1);
    named.onEngineUpdate();
    EXPECT_EQ(named.buildCount(), 1);
}

// A marked swatch is red at three corners and white near the lower right, where the mark is drawn.
TEST_F(ZmlPanelTest, MarkedColourSwatch)
{
    EasyViewButton button(QByteArray("x"));
    button.setColor(QColor(255, 0, 0), true);
    const QImage swatch = button.icon().pixmap(50, 50).toImage();
    ASSERT_EQ(swatch.size(), QSize(50, 50));
    EXPECT_EQ(QColor(swatch.pixel(45, 45)), QColor(Qt::white));
    EXPECT_EQ(QColor(swatch.pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(swatch.pixel(45, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(swatch.pixel(22, 22)), QColor(Qt::red)); // outside the disc
}

// Constructing a panel appends it to the engine's receivers, and deleting it restores the previous
// list exactly. Notifying afterwards must therefore not reach the deleted panel.
TEST_F(ZmlPanelTest, PanelLeavesTheReceiversWhenDestroyed)
{
    const std::vector<KcCmdEngineMsgReceiver *> before = KcCmdEngine::instance()->receivers();
    auto *panel = new EasyViewZml(QStringLiteral("test_zml_named"));
    std::vector<KcCmdEngineMsgReceiver *> expected = before;
    expected.push_back(panel);
    EXPECT_EQ(KcCmdEngine::instance()->receivers(), expected);
    delete panel;
    EXPECT_EQ(KcCmdEngine::instance()->receivers(), before);
    KcCmdEngine::instance()->notifyReceivers(); // must not reach the deleted panel
}

// Controls built into a panel that is already shown are expected to be visible after events run.
// The old label "a" is gone after the flush, so only "b" remains.
TEST_F(ZmlPanelTest, RebuildOfAShownPanelShowsTheNewControls)
{
    EasyViewZml panel;
    panel.rebuild(expanded(QStringLiteral("TC;CT;text: a;;")));
    panel.resize(300, 100);
    panel.show();
    panel.rebuild(expanded(QStringLiteral("TC;CT;text: b;;TC;CB;text: c;;")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_EQ(controls<QLabel>(panel).size(), 1);
    ASSERT_EQ(controls<EasyViewButton>(panel).size(), 1);
    EXPECT_TRUE(controls<EasyViewButton>(panel).first()->isVisible());
    for (QLabel *l : controls<QLabel>(panel))
        EXPECT_TRUE(l->isVisible());
}
