/*
 * Runs panel command lines through the engine and counts how deeply such runs are nested. While
 * the count is above zero, a registered error process logs the "error" arguments of each command.
 * Widgets handed to disposeWidget during that time are only hidden and queued; the outermost run
 * schedules their deletion when it ends, so a control whose handler started the run still exists
 * until the handler returns. Links are commands too: a "kcview" URL carries the command in its
 * fragment.
 */
#include "OrxPanelCommand.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdProcess.h"
#include "KcExecute.h"
#include "KcLogger.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace Orx {

namespace {

int depth = 0;
std::vector<QPointer<QWidget>> &pendingWidgets()
{
    static std::vector<QPointer<QWidget>> widgets;
    return widgets;
}

// Sits behind the executing process, so the handler's "error" arguments are
// in the collection when it looks.
class PanelErrorLog : public KcCmdProcess
{
public:
    using KcCmdProcess::KcCmdProcess;

    int execute(KcArgCol &args, bool) override
    {
        // Commands not started through PanelCommand::run are not logged here.
        if (depth == 0)
            return 0;
        const QByteArray name = args.at(0) ? args.at(0)->bytes() : QByteArray();
        // Walks the "error" arguments by index until get returns null and writes one escaped log
        // line for each.
        for (int i = 0; const KcArg *error = args.get("error", i); ++i)
            kcLog(QStringLiteral("<b>error</b> ") + QString::fromUtf8(KcLogger::escape(name))
                  + QStringLiteral(": ") + QString::fromUtf8(KcLogger::escape(error->bytes())));
        return 0;
    }
};

void flushPending()
{
    std::vector<QPointer<QWidget>> widgets;
    // Swapping empties the shared list before the widgets are handed on.
    widgets.swap(pendingWidgets());
    // QPointer skips widgets that were destroyed after they were queued.
    for (const QPointer<QWidget> &w : widgets)
        if (w)
            w->deleteLater();
}

} // namespace

void PanelCommand::run(const QByteArray &commandLine)
{
    static PanelErrorLog *errorLog = new PanelErrorLog(KcCmdEngine::instance());
    KcCmdEngine::instance()->addProcess(errorLog); // no-op once it is in the list

    ++depth;
    kcExecute(commandLine);
    // Only the outermost of nested runs flushes, after every handler above it has returned.
    if (--depth == 0)
        flushPending();
}

bool PanelCommand::isRunning()
{
    return depth > 0;
}

void PanelCommand::disposeWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    // Hidden at once, so the widget leaves the panel even while its deletion waits.
    if (depth > 0)
        pendingWidgets().emplace_back(widget);
    else
        widget->deleteLater();
}

std::optional<QByteArray> PanelCommand::linkCommand(const QUrl &url)
{
    if (url.scheme() != QLatin1String("kcview"))
        return std::nullopt;
    // The percent-decoded fragment is the command: "kcview:#set_main_tab%20cad" runs "set_main_tab
    // cad".
    return QByteArray::fromPercentEncoding(url.fragment(QUrl::FullyEncoded).toUtf8());
}

void PanelCommand::runLink(const QUrl &url)
{
    if (const std::optional<QByteArray> line = linkCommand(url))
        run(*line);
}

} // namespace Orx
