#pragma once

#include <QByteArray>
#include <QLineEdit>

namespace Orx {

// A one-line edit box that runs its command template on Return, with the
// typed text in place of "$TEXT"; without a template the typed text is the
// command line itself.
class EasyViewCtrl_edit : public QLineEdit
{
    Q_OBJECT
public:
    explicit EasyViewCtrl_edit(const QByteArray &commandTemplate, QWidget *parent = nullptr);

    const QByteArray &commandTemplate() const { return template_; }

public slots:
    void onEnter();

private:
    QByteArray template_; // UTF-8
};

} // namespace Orx
