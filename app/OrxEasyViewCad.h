#pragma once

#include "OrxEasyView.h"

class QVBoxLayout;

namespace Orx {

// The program's main window: the tabbed panel window with the builders of
// its composite pages, and the unsaved-changes question on closing.
class EasyViewCad : public EasyView
{
    Q_OBJECT
public:
    // The main window, made on first use (untitled). It becomes the parent
    // of the dialogs.
    static EasyViewCad *instance();
    // Deletes the main window, so that it goes before the application
    // object does; the next instance() makes a new one.
    static void destroyInstance();

    EasyViewCad();
    ~EasyViewCad() override;

    // Each returns a new page for addTab(): control panels from top to
    // bottom, thin separators between groups, a stretch below, in a scroll
    // area that scrolls vertically when they are taller than the window.
    QWidget *createDirectoryPage();
    QWidget *createOpenedFilesPage();
    QWidget *createToolboxPage();
    QWidget *createDebugPage();

    // True when some open drawing has edits that are not saved.
    static bool unsavedChanges();

protected:
    // With unsaved changes in any open drawing, asks first; No keeps
    // everything open. Otherwise every drawing window is closed and the
    // event loop ends. Nothing is saved.
    void closeEvent(QCloseEvent *event) override;

private:
    // Runs the panel's "tab_set_" command and shows the text it left.
    static void addPanel(QVBoxLayout *layout, const QString &name);
    // A panel that gets its content at the first refresh.
    static void addEmptyPanel(QVBoxLayout *layout, const QString &name);
    static void addSeparator(QVBoxLayout *layout);
    static QVBoxLayout *newPage(QWidget **page);
};

} // namespace Orx
