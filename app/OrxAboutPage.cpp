/*
 * Builds the HTML of the "about" tab and stores it in the tab registry. tab_set_about is the only
 * caller of text(). text() joins the title and version constants, a short description, the
 * warranty notice and two command links. The links carry the documentation and website addresses.
 */
#include "OrxAboutPage.h"

#include "KcCmdEngine.h"
#include "KcCmdEntry.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxPanelEscape.h"

namespace Orx {

// These are the strings text() places in the page; the two addresses become arguments of
// cmd_open_file_external.
const char *const AboutPage::title = "Cadorx";
const char *const AboutPage::version = "0.9.1";
const char *const AboutPage::documentationAddress = "https://cadorx.org/documentation/";
const char *const AboutPage::websiteAddress = "https://cadorx.org/";
const char *const AboutPage::websiteName = "cadorx.org";

void AboutPage::registerCommand()
{
    KcCmdEngine::instance()->registerCmd("tab_set_about", &tab_set_about, "tab_set")->setLateRefresh(false);
}

int AboutPage::tab_set_about(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab("about").setContent(text());
    return 0;
}

QString AboutPage::text()
{
    // Each link's command is this prefix followed by an address. A click therefore runs
    // cmd_open_file_external, which checks the address before handing it to the desktop.
    const QString open = QStringLiteral("cmd_open_file_external ");
    QString html = QStringLiteral("<div class='dir_part1'>");
    html += QStringLiteral("<p><big><b>") + QLatin1String(title) + QLatin1Char(' ') + QLatin1String(version)
        + QStringLiteral("</big></b></p>");
    html += QStringLiteral("<p>A two-dimensional drafting program: open a drawing from the Directory2 page, "
                           "draw and edit it with the Toolbox, and save it with its thumbnail.</p>");
    html += QStringLiteral("<p>The program is provided AS IS with NO WARRANY OF ANY KIND, INCLUDING THE "
                           "WARRANTY OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE.</p>");
    html += QStringLiteral("</hr>");
    html += QStringLiteral("<p>The <b>documentation</b> files can be found ")
        + commandLink(open + QLatin1String(documentationAddress), QStringLiteral("there")) + QStringLiteral(".</p>");
    html += QStringLiteral("<p>The application website is ")
        + commandLink(open + QLatin1String(websiteAddress), QLatin1String(websiteName)) + QStringLiteral(".</p>");
    return html;
}

} // namespace Orx
