#pragma once

#include <QString>

namespace Orx {

// What the exchange commands ask of the desktop: to show a file they wrote
// and to confirm that a drawing may be replaced. The shell installs its
// dialogs; while none is installed nothing is opened and no drawing is
// replaced, so a command run without a user never destroys a file.
class ExchangeDesktop
{
public:
    virtual ~ExchangeDesktop();

    // Opens the file with the desktop's default program; false when that
    // failed.
    virtual bool openFile(const QString &path) = 0;
    // Whether the existing drawing at the path may be replaced.
    virtual bool confirmReplace(const QString &path) = 0;

    // The one installed (not owned), or null.
    static ExchangeDesktop *instance();
    static void setInstance(ExchangeDesktop *desktop);
};

} // namespace Orx
