#include "OrxPngWriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QIODevice>
#include <QThread>

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <vector>

namespace Orx {

namespace {

// Rows a strip: fewer are not worth a thread, more keep more of the
// compressed image waiting in memory to be written.
constexpr int stripRows = 128;
constexpr int maxThreads = 4;

void putU32(QByteArray &out, quint32 v)
{
    out.append(char(v >> 24));
    out.append(char(v >> 16));
    out.append(char(v >> 8));
    out.append(char(v));
}

// A chunk whose data is the pieces one after the other.
bool writeChunk(QIODevice *device, const char type[4], std::initializer_list<QByteArray> pieces)
{
    qint64 size = 0;
    for (const QByteArray &piece : pieces)
        size += piece.size();
    if (size > 0x7fffffff)
        return false;
    QByteArray head;
    putU32(head, quint32(size));
    head.append(type, 4);
    uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(type), 4);
    if (device->write(head) != head.size())
        return false;
    for (const QByteArray &piece : pieces) {
        if (piece.isEmpty())
            continue;
        crc = crc32(crc, reinterpret_cast<const Bytef *>(piece.constData()), uInt(piece.size()));
        if (device->write(piece) != piece.size())
            return false;
    }
    QByteArray tail;
    putU32(tail, quint32(crc));
    return device->write(tail) == tail.size();
}

// One strip of rows, filtered and deflated into a raw stream that ends on a
// byte boundary (or, for the last strip, ends the stream), with the Adler
// checksum of what went in.
struct Strip
{
    int first = 0;
    int end = 0;
    bool last = false;
    QByteArray deflated;
    uLong adler = 1;
    uLong length = 0;
    bool ok = false;
    bool finished = false;   // under the queue's lock
};

// The strips of one image, handed out in order to whoever encodes next,
// never more than `ahead` beyond the last one written, so that a writer that
// falls behind does not leave the whole image waiting. Members are used with
// the lock held.
struct StripQueue
{
    std::vector<Strip> strips;
    std::mutex lock;
    std::condition_variable finished;   // a strip was encoded
    std::condition_variable room;       // a strip was written, or the end
    size_t taken = 0;
    size_t written = 0;
    size_t ahead = 1;
    bool stop = false;

    // Whether nothing is left to hand out (or the write was given up).
    bool exhausted() const { return stop || taken == strips.size(); }
    bool hasRoom() const { return taken < written + ahead; }
    // The next strip to encode, or null when none is left or there is no
    // room for it yet.
    Strip *take()
    {
        if (exhausted() || !hasRoom())
            return nullptr;
        return &strips[taken++];
    }
};

// A row as PNG stores it: the filter byte (Up: each byte less the byte
// above it, which leaves nothing but zeros where a row repeats the one
// above, the common case of a drawing's background) and the samples.
void filterRow(const QImage &image, int y, int channels, std::vector<uchar> &row,
               std::vector<uchar> &previous)
{
    const int width = image.width();
    const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    uchar *out = row.data() + 1;
    row[0] = 2;   // Up
    // The samples of this row go to `previous` for the next one.
    uchar *above = previous.data();
    if (channels == 3) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            const uchar s[3] = {uchar(qRed(p)), uchar(qGreen(p)), uchar(qBlue(p))};
            for (int c = 0; c < 3; ++c) {
                out[c] = uchar(s[c] - above[c]);
                above[c] = s[c];
            }
            out += 3;
            above += 3;
        }
    } else {
        for (int x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            const uchar s[4] = {uchar(qRed(p)), uchar(qGreen(p)), uchar(qBlue(p)), uchar(qAlpha(p))};
            for (int c = 0; c < 4; ++c) {
                out[c] = uchar(s[c] - above[c]);
                above[c] = s[c];
            }
            out += 4;
            above += 4;
        }
    }
}

void encodeStrip(const QImage &image, int channels, int level, Strip *strip)
{
    const size_t rowBytes = size_t(image.width()) * size_t(channels);
    std::vector<uchar> row(rowBytes + 1);
    std::vector<uchar> previous(rowBytes, 0);
    // The row above the strip, which the first row is filtered against.
    if (strip->first > 0) {
        std::vector<uchar> scratch(rowBytes + 1);
        filterRow(image, strip->first - 1, channels, scratch, previous);
    }
    z_stream z = {};
    // Raw deflate: the zlib header and checksum are written once for all.
    // Filtered drawings are mostly runs of zeros: at the fast levels
    // run-length matching packs them as tightly, several times faster.
    const int strategy = level >= 1 && level <= 3 ? Z_RLE : Z_DEFAULT_STRATEGY;
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy) != Z_OK)
        return;
    const uLong rows = uLong(strip->end - strip->first);
    strip->deflated.resize(int(std::min<uLong>(deflateBound(&z, rows * (rowBytes + 1)) + 64, 0x40000000)));
    bool ok = true;
    for (int y = strip->first; y < strip->end && ok; ++y) {
        filterRow(image, y, channels, row, previous);
        strip->adler = adler32(strip->adler, row.data(), uInt(row.size()));
        strip->length += uLong(row.size());
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        const bool lastRow = y + 1 == strip->end;
        const int flush = lastRow ? (strip->last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH;
        for (;;) {
            if (z.total_out >= uLong(strip->deflated.size())) {
                if (strip->deflated.size() >= 0x40000000) {
                    ok = false;
                    break;
                }
                strip->deflated.resize(strip->deflated.size() * 2);
            }
            z.next_out = reinterpret_cast<Bytef *>(strip->deflated.data()) + z.total_out;
            z.avail_out = uInt(uLong(strip->deflated.size()) - z.total_out);
            const int result = deflate(&z, flush);
            if (result == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            // Done with the row once it is taken in and, when flushing,
            // once everything is out (room left over).
            if (z.avail_in == 0 && (flush == Z_NO_FLUSH || z.avail_out > 0)
                && (flush != Z_FINISH || result == Z_STREAM_END))
                break;
        }
    }
    strip->deflated.resize(int(z.total_out));
    deflateEnd(&z);
    strip->ok = ok;
}

void encodeAndMark(const QImage &image, int channels, int level, StripQueue &queue, Strip *strip)
{
    encodeStrip(image, channels, level, strip);
    {
        std::lock_guard<std::mutex> guard(queue.lock);
        strip->finished = true;
    }
    queue.finished.notify_all();
}

void encodeStrips(const QImage &image, int channels, int level, StripQueue *queue)
{
    for (;;) {
        Strip *strip;
        {
            std::unique_lock<std::mutex> guard(queue->lock);
            queue->room.wait(guard, [queue] { return queue->exhausted() || queue->hasRoom(); });
            strip = queue->take();
        }
        if (!strip)
            return;
        encodeAndMark(image, channels, level, *queue, strip);
    }
}

} // namespace

bool PngWriter::encodesItself(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

bool PngWriter::write(const QImage &source, QIODevice *device) const
{
    if (source.isNull() || !device)
        return false;
    const int level = std::clamp(level_, 0, 9);
    if (!encodesItself(source.format())) {
        QImageWriter writer(device, "png");
        // Qt maps quality 0..100 to levels 9..0.
        writer.setQuality(100 - level * 100 / 9);
        return writer.write(source);
    }
    // Qt stores premultiplied pixels without their premultiplication too.
    const QImage image = source.format() == QImage::Format_ARGB32_Premultiplied
        ? source.convertToFormat(QImage::Format_ARGB32)
        : source;
    const int channels = image.format() == QImage::Format_RGB32 ? 3 : 4;

    QByteArray head("\x89PNG\r\n\x1a\n", 8);
    if (device->write(head) != head.size())
        return false;
    QByteArray header;
    putU32(header, quint32(image.width()));
    putU32(header, quint32(image.height()));
    header.append(char(8));                        // bits a sample
    header.append(char(channels == 3 ? 2 : 6));    // RGB or RGBA
    header.append(char(0));
    header.append(char(0));
    header.append(char(0));                        // not interlaced
    if (!writeChunk(device, "IHDR", {header}))
        return false;
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        QByteArray physical;
        putU32(physical, quint32(std::max(image.dotsPerMeterX(), 0)));
        putU32(physical, quint32(std::max(image.dotsPerMeterY(), 0)));
        physical.append(char(1));   // per metre
        if (!writeChunk(device, "pHYs", {physical}))
            return false;
    }

    // Strips are encoded in order on up to four threads and written, in
    // order, as soon as each is done, so that only the few in between wait
    // in memory; the calling thread writes and, while it waits, encodes too.
    StripQueue queue;
    const int count = std::max(1, (image.height() + stripRows - 1) / stripRows);
    queue.strips.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        Strip &strip = queue.strips[size_t(i)];
        strip.first = int(qint64(image.height()) * i / count);
        strip.end = int(qint64(image.height()) * (i + 1) / count);
        strip.last = i + 1 == count;
    }
    int threads = threads_ > 0 ? threads_ : std::min(maxThreads, QThread::idealThreadCount());
    threads = std::clamp(std::min(threads, count), 1, maxThreads);
    queue.ahead = size_t(2 * threads);
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(encodeStrips, std::cref(image), channels, level, &queue);
    auto finish = [&](bool result) {
        {
            std::lock_guard<std::mutex> guard(queue.lock);
            queue.stop = true;
        }
        queue.room.notify_all();
        for (std::thread &worker : workers)
            worker.join();
        return result;
    };

    // One zlib stream: its header, the strips in order, the checksum of all;
    // an IDAT chunk a strip, so that nothing is copied.
    // 32K window, deflate, the "fastest" level flag for level 1 and below.
    const int levelFlag = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
    const int cmf = 0x78;
    int flg = levelFlag << 6;
    flg += (31 - (cmf * 256 + flg) % 31) % 31;
    QByteArray streamHead;
    streamHead.append(char(cmf));
    streamHead.append(char(flg));
    uLong adler = 1;
    for (Strip &strip : queue.strips) {
        for (;;) {
            std::unique_lock<std::mutex> guard(queue.lock);
            if (strip.finished)
                break;
            if (Strip *mine = queue.take()) {
                guard.unlock();
                encodeAndMark(image, channels, level, queue, mine);
                continue;
            }
            queue.finished.wait(guard, [&strip] { return strip.finished; });
        }
        if (!strip.ok)
            return finish(false);
        adler = adler32_combine(adler, strip.adler, z_off_t(strip.length));
        QByteArray streamTail;
        if (strip.last)
            putU32(streamTail, quint32(adler));
        const bool first = &strip == &queue.strips.front();
        if (!writeChunk(device, "IDAT", {first ? streamHead : QByteArray(), strip.deflated, streamTail}))
            return finish(false);
        strip.deflated = QByteArray();
        {
            std::lock_guard<std::mutex> guard(queue.lock);
            ++queue.written;
        }
        queue.room.notify_all();
    }
    finish(true);
    return writeChunk(device, "IEND", {});
}

} // namespace Orx
