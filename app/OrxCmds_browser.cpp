/*
 * Registers the directory browser's commands and implements three of them: setting the folder the
 * browser shows, and handing a folder, a file or a web address to the desktop.
 * cmd_open_file_external passes its argument through externalTarget, which accepts only existing
 * local paths and http or https addresses. Every hand-over goes through openWithDesktop, which
 * logs a refusal from Dialogs::openUrl instead of failing the command.
 */
#include "OrxCmds_browser.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcLogger.h"
#include "OrxBrowserFolders.h"
#include "OrxDialogs.h"
#include "OrxDirectoryPanels.h"
#include "OrxFolderListing.h"

#include <QFileInfo>

namespace Orx {

namespace {

QString argText(const KcArgCol &args, int i)
{
    const KcArg *arg = args.at(i);
    return arg ? arg->text() : QString();
}

void openWithDesktop(const QUrl &url)
{
    if (!Dialogs::instance()->openUrl(url))
        kcLog(QStringLiteral("the desktop could not open %1").arg(KcLogger::escape(url.toDisplayString())));
}

} // namespace

void Cmds_browser::registerCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    engine->registerCmd("tab_set_dir", &DirectoryPanels::tab_set_dir, "tab_set")->setLateRefresh(false);
    engine->registerCmd("tab_set_dir2_header", &DirectoryPanels::tab_set_dir2_header, "tab_set")
        ->setLateRefresh(false);
    engine->registerCmd("tab_set_dir2", &DirectoryPanels::tab_set_dir2, "tab_set")->setLateRefresh(false);
    engine->registerCmd("cad_set_actual_dir", &cad_set_actual_dir, "cad");
    engine->registerCmd("external_open_actual_dir", &external_open_actual_dir, "cad");
    engine->registerCmd("cmd_open_file_external", &cmd_open_file_external, "cad");
}

int Cmds_browser::cad_set_actual_dir(void *, KcArgCol &args)
{
    if (args.size() < 2)
        return args.addError("dir name must be entered");
    actualDir_ = argText(args, 1);
    // The listing is dropped even when the same folder is chosen again, so the next read lists it
    // afresh.
    FolderListing::invalidate();
    return 0;
}

int Cmds_browser::external_open_actual_dir(void *, KcArgCol &args)
{
    const QFileInfo folder(actualDir());
    if (!folder.exists())
        return args.addError("active directory does not exist");
    openWithDesktop(QUrl::fromLocalFile(folder.absoluteFilePath()));
    return 0;
}

QUrl Cmds_browser::externalTarget(const QString &target, QString *error)
{
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && url.isValid()
        && !url.host().isEmpty())
        return url;

    // A local path, or a file URL naming one.
    QString path = target;
    if (scheme == QLatin1String("file") && url.isValid() && url.isLocalFile())
        path = url.toLocalFile();
    const QFileInfo file(path);
    // An empty target is never looked up; its empty scheme makes it fall through to "file does not
    // exist".
    if (!path.isEmpty() && file.exists())
        return QUrl::fromLocalFile(file.absoluteFilePath());

    // A scheme of two letters or more: not a drive letter, so some other
    // kind of address, which is never handed on.
    if (scheme.size() > 1 && scheme != QLatin1String("file")) {
        *error = QStringLiteral("only local files and folders and http or https addresses can be opened");
        return QUrl();
    }
    *error = QStringLiteral("file does not exist");
    return QUrl();
}

int Cmds_browser::cmd_open_file_external(void *, KcArgCol &args)
{
    if (args.size() < 2)
        return args.addError("file path must be entered");
    QString error;
    const QUrl url = externalTarget(argText(args, 1), &error);
    // An empty URL is how externalTarget signals failure; the reason is already in error.
    if (url.isEmpty())
        return args.addErrorText(error);
    openWithDesktop(url);
    return 0;
}

} // namespace Orx
