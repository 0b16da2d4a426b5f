/*
 * Provides a single lazily built application object and the parent folder of the executable's
 * folder.
 */
#include "OrxEasyApp.h"

#include <QCoreApplication>
#include <QDir>

namespace Orx {

EasyApp *EasyApp::instance()
{
    static EasyApp app;
    return &app;
}

QString EasyApp::rootDir() const
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    return dir.absolutePath();
}

} // namespace Orx
