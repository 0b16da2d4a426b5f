/*
 * Runs the settings commands: each reads argument 1 (index 0 holds the command name) and writes it
 * into one of three shared singletons, CadAttrCol for drawing attributes, CadSettings for text,
 * paths, numbers and switches, and CadSettingsItemCol for the named settings. The helpers in the
 * anonymous namespace share the argument checks and conversions, so most handlers are a single
 * call. Commands that need a value return 1 with error text when it is missing and 0 otherwise;
 * switches read no arguments and toggle on each call.
 */
#include "OrxCmds_cadSettings.h"

#include "KcArgCol.h"
#include "OrxCadAttrCol.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItem.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxColor.h"

#include <QLatin1String>
#include <QString>

#include <climits>

namespace Orx {

namespace {

// Shorthands for the two shared objects that most handlers write to.
CadSettings &settings()
{
    return *CadSettings::instance();
}

CadAttrCol &attrs()
{
    return *CadAttrCol::instance();
}

// True, with the message added, when the command has nothing after its name.
bool missing(KcArgCol &args, const char *message)
{
    // Further arguments are allowed; only the value at index 1 is required.
    if (args.size() >= 2)
        return false;
    args.addErrorText(QLatin1String(message));
    return true;
}

double numberArg(const KcArgCol &args)
{
    // The value is whatever leadingNumber finds at the start of argument 1's text.
    return leadingNumber(args.at(1)->text());
}

// An optional sign and the longest run of digits after leading white space;
// 0 when there are no digits, clamped to the int range.
int integerArg(const KcArgCol &args)
{
    // Works on the raw bytes, where ' ' and '\t' to '\r' count as leading space. Example "
    // -12abc": the space is skipped, the sign sets negative, the digits give 12, "abc" ends the
    // run, and the result is -12.
    const QByteArray &text = args.at(1)->bytes();
    int pos = 0;
    const int n = text.size();
    while (pos < n && (text.at(pos) == ' ' || (text.at(pos) >= '\t' && text.at(pos) <= '\r')))
        ++pos;
    bool negative = false;
    if (pos < n && (text.at(pos) == '+' || text.at(pos) == '-'))
        negative = text.at(pos++) == '-';
    qint64 value = 0;
    for (; pos < n && text.at(pos) >= '0' && text.at(pos) <= '9'; ++pos) {
        value = value * 10 + (text.at(pos) - '0');
        // Capping at INT_MAX+1 keeps the qint64 from overflowing on long digit runs and still lets
        // "-2147483648" reach INT_MIN; "99999999999" stops at 2147483648 and qBound turns it into
        // INT_MAX.
        if (value > qint64(INT_MAX) + 1)
            value = qint64(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return int(qBound(qint64(INT_MIN), value, qint64(INT_MAX)));
}

QString textArg(const KcArgCol &args)
{
    return args.at(1)->text();
}

// The value as the engine writes it back into command text.
QByteArray writtenArg(const KcArgCol &args, int index = 1)
{
    return args.at(index)->toString();
}

// Shared by the number commands through a pointer to the CadSettings field; the value comes from
// numberArg.
int setNumber(KcArgCol &args, double CadSettings::*field)
{
    if (missing(args, "you must enter the value"))
        return 1;
    settings().*field = numberArg(args);
    return 0;
}

// Toggles a CadSettings bool and returns 0, so switch handlers can return it directly.
int flip(bool CadSettings::*field)
{
    settings().*field = !(settings().*field);
    return 0;
}

int setItem(KcArgCol &args, CadSettingsItemBase &item)
{
    // With no argument the item stays as it is and the command still succeeds, unlike setNumber.
    if (args.size() >= 2)
        item.fromString(textArg(args));
    return 0;
}

int setText(KcArgCol &args)
{
    if (missing(args, "you must enter the text"))
        return 1;
    // Stores the written form decoded as UTF-8 rather than textArg, so the text keeps the form the
    // engine writes back.
    settings().text_ = QString::fromUtf8(writtenArg(args));
    return 0;
}

} // namespace

// Current drawing attributes.

int Cmds_cadSettings::cad_set_color(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the color"))
        return 1;
    const Color color(textArg(args));
    // No third argument selects color_; exactly "3" selects color3_; any other third argument,
    // such as "2", selects color2_.
    const KcArg *selector = args.at(2);
    if (!selector)
        attrs().color_.set(color);
    else if (selector->bytes() == "3")
        attrs().color3_.set(color);
    else
        attrs().color2_.set(color);
    return 0;
}

int Cmds_cadSettings::cad_set_width(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the value"))
        return 1;
    attrs().width_.set(numberArg(args));
    return 0;
}

int Cmds_cadSettings::cad_set_text_size(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the value"))
        return 1;
    attrs().size_.set(numberArg(args));
    return 0;
}

int Cmds_cadSettings::cad_set_size(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the value"))
        return 1;
    // A whole-text conversion, unlike the leading-number reading of the
    // other number commands; QString::toDouble ignores the locale.
    attrs().size_.set(QString::fromUtf8(writtenArg(args)).toDouble());
    return 0;
}

int Cmds_cadSettings::cad_set_object_transparency(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the transparency"))
        return 1;
    attrs().transp_.set(numberArg(args));
    return 0;
}

int Cmds_cadSettings::cad_set_symbol(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the symbol"))
        return 1;
    const QByteArray name = writtenArg(args);
    // With only the name it sets the general symbol; a third argument of "line_beg" or "line_end"
    // sets the line's start or end symbol, and any other third argument changes nothing yet still
    // returns 0.
    if (args.size() == 2) {
        attrs().symbol_.set(name);
        return 0;
    }
    const QByteArray which = writtenArg(args, 2);
    if (which == "line_beg")
        attrs().symbolBeg_.set(name);
    else if (which == "line_end")
        attrs().symbolEnd_.set(name);
    return 0;
}

int Cmds_cadSettings::cad_set_color_use(void *, KcArgCol &)
{
    // Flips a CadAttrCol setting in place; no argument is read.
    attrs().colorUse_.flip();
    return 0;
}

int Cmds_cadSettings::cad_set_color2_use(void *, KcArgCol &)
{
    attrs().color2Use_.flip();
    return 0;
}

int Cmds_cadSettings::cad_set_text_metric(void *, KcArgCol &)
{
    attrs().metric_.flip();
    return 0;
}

int Cmds_cadSettings::cad_set_text_bold(void *, KcArgCol &)
{
    attrs().bold_.flip();
    return 0;
}

// Text and path settings.

int Cmds_cadSettings::cad_set_text(void *, KcArgCol &args)
{
    return setText(args);
}

// A second command name with the same behaviour as cad_set_text.
int Cmds_cadSettings::text(void *, KcArgCol &args)
{
    return setText(args);
}

int Cmds_cadSettings::cad_set_link(void *, KcArgCol &)
{
    // Clears the link whatever arguments come.
    settings().link_.clear();
    return 0;
}

int Cmds_cadSettings::cad_set_featcmd(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the command"))
        return 1;
    // Stored as the argument's text, with no conversion.
    settings().featcmd_ = textArg(args);
    return 0;
}

int Cmds_cadSettings::cad_set_active_image(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the image"))
        return 1;
    // The text goes to CadSettings::setActiveImage, which decides how it is stored.
    settings().setActiveImage(textArg(args));
    return 0;
}

int Cmds_cadSettings::cad_set_print_files(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the value"))
        return 1;
    settings().printFiles_ = QString::fromUtf8(writtenArg(args));
    return 0;
}

int Cmds_cadSettings::cad_set_grid(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the grid span"))
        return 1;
    settings().setGrid(numberArg(args));
    return 0;
}

// Number settings.

int Cmds_cadSettings::cad_set_symbol_scale(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::symbolScale_);
}

int Cmds_cadSettings::cad_set_papper_factor(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::papperFactor_);
}

int Cmds_cadSettings::cad_set_drawing_unit_in_mm(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::drawingUnitInMm_);
}

int Cmds_cadSettings::cad_set_papper_width_in_mm(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::papperWidthInMm_);
}

int Cmds_cadSettings::cad_set_papper_height_in_mm(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::papperHeightInMm_);
}

int Cmds_cadSettings::cad_set_fence_size(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::fenceSize_);
}

int Cmds_cadSettings::cad_set_qprint_use(void *, KcArgCol &args)
{
    if (missing(args, "you must enter the value"))
        return 1;
    // Read as an integer, not a double like its neighbours: " 2.9" becomes 2, and text without
    // leading digits becomes 0.
    settings().qprintUse_ = integerArg(args);
    return 0;
}

int Cmds_cadSettings::cad_set_qprint_img_w(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::qprintImgW_);
}

int Cmds_cadSettings::cad_set_qprint_img_h(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::qprintImgH_);
}

int Cmds_cadSettings::cad_set_qprint_scale(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::qprintScale_);
}

int Cmds_cadSettings::cad_set_qprint_scale2(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::qprintScale2_);
}

int Cmds_cadSettings::cad_set_qprint_factor(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::qprintFactor_);
}

int Cmds_cadSettings::cad_set_qprint_ppm(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::qprintPpm_);
}

int Cmds_cadSettings::cad_set_qprint_pix_to_pap(void *, KcArgCol &args)
{
    return setNumber(args, &CadSettings::qprintPixToPap_);
}

// Switches.

int Cmds_cadSettings::cad_set_ortho(void *, KcArgCol &)
{
    return flip(&CadSettings::ortho_);
}

int Cmds_cadSettings::cad_set_offset_erase_original(void *, KcArgCol &)
{
    return flip(&CadSettings::offsetEraseOriginal_);
}

int Cmds_cadSettings::cad_set_attribute_line_pick(void *, KcArgCol &)
{
    return flip(&CadSettings::attributeLinePick_);
}

int Cmds_cadSettings::cad_set_papper_maskless(void *, KcArgCol &)
{
    return flip(&CadSettings::papperMaskless_);
}

int Cmds_cadSettings::cad_set_fence_size_use(void *, KcArgCol &)
{
    return flip(&CadSettings::fenceSizeUse_);
}

int Cmds_cadSettings::cad_set_trimtoother_both(void *, KcArgCol &)
{
    return flip(&CadSettings::trimtootherBoth_);
}

int Cmds_cadSettings::cad_set_draw_rectangle(void *, KcArgCol &)
{
    return flip(&CadSettings::drawRectangle_);
}

int Cmds_cadSettings::cad_set_keep_ratio(void *, KcArgCol &)
{
    return flip(&CadSettings::keepRatio_);
}

int Cmds_cadSettings::cad_set_image2points(void *, KcArgCol &)
{
    return flip(&CadSettings::image2points_);
}

int Cmds_cadSettings::cad_open_in_active_view(void *, KcArgCol &)
{
    return flip(&CadSettings::openInActiveView_);
}

int Cmds_cadSettings::cad_set_unselect_mode(void *, KcArgCol &)
{
    return flip(&CadSettings::unselectMode_);
}

int Cmds_cadSettings::cad_set_select_mode(void *, KcArgCol &)
{
    // Any value other than 0 becomes 0 and 0 becomes 1, so a stored 2 returns to 0 on the next
    // call.
    settings().selectMode_ = settings().selectMode_ == 0 ? 1 : 0;
    return 0;
}

int Cmds_cadSettings::cad_set_reference_scale_mode(void *, KcArgCol &)
{
    // How one mode steps to the next is decided by CadSettings.
    settings().stepReferenceScaleMode();
    return 0;
}

// Named settings.

int Cmds_cadSettings::cad_set_draw_length(void *, KcArgCol &args)
{
    // Each named-setting command passes argument 1 to its item's fromString through setItem.
    return setItem(args, CadSettingsItemCol::instance()->drawLength_);
}

int Cmds_cadSettings::cad_set_draw_length_use(void *, KcArgCol &args)
{
    return setItem(args, CadSettingsItemCol::instance()->drawLengthUse_);
}

int Cmds_cadSettings::cad_set_draw_angle(void *, KcArgCol &args)
{
    return setItem(args, CadSettingsItemCol::instance()->drawAngle_);
}

int Cmds_cadSettings::cad_set_draw_angle_use(void *, KcArgCol &args)
{
    return setItem(args, CadSettingsItemCol::instance()->drawAngleUse_);
}

int Cmds_cadSettings::cad_set_offset(void *, KcArgCol &args)
{
    return setItem(args, CadSettingsItemCol::instance()->offset_);
}

int Cmds_cadSettings::cad_set_offset_use(void *, KcArgCol &args)
{
    return setItem(args, CadSettingsItemCol::instance()->offsetUse_);
}

} // namespace Orx
