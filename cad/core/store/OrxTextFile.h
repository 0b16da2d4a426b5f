#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace Orx {

// Outcome of reading a text file. A caller that is going to save over the
// file later must tell a missing file (nothing to lose) from one that exists
// but could not be read (saving would destroy it).
enum class ReadStatus {
    Read,       // the file was read
    NoPath,     // no path was given
    Missing,    // no file at the path
    Unreadable  // the file exists but could not be opened or read
};

// Reads the whole file, decoded as UTF-8 up to its first NUL byte.
// `text` is replaced only when the result is ReadStatus::Read.
ReadStatus readTextFile(const QString &path, QString &text);
// The same without decoding: the file's bytes up to its first NUL byte.
ReadStatus readTextBytes(const QString &path, QByteArray &bytes);
// The same from a device opened for reading.
ReadStatus readDeviceBytes(QIODevice &device, QByteArray &bytes);

// Writes `text` as UTF-8 (no byte-order mark, line ends unchanged) through a
// QSaveFile, so a failed write leaves the previous file as it was. On failure
// returns false and, when `error` is given, sets it to a readable reason.
bool writeTextFile(const QString &path, const QString &text, QString *error = nullptr);

// The same for content handed out in pieces: `next` appends the next piece
// to the (empty) chunk it is given and returns false when nothing is left.
bool writeChunkedFile(const QString &path, const std::function<bool(QByteArray &chunk)> &next,
                      QString *error = nullptr);

} // namespace Orx
