#pragma once

#include "KcCmdEngineMsgReceiver.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace Orx {

class LayoutFlow;

// A panel of controls made from a control text, laid out by the flow layout.
// At every refresh a named panel runs "tab_set_" + its name and rebuilds,
// unless the text and the screen are unchanged.
class EasyViewZml : public QWidget, public KcCmdEngineMsgReceiver
{
    Q_OBJECT
public:
    explicit EasyViewZml(const QString &name = QString());

    virtual void rebuild(const QString &text);
    void onEngineUpdate() override;

    // Runs a "kcview" link; ignores any other.
    void handleLink(const QUrl &url);

    const QString &name() const { return name_; }
    LayoutFlow *flow() const { return flow_; }
    // How many times the controls were made; a rebuild of an unchanged text
    // does not count.
    int buildCount() const { return buildCount_; }

public slots:
    void onLinkActivated(const QString &link);

private:
    int screenNumber() const;
    void clearControls();

    QString name_;
    std::optional<QString> lastText_;
    std::optional<int> lastScreen_;
    LayoutFlow *flow_ = nullptr;
    QVBoxLayout *box_ = nullptr;
    int buildCount_ = 0;
};

} // namespace Orx
