/*
 * Holds the replaceable dialog object and the fallback parent window. instance() returns an
 * installed replacement when there is one, and otherwise a default created on first use. A dialog
 * called without its own parent is parented on the remembered main window.
 */
#include "OrxDialogs.h"

#include "OrxActiveFile.h"
#include "OrxGFile.h"
#include "OrxUrlOpener.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace Orx {

namespace {

Dialogs *defaultDialogs()
{
    static Dialogs dialogs;
    return &dialogs;
}

Dialogs *currentDialogs = nullptr;
// A guarded pointer, so a destroyed main window reads back as null rather than dangling.
QPointer<QWidget> mainParent;

QWidget *effectiveParent(QWidget *parent)
{
    return parent ? parent : mainParent.data();
}

} // namespace

Dialogs::~Dialogs() = default;

bool Dialogs::question(QWidget *parent, const QString &title, const QString &text)
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        effectiveParent(parent), title, text, QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes;
}

bool Dialogs::inputText(QWidget *parent, const QString &title, const QString &label,
                        const QString &initial, QString *text)
{
    bool ok = false;
    const QString entered = QInputDialog::getText(effectiveParent(parent), title, label,
                                                  QLineEdit::Normal, initial, &ok);
    // A cancelled dialog leaves *text untouched; with a null text only the answer is reported.
    if (ok && text)
        *text = entered;
    return ok;
}

bool Dialogs::openUrl(const QUrl &url)
{
    return UrlOpener::instance()->open(url);
}

Dialogs *Dialogs::instance()
{
    return currentDialogs ? currentDialogs : defaultDialogs();
}

void Dialogs::setInstance(Dialogs *dialogs)
{
    currentDialogs = dialogs;
}

QWidget *Dialogs::parentWindow()
{
    return mainParent.data();
}

void Dialogs::setParentWindow(QWidget *window)
{
    mainParent = window;
}

bool askContinueQuestion()
{
    return Dialogs::instance()->question(Dialogs::parentWindow(),
                                         QStringLiteral("Continuation Question"),
                                         QStringLiteral("The active file has unsaved changes. CONTINUE?"));
}

bool confirmUnsavedChanges(const GFile *file)
{
    // A null file falls back to the active file; when there is neither, or the change counter is 0
    // or below, nothing is asked.
    if (!file)
        file = ActiveFile::file();
    if (!file || file->changeCounter_ <= 0)
        return true;
    return askContinueQuestion();
}

} // namespace Orx
