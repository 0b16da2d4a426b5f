#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class KcCmdLog;

namespace Orx {

// One panel text. Whether the content is HTML or control text is up to the
// view that shows it.
class HtmlTab
{
public:
    explicit HtmlTab(const QByteArray &name) : name_(name), title_(QString::fromUtf8(name)) {}

    void setContent(const char *text) { content_ = QByteArray(text); }
    void setContent(const QByteArray &text) { content_ = text; }
    void setContent(const QString &text) { content_ = text.toUtf8(); }
    void setTitle(const QString &title) { title_ = title; }

    const QByteArray name_; // UTF-8
    QString title_;
    QByteArray content_; // UTF-8
};

// The texts of all panels by name. The panel named X is filled by the command
// "tab_set_" + X, which every view of X runs right before it reads the text.
// Records are made on first mention and keep their address for the life of
// the program.
class HtmlTabsRegistry
{
public:
    // Made on first use; making it puts its command log into the engine, so
    // that every command executed from then on is recorded.
    static HtmlTabsRegistry *instance();

    // The record of exactly that name (case-sensitive), made when missing.
    HtmlTab &tab(const QByteArray &name);
    HtmlTab &tab(const QString &name) { return tab(name.toUtf8()); }
    HtmlTab &tab(const char *name) { return tab(QByteArray(name)); }
    void setTitle(const QByteArray &name, const QString &title) { tab(name).setTitle(title); }

    KcCmdLog *log() const { return log_.get(); }
    const std::vector<std::unique_ptr<HtmlTab>> &tabs() const { return tabs_; }

    HtmlTabsRegistry(const HtmlTabsRegistry &) = delete;
    HtmlTabsRegistry &operator=(const HtmlTabsRegistry &) = delete;

private:
    HtmlTabsRegistry();
    ~HtmlTabsRegistry();

    std::vector<std::unique_ptr<HtmlTab>> tabs_;
    std::unique_ptr<KcCmdLog> log_;
};

// The tab whose page the tabbed windows show; set by "set_main_tab".
// Both names are "cad" at program start.
QString &mainTabName();
// The panel of HTML pages without a name; set by "html_view_tab_selector".
QString &htmlViewSelectedTab();

} // namespace Orx
