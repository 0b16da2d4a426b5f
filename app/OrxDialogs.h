#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace Orx {

class GFile;

// The few modal dialogs and desktop services the shell's commands use, behind
// one replaceable object so tests can answer them without a user.
//
// The default implementation shows the GUI framework's question box and
// one-line input dialog and hands URLs to the desktop. A test installs its own
// subclass with setInstance() and restores the default with setInstance(nullptr).
class Dialogs
{
public:
    virtual ~Dialogs();

    // A question box with the buttons Yes and No; true when Yes was chosen.
    virtual bool question(QWidget *parent, const QString &title, const QString &text);

    // A one-line input dialog with normal echo. Returns false when it was
    // cancelled; otherwise *text holds the entered text.
    virtual bool inputText(QWidget *parent, const QString &title, const QString &label,
                           const QString &initial, QString *text);

    // Opens the URL with the desktop's default program (through UrlOpener);
    // false when that failed.
    virtual bool openUrl(const QUrl &url);

    // The object in use (the default one unless a replacement is installed).
    static Dialogs *instance();
    // Installs a replacement (not owned); nullptr restores the default.
    static void setInstance(Dialogs *dialogs);

    // The window dialogs are parented on when a caller passes no parent
    // (the main window, set by it when it is created; nullptr for none).
    static QWidget *parentWindow();
    static void setParentWindow(QWidget *window);
};

// The unsaved-changes question asked before the active drawing is replaced
// or closed: "Continuation Question" / "The active file has unsaved changes.
// CONTINUE?", parented on the main window. True when the command may go on
// (Yes was chosen).
bool askContinueQuestion();

// Asks the unsaved-changes question only when the file (the active file,
// when none is given) has unsaved changes (change counter above 0). True
// when the command may go on: no such changes, or Yes.
bool confirmUnsavedChanges(const GFile *file = nullptr);

} // namespace Orx
