#pragma once

#include <QString>

class KcArgCol;

namespace Orx {

// The panel toolkit's own commands: choosing the main tab and the panel of
// unnamed HTML pages, and the panels "log", "info", "commands" and "exed"
// built from the command log.
class Cmds_htmlView
{
public:
    // Writes "REGISTER Cmds_htmlView" to the log and registers the seven
    // commands; runs during static initialisation and again at start-up (the
    // engine keeps the first registration). Returns 1.
    static int registerCommands();

    static int set_current_tab(void *context, KcArgCol &args);
    static int tab_set_commands(void *context, KcArgCol &args);
    static int tab_set_log(void *context, KcArgCol &args);
    static int tab_set_info(void *context, KcArgCol &args);
    static int html_view_tab_selector(void *context, KcArgCol &args);
    static int set_main_tab(void *context, KcArgCol &args);
    static int tab_set_exed(void *context, KcArgCol &args);

    // The newest eight log records, newest first, the two newest with their
    // profile lines.
    static QString logHtml();
    // The fixed head of the command form followed by logHtml().
    static QString commandFormHtml();
};

} // namespace Orx
