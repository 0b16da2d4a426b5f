#pragma once

#include <QString>

class KcArgCol;

namespace Orx {

// The "about" page: the program and its version, the warranty disclaimer,
// links to the documentation and the website (opened by the desktop).
class AboutPage
{
public:
    // tab_set_about: "tab_set", late refresh off.
    static void registerCommand();
    static int tab_set_about(void *context, KcArgCol &args);

    static QString text();

    static const char *const title;
    static const char *const version;
    static const char *const documentationAddress;
    static const char *const websiteAddress;
    static const char *const websiteName;
};

} // namespace Orx
