#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

class QWidget;

namespace Orx {

// How panel controls (links, buttons, edit boxes) run their command lines.
// While such a command runs, a panel rebuild (a modal dialog's nested event
// loop lets the refresh timer fire) must not delete the control whose handler
// is on the stack: disposeWidget() holds the old controls back until the
// outermost panel command has returned.
class PanelCommand
{
public:
    // Runs the command line through the engine; an "error" that a command
    // reports is written to the log, so the user sees why nothing happened.
    static void run(const QByteArray &commandLine);
    static bool isRunning();

    // Hides the widget and deletes it later, once no panel command runs.
    static void disposeWidget(QWidget *widget);

    // The command line of a "kcview" link: its fragment, percent-decoded.
    // Nothing for any other scheme.
    static std::optional<QByteArray> linkCommand(const QUrl &url);
    // Runs a "kcview" link; ignores any other.
    static void runLink(const QUrl &url);
};

} // namespace Orx
