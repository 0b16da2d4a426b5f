#pragma once

class KcArgCol;

namespace Orx {
class LogWidget;
}

// The engine's own commands: "log_widget_visibility" (category "cmdsys").
class KcCmds_cmdEx
{
public:
    // Writes "REGISTER KcCmds_cmdEx" to the log and registers the commands;
    // a repeated registration is ignored by the engine.
    static void registerCmds();
    static bool isRegistered();

    // "log_widget_visibility show|hide": makes the log window on first use.
    static int log_widget_visibility(void *context, KcArgCol &args);

    // The log window, null until the first "log_widget_visibility".
    static Orx::LogWidget *logWidget();
    // Deletes the log window, so that the plain logger is the logger again
    // and the next "log_widget_visibility" makes a new window (tests).
    static void destroyLogWidgetForTesting();
};
