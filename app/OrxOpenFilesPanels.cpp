/*
 * Builds the open-files panels from the open-file collection and registers with KcCmdEngine the
 * commands that store that content in the HTML tab registry. ofiles2Text and ofiles2CmdsText write
 * control text in prefix form and expand it with zmlExpandPrefixes; ofilesText writes HTML with
 * command links. Each file row offers closing, activating, shifting up or down by row index, and
 * shows the placement. Paths enter commands through commandWithData, and a path it cannot carry
 * yields an empty command.
 */
#include "OrxOpenFilesPanels.h"

#include "KcCmdEngine.h"
#include "KcCmdEntry.h"
#include "OrxActiveFile.h"
#include "OrxCadSettings.h"
#include "OrxGFile.h"
#include "OrxGFileCol.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxPanelEscape.h"
#include "OrxRootPath.h"
#include "OrxZml.h"

#include <optional>

namespace Orx {

namespace {

QString expand(const char *prefixForm)
{
    QString text = QString::fromLatin1(prefixForm);
    zmlExpandPrefixes(text);
    return text;
}

QString controlIcon(const char *name)
{
    return plainValue(rootPath() + QStringLiteral("/resource/") + QLatin1String(name) + QStringLiteral(".png"));
}

QString number(double value)
{
    // Six significant digits: 0.5 gives "0.5" and 1234567 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString placement(const GFile *file)
{
    // An offset of (10, -2.5) with scale 1 gives "offset: 10,-2.5 scale: 1".
    return QStringLiteral("offset: ") + number(file->offset_.x()) + QLatin1Char(',') + number(file->offset_.y())
        + QStringLiteral(" scale: ") + number(file->scale_);
}

// The command with the path as its one quoted token; empty when the path
// cannot be carried.
QString pathCommand(const char *command, const QString &path, TokenUse use)
{
    const std::optional<QString> line = commandWithData(QLatin1String(command), {path}, use);
    return line ? *line : QString();
}

QString htmlLink(const QString &commandLine, const QString &caption)
{
    // An empty command line gives no link at all rather than one that runs nothing.
    return commandLine.isEmpty() ? QString() : commandLink(commandLine, caption);
}

} // namespace

QString htmlIcon(const QString &name)
{
    // The path is data: a quote in the root folder must not end the attribute.
    return QStringLiteral("<img width='30' height='30' src='file://")
        + htmlEscape(rootPath() + QStringLiteral("/resource/icons") + name + QStringLiteral(".png"))
        + QStringLiteral("'/>");
}

void OpenFilesPanels::registerCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    // Each command runs one builder below and stores its text under the tab of the same suffix,
    // always returning 0.
    engine->registerCmd("tab_set_ofiles", &tab_set_ofiles, "tab_toolbar")->setLateRefresh(false);
    engine->registerCmd("tab_set_ofiles2", &tab_set_ofiles2, "tab_toolbar")->setLateRefresh(false);
    engine->registerCmd("tab_set_ofiles2_cmds", &tab_set_ofiles2_cmds, "tab_toolbar")->setLateRefresh(false);
}

int OpenFilesPanels::tab_set_ofiles(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab("ofiles").setContent(ofilesText());
    return 0;
}

int OpenFilesPanels::tab_set_ofiles2(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab("ofiles2").setContent(ofiles2Text());
    return 0;
}

int OpenFilesPanels::tab_set_ofiles2_cmds(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab("ofiles2_cmds").setContent(ofiles2CmdsText());
    return 0;
}

QString OpenFilesPanels::ofiles2Text()
{
    const GFileCol &files = GFileCol::instance();
    // With no open files the panel is a single text line and has no rows.
    if (files.count() == 0)
        return expand("TEXT:No files opened.;;");

    // These fixed pieces are expanded once per process; the icon strings below are rebuilt on each
    // call.
    static const QString button = expand("BUTTON:");
    static const QString textCtl = expand("TEXT:");
    static const QString cmd = QStringLiteral("\ncmd:");
    static const QString end = expand(";;");
    static const QString space = expand("SPACE:;;");
    const QString closeIcon = expand(";icon:") + controlIcon("controls/close") + expand(";iconsize:16;;");
    const QString upIcon = expand(";icon:") + controlIcon("controls/arr_up") + expand(";iconsize:8;;");
    const QString downIcon = expand(";icon:") + controlIcon("controls/arr_down") + expand(";iconsize:8;;");

    const GFile *active = ActiveFile::file();
    const int last = files.count() - 1;
    QString text;
    for (int i = 0; i <= last; ++i) {
        const GFile *file = files.get(i);
        const bool isActive = file == active;
        // Close appears on every non-active file and on the active one only when it is the sole
        // open file: with three files and the second active, rows 0 and 2 get it.
        if (!isActive || files.count() == 1) {
            text += button + pathCommand("cmd_cad_file_close", file->path_, TokenUse::ControlText) + closeIcon;
            if (!isActive)
                text += space;
        }
        if (isActive) {
            // The active file's name is bold and carries no command; the others run the activate
            // command when clicked.
            text += textCtl + QLatin1String("<b>") + htmlEscape(file->fileName()) + QLatin1String("</b>") + end;
        } else {
            text += textCtl + htmlEscape(file->fileName()) + cmd
                + pathCommand("cmd_cad_file_activate", file->path_, TokenUse::ControlText) + end;
        }
        text += expand("TAB:160;;");
        // The shift command names the row index, as in "cad_file_shift 2 up"; the first row has no
        // up button and the last no down button.
        if (i > 0)
            text += button + QStringLiteral("cad_file_shift %1 up").arg(i) + upIcon;
        if (i < last)
            text += button + QStringLiteral("cad_file_shift %1 down").arg(i) + downIcon;
        // The fixed tab positions line up the shift buttons and the placement text in columns
        // across rows.
        text += expand("TAB:210;;") + textCtl + placement(file) + end;
        text += expand("NEWLINE:;;");
    }
    return text;
}

QString OpenFilesPanels::ofiles2CmdsText()
{
    // With no open files the command row is empty.
    if (GFileCol::instance().count() == 0)
        return QString();
    QString text = QStringLiteral("BUTTON:cad_repaint;text:Repaint;;SPACE:;;"
                                  "BUTTON:cad_set_nonactive_display;width:200;text:");
    // The caption follows nonactiveDisplay_: true shows "GRAY ref. drawings", false "COLOR ref.
    // drawings".
    text += CadSettings::instance()->nonactiveDisplay_ ? QStringLiteral("GRAY ref. drawings;;")
                                                      : QStringLiteral("COLOR ref. drawings;;");
    text += QStringLiteral("NEWLINE:;;BUTTON:cad_save_reference;text:Save references;;");
    // The text is written in prefix form and expanded once, after all pieces are joined.
    zmlExpandPrefixes(text);
    return text;
}

QString OpenFilesPanels::ofilesText()
{
    const GFileCol &files = GFileCol::instance();
    // The HTML variant of the same empty case.
    if (files.count() == 0)
        return QStringLiteral("<br>No files opened<br>");

    static const QString cell = QStringLiteral("<td style='text-align: left;'>");
    static const QString nbsp5 = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    const GFile *active = ActiveFile::file();
    const int last = files.count() - 1;
    QString text = QStringLiteral("<div class='toolbar'>opened files:<br> <table>");
    for (int i = 0; i <= last; ++i) {
        const GFile *file = files.get(i);
        const bool isActive = file == active;
        // File names are escaped before they go into the HTML.
        const QString name = htmlEscape(file->fileName());
        text += QLatin1String("<tr>") + cell;
        if (!isActive)
            text += htmlLink(pathCommand("cmd_cad_file_activate", file->path_, TokenUse::CommandLine),
                             QStringLiteral("[a]"));
        // Same close rule as ofiles2Text: non-active files, or the active file when it is the only
        // one.
        if (!isActive || files.count() == 1)
            text += htmlLink(pathCommand("cmd_cad_file_close", file->path_, TokenUse::CommandLine),
                             QStringLiteral("[close]"));
        text += isActive ? QLatin1String(" <b>") + name + QLatin1String("</b>") : QLatin1String("&nbsp;") + name;
        // The change count shows only for a file with changes.
        if (file->changeCounter_ > 0)
            text += QStringLiteral("[&nbsp;%1 changes] ").arg(file->changeCounter_);
        text += nbsp5 + QLatin1String("</td>") + cell + QLatin1String("&nbsp;");
        if (i > 0)
            text += commandLink(QStringLiteral("cad_file_shift %1 up").arg(i), QStringLiteral("[up]"));
        if (i < last)
            text += commandLink(QStringLiteral("cad_file_shift %1 down").arg(i), QStringLiteral("[down]"));
        // Third column: the placement, as in ofiles2Text.
        text += QLatin1String("</td>") + cell + nbsp5 + placement(file) + QLatin1String("</td></tr>");
    }
    text += QLatin1String("</table></div><br/><br/>");
    text += commandLink(QStringLiteral("cad_repaint"), QStringLiteral("[REPAINT]")) + QLatin1String("&nbsp;&nbsp;");
    text += commandLink(QStringLiteral("cad_set_nonactive_display"),
                        CadSettings::instance()->nonactiveDisplay_ ? QStringLiteral("[GRAY referance drawing];")
                                                                  : QStringLiteral("[COLOR reference drawing];"));
    text += QLatin1String("<br><br>") + commandLink(QStringLiteral("cad_save_reference"),
                                                    QStringLiteral("[save references]"));
    return text;
}

} // namespace Orx
