/*
 * Picks an image format from a path's suffix and writes a pixmap through a save file. PNG goes
 * through PngWriter, and every other format goes through QPixmap::save.
 */
#include "OrxImageFile.h"

#include "OrxPngWriter.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>

namespace Orx {

QByteArray imageFormatFor(const QString &path)
{
    // Only the text after the last dot counts, lower-cased: "a.tar.PNG" gives "png".
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        return QByteArray();
    return suffix;
}

bool saveImageFile(const QPixmap &image, const QString &path, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The suffix and the image are checked before anything is opened, so a refused call leaves no
    // temporary file behind.
    const QByteArray format = imageFormatFor(path);
    if (format.isEmpty())
        return fail(QStringLiteral("cannot write %1: its suffix names no image format").arg(path));
    if (image.isNull())
        return fail(QStringLiteral("cannot write %1: the image is empty").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    // PNG at zlib level 1: several times faster to encode than the default
    // for the same pixels, at a somewhat larger file.
    const bool written = format == "png" ? PngWriter(1).write(image.toImage(), &file)
                                         : image.save(&file, format.constData());
    if (!written) {
        // Discards the temporary file, so the commit never happens and the file already at the
        // path stays as it was.
        file.cancelWriting();
        return fail(QStringLiteral("cannot write %1: the image could not be encoded").arg(path));
    }
    // The rename into place happens only here; a failed commit also leaves the old file untouched.
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace Orx
