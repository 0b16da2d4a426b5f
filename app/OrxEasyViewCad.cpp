#include "OrxEasyViewCad.h"

#include "KcExecute.h"
#include "OrxDialogs.h"
#include "OrxEasyViewZml.h"
#include "OrxGFileCol.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxWidgetFile.h"
#include "OrxWidgetFileCol.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Orx {

namespace {

EasyViewCad *mainWindow = nullptr;

} // namespace

EasyViewCad *EasyViewCad::instance()
{
    if (!mainWindow)
        mainWindow = new EasyViewCad;
    return mainWindow;
}

void EasyViewCad::destroyInstance()
{
    delete mainWindow;
}

EasyViewCad::EasyViewCad() : EasyView(QString())
{
    Dialogs::setParentWindow(this);
}

EasyViewCad::~EasyViewCad()
{
    if (mainWindow == this)
        mainWindow = nullptr;
}

QVBoxLayout *EasyViewCad::newPage(QWidget **page)
{
    // A page taller than the window scrolls (a folder of many drawings). The
    // panels keep the viewport's width, so their rows wrap as in the window.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    scroll->setWidget(content);
    *page = scroll;
    return layout;
}

void EasyViewCad::addPanel(QVBoxLayout *layout, const QString &name)
{
    kcExecute(QStringLiteral("tab_set_") + name);
    // Made without showing it first, so no top-level window flashes up
    // before the layout adopts it.
    auto *panel = new EasyViewZml(name);
    panel->rebuild(QString::fromUtf8(HtmlTabsRegistry::instance()->tab(name).content_));
    panel->resize(800, 300);
    layout->addWidget(panel);
}

void EasyViewCad::addEmptyPanel(QVBoxLayout *layout, const QString &name)
{
    auto *panel = new EasyViewZml(name);
    panel->rebuild(QStringLiteral("empty"));
    panel->resize(800, 300);
    layout->addWidget(panel);
}

void EasyViewCad::addSeparator(QVBoxLayout *layout)
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A plain widget paints a style-sheet background only when asked to.
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
    layout->addWidget(line);
}

QWidget *EasyViewCad::createDirectoryPage()
{
    QWidget *page = nullptr;
    QVBoxLayout *layout = newPage(&page);
    addPanel(layout, QStringLiteral("dir2_header"));
    addSeparator(layout);
    addPanel(layout, QStringLiteral("dir2"));
    layout->addStretch();
    return page;
}

QWidget *EasyViewCad::createOpenedFilesPage()
{
    QWidget *page = nullptr;
    QVBoxLayout *layout = newPage(&page);
    addPanel(layout, QStringLiteral("ofiles2"));
    addSeparator(layout);
    addPanel(layout, QStringLiteral("ofiles2_cmds"));
    layout->addStretch();
    return page;
}

QWidget *EasyViewCad::createToolboxPage()
{
    QWidget *page = nullptr;
    QVBoxLayout *layout = newPage(&page);
    addPanel(layout, QStringLiteral("toolbar1"));
    addSeparator(layout);
    addPanel(layout, QStringLiteral("cad_toolbar"));
    addSeparator(layout);
    addEmptyPanel(layout, QStringLiteral("acmd"));
    addEmptyPanel(layout, QStringLiteral("icmd"));
    layout->addStretch();
    return page;
}

QWidget *EasyViewCad::createDebugPage()
{
    QWidget *page = nullptr;
    QVBoxLayout *layout = newPage(&page);
    addPanel(layout, QStringLiteral("debug"));
    layout->addStretch();
    return page;
}

bool EasyViewCad::unsavedChanges()
{
    const GFileCol &files = GFileCol::instance();
    for (int i = 0; i < files.count(); ++i) {
        if (files.get(i)->changeCounter_ > 0)
            return true;
    }
    return false;
}

void EasyViewCad::closeEvent(QCloseEvent *event)
{
    if (unsavedChanges() && !askContinueQuestion()) {
        event->ignore();
        return;
    }
    WidgetFileCol &views = WidgetFileCol::instance();
    while (views.count() > 0) {
        WidgetFile *first = views.get(0);
        const int before = views.count();
        delete first;
        // A view leaves the list when deleted; never loop on one that stays.
        if (views.count() == before)
            views.removeAt(0);
    }
    event->accept();
    // Other top-level windows (the log) must not keep the program running.
    QCoreApplication::quit();
}

} // namespace Orx
