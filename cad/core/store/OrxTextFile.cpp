/*
 * Reads and writes whole text files with Qt I/O. Reading reports why it failed through ReadStatus
 * and cuts the content at the first NUL byte. Writing goes through QSaveFile, which keeps the new
 * content apart and replaces the target only on commit. writeTextFile feeds the whole UTF-8 text
 * to writeChunkedFile as a single chunk.
 */
#include "OrxTextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Orx {

ReadStatus readTextFile(const QString &path, QString &text)
{
    QByteArray bytes;
    const ReadStatus status = readTextBytes(path, bytes);
    // On any other status, text keeps its earlier value.
    if (status == ReadStatus::Read)
        text = QString::fromUtf8(bytes);
    return status;
}

ReadStatus readTextBytes(const QString &path, QByteArray &bytes)
{
    if (path.isEmpty())
        return ReadStatus::NoPath;
    QFile file(path);
    // An open failure on a path that exists is Unreadable, so a later save does not take the file
    // for missing.
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path) ? ReadStatus::Unreadable : ReadStatus::Missing;
    return readDeviceBytes(file, bytes);
}

ReadStatus readDeviceBytes(QIODevice &device, QByteArray &bytes)
{
    QByteArray read = device.readAll();
    // Only file devices report read errors this way; for other devices, whatever readAll returned
    // is taken as read.
    if (auto *file = qobject_cast<QFileDevice *>(&device)) {
        if (file->error() != QFileDevice::NoError)
            return ReadStatus::Unreadable;
    }
    const int nul = read.indexOf('\0');
    if (nul >= 0)
        read.truncate(nul);
    bytes = std::move(read);
    return ReadStatus::Read;
}

bool writeTextFile(const QString &path, const QString &text, QString *error)
{
    // The lambda hands out the encoded text on the first call, then returns false to end the loop.
    bool given = false;
    return writeChunkedFile(
        path,
        [&](QByteArray &chunk) {
            if (given)
                return false;
            given = true;
            chunk = text.toUtf8();
            return true;
        },
        error);
}

bool writeChunkedFile(const QString &path, const std::function<bool(QByteArray &chunk)> &next,
                      QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    QByteArray chunk;
    while (next(chunk)) {
        if (file.write(chunk) != chunk.size()) {
            // Drops the partial content so the existing file stays as it was; commit is never
            // reached.
            file.cancelWriting();
            return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        }
        // Keeps a reserved buffer for the next piece.
        chunk.truncate(0);
    }
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace Orx
