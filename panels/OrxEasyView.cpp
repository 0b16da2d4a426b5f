/*
 * Builds the tabbed panel window: a 40-pixel strip of tab buttons above a page area that holds a
 * stacked layout. addTab wraps each page in an EasyViewTab, whose button runs "set_main_tab " plus
 * the tab name through the panel command path. That command sets the shared main tab name (see
 * mainTabName). At the next engine refresh, onEngineUpdate brings that tab's page to the front and
 * bolds its button. Links clicked in HTML pages reach PanelCommand::runLink through the url
 * handlers.
 */
#include "OrxEasyView.h"

#include "OrxEasyApp.h"
#include "OrxEasyViewButton.h"
#include "OrxEasyViewHtml.h"
#include "OrxEasyViewZml.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxPanelCommand.h"

#include <QIcon>
#include <QResizeEvent>
#include <QStackedLayout>

namespace Orx {

EasyViewTab::EasyViewTab(EasyView *owner, const QString &name, QWidget *page, const QString &title)
    : name_(name), title_(title), owner_(owner), page_(page)
{
    button_ = new EasyViewButton(QByteArrayLiteral("set_main_tab ") + name.toUtf8(), owner->tabBar());
    button_->setText(label());
    // The tab is made before addTab stores it, so the size is the count of earlier tabs: the third
    // tab sits at x = 220, with each button 100 wide and 10 pixels between buttons.
    button_->setGeometry(110 * int(owner->tabs().size()), 5, 100, 30);
    button_->show();
    if (!page_) {
        auto *html = new EasyViewHtml(true);
        html->setName(name);
        // The placeholder text lasts only until the page's first refresh replaces it.
        html->setHtml(QStringLiteral("empty"));
        QObject::connect(html, &QTextBrowser::anchorClicked, owner, &EasyView::urlHandlerHtml_);
        page_ = html;
    }
}

EasyView::EasyView(const QString &title) : QWidget(nullptr)
{
    resize(800, 350);
    setWindowTitle(title);
    setWindowIcon(QIcon(EasyApp::instance()->rootDir() + QStringLiteral("/resource/cadorx.png")));

    tabBar_ = new QWidget(this);
    // The bar starts very wide; the first resize event sets it to the window width.
    tabBar_->setGeometry(0, 0, 10000, 40);
    pageArea_ = new QWidget(this);
    pageArea_->setGeometry(0, 40, width(), height() - 40);
    pageStack_ = new QStackedLayout(pageArea_);
    tabBar_->show();
    pageArea_->show();
}

EasyView::~EasyView() = default;

EasyViewTab *EasyView::addTab(const QString &name, QWidget *page, const QString &title)
{
    auto tab = std::make_unique<EasyViewTab>(this, name, page, title);
    EasyViewTab *made = tab.get();
    tabs_.push_back(std::move(tab));
    // The stack shows the first page it was given until a refresh names a main tab that matches.
    pageStack_->addWidget(made->page_);
    return made;
}

EasyViewZml *EasyView::showZml(const QString &text, const QString &name)
{
    auto *panel = new EasyViewZml(name);
    panel->rebuild(text);
    panel->show();
    return panel;
}

void EasyView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bar stays 40 pixels high, and the page area gets the rest of the height.
    tabBar_->setGeometry(0, 0, width(), 40);
    pageArea_->setGeometry(0, 40, width(), height() - 40);
}

void EasyView::onEngineUpdate()
{
    for (const std::unique_ptr<EasyViewTab> &tab : tabs_) {
        QFont font = tab->button_->font();
        // Only the tab whose name equals the shared main tab name is brought forward; with no
        // match the stack keeps its current page.
        if (tab->name_ == mainTabName()) {
            pageStack_->setCurrentWidget(tab->page_);
            font.setWeight(QFont::Bold);
        } else {
            // Other buttons get their label again, so a title changed since the tab was made shows
            // up.
            tab->button_->setText(tab->label());
            font.setWeight(QFont::Normal);
        }
        tab->button_->setFont(font);
    }
}

void EasyView::urlHandler_(const QUrl &url)
{
    PanelCommand::runLink(url);
}

void EasyView::urlHandlerHtml_(const QUrl &url)
{
    urlHandler_(url);
}

} // namespace Orx
