/*
 * Lists one folder for the directory browser and keeps only the latest listing in a process-wide
 * cache, so alternating between two folders re-reads each time. of() compares a stamp of the
 * folder's and its "thumbnails" folder's modification times with the cached stamp and reads again
 * on a mismatch, a different path, after invalidate(), or when the last read fell within
 * racyWindowMs of the latest change. read() collects the sub-folders, then the ".zrd" drawings
 * with their thumbnail and reference flags; each read takes a new generation and raises the read
 * count.
 */
#include "OrxFolderListing.h"

#include "KcLogger.h"
#include "OrxBrowserFolders.h"
#include "OrxFileReference.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

namespace Orx {

namespace {

// Modification times closer than this to the read may hide a later change
// in the same tick of a coarse file-system clock.
constexpr qint64 racyWindowMs = 2000;

struct Stamp
{
    bool exists = false;
    qint64 modified = 0;
    bool thumbsExist = false;
    qint64 thumbsModified = 0;

    // Existence is part of the stamp, so a folder or thumbnail folder that appears or vanishes
    // forces a new read.
    bool operator==(const Stamp &o) const
    {
        return exists == o.exists && modified == o.modified && thumbsExist == o.thumbsExist
            && thumbsModified == o.thumbsModified;
    }
};

Stamp stampOf(const QString &absolutePath)
{
    Stamp s;
    const QFileInfo folder(absolutePath);
    s.exists = folder.isDir();
    // A missing folder keeps both times at 0.
    if (!s.exists)
        return s;
    s.modified = folder.lastModified().toMSecsSinceEpoch();
    const QFileInfo thumbs(absolutePath + QStringLiteral("/thumbnails"));
    s.thumbsExist = thumbs.isDir();
    if (s.thumbsExist)
        s.thumbsModified = thumbs.lastModified().toMSecsSinceEpoch();
    return s;
}

struct Cache
{
    FolderListing listing;
    Stamp stamp;
    bool valid = false;
    bool trusted = false; // read well after the last change
    int reads = 0;
    // Starts at 1, so a default listing's generation 0 never equals that of a listing read from
    // disk.
    quint64 nextGeneration = 1;
};

Cache &cache()
{
    static Cache c;
    return c;
}

bool isImage(const QString &path)
{
    QImageReader reader(path);
    return reader.canRead();
}

} // namespace

const FolderListing &FolderListing::of(const QString &path)
{
    Cache &c = cache();
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    const Stamp stamp = stampOf(absolute);
    // The path as asked is compared too, so the same folder reached through other text is read
    // again and path_ stays as asked.
    if (c.valid && c.trusted && c.listing.path_ == path && c.listing.absolutePath_ == absolute
        && c.stamp == stamp)
        return c.listing;

    // A fresh listing empties the vectors of the previous folder before read() appends to them.
    c.listing = FolderListing();
    c.listing.path_ = path;
    c.listing.absolutePath_ = absolute;
    c.listing.generation_ = c.nextGeneration++;
    c.listing.read();
    ++c.reads;
    c.stamp = stamp;
    c.valid = true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A change at 10000 ms read at 11500 ms is 1500 ms old, under 2000, so the listing is not
    // trusted and the next of() reads again even with an equal stamp; from 12000 ms on it is
    // trusted.
    const qint64 lastChange = std::max(stamp.modified, stamp.thumbsModified);
    c.trusted = now - lastChange >= racyWindowMs;
    return c.listing;
}

void FolderListing::invalidate()
{
    cache().valid = false;
}

int FolderListing::readCount()
{
    return cache().reads;
}

void FolderListing::read()
{
    const QFileInfo folder(absolutePath_);
    exists_ = folder.isDir();
    if (!exists_)
        return;
    canonicalPath_ = folder.canonicalFilePath();
    // An unreadable folder still counts as existing, with its canonical path, but lists nothing.
    if (!folder.isReadable() || !folder.isExecutable()) {
        kcLog(QStringLiteral("folder cannot be read: %1").arg(KcLogger::escape(absolutePath_)));
        return;
    }

    QDirIterator dirs(absolutePath_, QDir::Dirs | QDir::NoDot);
    while (dirs.hasNext()) {
        dirs.next();
        const QFileInfo entry = dirs.fileInfo();
        const QString name = entry.fileName();
        // A sub-folder named exactly "zrd" is left out of the listing.
        if (name == QLatin1String("zrd"))
            continue;
        subFolders_.append({name, entry.canonicalFilePath()});
    }

    const QDir dir(absolutePath_);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The set of names lets the reference-list check below run without a status call per drawing.
    const QSet<QString> present(files.cbegin(), files.cend());
    const QString thumbFolder = absolutePath_ + QStringLiteral("/thumbnails/");
    // Hidden is included so thumbnails whose names start with a dot are found.
    const QStringList thumbList = QDir(thumbFolder).entryList(QDir::Files | QDir::Hidden);
    const QSet<QString> thumbs(thumbList.cbegin(), thumbList.cend());

    for (const QString &name : files) {
        if (!name.endsWith(QLatin1String(".zrd"), Qt::CaseInsensitive))
            continue;
        Drawing d;
        d.fileName = name;
        const QString thumb = thumbnailFileName(name);
        if (thumbs.contains(thumb)) {
            // A thumbnail file that does not read as an image leaves the flag false and is logged.
            d.hasThumbnail = isImage(thumbFolder + thumb);
            if (!d.hasThumbnail)
                kcLog(QStringLiteral("thumbnail is not a picture: %1")
                          .arg(KcLogger::escape(thumbFolder + thumb)));
        }
        const QString drawingPath = absolutePath_ + QLatin1Char('/') + name;
        // The list is read and parsed only when it is present; an empty or record-less list leaves
        // the flag false.
        if (present.contains(QFileInfo(refsPath(drawingPath)).fileName()))
            d.hasReferences = !readRefs(drawingPath).isEmpty();
        drawings_.append(d);
    }
    kcLog(QStringLiteral("folder listed: %1: %2 drawings, %3 folders")
              .arg(KcLogger::escape(absolutePath_))
              .arg(drawings_.size())
              .arg(subFolders_.size()));
}

} // namespace Orx
