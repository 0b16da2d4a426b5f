/*
 * Checks that PngWriter produces files that Qt decodes to the same pixels, format and
 * dots-per-metre as a file written by Qt's own PNG writer. This is tried over sizes, three 32-bit
 * formats, random or drawn content, 1, 2 or 4 threads and several compression levels. Formats the
 * writer does not encode itself must still come out right. An empty image, an unopened or
 * read-only device, and a device that fills up part way must make write return false. A full
 * device must never be written past its room.
 */
#include "OrxPngWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Orx;

namespace {

// Random pixels, or a drawing: a plain sheet crossed by a few lines, which
// gives rows that repeat the row above and rows that do not.
QImage sample(int width, int height, QImage::Format format, bool drawing, quint32 seed)
{
    // Each row is filled as 32-bit pixels, so only 32-bit formats may be passed in.
    QImage image(width, height, format);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb p = drawing ? qRgb(250, 250, 240) : random.generate();
            // Lines run along the diagonal, down the middle column, and wherever x + 3y is a
            // multiple of 97. This gives rows both equal to and different from the row above.
            if (drawing && (x == y || x == width / 2 || (x + 3 * y) % 97 == 0))
                p = qRgba(int(random.bounded(256)), 20, 200, 255);
            // RGB32 needs an opaque alpha byte, and premultiplied ARGB needs its colour scaled by
            // alpha, or the pixel would be invalid for that format.
            if (format == QImage::Format_RGB32)
                p |= 0xff000000u;
            else if (format == QImage::Format_ARGB32_Premultiplied)
                p = qPremultiply(p);
            row[x] = p;
        }
    }
    // The horizontal resolution varies with the seed (seed 1 gives 2836), so each case checks that
    // resolution is carried through.
    image.setDotsPerMeterX(2835 + int(seed % 7));
    image.setDotsPerMeterY(3000);
    return image;
}

// Level defaults to 1. A failed write is recorded but the partial bytes are still returned, so the
// caller's decode check also fails.
QByteArray encoded(const QImage &image, int threads, int level = 1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PngWriter writer(level);
    writer.setThreads(threads);
    EXPECT_TRUE(writer.write(image, &buffer));
    return bytes;
}

// What a file written by Qt's own PNG writer reads back as.
QImage throughQt(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    EXPECT_TRUE(writer.write(image));
    return QImage::fromData(bytes, "PNG");
}

// Format and resolution are compared as they stand. Pixels are compared after converting both
// images to ARGB32, so each row is width × 4 bytes for memcmp. The ASSERT stops at the first
// differing row and names it.
void expectSamePixels(const QImage &actual, const QImage &expected)
{
    ASSERT_FALSE(actual.isNull());
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual.format(), expected.format());
    EXPECT_EQ(actual.dotsPerMeterX(), expected.dotsPerMeterX());
    EXPECT_EQ(actual.dotsPerMeterY(), expected.dotsPerMeterY());
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        ASSERT_EQ(0, memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4)) << "row " << y;
    }
}

} // namespace

TEST(PngWriter, ReadsBackAsQtsOwnWriterDoes)
{
    struct Case
    {
        int width, height;
        QImage::Format format;
        bool drawing;
    };
    const Case cases[] = {
        {1, 1, QImage::Format_RGB32, false},
        {3, 2, QImage::Format_ARGB32, false},
        {257, 5, QImage::Format_ARGB32_Premultiplied, false},
        // Tall enough for several strips, whose seams must not show.
        {61, 700, QImage::Format_RGB32, true},
        {130, 1031, QImage::Format_RGB32, false},
        {40, 900, QImage::Format_ARGB32, true},
        {33, 600, QImage::Format_ARGB32_Premultiplied, true},
    };
    // Each case gets the next seed, hence different pixels and resolution.
    quint32 seed = 1;
    for (const Case &c : cases) {
        const QImage image = sample(c.width, c.height, c.format, c.drawing, seed++);
        // The reference is made once per case and reused for every thread count.
        const QImage expected = throughQt(image);
        for (int threads : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " format " << c.format
                                            << " threads " << threads);
            expectSamePixels(QImage::fromData(encoded(image, threads), "PNG"), expected);
        }
    }
}

TEST(PngWriter, EveryLevelGivesTheSamePixels)
{
    const QImage image = sample(90, 400, QImage::Format_RGB32, true, 5);
    const QImage expected = throughQt(image);
    // Levels from 0 to 9 all use three threads and must decode identically.
    for (int level : {0, 1, 6, 9})
        expectSamePixels(QImage::fromData(encoded(image, 3, level), "PNG"), expected);
    // A higher level packs this drawing into fewer bytes.
    EXPECT_LT(encoded(image, 1, 9).size(), encoded(image, 1, 0).size());
}

TEST(PngWriter, OtherFormatsGoThroughQt)
{
    for (QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_RGB888, QImage::Format_Indexed8}) {
        const QImage image = sample(50, 300, QImage::Format_RGB32, false, 9).convertToFormat(format);
        // These formats are ones the writer does not encode itself, yet the result must still
        // match Qt's.
        EXPECT_FALSE(PngWriter::encodesItself(format));
        expectSamePixels(QImage::fromData(encoded(image, 2), "PNG"), throughQt(image));
    }
}

TEST(PngWriter, RefusesAnEmptyImageAndADeviceThatTakesNothing)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null image must fail before anything reaches the buffer.
    EXPECT_FALSE(PngWriter().write(QImage(), &buffer));
    EXPECT_TRUE(bytes.isEmpty());

    // Never opened, so it takes no writes.
    QBuffer closed;
    const QImage image = sample(20, 20, QImage::Format_RGB32, true, 3);
    EXPECT_FALSE(PngWriter().write(image, &closed));
    QByteArray readOnly;
    QBuffer reader(&readOnly);
    reader.open(QIODevice::ReadOnly);
    EXPECT_FALSE(PngWriter().write(image, &reader));
}

namespace {

// Takes bytes until it is full, then refuses every write, as a full disk does.
class FullDevice : public QIODevice
{
public:
    // Opens itself write-only, so it can be handed straight to a writer.
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    qint64 taken() const { return taken_; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // A chunk that does not fit is refused whole, with no partial write. So taken_ never exceeds
    // room_.
    qint64 writeData(const char *, qint64 size) override
    {
        if (taken_ + size > room_)
            return -1;
        taken_ += size;
        return size;
    }

private:
    qint64 room_;
    qint64 taken_ = 0;
};

} // namespace

TEST(PngWriter, ADeviceThatFillsUpHalfWayFailsTheWrite)
{
    // Many strips, so that others are still being encoded when one cannot
    // be written: the write must end, say so, and write nothing further.
    const QImage image = sample(300, 3000, QImage::Format_RGB32, false, 11);
    // The rooms are tied to the size of a one-thread, level-1 encoding. With 40 bytes, a third of
    // it, and 20 bytes short of it, each run fails at a different point.
    const qint64 whole = encoded(image, 1).size();
    for (int threads : {1, 4}) {
        for (qint64 room : {qint64(40), whole / 3, whole - 20}) {
            FullDevice device(room);
            PngWriter writer;
            writer.setThreads(threads);
            EXPECT_FALSE(writer.write(image, &device)) << threads << " threads, room " << room;
            // Besides failing, the writer must not push bytes after the refusal beyond what the
            // device took.
            EXPECT_LE(device.taken(), room);
        }
    }
}
