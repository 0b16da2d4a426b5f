/*
 * Keeps the program's current drawing attributes and converts them to and from a generic attribute
 * list. The value type of each attribute picks its save and load overload: a colour becomes three
 * numbers, a double one number, a switch 1 or 0, and a text a string. Each load overload reads
 * back the same form and goes through set(), so any attribute it reads is marked set. saveAttrs
 * writes only attributes whose flag is set. loadAttrs clears the flags first, so after a load only
 * the attributes named in the list count as set, apart from color3. attr() maps a kind number to
 * its member.
 */
#include "OrxCadAttrCol.h"

#include "OrxAttrNUM.h"
#include "OrxAttrSTR.h"

#include <QString>

#include <cmath>
#include <limits>

namespace Orx {

namespace {

// Keys of the attribute exchange, one per attribute and used both ways.
const char keyColor[] = "color";
const char keyWidth[] = "width";
// The style key differs from the member name. saveAttrs and loadAttrs share these constants, so
// changing a key changes both directions at once.
const char keyStyle[] = "line_style";
const char keySize[] = "size";
const char keyMetric[] = "metric";
const char keyColorUse[] = "color_use";
const char keyColor2[] = "color2";
const char keyColor3[] = "color3";
const char keyColor2Use[] = "color2_use";
const char keyTransp[] = "transp";
const char keySymbol[] = "symbol";
const char keySymbolBeg[] = "symbol_beg";
const char keySymbolEnd[] = "symbol_end";
const char keyBold[] = "bold";

// Truncates toward zero; values beyond int (or not finite) must not reach
// the conversion, whose result would be undefined.
int toInt(double v)
{
    // NaN and the infinities give 0.
    if (!std::isfinite(v))
        return 0;
    // The limit comparisons are done in double, so out-of-range values clamp to the limits; for
    // example, 3e9 gives 2147483647.
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // The cast truncates toward zero, so -2.7 gives -2 and 12.9 gives 12.
    return static_cast<int>(v);
}

// A colour is written as one entry with three numbers, r, g and b. An unset attribute adds
// nothing, so the list can be empty.
template <CadAttrType N>
void save(AttrCol &col, const char *key, const CadAttr<Color, N> &a)
{
    if (a.set_)
        col.add(new AttrNUM(QString::fromLatin1(key), a.value_.r(), a.value_.g(), a.value_.b()));
}

template <CadAttrType N>
void save(AttrCol &col, const char *key, const CadAttr<double, N> &a)
{
    if (a.set_)
        col.add(new AttrNUM(QString::fromLatin1(key), a.value_));
}

// A switch is written as 1.0 or 0.0, and its load overload treats any non-zero value as true.
template <CadAttrType N>
void save(AttrCol &col, const char *key, const CadAttr<bool, N> &a)
{
    if (a.set_)
        col.add(new AttrNUM(QString::fromLatin1(key), a.value_ ? 1.0 : 0.0));
}

// The byte text is read as UTF-8 here and written back with toUtf8 on load, so UTF-8 text comes
// back with the same bytes.
template <CadAttrType N>
void save(AttrCol &col, const char *key, const CadAttr<QByteArray, N> &a)
{
    if (a.set_)
        col.add(new AttrSTR(QString::fromLatin1(key), QString::fromUtf8(a.value_)));
}

template <CadAttrType N>
void load(const AttrCol &col, const char *key, CadAttr<Color, N> &a)
{
    // An entry with fewer than three values, or no entry, leaves the attribute as it was. After
    // loadAttrs, that means unset but with its old value kept.
    const AttrNUM *num = col.getAsNUM(QString::fromLatin1(key));
    if (num && num->count() >= 3)
        a.set(Color(toInt(num->value(0)), toInt(num->value(1)), toInt(num->value(2))));
}

template <CadAttrType N>
void load(const AttrCol &col, const char *key, CadAttr<double, N> &a)
{
    const AttrNUM *num = col.getAsNUM(QString::fromLatin1(key));
    // Extra values after the first are ignored.
    if (num && num->count() >= 1)
        a.set(num->value(0));
}

template <CadAttrType N>
void load(const AttrCol &col, const char *key, CadAttr<bool, N> &a)
{
    const AttrNUM *num = col.getAsNUM(QString::fromLatin1(key));
    if (num && num->count() >= 1)
        a.set(num->value(0) != 0.0);
}

template <CadAttrType N>
void load(const AttrCol &col, const char *key, CadAttr<QByteArray, N> &a)
{
    // When getAsSTR yields null, the attribute is not touched.
    if (const AttrSTR *str = col.getAsSTR(QString::fromLatin1(key)))
        a.set(str->value().toUtf8());
}

} // namespace

CadAttrCol *CadAttrCol::instance()
{
    // The reference is initialised only once, so reset runs on the first call and never again.
    // Each later call returns the same object with whatever values commands have set since.
    static CadAttrCol &col = []() -> CadAttrCol & {
        static CadAttrCol c;
        c.reset();
        return c;
    }();
    return &col;
}

void CadAttrCol::reset()
{
    // Every line goes through set(), so after a reset all fourteen flags are true and saveAttrs
    // writes fourteen entries.
    color_.set(Color(Color::dgray));
    width_.set(0.5);
    style_.set("solid");
    size_.set(2.0);
    metric_.set(false);
    colorUse_.set(true);
    color2_.set(Color(Color::lgray));
    color3_.set(Color(Color::orange));
    color2Use_.set(false);
    transp_.set(0.9);
    symbol_.set("point");
    symbolBeg_.set("null");
    symbolEnd_.set("null");
    bold_.set(false);
}

CadAttrBase *CadAttrCol::attr(CadAttrType type)
{
    // The switch covers every enumerator. Only a value cast from an int outside 0 to 13 reaches
    // the fallback, which gives color_.
    switch (type) {
    case CadAttrType::color: return &color_;
    case CadAttrType::width: return &width_;
    case CadAttrType::style: return &style_;
    case CadAttrType::size: return &size_;
    case CadAttrType::metric: return &metric_;
    case CadAttrType::colorUse: return &colorUse_;
    case CadAttrType::color2: return &color2_;
    case CadAttrType::color2Use: return &color2Use_;
    case CadAttrType::transp: return &transp_;
    case CadAttrType::symbol: return &symbol_;
    case CadAttrType::symbolBeg: return &symbolBeg_;
    case CadAttrType::symbolEnd: return &symbolEnd_;
    case CadAttrType::bold: return &bold_;
    case CadAttrType::color3: return &color3_;
    }
    return &color_;
}

AttrCol CadAttrCol::saveAttrs() const
{
    // The entries come in the order of these calls, not the enum numbers; for example, color3
    // follows color2.
    AttrCol col;
    save(col, keyColor, color_);
    save(col, keyWidth, width_);
    save(col, keyStyle, style_);
    save(col, keySize, size_);
    save(col, keyMetric, metric_);
    save(col, keyColorUse, colorUse_);
    save(col, keyColor2, color2_);
    save(col, keyColor3, color3_);
    save(col, keyColor2Use, color2Use_);
    save(col, keyTransp, transp_);
    save(col, keySymbol, symbol_);
    save(col, keySymbolBeg, symbolBeg_);
    save(col, keySymbolEnd, symbolEnd_);
    save(col, keyBold, bold_);
    return col;
}

void CadAttrCol::loadAttrs(const AttrCol &attrs)
{
    // color3 keeps its flag when the list does not name it.
    for (int kind = 0; kind <= static_cast<int>(CadAttrType::bold); ++kind)
        attr(static_cast<CadAttrType>(kind))->set_ = false;

    // Clearing a flag leaves value_ untouched. A load of an empty list therefore leaves every
    // attribute except color3 unset, with its previous value still stored.
    load(attrs, keyColor, color_);
    load(attrs, keyWidth, width_);
    load(attrs, keyStyle, style_);
    load(attrs, keySize, size_);
    load(attrs, keyMetric, metric_);
    load(attrs, keyColorUse, colorUse_);
    load(attrs, keyColor2, color2_);
    load(attrs, keyColor3, color3_);
    load(attrs, keyColor2Use, color2Use_);
    load(attrs, keyTransp, transp_);
    load(attrs, keySymbol, symbol_);
    load(attrs, keySymbolBeg, symbolBeg_);
    load(attrs, keySymbolEnd, symbolEnd_);
    load(attrs, keyBold, bold_);
}

} // namespace Orx
