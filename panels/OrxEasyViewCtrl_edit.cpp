/*
 * Line edit control for panels: on Return it builds a command from the typed text and the template
 * and runs it through PanelCommand::run, or logs why it did not.
 */
#include "OrxEasyViewCtrl_edit.h"

#include "KcLogger.h"
#include "OrxPanelCommand.h"
#include "OrxPanelEscape.h"

namespace Orx {

EasyViewCtrl_edit::EasyViewCtrl_edit(const QByteArray &commandTemplate, QWidget *parent)
    : QLineEdit(parent), template_(commandTemplate)
{
    connect(this, &QLineEdit::returnPressed, this, &EasyViewCtrl_edit::onEnter);
}

void EasyViewCtrl_edit::onEnter()
{
    const QString typed = text();
    // An empty template makes the typed text itself the command line, unquoted and unchecked.
    if (template_.isEmpty()) {
        PanelCommand::run(typed.toUtf8());
        return;
    }
    // The typed text stays one argument: a quote or ";" in it cannot start
    // another command.
    const std::optional<QString> command = fillCommandTemplate(QString::fromUtf8(template_), typed);
    // fillCommandTemplate gives no value when the text cannot stay one argument; in that case
    // nothing runs.
    if (!command) {
        kcLog(QStringLiteral("<b>not run</b>: the text \"") + KcLogger::escape(typed)
              + QStringLiteral("\" cannot be passed as one argument"));
        return;
    }
    PanelCommand::run(command->toUtf8());
}

} // namespace Orx
