#pragma once

#include "OrxExchangeDesktop.h"

namespace Orx {

// The exchange commands' desktop through the shell's dialogs (Dialogs), so
// that a test answering those answers these too.
class ExchangeDialogs : public ExchangeDesktop
{
public:
    // A local-file URL to the desktop's opener.
    bool openFile(const QString &path) override;
    // "Replace Question" / "The drawing <path> exists. REPLACE?", parented
    // on the main window.
    bool confirmReplace(const QString &path) override;

    // Installs the one instance.
    static void install();
};

} // namespace Orx
