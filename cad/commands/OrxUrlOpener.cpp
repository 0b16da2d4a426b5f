/*
 * Opens URLs through a replaceable object: instance() returns the installed replacement if there
 * is one, else a static opener that calls QDesktopServices.
 */
#include "OrxUrlOpener.h"

#include <QDesktopServices>

namespace Orx {

namespace {

UrlOpener *installed = nullptr;

} // namespace

UrlOpener::~UrlOpener() = default;

bool UrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

UrlOpener *UrlOpener::instance()
{
    static UrlOpener desktop;
    return installed ? installed : &desktop;
}

void UrlOpener::setInstance(UrlOpener *opener)
{
    installed = opener;
}

} // namespace Orx
