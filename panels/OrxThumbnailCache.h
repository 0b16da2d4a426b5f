#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace Orx {

// Scaled pictures for icon buttons, read once per picture file: a panel
// that is rebuilt after every command must not decode every picture it
// shows again. An entry is read anew when the file's modification time or
// size changed.
class ThumbnailCache
{
public:
    // The picture at the path stretched to the size; a null pixmap when it
    // cannot be read.
    static QPixmap icon(const QString &path, const QSize &size);

    // How many pictures were decoded so far (for tests).
    static int reads();
    // Forgets every entry.
    static void clear();
};

} // namespace Orx
