/*
 * Runs script files through kcRunScript with HOME pointed at a temporary directory, the command t
 * registered to record its arguments in ran, and Orx::currentQueue replaced by a TypingQueue. The
 * queue sees each line first: a nonzero return means it took the line, and zero lets the engine
 * run it as a command. The tests show that a script starts in text mode whatever mode the queue
 * had, and that the earlier mode is back once it returns.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcScript.h"
#include "OrxQueue.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QList<QByteArray> ran;

int record(void *, KcArgCol &args)
{
    // toString starts with two blanks, so the text is trimmed before it is kept.
    ran << args.toString().trimmed();
    return 0;
}

// Behaves as the command queue does with lines: "#" toggles the text mode,
// in text mode a line is taken as typed text.
class TypingQueue : public Orx::Queue
{
public:
    int processLine(const QString &line) override
    {
        // The # line is consumed in either mode and only flips it; outside text mode other lines
        // return 0 and are left to the engine.
        if (line == "#") {
            textMode_ = !textMode_;
            return 1;
        }
        if (!textMode())
            return 0;
        typed << line;
        return 1;
    }
    QStringList typed;
};

class Script : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(home_.isValid());
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toLocal8Bit());
        // Script paths are compared with home_.path(), so setup stops unless Qt takes the home
        // directory from HOME.
        ASSERT_EQ(QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0),
                  home_.path());
        ASSERT_TRUE(QDir(home_.path()).mkpath(".orx/configs"));
        engine()->registerCmd("t", record, "cad");
        // ran is a global shared by all tests, so it is emptied for each.
        ran.clear();
        previousQueue_ = Orx::currentQueue;
        Orx::currentQueue = &queue;
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: queue first, then HOME, then the base fixture.
        Orx::currentQueue = previousQueue_;
        qputenv("HOME", savedHome_);
        EngineTest::TearDown();
    }

    void write(const char *name, const QByteArray &bytes)
    {
        QFile file(home_.path() + "/.orx/configs/" + name + ".orxexe");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir home_;
    TypingQueue queue;

private:
    QByteArray savedHome_;
    Orx::Queue *previousQueue_ = nullptr;
};

TEST_F(Script, Paths)
{
    EXPECT_EQ(kcScriptPath("configs", "main"), home_.path() + "/.orx/configs/main.orxexe");
    // An empty name gives the directory itself, with no file name or extension.
    EXPECT_EQ(kcScriptPath("configs", ""), home_.path() + "/.orx/configs");
    EXPECT_EQ(kcScriptPath("\xc3\xa4", "\xc3\xb6"),
              home_.path() + QString::fromUtf8("/.orx/\xc3\xa4/\xc3\xb6.orxexe"));
}

TEST_F(Script, MissingScriptRunsNothing)
{
    EXPECT_FALSE(kcRunScript("configs", "main"));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(queue.typed.isEmpty());
}

TEST_F(Script, TextModeDecidesWhatRuns)
{
    write("main", "t 1\nt 2\n");
    EXPECT_TRUE(kcRunScript("configs", "main"));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(queue.typed, QStringList({"t 1", "t 2"}));

    // The first # switches to command mode, the blank line runs nothing, and after the second #
    // the last line is typed again.
    write("main", "#\nt 1\n\nt 2\n#\nt 3");
    EXPECT_TRUE(kcRunScript("configs", "main"));
    EXPECT_EQ(ran, QList<QByteArray>({"t 1", "t 2"}));
}

TEST_F(Script, EveryScriptStartsInTheStartModeAndTheModeIsRestored)
{
    write("main", "#\nt main\n");
    write("macros", "#\nt macros\n");
    EXPECT_TRUE(kcRunScript("configs", "main"));
    EXPECT_TRUE(queue.textMode());
    EXPECT_TRUE(kcRunScript("configs", "macros"));
    EXPECT_EQ(ran, QList<QByteArray>({"t main", "t macros"}));
    EXPECT_TRUE(queue.textMode());

    queue.setTextMode(false);
    write("main", "t typed\n");
    EXPECT_TRUE(kcRunScript("configs", "main"));
    EXPECT_FALSE(queue.textMode());
    EXPECT_EQ(queue.typed, QStringList("t typed"));
}

TEST_F(Script, StopsAtNulAndDropsCarriageReturns)
{
    // The minus one drops only the literal's own terminating NUL; the embedded NUL ends the script
    // before t c, and the lone CR before it is dropped.
    static const char bytes[] = "#\r\nt a\r\n\r\nt \xc3\xa4\r\nt b\r\0t c\n";
    write("main", QByteArray(bytes, sizeof bytes - 1));
    EXPECT_TRUE(kcRunScript("configs", "main"));
    EXPECT_EQ(ran, QList<QByteArray>({"t a", "t \xc3\xa4", "t b"}));
}

TEST_F(Script, PlainQueueRunsEveryLine)
{
    Orx::Queue plain;
    Orx::currentQueue = &plain;
    write("main", "t 1\n#\nt 2");
    EXPECT_TRUE(kcRunScript("configs", "main"));
    EXPECT_EQ(ran, QList<QByteArray>({"t 1", "t 2"}));
    // A plain queue consumes nothing, so # reaches the engine as a command and is logged as
    // unknown.
    EXPECT_EQ(logger.lines.filter("not found"), QStringList("command #<b> not found</b>"));

    Orx::currentQueue = nullptr;
    EXPECT_TRUE(kcRunScript("configs", "main"));
    // With no queue at all each line still runs, bringing the total to four.
    EXPECT_EQ(ran.size(), 4);
}

TEST_F(Script, UnreadableScriptRunsNothing)
{
    ASSERT_TRUE(QDir(home_.path()).mkpath(".orx/configs/main.orxexe"));
    // A directory at the script path counts as found, so the call returns true, yet nothing runs.
    EXPECT_TRUE(kcRunScript("configs", "main"));
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(Script, BinaryScriptGivesDefinedResult)
{
    QByteArray bytes("#\n");
    for (int i = 1; i < 256 * 64; ++i)
        bytes += char(i % 255 + 1);
    write("main", bytes);
    EXPECT_TRUE(kcRunScript("configs", "main"));
}

TEST(Queue, PlainQueueConsumesNothing)
{
    Orx::Queue queue;
    EXPECT_TRUE(queue.textMode());
    EXPECT_EQ(queue.processLine("anything"), 0);
    EXPECT_NE(Orx::currentQueue, nullptr);
}

} // namespace
