/*
 * Tests KcCmdExecuteLate, the timer that waits delayMs after a command with late refresh set and
 * then calls onEngineUpdate on each live KcCmdEngineMsgReceiver. The fixture registers "cmd" with
 * late refresh and "quiet" without it. It starts the timer, waits for its first firing and clears
 * the log. The tests check that a burst of commands gives one refresh and that quiet commands
 * leave the timer alone. They also cover the log lines, receivers that appear or vanish during a
 * refresh, the order of receivers, and that only one timer instance is active.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdEngineMsgReceiver.h"
#include "KcCmdExecuteLate.h"
#include "KcExecute.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

int noop(void *, KcArgCol &)
{
    return 0;
}

// Runs the event loop until `done` holds or two seconds passed.
bool waitFor(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(2000);
    // WaitForMoreEvents lets each pass sleep for up to 10 ms until an event such as the timer's
    // arrives.
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return done();
}

void spin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Unlike waitFor, this keeps processing events for the whole time, so late extra firings would
    // be seen.
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class Counter : public KcCmdEngineMsgReceiver
{
public:
    void onEngineUpdate() override
    {
        ++updates;
        if (action)
            action();
    }
    int updates = 0;
    std::function<void()> action;
};

class LateRefresh : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine()->registerCmd("cmd", noop, "cad");
        engine()->registerCmd("quiet", noop, "tab_set")->setLateRefresh(false);
        timer = std::make_unique<KcCmdExecuteLate>();
        ASSERT_TRUE(timer->isActiveInstance());
        // The first refresh comes on its own, 30 ms after the start.
        ASSERT_TRUE(waitFor([&] { return timer->firings() == 1; }));
        // The lines from the start firing are cleared so each test sees only its own.
        logger.lines.clear();
    }
    void TearDown() override
    {
        // The timer goes before the engine is reset.
        timer.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<KcCmdExecuteLate> timer;
};

TEST_F(LateRefresh, BurstGivesOneRefreshAfterTheLastCommand)
{
    Counter counter;
    QElapsedTimer clock;
    clock.start();
    qint64 lastCommand = 0;
    for (int i = 0; i < 3; ++i) {
        // No events are processed in between, so a slow host cannot make
        // the timer fire early.
        if (i)
            QThread::msleep(10);
        kcExecute("cmd");
        lastCommand = clock.elapsed();
        EXPECT_EQ(counter.updates, 0);
    }
    ASSERT_TRUE(waitFor([&] { return counter.updates > 0; }));
    // Counted from the last command, not the first (which would leave
    // about a third of the delay). Half the delay allows for the early
    // firing a coarse timer may do.
    EXPECT_GE(clock.elapsed() - lastCommand, KcCmdExecuteLate::delayMs / 2);
    spin(60);
    // After 60 ms more there is still one update and the timer has stopped, so the burst caused
    // exactly one refresh.
    EXPECT_EQ(counter.updates, 1);
    EXPECT_FALSE(timer->isActive());
}

TEST_F(LateRefresh, CommandWithoutFlagLeavesTheTimerAlone)
{
    Counter counter;
    kcExecute("quiet");
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(logger.lines, QStringList("quiet"));

    kcExecute("cmd x");
    ASSERT_TRUE(timer->isActive());
    // Stored so the test can show that the following quiet command does not restart the delay.
    const int remaining = timer->remainingTime();
    kcExecute("quiet");
    EXPECT_TRUE(timer->isActive());
    EXPECT_LE(timer->remainingTime(), remaining);
    // The TIMER RESET line for "cmd x" is logged before that command's own name.
    EXPECT_EQ(logger.lines, QStringList({"quiet", "TIMER RESET ...   cmd x", "cmd", "quiet"}));
    ASSERT_TRUE(waitFor([&] { return counter.updates == 1; }));
}

TEST_F(LateRefresh, FiringsAreNumberedInTheLog)
{
    for (int i = 1; i <= 2; ++i) {
        kcExecute("cmd");
        // firings() counts the start firing too, so the count after i commands is i + 1.
        ASSERT_TRUE(waitFor([&] { return timer->firings() == i + 1; }));
    }
    // Each firing logs a bold numbered line and then an empty line; the numbers run 1, 2 while
    // firings() reaches 2 and 3.
    const QStringList expected = {"TIMER RESET ...   cmd", "cmd", "<b>UPDATE ACTIVATED</b> 1", "",
                                  "TIMER RESET ...   cmd", "cmd", "<b>UPDATE ACTIVATED</b> 2", ""};
    EXPECT_EQ(logger.lines, expected);
}

TEST_F(LateRefresh, TimerResetLineIsEscaped)
{
    kcExecute("cmd \"<b>\"");
    EXPECT_EQ(logger.lines.value(0), "TIMER RESET ...   cmd &lt;b&gt;");
}

TEST_F(LateRefresh, ReceiversMayComeAndGoDuringARefresh)
{
    // A receiver without an override, whose default onEngineUpdate does nothing.
    KcCmdEngineMsgReceiver silent; // keeps the default: nothing happens
    Counter first;
    auto doomed = std::make_unique<Counter>();
    std::unique_ptr<Counter> late;
    // During the notification pass, this creates late and deletes doomed.
    first.action = [&] {
        if (!late)
            late = std::make_unique<Counter>();
        doomed.reset();
    };
    Counter last;

    engine()->notifyReceivers();
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(last.updates, 1);
    // doomed was built after first, so it was deleted before its turn and must have been skipped
    // without harm.
    EXPECT_EQ(doomed, nullptr);
    ASSERT_NE(late, nullptr);
    // A receiver created during a pass is not notified until the next pass.
    EXPECT_EQ(late->updates, 0);

    engine()->notifyReceivers();
    EXPECT_EQ(first.updates, 2);
    EXPECT_EQ(late->updates, 1);
    EXPECT_EQ(last.updates, 2);
}

TEST_F(LateRefresh, ReceiversRefreshInConstructionOrder)
{
    std::vector<int> order;
    Counter a, b;
    a.action = [&] { order.push_back(1); };
    b.action = [&] { order.push_back(2); };
    kcExecute("cmd");
    ASSERT_TRUE(waitFor([&] { return b.updates == 1; }));
    // Receivers are notified in the order they were constructed.
    EXPECT_EQ(order, std::vector<int>({1, 2}));
}

TEST_F(LateRefresh, OnlyOneTimerIsActiveAndADestroyedOneLeaves)
{
    {
        KcCmdExecuteLate second;
        // A timer built while another is active stays inactive, and commands never start it.
        EXPECT_FALSE(second.isActiveInstance());
        EXPECT_FALSE(second.isActive());
        kcExecute("cmd");
        EXPECT_FALSE(second.isActive());
        EXPECT_TRUE(timer->isActive());
    }
    timer.reset();
    logger.lines.clear();
    kcExecute("cmd");
    // With no active timer left, a late-refresh command logs only its name and no TIMER RESET
    // line.
    EXPECT_EQ(logger.lines, QStringList("cmd"));

    KcCmdExecuteLate replacement;
    // Once the active timer is gone, a new one takes over.
    EXPECT_TRUE(replacement.isActiveInstance());
}

} // namespace
