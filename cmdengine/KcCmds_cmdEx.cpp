#include "KcCmds_cmdEx.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcLogger.h"
#include "OrxLogWidget.h"

#include <QApplication>

namespace {

bool registered = false;
Orx::LogWidget *logWindow = nullptr;

// The unit registers itself before main(), as soon as it is linked in.
const bool registeredAtStart = (KcCmds_cmdEx::registerCmds(), true);

} // namespace

void KcCmds_cmdEx::registerCmds()
{
    kcLog(QStringLiteral("REGISTER KcCmds_cmdEx"));
    KcCmdEngine::instance()->registerCmd("log_widget_visibility",
                                         &KcCmds_cmdEx::log_widget_visibility, "cmdsys");
    registered = true;
}

bool KcCmds_cmdEx::isRegistered()
{
    return registered;
}

int KcCmds_cmdEx::log_widget_visibility(void *, KcArgCol &args)
{
    if (args.size() < 2)
        return args.addError("log_widget_visibility command must have argument show/hide");
    // A start-up script runs before the application exists; a widget made
    // then would abort the program.
    if (!logWindow && !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return args.addError("log_widget_visibility needs the application to be running");
    if (!logWindow) {
        // Lives until the program ends; it is the logger from now on.
        logWindow = new Orx::LogWidget;
        logWindow->resize(600, 800);
    }
    if (qstrcmp(args.at(1)->value(), "show") == 0)
        logWindow->show();
    else
        logWindow->hide();
    return 0;
}

Orx::LogWidget *KcCmds_cmdEx::logWidget()
{
    return logWindow;
}

void KcCmds_cmdEx::destroyLogWidgetForTesting()
{
    delete logWindow;
    logWindow = nullptr;
}
