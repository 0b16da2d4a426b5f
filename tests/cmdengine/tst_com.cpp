/*
 * Tests Orx::Com, which reads a text that another process leaves in a named QSharedMemory segment.
 * Each ComTest makes a segment of its own and fills it through a writer handle. A Com on the same
 * key then polls once, or through its timer, and the test compares the segment's bytes before and
 * after. Qt messages are caught for the length of each test so a poll can be checked to stay
 * quiet. The ComTaskList singleton is checked on its own, and its prefix is put back afterwards.
 */
#include "OrxCom.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSharedMemory>
#include <QStringList>
#include <QTimer>

#include <cstring>

namespace {

// Filled by captureMessage while a ComTest runs; SetUp clears it, so each test sees only its own
// messages.
QStringList capturedMessages;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages.append(message);
}

// A segment of its own for every test, so runs never meet each other or a
// real writer.
QString uniqueKey()
{
    // The static counter gives each call in one run a new key, and the pid keeps separate runs
    // apart.
    static int counter = 0;
    return QStringLiteral("cadorx_com_test_%1_%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

class ComTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Com's timer needs an application object, so the test program must have made a
        // QCoreApplication before the tests run.
        ASSERT_NE(QCoreApplication::instance(), nullptr);
        key_ = uniqueKey();
        capturedMessages.clear();
        // The handler that was installed before is kept so that TearDown can restore it.
        previousHandler_ = qInstallMessageHandler(captureMessage);
    }
    void TearDown() override { qInstallMessageHandler(previousHandler_); }

    // Creates the writer's segment and fills it with `bytes`.
    void write(QSharedMemory &writer, const QByteArray &bytes, int size)
    {
        ASSERT_TRUE(writer.create(size)) << writer.errorString().toStdString();
        ASSERT_TRUE(writer.lock());
        // The whole segment is filled with 'x' first, so the bytes after `bytes` are known,
        // including any that page rounding adds.
        std::memset(writer.data(), 'x', static_cast<size_t>(writer.size()));
        std::memcpy(writer.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
        writer.unlock();
    }

    QByteArray contents(QSharedMemory &writer)
    {
        writer.lock();
        // Copies the full segment, rounding included, so the tests can compare every byte.
        QByteArray bytes(static_cast<const char *>(writer.constData()), writer.size());
        writer.unlock();
        return bytes;
    }

    QString key_;
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(ComTest, DefaultKeyAndTimer)
{
    Orx::Com com;
    EXPECT_EQ(com.key(), QStringLiteral("my_chat"));
    EXPECT_EQ(com.parent(), nullptr);
    EXPECT_EQ(com.timer()->parent(), &com);
    // The timer runs from construction and repeats every 300 ms.
    EXPECT_TRUE(com.timer()->isActive());
    EXPECT_FALSE(com.timer()->isSingleShot());
    EXPECT_EQ(com.timer()->interval(), 300);
}

// No segment is ever created under key_, so the poll finds nothing to attach to.
TEST_F(ComTest, NoSegmentIsQuietAndChangesNothing)
{
    Orx::Com com(key_);
    com.poll();
    EXPECT_TRUE(capturedMessages.isEmpty()) << capturedMessages.join('\n').toStdString();
    EXPECT_TRUE(com.lastText().isEmpty());
}

TEST_F(ComTest, TextIsConsumedByClearingOnlyItsFirstByte)
{
    QSharedMemory writer(key_);
    const QByteArray text = QByteArray("zoom_all") + '\0';
    write(writer, text, 64);
    const QByteArray before = contents(writer);

    Orx::Com com(key_);
    com.poll();

    const QByteArray after = contents(writer);
    EXPECT_EQ(after.at(0), '\0');
    // Only byte 0 changes; "oom_all", its NUL and the 'x' padding stay as they were.
    EXPECT_EQ(after.mid(1), before.mid(1));
    EXPECT_EQ(com.lastText(), QStringLiteral("zoom_all"));
    EXPECT_TRUE(capturedMessages.isEmpty());
}

TEST_F(ComTest, EmptyTextIsLeftUntouched)
{
    QSharedMemory writer(key_);
    // A NUL in byte 0 means there is no text, so the segment must not be written at all.
    write(writer, QByteArray(1, '\0'), 16);
    const QByteArray before = contents(writer);

    Orx::Com com(key_);
    com.poll();
    EXPECT_EQ(contents(writer), before);
    EXPECT_TRUE(com.lastText().isEmpty());
}

TEST_F(ComTest, TextWithoutTerminatorIsReadOnlyUpToTheSegmentEnd)
{
    QSharedMemory writer(key_);
    // The empty QByteArray copies nothing, which leaves no terminator in the segment.
    write(writer, QByteArray(), 32);   // all 'x', no NUL anywhere

    Orx::Com com(key_);
    com.poll();
    EXPECT_EQ(contents(writer).at(0), '\0');
    // The segment may be larger than asked (page rounding), never smaller.
    EXPECT_GE(com.lastText().size(), 32);
    EXPECT_LE(com.lastText().size(), writer.size());
    EXPECT_EQ(com.lastText(), QString(com.lastText().size(), QLatin1Char('x')));
}

TEST_F(ComTest, TimerPollsThroughTheEventLoop)
{
    QSharedMemory writer(key_);
    write(writer, QByteArray("hello") + '\0', 16);

    Orx::Com com(key_);
    QDeadlineTimer deadline(10000);
    // Events are processed 50 ms at a time until the timer's poll clears byte 0, or until 10 s
    // have passed.
    while (contents(writer).at(0) != '\0' && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(contents(writer).at(0), '\0');
    // Only the first byte is cleared; "ello" stays in place.
    EXPECT_EQ(contents(writer).mid(1, 4), QByteArray("ello"));
}

TEST(ComTaskList, StartsWithTasksPrefixAndNoTasks)
{
    Orx::ComTaskList &list = Orx::ComTaskList::instance();
    EXPECT_EQ(&list, &Orx::ComTaskList::instance());
    EXPECT_TRUE(list.tasks().isEmpty());
    const QString previous = list.prefix();
    EXPECT_EQ(previous, QStringLiteral("tsks_"));
    list.setPrefix(QStringLiteral("cad_"));
    EXPECT_EQ(Orx::ComTaskList::instance().prefix(), QStringLiteral("cad_"));
    // The singleton outlives the test, so its prefix is put back.
    list.setPrefix(previous);
}

} // namespace
