/*
 * Keeps the directory browser's folder state in two globals and derives paths from it: the home
 * working folder, the examples folder under the resource root, thumbnail names and the fallback
 * icon. actualDir() fills in and stores the examples folder on first use. The folder helpers
 * create any missing folder before returning its path.
 */
#include "OrxBrowserFolders.h"

#include "OrxGFile.h"
#include "OrxGFileCol.h"
#include "OrxRootPath.h"

#include <QDir>
#include <QFileInfo>

namespace Orx {

QString actualDir_;
QString workSubDirName_;

namespace {

// Makes the folder when it is missing; a failure shows later as an empty
// listing.
void ensureFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
}

} // namespace

QString homeWorkDir()
{
    QString path = QDir::homePath() + QStringLiteral("/orxs");
    ensureFolder(path);
    if (workSubDirName_.isEmpty())
        return path;
    path += QLatin1Char('/') + workSubDirName_;
    ensureFolder(path);
    return path;
}

QString examplesDir()
{
    const QString path = rootPath() + QStringLiteral("/examples");
    ensureFolder(path);
    return path;
}

QString actualDir()
{
    if (actualDir_.isEmpty())
        actualDir_ = examplesDir();
    return actualDir_;
}

bool isFileOpened(const QString &path)
{
    const QFileInfo wanted(path);
    const QDir folder = wanted.absoluteDir();
    const GFileCol &files = GFileCol::instance();
    for (int i = 0; i < files.count(); ++i) {
        const QFileInfo open(files.get(i)->path_);
        // Both the file name and the absolute folder must match, so a relative and an absolute
        // path naming the same file are treated as one.
        if (open.fileName() == wanted.fileName() && open.absoluteDir() == folder)
            return true;
    }
    return false;
}

QString thumbnailFileName(const QString &fileName)
{
    static const QString zrd = QStringLiteral(".zrd");
    QString name = fileName;
    // Only an exact lower-case ".zrd" is removed: "plan.zrd" gives "plan.png", but "plan.ZRD"
    // gives "plan.ZRD.png".
    if (name.endsWith(zrd))
        name.chop(zrd.size());
    return name + QStringLiteral(".png");
}

QString fallbackThumbnail()
{
    return rootPath() + QStringLiteral("/resource/icons/file.png");
}

} // namespace Orx
