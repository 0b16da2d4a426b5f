#include "OrxLineReader.h"

#include <QIODevice>

#include <cstring>
#include <limits>

namespace Orx {

namespace {

constexpr int blockSize = 1 << 20;
constexpr int minBlockSize = 4096;

} // namespace

bool TextSpan::endsWith(const char *tail, int length) const
{
    return size >= length && std::memcmp(begin + size - length, tail, length) == 0;
}

bool TextSpan::startsWith(const char *head, int length) const
{
    return size >= length && std::memcmp(begin, head, length) == 0;
}

LineReader::LineReader(QIODevice *device) : device_(device)
{
    atEnd_ = !device_;
}

bool LineReader::refill()
{
    if (atEnd_)
        return false;
    const int kept = end_ - pos_;
    if (kept > 0 && pos_ > 0)
        std::memmove(block_.data(), block_.constData() + pos_, size_t(kept));
    pos_ = 0;
    end_ = kept;
    // A line longer than the block grows it; the block never shrinks.
    // A small file gets a block of its own size: most drawings are small,
    // and a block they never fill would still be allocated and cleared.
    qint64 wanted = blockSize;
    if (!device_->isSequential())
        wanted = qBound<qint64>(minBlockSize, qint64(kept) + device_->bytesAvailable() + 1, blockSize);
    const qint64 room = qMax<qint64>(wanted, qint64(kept) * 3 / 2);
    if (room > std::numeric_limits<int>::max() / 2) {
        failed_ = true;
        atEnd_ = true;
        return false;
    }
    if (block_.size() < room)
        block_.resize(int(room));
    const qint64 got = device_->read(block_.data() + end_, block_.size() - end_);
    if (got < 0) {
        failed_ = true;
        atEnd_ = true;
        return false;
    }
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    const char *fresh = block_.constData() + end_;
    if (const void *nul = std::memchr(fresh, '\0', size_t(got))) {
        end_ += int(static_cast<const char *>(nul) - fresh);
        atEnd_ = true;
    } else {
        end_ += int(got);
    }
    return true;
}

bool LineReader::next(TextSpan &line)
{
    if (done_ || failed_)
        return false;
    const char *lf = nullptr;
    int searched = pos_;
    for (;;) {
        lf = static_cast<const char *>(
            std::memchr(block_.constData() + searched, '\n', size_t(end_ - searched)));
        if (lf)
            break;
        // No LF among the bytes held: read more, and look only at what came.
        const int offset = end_ - pos_;
        if (!refill())
            break;
        searched = offset;
    }
    if (failed_)
        return false;
    const char *data = block_.constData();
    line.begin = data + pos_;
    if (lf) {
        line.size = int(lf - line.begin);
        pos_ = int(lf - data) + 1;
    } else {
        // The text's last line, after its last LF (empty when it ends in one).
        line.size = end_ - pos_;
        pos_ = end_;
        done_ = true;
    }
    if (line.size > 0 && line.begin[line.size - 1] == '\r')
        --line.size;
    return true;
}

bool LineReader::split(const TextSpan &line, TextSpan &key, TextSpan &value)
{
    const void *colon = std::memchr(line.begin, ':', size_t(line.size));
    if (!colon)
        return false;
    key.begin = line.begin;
    key.size = int(static_cast<const char *>(colon) - line.begin);
    int start = key.size + 1;
    while (start < line.size && line.begin[start] == ' ')
        ++start;
    value.begin = line.begin + start;
    value.size = line.size - start;
    return true;
}

} // namespace Orx
