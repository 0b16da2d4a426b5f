#pragma once

#include <QImage>

class QIODevice;

namespace Orx {

// A PNG encoder for the images the program writes most (prints, sheets):
// the pixels Qt's own PNG writer would store, written faster. Rows are
// filtered with one fixed filter (Up), matched as runs at the fast levels,
// and compressed in strips on several threads into one zlib stream (each
// strip ends on a byte boundary, as a parallel gzip does), so a large print
// is encoded in a fraction of the time a single adaptive pass takes.
//
// 32-bit images (RGB32 as RGB, ARGB32 and premultiplied ARGB32 as RGBA
// without premultiplication) are encoded here; every other format goes to
// Qt's writer at the same compression level.
class PngWriter
{
public:
    // zlib level 0..9.
    explicit PngWriter(int level = 1) : level_(level) {}

    // Writes the whole file to the device; false when the image is empty or
    // the device refuses the bytes.
    bool write(const QImage &image, QIODevice *device) const;

    // Whether write() encodes this format itself (otherwise Qt does).
    static bool encodesItself(QImage::Format format);

    // Strips compressed at once: 1 encodes on the calling thread only.
    void setThreads(int threads) { threads_ = threads; }

private:
    int level_;
    int threads_ = 0;   // 0: as many as help, up to four
};

} // namespace Orx
