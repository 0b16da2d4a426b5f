#pragma once

#include <QString>

class KcArgCol;

namespace Orx {

// The panels that follow the active command: "acmd" (its name in bold and
// its prompt) and "icmd" (its control panel). Both are empty of command
// content while no drawing file is active.
//
// Start-up registers them with registerCommands(), in the panel group
// after ToolboxPanels::registerToolbarCommands().
class ActiveCommandPanels
{
public:
    // "tab_set_acmd" and "tab_set_icmd", category "tab_toolbar", late
    // refresh off (a rebuild schedules no further refresh).
    static void registerCommands();

    // Build the text and store it under "acmd" / "icmd". Arguments are
    // ignored; they return 0.
    static int tab_set_acmd(void *context, KcArgCol &args);
    static int tab_set_icmd(void *context, KcArgCol &args);

    // "<b>name</b>: prompt" as one text control, or the bold
    // "No file opened." without an active file; expanded. The name and the
    // prompt are shown as they are (HTML-escaped, never expanded).
    static QString acmdText();
    // The active command's panel, or empty without an active file.
    static QString icmdText();

    // A command's panel comes expanded; its records written in a prefix
    // form ("TEXT:", "BUTTONEX:" ...) start a line and are expanded here.
    // Other lines hold keys and values, data among them, and stay as they
    // are, so no datum is ever expanded.
    static QString expandPrefixLines(const QString &text);
};

} // namespace Orx
