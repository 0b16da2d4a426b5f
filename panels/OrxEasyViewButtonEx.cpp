/*
 * Tool-button version of the panel button: the caption sits under a large icon, a click runs the
 * command through PanelCommand::run, and the icon comes from the shared thumbnail cache.
 */
#include "OrxEasyViewButtonEx.h"

#include "OrxEasyViewButton.h"
#include "OrxPanelCommand.h"
#include "OrxThumbnailCache.h"

namespace Orx {

EasyViewButtonEx::EasyViewButtonEx(const QByteArray &command, QWidget *parent)
    : QToolButton(parent), command_(command)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(this, &QToolButton::clicked, this, &EasyViewButtonEx::onClick);
    // An empty command leaves the button disabled, so a click never runs an empty line.
    if (command_.isEmpty())
        setEnabled(false);
}

void EasyViewButtonEx::onClick()
{
    // Copied for the same reason as in EasyViewButton: the run may rebuild the panel and dispose
    // of this button.
    const QByteArray command = command_;
    PanelCommand::run(command);
}

void EasyViewButtonEx::setActive()
{
    setButtonActive(this);
}

void EasyViewButtonEx::setIconFile(const QString &path)
{
    // Panels are rebuilt after every command: the picture is read once.
    setIcon(QIcon(ThumbnailCache::icon(path, QSize(150, 140))));
    setIconSize(QSize(150, 150));
}

} // namespace Orx
