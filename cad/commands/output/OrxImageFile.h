#pragma once

#include <QByteArray>
#include <QString>

class QPixmap;

namespace Orx {

// The image format the path's suffix names ("png", "jpg", ... in any letter
// case) when the pixmap can write it; empty otherwise.
QByteArray imageFormatFor(const QString &path);

// Writes the image in the format of the path's suffix into a temporary file
// beside the path and renames it into place, so that a reader never sees
// half an image and a failed write leaves the previous file as it was.
// False, with the reason, when the suffix names no writable format or the
// file cannot be written.
bool saveImageFile(const QPixmap &image, const QString &path, QString *error = nullptr);

} // namespace Orx
