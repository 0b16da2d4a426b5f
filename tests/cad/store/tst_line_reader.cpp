/*
 * Checks LineReader, which splits a device's bytes into lines handed out as TextSpan views,
 * against a simple reference model built from the whole text. TrickleDevice serves the same bytes
 * in chunks of a chosen size and can fail at a given offset. Splitting must therefore not depend
 * on how reads are cut, and read errors must stop the lines and be reported through failed(). The
 * static split is checked on its own.
 */
#include "OrxLineReader.h"

#include <QBuffer>
#include <QByteArrayList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Orx::LineReader;
using Orx::TextSpan;

// Hands out its bytes a few at a time, as a pipe or a slow disk may.
class TrickleDevice : public QIODevice
{
public:
    // Opens itself on construction so the reader can use it at once; a failAfter of -1 means reads
    // never fail.
    TrickleDevice(const QByteArray &bytes, int step, int failAfter = -1)
        : bytes_(bytes), step_(step), failAfter_(failAfter)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // Once the offset reaches failAfter, every read returns -1, the QIODevice error result.
        if (failAfter_ >= 0 && at_ >= failAfter_)
            return -1;
        // At most one step per call and never past the end, so a read returns 0 once all bytes are
        // served.
        const qint64 n = std::min<qint64>({max, qint64(step_), qint64(bytes_.size()) - at_});
        std::copy_n(bytes_.constData() + at_, n, data);
        at_ += int(n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes_;
    int step_;
    int failAfter_;
    int at_ = 0;
};

QByteArrayList readAll(QIODevice *device, bool *failed = nullptr)
{
    LineReader reader(device);
    QByteArrayList lines;
    TextSpan line;
    // Copies each span into its own array as soon as it arrives.
    while (reader.next(line))
        lines.append(QByteArray(line.begin, line.size));
    if (failed)
        *failed = reader.failed();
    return lines;
}

// What the reader must give: the text up to its first NUL, split at every
// LF, each line without the CR before its LF.
QByteArrayList expectedLines(QByteArray text)
{
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    // split keeps a trailing empty piece, so "a\n" expects {"a", ""} and the empty text expects
    // one empty line.
    QByteArrayList lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

QByteArray longText()
{
    // Lines of every length around the block's size, one longer than it.
    QByteArray text;
    for (int i = 0; i < 30000; ++i)
        text += "key-num:   " + QByteArray::number(i * 7919 % 100003) + (i % 3 ? "\n" : "\r\n");
    text += QByteArray(3 << 20, 'x') + "\r\n";
    for (int i = 0; i < 30000; ++i)
        text += "type:  entity\n";
    return text + "end";
}

} // namespace

TEST(LineReader, SplitsLikeTheWholeText)
{
    const QByteArray texts[] = {
        "",
        "\n",
        "a",
        "a\n",
        "a\r\nb\n\nc",
        "\r\n\r\n",
        "a\rb\n",         // a CR inside a line stays
        QByteArrayLiteral("a\nb\0c\nd"),  // the text ends at its NUL
        QByteArrayLiteral("\0a\n"),
        longText(),
    };
    for (const QByteArray &text : texts) {
        const QByteArray &bytes = text;
        // Step 1 splits every CR LF across two reads, and 1 << 30 hands out the whole text in one
        // read.
        for (int step : {1, 3, 1 << 30}) {
            TrickleDevice device(bytes, step);
            EXPECT_EQ(readAll(&device), expectedLines(bytes))
                << "text of " << bytes.size() << " bytes read " << step << " at a time";
        }
        // A QBuffer is not sequential, so the reader is also run on a random-access device.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(readAll(&buffer), expectedLines(bytes));
    }
}

TEST(LineReader, AReadErrorEndsTheLinesAndIsReported)
{
    bool failed = false;
    // Reads arrive as "firs" and "t\nse", then fail at offset 8: the finished first line is kept
    // and the partial "se" is dropped.
    TrickleDevice device("first\nsecond\nthird\n", 4, 8);
    const QByteArrayList lines = readAll(&device, &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(lines, QByteArrayList{"first"});

    TrickleDevice whole("first\nsecond", 4);
    readAll(&whole, &failed);
    EXPECT_FALSE(failed);
}

TEST(LineReader, SplitTakesTheKeyAndTheValueAfterItsBlanks)
{
    const QByteArray line = "point-num:      1 2";
    TextSpan span{line.constData(), line.size()};
    TextSpan key;
    TextSpan value;
    ASSERT_TRUE(LineReader::split(span, key, value));
    EXPECT_EQ(QByteArray(key.begin, key.size), "point-num");
    EXPECT_EQ(QByteArray(value.begin, value.size), "1 2");
    const QByteArray bare = "no colon here";
    EXPECT_FALSE(LineReader::split(TextSpan{bare.constData(), bare.size()}, key, value));
}
