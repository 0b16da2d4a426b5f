#pragma once

#include <QString>
#include <QVector>

namespace Orx {

// What the directory browser shows of one folder: its sub-folders, its
// drawings with their thumbnails and reference lists. The listing is read
// from the disk only when the folder or its "thumbnails" folder changed
// (their modification times), so a refresh of an unchanged folder of
// thousands of drawings costs two status calls.
class FolderListing
{
public:
    struct SubFolder
    {
        QString name;
        QString canonicalPath;
    };
    struct Drawing
    {
        QString fileName;
        // The thumbnail file exists and reads as an image.
        bool hasThumbnail = false;
        // The reference list exists and holds a record.
        bool hasReferences = false;
    };

    // The listing of the folder at `path` (relative to the working folder
    // when not absolute). Read again when the modification time of the
    // folder or of its thumbnail folder differs from the last read, or when
    // the last read came so soon after a change that a later change in the
    // same clock tick could not be told apart.
    static const FolderListing &of(const QString &path);
    // The next of() reads the disk whatever the times say.
    static void invalidate();
    // How many times a folder was read from the disk.
    static int readCount();

    QString path_;         // as asked for
    QString absolutePath_; // absolute, cleaned
    QString canonicalPath_; // empty when the folder does not exist
    bool exists_ = false;
    // Folders in the order the file system gives them, ".." included.
    QVector<SubFolder> subFolders_;
    // "*.zrd" files (any case) by name ignoring case.
    QVector<Drawing> drawings_;
    // Differs between any two reads, so texts built from a listing can be
    // kept while it stays the same.
    quint64 generation_ = 0;

private:
    void read();
};

} // namespace Orx
