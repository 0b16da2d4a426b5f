#pragma once

#include "KcCmdEngineMsgReceiver.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

class QStackedLayout;

namespace Orx {

class EasyView;
class EasyViewButton;
class EasyViewZml;

// One tab of the tabbed window: a button running "set_main_tab " + name and
// a page in the window's stack.
class EasyViewTab
{
public:
    // Without a page the tab makes an HTML page showing the panel of its name.
    EasyViewTab(EasyView *owner, const QString &name, QWidget *page, const QString &title);

    QString label() const { return title_.isEmpty() ? name_ : title_; }

    const QString name_;
    QString title_;
    EasyView *owner_;
    EasyViewButton *button_;
    QWidget *page_;
};

// The window of tool panels: a row of tab buttons above a stack of pages.
// A tab becomes current at the refresh after "set_main_tab" names it.
class EasyView : public QWidget, public KcCmdEngineMsgReceiver
{
    Q_OBJECT
public:
    explicit EasyView(const QString &title = QString());
    ~EasyView() override;

    EasyViewTab *addTab(const QString &name, QWidget *page = nullptr, const QString &title = QString());
    // A control panel named `name` built from the text; the caller puts it
    // into a page layout.
    static EasyViewZml *showZml(const QString &text, const QString &name);

    void onEngineUpdate() override;

    const std::vector<std::unique_ptr<EasyViewTab>> &tabs() const { return tabs_; }
    QWidget *tabBar() const { return tabBar_; }
    QWidget *pageArea() const { return pageArea_; }
    QStackedLayout *pageStack() const { return pageStack_; }

public slots:
    void urlHandler_(const QUrl &url);
    void urlHandlerHtml_(const QUrl &url);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::vector<std::unique_ptr<EasyViewTab>> tabs_;
    QWidget *tabBar_;
    QWidget *pageArea_;
    QStackedLayout *pageStack_;
};

} // namespace Orx
