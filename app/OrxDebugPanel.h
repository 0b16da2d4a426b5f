#pragma once

#include <QString>

class KcArgCol;

namespace Orx {

// The developer's "debug" panel: a counter of its own rebuilds, the snap
// and grid choice, and buttons of commands under test.
class DebugPanel
{
public:
    // tab_set_debug: "tab_toolbar", late refresh off.
    static void registerCommand();
    // Shows the number of earlier builds, then counts this one.
    static int tab_set_debug(void *context, KcArgCol &args);

    // The text for the given rebuild number and the current grid value.
    static QString text(int rebuildNumber);
};

} // namespace Orx
