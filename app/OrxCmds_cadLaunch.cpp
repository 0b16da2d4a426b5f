/*
 * Registers the launchers of the drawing commands with the command engine, one row at a time, and
 * builds the HTML links they return as their "result". Each register function passes its row to
 * registerAll, which registers every entry in list order under category "cad". The *Result
 * functions are plugged into launchCmdWithResult as template arguments, so they take no arguments
 * and return fixed text.
 */
#include "OrxCmds_cadLaunch.h"

#include "KcCmdEngine.h"
#include "OrxCmd_draw2_text.h"
#include "OrxCmd_draw_image.h"
#include "OrxCmd_draw_line.h"
#include "OrxCmd_draw_text.h"
#include "OrxCmd_draw_textBox.h"
#include "OrxCmd_image_properties.h"
#include "OrxCmd_transform_image.h"

#include <initializer_list>

namespace Orx {

namespace {

// One row entry: the command name and the handler the engine calls for it.
struct Launcher
{
    const char *name;
    KcCmdHandler handler;
};

// Registration order is list order, since the loop walks the initializer list from first to last.
void registerAll(std::initializer_list<Launcher> launchers)
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    for (const Launcher &launcher : launchers)
        engine->registerCmd(launcher.name, launcher.handler, "cad");
}

} // namespace

// Each row lists its launchers in registration order; a launcher joins its
// row once its command exists.

void Cmds_cadLaunch::registerMoveLauncher()
{
    registerAll({});
}

void Cmds_cadLaunch::registerDrawLaunchers()
{
    // Line drawing also returns drawLineResult's links; the other two only start their command.
    registerAll({
        {"cmd_cad_draw_line", &launchCmdWithResult<Cmd_draw_line, &Cmds_cadLaunch::drawLineResult>},
        {"cmd_cad_transform_image", &launchCmd<Cmd_transform_image>},
        {"cmd_cad_image_properties", &launchCmd<Cmd_image_properties>},
    });
}

void Cmds_cadLaunch::registerImageTextLaunchers()
{
    // alias and alias_print are plain handlers, not launchers, so they are registered as they are.
    registerAll({
        {"cmd_cad_draw_image", &launchCmd<Cmd_draw_image>},
        {"cmd_cad_draw_text", &launchCmdWithResult<Cmd_draw_text, &Cmds_cadLaunch::drawTextResult>},
        {"cmd_cad_draw_text2", &launchCmd<Cmd_draw2_text>},
        {"alias", &Cmds_cadLaunch::alias},
        {"alias_print", &Cmds_cadLaunch::alias_print},
    });
}

void Cmds_cadLaunch::registerReferenceLaunchers()
{
    registerAll({
        {"cmd_cad_draw_textbox", &launchCmd<Cmd_draw_textBox>},
    });
}

// Ignores its arguments and reports success.
int Cmds_cadLaunch::alias(void *, KcArgCol &)
{
    return 0;
}

int Cmds_cadLaunch::alias_print(void *, KcArgCol &)
{
    return 0;
}

QByteArray Cmds_cadLaunch::drawLineResult()
{
    // Each link carries the command text it stands for after '#', here cad_set_ortho with no
    // argument.
    return QByteArrayLiteral("<br><a href='kcview:://#cad_set_ortho'>[ortho]</a>");
}

QByteArray Cmds_cadLaunch::drawTextResult()
{
    return QByteArrayLiteral("<br>text:  <a href='kcview:://#text ahoj'> [ahoj]</a> "
                             "<a href='kcview:://#text sbohem'> [sbohem]</a>");
}

QByteArray Cmds_cadLaunch::symbolResult()
{
    return QByteArrayLiteral("<br>symbol: <a href='kcview:://#symbol agregation'> [agregation]</a> "
                             "<a href='kcview:://#symbol inheritance'> [inheritance]</a> "
                             "<a href='kcview:://#symbol point'> [point]</a>");
}

QByteArray Cmds_cadLaunch::offsetResult()
{
    return QByteArrayLiteral("<br>offset: <a href='kcview:://#cad_set_offset 5'> [5]</a> "
                             "<a href='kcview:://#cad_set_offset 10'> [10]</a> "
                             "<a href='kcview:://#cad_set_offset 20'> [20]</a>");
}

QByteArray Cmds_cadLaunch::symbologyResult()
{
    QByteArray text("<br>colors:");
    for (const char *name : {"white", "red", "green", "blue", "yellow", "cyan", "magenta", "gray",
                             "lgray", "dgray", "orange", "brown"}) {
        const QByteArray n(name);
        // Names shorter than seven characters are padded with leading spaces in the command text
        // only, not in the label: "red" gives "cad_set_color     red" with label "[red]", while
        // "magenta", already seven long, stays as it is.
        text += "<a href='kcview:://#cad_set_color " + n.rightJustified(7, ' ') + "'> [" + n + "]</a>";
    }
    text += "<br>width: ";
    for (const char *width : {"0.15", "0.25", "0.5", "1", "2", "4"}) {
        const QByteArray w(width);
        // Widths go into the command text unpadded, for example "cad_set_width 0.15".
        text += "<a href='kcview:://#cad_set_width " + w + "'> [" + w + "]</a>";
    }
    return text;
}

} // namespace Orx
