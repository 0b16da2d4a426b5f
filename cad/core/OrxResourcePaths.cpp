/*
 * Builds resource and drawing paths by assembling QFileInfo and QDir parts into strings, and tells
 * image files apart from others by the text after the last dot.
 */
#include "OrxResourcePaths.h"

#include "OrxRootPath.h"

#include <QDir>
#include <QFileInfo>

namespace Orx {

QString styleIconPath(const QString &styleName)
{
    return rootPath() + QLatin1String("/resource/styles/") + styleName + QLatin1String(".png");
}

QString pathWithSuffix(const QString &path, const QString &suffix)
{
    const QFileInfo info(path);
    // completeBaseName stops at the last dot only: "/a/b/plan.v2.dwg" with "zrd" gives
    // "/a/b/plan.v2.zrd".
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.')
        + suffix;
}

QString drawingPathFor(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        // A folder "/data/site" gives "/data/site/site.zrd".
        const QDir dir(info.absoluteFilePath());
        return dir.absolutePath() + QLatin1Char('/') + dir.dirName() + QLatin1String(".zrd");
    }
    return pathWithSuffix(path, QStringLiteral("zrd"));
}

bool isImagePath(const QString &path)
{
    // A dot in a folder name counts too: "/a.b/file" has the suffix "b/file" and is not an image.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString suffix = path.mid(dot + 1).toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")
        || suffix == QLatin1String("png") || suffix == QLatin1String("bmp");
}

} // namespace Orx
