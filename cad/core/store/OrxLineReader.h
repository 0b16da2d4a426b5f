#pragma once

#include <QByteArray>

class QIODevice;

namespace Orx {

// A piece of a text, valid until the reader it came from moves on.
struct TextSpan
{
    const char *begin = nullptr;
    int size = 0;

    bool endsWith(const char *tail, int length) const;
    bool startsWith(const char *head, int length) const;
};

// Walks the lines of a UTF-8 text one at a time, reading its device in
// blocks: a large drawing is never held whole in memory, and what is held is
// one block that is used again and again (fresh memory is what a load pays
// for most). The text ends at its first NUL byte; the lines are what
// splitting it at every LF gives (so a text ending in LF has an empty last
// line), each without a CR before its LF.
class LineReader
{
public:
    explicit LineReader(QIODevice *device);

    // The next line; false at the end (also after a read error).
    bool next(TextSpan &line);
    // Whether the device failed to give its bytes.
    bool failed() const { return failed_; }

    // The key of a line with a colon and where its value starts (after the
    // blanks that follow the colon); false for a line without one.
    static bool split(const TextSpan &line, TextSpan &key, TextSpan &value);

private:
    // Moves what is left of the block to its front and reads more behind
    // it; false when nothing more came.
    bool refill();

    QIODevice *device_;
    QByteArray block_;
    int pos_ = 0;        // the first byte not yet handed out
    int end_ = 0;        // the end of the bytes read into the block
    bool atEnd_ = false; // the device (or the text at its NUL) has ended
    bool done_ = false;  // the last line was handed out
    bool failed_ = false;
};

} // namespace Orx
