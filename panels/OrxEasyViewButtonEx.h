#pragma once

#include <QByteArray>
#include <QToolButton>

namespace Orx {

// A tool button with its caption under a large icon; disabled without a
// command.
class EasyViewButtonEx : public QToolButton
{
    Q_OBJECT
public:
    explicit EasyViewButtonEx(const QByteArray &command, QWidget *parent = nullptr);

    void setActive();
    // The image stretched to 150 by 140 pixels; icon size 150 by 150.
    void setIconFile(const QString &path);

    const QByteArray &command() const { return command_; }

public slots:
    void onClick();

private:
    QByteArray command_; // UTF-8
};

} // namespace Orx
