#pragma once

#include <QUrl>

class KcArgCol;

namespace Orx {

// The commands of the directory browser: choosing the actual folder and
// handing a folder, a file or a web page to the desktop.
class Cmds_browser
{
public:
    // tab_set_dir, tab_set_dir2_header, tab_set_dir2 ("tab_set", late
    // refresh off), then cad_set_actual_dir, external_open_actual_dir,
    // cmd_open_file_external ("cad").
    static void registerCommands();

    // <folder>: the folder the browser shows (not checked: a folder that
    // does not exist shows empty). Always lists the folder again, so that
    // choosing it shows what changed inside it.
    static int cad_set_actual_dir(void *context, KcArgCol &args);
    // Opens the actual folder with the desktop's file manager.
    static int external_open_actual_dir(void *context, KcArgCol &args);
    // <path or address>: opens an existing local file or folder, or an
    // http or https address, with the desktop's default program; anything
    // else is refused, so that a link cannot start an arbitrary handler.
    static int cmd_open_file_external(void *context, KcArgCol &args);

    // The URL that cmd_open_file_external would open, or an empty URL with
    // the reason in `error`.
    static QUrl externalTarget(const QString &target, QString *error);
};

} // namespace Orx
