/*
 * Keeps scaled icons in one process-wide QCache keyed by absolute path and size. icon compares the
 * cached entry's modification time and byte size with the file's, and it decodes the picture again
 * on any difference, counting each decode for reads(). clear() empties the cache but leaves the
 * count as it is.
 */
#include "OrxThumbnailCache.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>

namespace Orx {

namespace {

struct Entry
{
    // The modification time and size recorded at decode time; a mismatch with the file makes the
    // entry stale.
    QDateTime modified;
    qint64 bytes = 0;
    QPixmap icon;
};

// At most this many icons are kept; a gallery rarely shows more.
constexpr int capacity = 256;

// Each insert has cost 1, so with capacity 256 at most 256 entries stay, and the least recently
// used one is dropped first.
QCache<QString, Entry> &cache()
{
    // Never destroyed: pixmaps may not outlive the application object.
    static auto *entries = new QCache<QString, Entry>(capacity);
    return *entries;
}

int &readCount()
{
    static int count = 0;
    return count;
}

} // namespace

QPixmap ThumbnailCache::icon(const QString &path, const QSize &size)
{
    const QFileInfo info(path);
    // The size is part of the key, so the same file at 24x24 and at 150x150 gets two separate
    // entries.
    const QString key = info.absoluteFilePath() + QLatin1Char('\n') + QString::number(size.width())
        + QLatin1Char('x') + QString::number(size.height());
    const QDateTime modified = info.lastModified();
    const qint64 bytes = info.size();
    if (const Entry *entry = cache().object(key)) {
        if (entry->modified == modified && entry->bytes == bytes)
            return entry->icon;
    }
    ++readCount();
    const QImage image(path);
    auto *entry = new Entry;
    entry->modified = modified;
    entry->bytes = bytes;
    // A file that cannot be decoded still gets an entry with a null pixmap, so it is not read
    // again until its time or size changes.
    if (!image.isNull())
        entry->icon = QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // insert takes ownership and may delete the entry, so the pixmap is copied out first.
    const QPixmap icon = entry->icon;
    cache().insert(key, entry);
    return icon;
}

int ThumbnailCache::reads()
{
    return readCount();
}

void ThumbnailCache::clear()
{
    cache().clear();
}

} // namespace Orx
