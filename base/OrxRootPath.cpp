#include "OrxRootPath.h"

#include <QCoreApplication>
#include <QDir>

namespace Orx {

namespace {

QString &overriddenRoot()
{
    static QString root;
    return root;
}

} // namespace

QString rootPath()
{
    if (!overriddenRoot().isEmpty())
        return overriddenRoot();
    // Without an application object Qt cannot tell where the executable
    // is; the working folder is the best guess then.
    QDir dir(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                          : QDir::currentPath());
    dir.makeAbsolute();
    dir.cdUp();     // stays where it is at the top of the tree
    return QDir::cleanPath(dir.absolutePath());
}

void setRootPath(const QString &path)
{
    overriddenRoot() = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace Orx
