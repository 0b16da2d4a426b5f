/*
 * Builds panels of controls from control text. zmlRead turns the text into items, and rebuild
 * makes a label, button, tool button, edit box or spacer for each one and adds it, in order, to a
 * flow layout inside a vertical box. Named panels refresh themselves by running their "tab_set_"
 * command and rebuilding from the registry text. Old controls are retired through
 * PanelCommand::disposeWidget, which holds them until the running panel command ends, because the
 * command that caused the rebuild may belong to one of them.
 */
#include "OrxEasyViewZml.h"

#include "KcExecute.h"
#include "OrxEasyViewButton.h"
#include "OrxEasyViewButtonEx.h"
#include "OrxEasyViewCtrl_edit.h"
#include "OrxEasyViewSpacer.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxLayoutFlow.h"
#include "OrxPanelCommand.h"
#include "OrxZml.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace Orx {

EasyViewZml::EasyViewZml(const QString &name) : QWidget(nullptr), name_(name) {}

void EasyViewZml::onEngineUpdate()
{
    // An unnamed panel changes only through direct rebuild calls.
    if (name_.isEmpty())
        return;
    kcExecute(QStringLiteral("tab_set_") + name_);
    rebuild(QString::fromUtf8(HtmlTabsRegistry::instance()->tab(name_).content_));
}

int EasyViewZml::screenNumber() const
{
    // The result is -1 when the widget's screen is not in the application's list.
    return QGuiApplication::screens().indexOf(screen());
}

void EasyViewZml::clearControls()
{
    if (!box_)
        return;
    // The old controls go later: a control whose handler is still running
    // (a modal dialog lets the refresh timer fire) must outlive it.
    while (QLayoutItem *item = flow_->takeAt(0)) {
        // Spacer items give a null widget here, which disposeWidget ignores; deleting the item
        // frees only the layout wrapper.
        PanelCommand::disposeWidget(item->widget());
        delete item;
    }
    // The flow is taken out of the box first, because deleting a box layout also deletes its
    // items, and the flow is one of them.
    box_->removeItem(flow_);
    delete flow_;
    // Deleting the old box also leaves the widget without a layout, which setLayout needs before
    // it accepts the new one.
    delete box_;
    flow_ = nullptr;
    box_ = nullptr;
}

void EasyViewZml::rebuild(const QString &text)
{
    const int screen = screenNumber();
    // The screen is part of the check, so moving the panel to another screen rebuilds even an
    // unchanged text.
    if (lastText_ && *lastText_ == text && lastScreen_ && *lastScreen_ == screen)
        return;
    lastScreen_ = screen;
    lastText_ = text;
    ++buildCount_;

    clearControls();

    box_ = new QVBoxLayout;
    flow_ = new LayoutFlow(0);
    for (const ZmlItem &item : zmlRead(text)) {
        switch (item.kind) {
        case ZmlItem::Spacer:
            flow_->addItem(new EasyViewSpacer(item.spacerKind, item.spacerValue));
            break;
        case ZmlItem::Label: {
            auto *label = new QLabel;
            if (item.plainText) {
                label->setTextFormat(Qt::PlainText);
            } else {
                label->setTextFormat(Qt::RichText);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                               | Qt::LinksAccessibleByKeyboard);
                // Only rich-text labels get the border and the link handling.
                if (item.bordered)
                    label->setStyleSheet(QStringLiteral("border: 1px solid darkgray"));
                connect(label, &QLabel::linkActivated, this, &EasyViewZml::onLinkActivated);
            }
            label->setText(item.text);
            flow_->addWidget(label);
            break;
        }
        case ZmlItem::Button: {
            auto *button = new EasyViewButton(item.command.toUtf8());
            button->setText(item.text);
            if (!item.icon.isEmpty())
                button->setIconFile(item.icon);
            if (item.hasColor)
                button->setColor(item.color, item.marked);
            if (item.active)
                button->setActive();
            if (item.iconSize >= 0)
                button->setIconSize(QSize(item.iconSize, item.iconSize));
            flow_->addWidget(button);
            break;
        }
        case ZmlItem::ButtonEx: {
            auto *button = new EasyViewButtonEx(item.command.toUtf8());
            if (!item.icon.isEmpty())
                button->setIconFile(item.icon);
            button->setText(item.text);
            if (item.iconSize >= 0)
                button->setIconSize(QSize(item.iconSize, item.iconSize));
            if (item.active)
                button->setActive();
            flow_->addWidget(button);
            break;
        }
        case ZmlItem::Edit: {
            auto *edit = new EasyViewCtrl_edit(item.command.toUtf8());
            if (item.width >= 0)
                edit->setFixedWidth(item.width);
            else
                edit->setMinimumWidth(300);
            flow_->addWidget(edit);
            edit->setText(item.text);
            break;
        }
        }
    }
    box_->addLayout(flow_);
    setLayout(box_);
}

void EasyViewZml::onLinkActivated(const QString &link)
{
    // TolerantMode lets a link with loosely encoded characters still parse before runLink checks
    // its scheme.
    handleLink(QUrl(link, QUrl::TolerantMode));
}

void EasyViewZml::handleLink(const QUrl &url)
{
    PanelCommand::runLink(url);
}

} // namespace Orx
