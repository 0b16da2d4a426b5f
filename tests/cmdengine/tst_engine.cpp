/*
 * Tests how KcCmdEngine dispatches a command. It covers the registered handler, the processes
 * added with addProcess that run after it, their afterExecute steps, the log line, nested
 * kcExecute calls, KcCmdLog records with profile text, and malformed input. The Engine fixture
 * resets the engine, routes logging into a LineLogger and clears the global trace. Handlers and
 * Recorder processes append to that trace, so the order of calls can be compared as a list of
 * strings.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdLog.h"
#include "KcCmdProcess.h"
#include "KcExecute.h"
#include "KcProfile.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include <ctime>
#include <random>

namespace {

QStringList trace;

int recordHandler(void *, KcArgCol &args)
{
    trace << "handler " + QString::fromUtf8(args.toString());
    // It returns 5 so the sum in ProcessesRunInOrderThenAfterStepsThenLog can be told apart from
    // the processes' own results.
    return 5;
}

int otherHandler(void *, KcArgCol &)
{
    trace << "other";
    return 0;
}

int failingHandler(void *, KcArgCol &args)
{
    return args.addError("you must enter the %s", "color");
}

class Recorder : public KcCmdProcess
{
public:
    Recorder(QString name, bool stop) : name_(std::move(name)), stop_(stop) {}
    int execute(KcArgCol &args, bool lateRefresh) override
    {
        // lateRefresh prints as 1 or 0.
        trace << QStringLiteral("%1 %2 %3").arg(name_, args.at(0)->text()).arg(lateRefresh);
        return 1;
    }
    bool afterExecute() override
    {
        trace << name_ + " after";
        // B returns true and no "C after" follows it, so a true result ends the remaining
        // afterExecute steps.
        return stop_;
    }

private:
    QString name_;
    bool stop_;
};

class Engine : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        trace.clear();
    }
};

TEST_F(Engine, ProcessesRunInOrderThenAfterStepsThenLog)
{
    engine()->registerCmd("cmd", recordHandler, "cad");
    Recorder a("A", false), b("B", true), c("C", true);
    engine()->addProcess(&a);
    engine()->addProcess(&b);
    engine()->addProcess(&c);

    KcArgCol args;
    args.add("cmd");
    args.add("1");
    // 5 from recordHandler plus 1 from each of A, B and C gives 8.
    EXPECT_EQ(engine()->execute(args), 5 + 3);
    // The two blanks after "handler " come from args.toString(). All three processes execute, but
    // only A and B reach their after step.
    EXPECT_EQ(trace, QStringList({"handler   cmd 1", "A cmd 1", "B cmd 1", "C cmd 1", "A after",
                                  "B after"}));
    EXPECT_EQ(logger.lines, QStringList("cmd"));
}

TEST_F(Engine, UnregisteredNameIsOnlyLogged)
{
    Recorder a("A", false);
    engine()->addProcess(&a);
    KcArgCol args;
    args.add("nope");
    args.add("x");
    args.add("y");
    EXPECT_EQ(engine()->execute(args), 0);
    EXPECT_TRUE(trace.isEmpty());
    EXPECT_EQ(args.size(), 3);
    // An unknown name runs no process and leaves the arguments as they were. It gives only a log
    // line whose tail is bold markup.
    EXPECT_EQ(logger.lines, QStringList("command nope<b> not found</b>"));
}

TEST_F(Engine, EmptyCommandsRunAndReportNothing)
{
    engine()->registerCmd("cmd", recordHandler, "cad");
    Recorder a("A", false);
    engine()->addProcess(&a);
    kcExecute("");
    // Blank commands between separators run nothing and log nothing.
    kcExecute(" ;\n; ");
    // The trailing ';' leaves an empty last command, which also does nothing.
    kcExecute("cmd;");
    EXPECT_EQ(trace, QStringList({"handler   cmd", "A cmd 1", "A after"}));
    EXPECT_EQ(logger.lines, QStringList("cmd"));
}

TEST_F(Engine, LoggedValuesAreEscaped)
{
    kcExecute("<i>x&");
    // The characters <, > and & in the name are escaped before the bold markup is appended.
    EXPECT_EQ(logger.lines, QStringList("command &lt;i&gt;x&amp;<b> not found</b>"));
}

TEST_F(Engine, FirstRegistrationStaysInForce)
{
    KcCmdEntry *first = engine()->registerCmd("cmd", recordHandler, "cad");
    // A second registration returns a new entry with its own help text and a late-refresh flag
    // that is true by default. Dispatch still goes to the first entry, as the trace shows
    // "handler", not "other".
    KcCmdEntry *second = engine()->registerCmd("cmd", otherHandler, "cad", "help");
    ASSERT_NE(first, second);
    EXPECT_TRUE(second->lateRefresh());
    second->setLateRefresh(false);
    EXPECT_EQ(second->help(), "help");
    EXPECT_EQ(first->help(), "__UNDEFINED__");

    Recorder a("A", false);
    engine()->addProcess(&a);
    kcExecute("cmd");
    EXPECT_EQ(trace, QStringList({"handler   cmd", "A cmd 1", "A after"}));
}

TEST_F(Engine, LateRefreshFlagReachesProcesses)
{
    engine()->registerCmd("quiet", otherHandler, "tab_set")->setLateRefresh(false);
    Recorder a("A", false);
    engine()->addProcess(&a);
    kcExecute("quiet");
    // The "0" at the end shows the entry's cleared flag reaching the process.
    EXPECT_EQ(trace, QStringList({"other", "A quiet 0", "A after"}));
}

TEST_F(Engine, RegistryIsOrderedByBytes)
{
    for (const char *name : {"b", "B", "a_x", "a", "\xc3\xa4"})
        engine()->registerCmd(name, otherHandler, "cad");
    // Byte order puts uppercase "B" before lowercase letters and "a" before "a_x". The two-byte
    // UTF-8 "ä" sorts last because its lead byte is 0xC3.
    EXPECT_EQ(engine()->cmdNames(), QStringList({"B", "a", "a_x", "b", "\u00e4"}));

    KcArgCol args;
    // An empty argument list has no name to look up. "A" is not found even though "a" is
    // registered, so lookup is case-sensitive.
    EXPECT_EQ(engine()->findCmd(args), nullptr);
    args.add("A");
    EXPECT_EQ(engine()->findCmd(args), nullptr);
}

int nestingHandler(void *, KcArgCol &args)
{
    trace << "outer " + args.at(1)->text();
    if (args.at(1)->text() == "1")
        kcExecute("inner;inner");
    return 0;
}

int innerHandler(void *, KcArgCol &)
{
    trace << "inner";
    return 0;
}

TEST_F(Engine, NestedTextRunsToItsEndFirst)
{
    engine()->registerCmd("outer", nestingHandler, "cad");
    engine()->registerCmd("inner", innerHandler, "cad");
    kcExecute("outer 1; outer 2");
    EXPECT_EQ(trace, QStringList({"outer 1", "inner", "inner", "outer 2"}));
    // A command's log line is written after its handler returns, so both inner lines come before
    // the line of the outer command that ran them.
    EXPECT_EQ(logger.lines, QStringList({"inner", "inner", "outer", "outer"}));
}

TEST_F(Engine, ExecutingProcessChecksDirectCalls)
{
    // Called directly, the executing process puts its error into the arguments under "error" and
    // returns 1.
    KcCmdProcessExe exe(engine());
    KcArgCol empty;
    EXPECT_EQ(exe.execute(empty, true), 1);
    EXPECT_STREQ(empty.get("error")->value(),
                 "enter at least first argument which is command name");
    KcArgCol unknown;
    unknown.add("zz");
    EXPECT_EQ(exe.execute(unknown, true), 1);
    EXPECT_STREQ(unknown.get("error")->value(), "comand name not found");
}

// A process that destroys another one (or itself) while a command runs.
class Destroyer : public KcCmdProcess
{
public:
    KcCmdProcess *victim = nullptr;
    int execute(KcArgCol &, bool) override
    {
        // Deletes the other process while a command is still running.
        delete victim;
        victim = nullptr;
        return 0;
    }
};

TEST_F(Engine, DestroyedProcessesLeaveTheEngine)
{
    engine()->registerCmd("cmd", otherHandler, "cad");
    {
        Recorder gone("gone", false);
        engine()->addProcess(&gone);
    }
    Destroyer destroyer;
    // The victim is added after the destroyer and deleted in the first command before its turn, so
    // it never records anything.
    destroyer.victim = new Recorder("victim", false);
    engine()->addProcess(&destroyer);
    engine()->addProcess(destroyer.victim);
    kcExecute("cmd;cmd");
    EXPECT_EQ(trace, QStringList({"other", "other"}));
}

TEST_F(Engine, CommandLogRecordsLateRefreshCommandsWithTheirOutput)
{
    engine()->registerCmd("fail", failingHandler, "cad");
    engine()->registerCmd("quiet", otherHandler, "tab_set")->setLateRefresh(false);
    KcCmdLog log;
    engine()->addProcess(&log);
    // The first fail carries a quoted "a b" and a named -n v. quiet has late refresh off and is
    // not recorded. Each record holds the text form followed by the error message.
    kcExecute("fail \"a b\" -n v;quiet;fail");
    ASSERT_EQ(log.count(), 2);
    EXPECT_EQ(log.records()[0].text_, "  fail a b v you must enter the color");
    EXPECT_EQ(log.records()[0].flag_, 1);
    EXPECT_EQ(log.records()[1].text_, "  fail you must enter the color");
}

int profilingHandler(void *, KcArgCol &)
{
    // The empty-name mark starts the timing, and the "load" mark writes the line that reaches the
    // record.
    kcProfileMark("");
    // Burn a tenth of a second of processor time.
    const std::clock_t start = std::clock();
    volatile double sink = 0;
    // std::clock counts processor time, so the loop has to burn it instead of sleeping.
    while (std::clock() - start < CLOCKS_PER_SEC / 10)
        sink = sink + 1;
    kcProfileMark("load");
    return 0;
}

TEST_F(Engine, ProfileLinesReachTheRecordAndAreClearedAfterEachCommand)
{
    engine()->registerCmd("prof", profilingHandler, "cad");
    KcCmdLog log;
    engine()->addProcess(&log);
    kcExecute("prof");
    EXPECT_TRUE(kcProfileText().isEmpty());
    ASSERT_EQ(log.count(), 1);
    const QByteArray profile = log.records()[0].profile_;
    ASSERT_TRUE(profile.startsWith("load [ ELAPSED: ")) << profile.constData();
    ASSERT_TRUE(profile.endsWith(" ]<br>"));
    bool ok = false;
    // "load [ ELAPSED: " is 16 bytes and " ]<br>" is 6 bytes, so the slice between them is the
    // seconds value.
    const double seconds = profile.mid(16, profile.size() - 16 - 6).toDouble(&ok);
    ASSERT_TRUE(ok);
    EXPECT_GE(seconds, 0.1);
    EXPECT_LT(seconds, 10.0);
}

int readingHandler(void *, KcArgCol &args)
{
    // Indices -1 and size() are out of range on purpose, to check that reads there give defined
    // results.
    for (int i = -1; i <= args.size(); ++i) {
        args.atDouble(i, 0);
        if (const KcArg *arg = args.at(i))
            arg->toString();
    }
    args.addError("%s", args.toString().constData());
    return 0;
}

TEST_F(Engine, BadInputGivesDefinedResults)
{
    engine()->registerCmd("a", readingHandler, "cad");
    KcCmdLog log;
    engine()->addProcess(&log);
    // The fixed seed 7 makes the 200 random texts the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        QByteArray text("a ");
        const int length = int(random() % 200);
        for (int i = 0; i < length; ++i)
            text += char(random() % 256);
        kcExecute(text);
    }
    // A single argument of 1 MiB of 'x'.
    kcExecute(QByteArray("a ") + QByteArray(1 << 20, 'x'));
    // A quote that is never closed, followed by 1 MiB of blanks.
    kcExecute(QByteArray("a \"") + QByteArray(1 << 20, ' '));
    EXPECT_GT(log.count(), 0);
    // "  a", the blanks, then the error holding the text form at that time.
    const int textForm = 3 + 1 + (1 << 20);
    // 3 + 1 + 1048576 = 1048580 bytes for each text form, so the record is 2 × 1048580 + 1 =
    // 2097161 bytes.
    EXPECT_EQ(log.records().back().text_.size(), textForm + 1 + textForm);
}

} // namespace
