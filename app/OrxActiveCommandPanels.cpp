/*
 * Fills the "acmd" and "icmd" panel tabs from the command queue's active command. acmdText writes
 * one ZML text control through ZmlWriter. icmdText takes the command's own dialog ZML and passes
 * it through expandPrefixLines. Both check ActiveFile::file() first, so the queue is only asked
 * while a drawing is active.
 */
#include "OrxActiveCommandPanels.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdEntry.h"
#include "OrxActiveFile.h"
#include "OrxCmd.h"
#include "OrxCmdQueue.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxZml.h"
#include "OrxZmlWriter.h"

#include <QStringList>

namespace Orx {

void ActiveCommandPanels::registerCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    engine->registerCmd("tab_set_acmd", &tab_set_acmd, "tab_toolbar")->setLateRefresh(false);
    engine->registerCmd("tab_set_icmd", &tab_set_icmd, "tab_toolbar")->setLateRefresh(false);
}

int ActiveCommandPanels::tab_set_acmd(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab("acmd").setContent(acmdText());
    return 0;
}

int ActiveCommandPanels::tab_set_icmd(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab("icmd").setContent(icmdText());
    return 0;
}

QString ActiveCommandPanels::acmdText()
{
    ZmlWriter w;
    if (!ActiveFile::file()) {
        w.add(QStringLiteral("TC;CT;text: <b>No file opened.</b>"));
        return w.text();
    }
    const Cmd *cmd = cmdQueue->active();
    w.add(QStringLiteral("TC;CT;text: <b>")).addLabel(cmd->name_).add(QStringLiteral("</b>: "));
    w.addLabel(cmd->hint()).add(QStringLiteral(";;"));
    return w.text();
}

QString ActiveCommandPanels::icmdText()
{
    if (!ActiveFile::file())
        return QString();
    return expandPrefixLines(cmdQueue->active()->dialogZml());
}

QString ActiveCommandPanels::expandPrefixLines(const QString &text)
{
    static const char *const prefixes[] = {"TEXT:", "BUTTON:", "BUTTONEX:", "EDIT:",
                                           "NEWLINE:", "SPACE:", "TAB:"};
    // Splitting on "\n" and joining back keeps empty lines and a trailing newline, so only
    // prefixed lines change. A line such as "BUTTON:..." is expanded in place, while a key-value
    // line next to it is copied unchanged.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        for (const char *prefix : prefixes) {
            if (line.startsWith(QLatin1String(prefix))) {
                zmlExpandPrefixes(line);
                // One match is enough, so a line is expanded at most once even if several prefixes
                // would match.
                break;
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace Orx
