#include "OrxEasyViewButtonEx.h"

#include "OrxEasyViewButton.h"
#include "OrxPanelCommand.h"

#include <QImage>
#include <QPixmap>

namespace Orx {

EasyViewButtonEx::EasyViewButtonEx(const QByteArray &command, QWidget *parent)
    : QToolButton(parent), command_(command)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(this, &QToolButton::clicked, this, &EasyViewButtonEx::onClick);
    if (command_.isEmpty())
        setEnabled(false);
}

void EasyViewButtonEx::onClick()
{
    const QByteArray command = command_;
    PanelCommand::run(command);
}

void EasyViewButtonEx::setActive()
{
    setButtonActive(this);
}

void EasyViewButtonEx::setIconFile(const QString &path)
{
    const QImage image(path);
    setIcon(QIcon(QPixmap::fromImage(image.scaled(150, 140, Qt::IgnoreAspectRatio, Qt::FastTransformation))));
    setIconSize(QSize(150, 150));
}

} // namespace Orx
