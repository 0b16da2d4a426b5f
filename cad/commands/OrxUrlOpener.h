#pragma once

#include <QUrl>

namespace Orx {

// The desktop's URL opener (files, folders and web pages with their default
// programs, source links in the external editor) behind one replaceable
// object, so that tests see what would be opened instead of starting
// programs. Every part of the program opens URLs through instance().
class UrlOpener
{
public:
    virtual ~UrlOpener();

    // Hands the URL to the desktop; false when that failed.
    virtual bool open(const QUrl &url);

    // The opener in use: the desktop's unless a replacement is installed.
    static UrlOpener *instance();
    // Installs a replacement (not owned); null restores the desktop's.
    static void setInstance(UrlOpener *opener);
};

} // namespace Orx
