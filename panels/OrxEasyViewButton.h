#pragma once

#include <QByteArray>
#include <QPushButton>

namespace Orx {

// A push button that runs its command line when clicked.
class EasyViewButton : public QPushButton
{
    Q_OBJECT
public:
    explicit EasyViewButton(const QByteArray &command, QWidget *parent = nullptr);

    // Marks the button as the current choice.
    void setActive();
    // The image file becomes the icon, 100 by 100 until the caller sets a size.
    void setIconFile(const QString &path);
    // A 50 by 50 swatch of the colour; a marked one carries a white quarter
    // disc in its lower-right part.
    void setColor(const QColor &color, bool marked);

    const QByteArray &command() const { return command_; }

public slots:
    void onClick();

private:
    QByteArray command_; // UTF-8
};

// The highlight of the current choice, shared by both button kinds.
void setButtonActive(QWidget *button);

} // namespace Orx
