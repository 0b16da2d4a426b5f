/*
 * Registers and implements the panel commands that fill the HTML tabs of the shared
 * HtmlTabsRegistry. Tab builders write into named tabs. The log panel lists every command record.
 * The commands and exed panels use a form whose script sends the typed line to
 * window.viewxx.execute, followed by the newest log entries. Selector commands store the chosen
 * tab name in shared state. Record texts pass through KcLogger::escape before they are inserted,
 * while profile lines are inserted as they are.
 */
#include "OrxCmds_htmlView.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdLog.h"
#include "KcLogger.h"
#include "OrxHtmlTabsRegistry.h"

#include <QDir>

#include <algorithm>

namespace Orx {

namespace {

// The unit registers itself before main(), as soon as it is linked in.
const int registeredAtStart = Cmds_htmlView::registerCommands();

const char commandFormHead[] =
    "<script type='text/javascript'>function cmd_request() {    var cmd = "
    "document['cmd_form'].elements['cmd'].value;    window.viewxx.execute(cmd);    "
    "document['cmd_form'].elements['cmd'].value = '';}</script><div class='input'>    "
    "<form  name='cmd_form' action='' method='get'>";

// Record texts are command lines of outside data: shown, never markup.
QString shown(const QByteArray &text)
{
    return QString::fromUtf8(KcLogger::escape(text));
}

} // namespace

int Cmds_htmlView::registerCommands()
{
    (void)registeredAtStart;
    kcLog(QStringLiteral("REGISTER Cmds_htmlView"));
    KcCmdEngine *engine = KcCmdEngine::instance();
    // The commands go into the group "tab_set", except tab_set_exed, which goes into
    // "tab_toolbar"; all but set_main_tab turn late refresh off.
    engine->registerCmd("set_current_tab", &set_current_tab, "tab_set")->setLateRefresh(false);
    engine->registerCmd("tab_set_commands", &tab_set_commands, "tab_set")->setLateRefresh(false);
    engine->registerCmd("tab_set_log", &tab_set_log, "tab_set")->setLateRefresh(false);
    engine->registerCmd("tab_set_info", &tab_set_info, "tab_set")->setLateRefresh(false);
    engine->registerCmd("html_view_tab_selector", &html_view_tab_selector, "tab_set")->setLateRefresh(false);
    engine->registerCmd("set_main_tab", &set_main_tab, "tab_set");
    engine->registerCmd("tab_set_exed", &tab_set_exed, "tab_toolbar")->setLateRefresh(false);
    return 1;
}

int Cmds_htmlView::set_current_tab(void *, KcArgCol &args)
{
    // A missing second argument gives an error; otherwise nothing changes and 0 is returned.
    if (!args.at(1))
        return args.addError("tab name must be value");
    return 0;
}

int Cmds_htmlView::tab_set_commands(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab("commands").setContent(commandFormHtml());
    return 0;
}

int Cmds_htmlView::tab_set_log(void *, KcArgCol &)
{
    HtmlTabsRegistry *registry = HtmlTabsRegistry::instance();
    QString text;
    const std::vector<KcCmdLogRecord> &records = registry->log()->records();
    for (size_t i = 0; i < records.size(); ++i)
        text += QStringLiteral("[%1]").arg(i) + shown(records[i].text_) + QStringLiteral("<br>");
    registry->tab("log").setContent(text);
    return 0;
}

int Cmds_htmlView::tab_set_info(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab("info").setContent(
        QStringLiteral("Current path: ") + KcLogger::escape(QDir::currentPath()) + QStringLiteral("<br>"));
    return 0;
}

int Cmds_htmlView::html_view_tab_selector(void *, KcArgCol &args)
{
    // A size below 2 means only the command word was given.
    if (args.size() < 2)
        return args.addError("directory name must be entered");
    htmlViewSelectedTab() = args.at(1)->text();
    // Returns 1, where the tab builders return 0; set_main_tab does the same.
    return 1;
}

int Cmds_htmlView::set_main_tab(void *, KcArgCol &args)
{
    if (args.size() < 2)
        return args.addError("tab id must be entered");
    mainTabName() = args.at(1)->text();
    return 1;
}

int Cmds_htmlView::tab_set_exed(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab("exed").setContent(QStringLiteral("<div class='toolbar'>")
                                                         + commandFormHtml() + QStringLiteral("</div>"));
    return 0;
}

QString Cmds_htmlView::logHtml()
{
    const std::vector<KcCmdLogRecord> &records = HtmlTabsRegistry::instance()->log()->records();
    const int n = int(records.size());
    QString html = QStringLiteral("<div>");
    // Walks from the newest record down through at most eight; e.g. with n = 10, i runs from 9 to
    // 2, and with n = 3, from 2 to 0 without going negative.
    for (int i = n - 1; i >= std::max(n - 8, 0); --i) {
        html += QStringLiteral("<b>") + QStringLiteral("[%1] ").arg(i) + shown(records[size_t(i)].text_)
            + QStringLiteral("</b><br>");
        // Profile lines are HTML written by the program itself.
        if (i >= n - 2)
            html += QString::fromUtf8(records[size_t(i)].profile_) + QStringLiteral("<br>");
    }
    html += QStringLiteral("</div>");
    return html;
}

QString Cmds_htmlView::commandFormHtml()
{
    // The form head is plain ASCII, so Latin-1 decoding keeps it intact.
    return QString::fromLatin1(commandFormHead) + logHtml();
}

} // namespace Orx
