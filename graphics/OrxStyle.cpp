/*
 * Builds styles and their parts: dash patterns, feature visibility, owned symbols and the builder
 * functions. Line builders take their dash pattern from forLineType, which hands out one shared
 * pattern per type. sharedLine caches whole black line styles by width and type. The other
 * builders return a fresh style with one feature, owned by the caller.
 */
#include "OrxStyle.h"

#include "OrxSymbol.h"

#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>

namespace Orx {

double Lstyle::patternLength() const
{
    double sum = 0.0;
    for (const LstyleItem *item : items_) {
        // Null items and lengths not above 0 are skipped: lengths 3, -1 and 1 sum to 4.
        if (item && item->length_ > 0.0)
            sum += item->length_;
    }
    return sum;
}

const Lstyle *Lstyle::forLineType(int lineType)
{
    struct Patterns
    {
        // types[0] stays empty; solid lines get null instead.
        Lstyle types[5];
        Patterns()
        {
            types[1].addItem(3.0, 0);
            types[1].addItem(1.0, 1);

            types[2].addItem(1.0, 0);
            types[2].addItem(0.5, 1);

            // Type 3 repeats every 4 + 0.5 + 1 + 0.5 = 6 millimetres.
            types[3].addItem(4.0, 0);
            types[3].addItem(0.5, 1);
            types[3].addItem(1.0, 0);
            types[3].addItem(0.5, 1);

            types[4].addItem(5.0, 0);
            types[4].addItem(0.5, 1);
            types[4].addItem(1.0, 0);
            types[4].addItem(0.5, 1);
            types[4].addItem(1.0, 0);
            types[4].addItem(0.5, 1);
        }
    };
    // A function-local static is built once, on the first call, and lives until exit.
    static const Patterns patterns;
    if (lineType < 1 || lineType > 4)
        return nullptr;
    return &patterns.types[lineType];
}

Sfeat::~Sfeat() = default;

bool Sfeat::isVisibleAt(double x) const
{
    // The defaults, scaleMin_ 0 and scaleMax_ -1, make a feature visible at every scale; with a
    // range of 1000 to 5000, x = 2000 is visible and 500 is not.
    if (scaleMax_ < scaleMin_)
        return true;
    return scaleMin_ <= x && x <= scaleMax_;
}

SfeatSymbol::~SfeatSymbol()
{
    if (ownsSymbol_)
        delete symbol_;
}

SfeatSline::~SfeatSline()
{
    if (ownsSymbol_)
        delete symbol_;
}

Style::~Style() = default;

Style *Style::createLine(const Color &color, double width, const QByteArray &name, int lineType)
{
    auto *style = new Style(name);
    // A line type outside 1 to 4 gets a null pattern and is drawn solid.
    style->features_.add(new SfeatLine(color, width, Lstyle::forLineType(lineType), 0.0));
    return style;
}

Style *Style::sharedLine(double width, int lineType)
{
    // Never destroyed: entities may still show the styles while static
    // objects go at exit. Keyed by the width's bits, so that every width,
    // even a NaN, finds its own style again.
    struct KeyHash
    {
        size_t operator()(const std::pair<int, quint64> &key) const
        {
            return std::hash<quint64>()(key.second * 0x9E3779B97F4A7C15ull ^ quint64(key.first));
        }
    };
    using Key = std::pair<int, quint64>;
    static auto &styles = *new std::unordered_map<Key, Style *, KeyHash>();
    // Unknown line types fold into 0, so types 7 and 0 of one width share one style.
    if (!Lstyle::forLineType(lineType))
        lineType = 0;
    quint64 widthBits = 0;
    static_assert(sizeof widthBits == sizeof width, "a double is 64 bits");
    // Copying the bits keys exact widths: 0.0 and -0.0 differ in bits and get separate styles.
    std::memcpy(&widthBits, &width, sizeof width);
    // operator[] inserts a null entry on first use, which the reference then fills, so each key
    // builds its style once.
    Style *&style = styles[{lineType, widthBits}];
    if (!style)
        style = createLine(Color::black, width, QByteArray(), lineType);
    return style;
}

int Style::lineTypeFromName(const QString &lineTypeName)
{
    // Each number matches the index of its name in lineTypeNames.
    if (lineTypeName == QLatin1String("dashed"))
        return 1;
    if (lineTypeName == QLatin1String("dotted"))
        return 2;
    if (lineTypeName == QLatin1String("dashdot"))
        return 3;
    if (lineTypeName == QLatin1String("dashdotdot"))
        return 4;
    return 0;
}

Style *Style::createLineByName(const Color &color, double width, const QString &lineTypeName,
                               const QByteArray &name)
{
    return createLine(color, width, name, lineTypeFromName(lineTypeName));
}

Style *Style::createText(const Color &color, double height, const QByteArray &name, bool bold)
{
    auto *style = new Style(name);
    style->features_.add(new SfeatText(color, height, bold ? 1 : 0));
    return style;
}

Style *Style::createMarker(const Color &color, int markerType, double size, const QByteArray &name)
{
    auto *symbol = new Symbol;
    switch (markerType) {
    case 0:
    case 2:
    case 4:
        // Types 0, 2 and 4 give an outline circle and 1 and 3 a filled one, each of radius size /
        // 2 with line width 0.5.
        symbol->items_.add(new SitemCircle(Point2F(), size / 2.0, color, false, 0.5));
        break;
    case 1:
    case 3:
        symbol->items_.add(new SitemCircle(Point2F(), size / 2.0, color, true, 0.5));
        break;
    case 5: {
        // Type 5 adds two magenta diagonals crossing at the circle's centre.
        symbol->items_.add(new SitemCircle(Point2F(), size / 2.0, color, true, 0.5));
        const Color cross(Color::magenta);
        auto *a = new SitemLine(cross, 0.0002);
        a->points_.append(Point2F(0.008, 0.008));
        a->points_.append(Point2F(-0.008, -0.008));
        symbol->items_.add(a);
        auto *b = new SitemLine(cross, 0.0002);
        b->points_.append(Point2F(-0.008, 0.008));
        b->points_.append(Point2F(0.008, -0.008));
        symbol->items_.add(b);
        break;
    }
    // Other types leave the symbol empty, yet a style with a symbol feature is still returned.
    default:
        break;
    }
    auto *style = new Style(name);
    // The feature owns the symbol and deletes it in its destructor.
    style->features_.add(new SfeatSymbol(color, symbol, true));
    return style;
}

QStringList Style::lineTypeNames()
{
    // "solid" matches nothing in lineTypeFromName and falls back to 0, its index here.
    return {QStringLiteral("solid"), QStringLiteral("dashed"), QStringLiteral("dotted"),
            QStringLiteral("dashdot"), QStringLiteral("dashdotdot")};
}

} // namespace Orx
