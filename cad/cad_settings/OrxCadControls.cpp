/*
 * Builds the control texts for command panels from the current attributes of CadAttrCol::instance,
 * the settings of CadSettings and the offset item of CadSettingsItemCol. Each control is a field
 * list ending in ";;". Builders join the controls, mark the entry that equals the current value as
 * active or bold, and attach the command that sets it. Numbers go through num() so the text does
 * not depend on the locale. Icon paths and the link go through ControlSnippet's addPlain and
 * addLabel rather than being pasted into the text.
 */
#include "OrxCadControls.h"

#include "OrxCadAttrCol.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxColor.h"
#include "OrxRootPath.h"
#include "OrxStyle.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QString>

#include <cmath>

namespace Orx {

namespace {

// Shortest form with at most six significant digits, as "%g" writes it,
// whatever the process locale.
QByteArray num(double v)
{
    // QByteArray::number ignores the locale. For example, 0.5 gives "0.5" and 1234567 gives
    // "1.23457e+06".
    return QByteArray::number(v, 'g', 6);
}

// The icon folder under the resource root (data: the root may hold any
// character).
QString iconFolder()
{
    return rootPath() + QStringLiteral("/resource/icons/");
}

QByteArray space()
{
    // Placed between controls in a row as a separating text.
    return QByteArrayLiteral("TC;CT;text: <space>;;");
}

// A text link that runs "<command> <value>", bold when current.
QByteArray valueLink(const QByteArray &command, const QByteArray &value, bool current)
{
    // For example, valueLink("cad_set_text_size", "2", true) gives "TC;CT;text: <b>2</b>;cmd:
    // cad_set_text_size 2;;".
    QByteArray s = "TC;CT;text: ";
    s += current ? "<b>" + value + "</b>" : value;
    s += ";cmd: " + command + " " + value + ";;";
    return s;
}

QByteArray valueEdit(const QByteArray &command, double current)
{
    // The edit box starts with the current value shown through num(), and its command carries
    // "$TEXT" in quotes.
    return "TC;control: edit;text: " + num(current) + ";width: 40;cmd: " + command
        + " \"$TEXT\";;";
}

} // namespace

QByteArray controlsColorButton(const QByteArray &colorText, const QByteArray &argument)
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    const Color color(QString::fromUtf8(colorText));
    // For example, argument "2" compares the button colour against color2, and "3" compares it
    // against color3.
    const Color &current = argument.isEmpty() ? attrs->color_.value_
        : argument == "3"                     ? attrs->color3_.value_
                                              : attrs->color2_.value_;

    // The command gets the colour text exactly as given, while the shown colour comes from
    // Color::toString after parsing.
    QByteArray s = "TC;CB;color: " + color.toString().toLatin1() + ";cmd: cad_set_color " + colorText;
    if (!argument.isEmpty())
        s += " " + argument;
    s += ";";
    if (color == current)
        s += "active: on;";
    s += "iconsize: 16;;";
    return s;
}

QByteArray controlsColor(const QByteArray &argument)
{
    // Fifteen entries, some named and some given as numbers. Each becomes one button, in this
    // order.
    static const char *const colors[] = {"lgray", "gray",   "dgray", "black",   "brown",
                                         "orange", "yellow", "green", "cyan",    "blue",
                                         "magenta", "red",   "129,35,8", "11,77,24", "156,66,40"};
    QByteArray s;
    for (const char *c : colors)
        s += controlsColorButton(c, argument);
    return s;
}

ControlSnippet controlsWidthIcons(const QByteArray &widthText)
{
    QByteArray iconName = widthText;
    // Dropping the dot maps the width text to the icon name; for example, "1.00" gives
    // line_width_100.png.
    iconName.replace(".", "");
    ControlSnippet s;
    s.add("TC;CB;icon: ").addPlain(iconFolder() + QStringLiteral("line_width_") + QString::fromUtf8(iconName)
                                   + QStringLiteral(".png"));
    s.add(";cmd: cad_set_width " + widthText + ";");
    // The text is parsed in the C locale and compared exactly with the stored width. "0.50"
    // matches the reset width 0.5, but a width of 0.3 typed in the edit box matches no button.
    if (QLocale::c().toDouble(QString::fromUtf8(widthText)) == CadAttrCol::instance()->width_.value_)
        s.add("active: on;");
    s.add("iconsize: 16;;");
    return s;
}

ControlSnippet controlsWidth()
{
    ControlSnippet s;
    for (const char *w : {"0.10", "0.18", "0.25", "0.50", "1.00", "2.00"})
        s += controlsWidthIcons(w);
    // The edit box after the icons shows the current width, which may be a value no icon offers.
    s.add("TC;control: edit;text: " + num(CadAttrCol::instance()->width_.value_)
          + ";cmd: cad_set_width \"$TEXT\";width: 40;;");
    return s;
}

QByteArray controlsTransparency()
{
    // The comparison below is exact, so the default 0.9 from reset makes no link bold.
    const double current = CadAttrCol::instance()->transp_.value_;
    QByteArray s = "TC;CT;text: transparency:;;";
    for (double v : {0.05, 0.1, 0.15, 0.2, 0.4, 0.6, 0.8, 1.0})
        s += space() + valueLink("cad_set_object_transparency", num(v), v == current);
    s += space() + valueEdit("cad_set_object_transparency", current);
    return s;
}

QByteArray controlsTextSize(int flag, double symbolScale, const QByteArray &label)
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    const bool metric = attrs->metric_.value_;
    const double current = attrs->size_.value_;

    QByteArray s;
    // Only flag 0 gets the metric/symbolic toggle, and its label shows the current state.
    if (flag == 0) {
        s += "TC;CB;cmd: cad_set_text_metric;text: ";
        s += metric ? "metric;;" : "symbolic;;";
        s += "TC;CT;text: <hup>;;";
    }
    s += "TC;CT;text: " + label + ":;;";
    for (double size : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0})
        s += space() + valueLink("cad_set_text_size", num(size), size == current);
    s += space() + valueEdit("cad_set_text_size", current);

    if (metric || flag == 1) {
        s += space() + space() + "TC;CT;text: scale:;;";
        // The scale is truncated before the comparison, so 50.7 marks the 50 link. The edit box
        // still shows 50.7.
        const double whole = std::trunc(symbolScale);
        for (int scale : {1, 5, 10, 25, 50, 100, 150, 300, 500, 1000})
            s += space() + valueLink("cad_set_symbol_scale", QByteArray::number(scale), scale == whole);
        s += space() + valueEdit("cad_set_symbol_scale", symbolScale);
    }
    return s;
}

ControlSnippet controlsLineStyle()
{
    // A reference to the stored value, read for each name in the loop.
    const QByteArray &current = CadAttrCol::instance()->style_.value_;
    ControlSnippet s;
    // One icon button per line type name. The name goes into the icon path through addPlain and
    // into the command as UTF-8.
    for (const QString &name : Style::lineTypeNames()) {
        const QByteArray n = name.toUtf8();
        s.add("TC;CB;icon: ").addPlain(iconFolder() + QStringLiteral("ls_") + name + QStringLiteral(".png"));
        s.add(";cmd: cad_set_line_style " + n + ";");
        if (n == current)
            s.add("active: on;");
        s.add("iconsize: 16;;");
    }
    return s;
}

ControlSnippet controlsLink()
{
    const CadSettings *settings = CadSettings::instance();
    ControlSnippet s;
    s.add("TC;CT;text: link: ");
    if (!settings->link_.isEmpty()) {
        s.add("<b>").addLabel(settings->link_);
        s.add(":" + QByteArray::number(settings->linkLine_) + "</b>");
    }
    s.add(" ;;");
    s.add("TC;CB;text: Load from Clipboard;cmd: cad_read_clipboard;;");
    // Clear runs cad_set_link with no argument.
    s.add("TC;CB;text: Clear;cmd: cad_set_link;;");
    return s;
}

QByteArray controlsOffset()
{
    // This control uses the "EDIT:" form rather than the "TC;control: edit" form of the other edit
    // boxes.
    return "EDIT: cad_set_offset \"$TEXT\";text: " + num(CadSettingsItemCol::instance()->offset_.value_)
        + ";width: 60;;";
}

} // namespace Orx
