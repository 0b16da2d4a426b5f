/*
 * Opens the text source at its path and reads it whole, either as bytes or as decoded UTF-8 text.
 * Each reader passes on the ReadStatus of the step before it and touches its output only on Read.
 */
#include "OrxGLoadSave.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace Orx {

std::unique_ptr<QIODevice> GLoadSave::open(ReadStatus &status)
{
    if (path_.isEmpty()) {
        status = ReadStatus::NoPath;
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path_);
    if (!file->open(QIODevice::ReadOnly)) {
        // A file that exists but cannot be opened is Unreadable; otherwise it is Missing.
        status = QFileInfo::exists(path_) ? ReadStatus::Unreadable : ReadStatus::Missing;
        return nullptr;
    }
    status = ReadStatus::Read;
    return file;
}

ReadStatus GLoadSave::loadUtf8(QByteArray &bytes)
{
    ReadStatus status = ReadStatus::Unreadable;
    const std::unique_ptr<QIODevice> device = open(status);
    if (!device)
        return status;
    return readDeviceBytes(*device, bytes);
}

ReadStatus GLoadSave::load(QString &text)
{
    QByteArray bytes;
    const ReadStatus status = loadUtf8(bytes);
    if (status == ReadStatus::Read)
        text = QString::fromUtf8(bytes);
    return status;
}

} // namespace Orx
