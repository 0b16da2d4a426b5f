/*
 * Push buttons for the panels. Each holds a command line that a click hands to PanelCommand::run,
 * and helpers give a button an icon file, a colour swatch or the purple highlight of the current
 * choice.
 */
#include "OrxEasyViewButton.h"

#include "OrxPanelCommand.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace Orx {

EasyViewButton::EasyViewButton(const QByteArray &command, QWidget *parent)
    : QPushButton(parent), command_(command)
{
    connect(this, &QPushButton::clicked, this, &EasyViewButton::onClick);
}

void EasyViewButton::onClick()
{
    // A copy: the command may rebuild the panel that holds this button.
    const QByteArray command = command_;
    PanelCommand::run(command);
}

void EasyViewButton::setActive()
{
    setButtonActive(this);
}

void EasyViewButton::setIconFile(const QString &path)
{
    setIcon(QIcon(QPixmap(path)));
    setIconSize(QSize(100, 100));
}

void EasyViewButton::setColor(const QColor &color, bool marked)
{
    QImage swatch(50, 50, QImage::Format_ARGB32);
    QColor opaque = color;
    // Alpha is forced to 255, so a translucent colour still gives a solid swatch.
    opaque.setAlpha(255);
    swatch.fill(opaque);
    if (marked) {
        QPainter painter(&swatch);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::white);
        // A 60-pixel circle centred near the lower-right corner, from (20, 20) to (79, 79) on the
        // 50-pixel swatch, so only its upper-left quarter falls inside the image.
        painter.drawEllipse(QRect(QPoint(swatch.width() - 30, swatch.height() - 30),
                                  QPoint(swatch.width() + 29, swatch.height() + 29)));
    }
    setIcon(QIcon(QPixmap::fromImage(swatch)));
}

void setButtonActive(QWidget *button)
{
    QPalette pal = button->palette();
    const QBrush brush(QColor(100, 0, 100), Qt::SolidPattern);
    // The brush goes into every colour group, so the highlight stays while the window is inactive
    // or the button is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::Button, brush);
    button->setPalette(pal);
    button->setAutoFillBackground(true);
    button->update();
}

} // namespace Orx
