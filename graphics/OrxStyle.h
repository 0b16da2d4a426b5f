#pragma once

#include "OrxColor.h"
#include "OrxItem.h"
#include "OrxItemCol.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Orx {

class SfeatArea;
class SfeatLine;
class SfeatSline;
class SfeatSymbol;
class SfeatText;
class Symbol;

// One dash or gap of a dash pattern.
class LstyleItem : public Item
{
public:
    LstyleItem(double length, int gap) : length_(length), gap_(gap) {}

    double length_;     // paper millimetres
    int gap_;           // 0 dash, 1 gap
};

// A dash pattern; it repeats along the line.
class Lstyle : public Item
{
public:
    Lstyle() = default;
    Lstyle(const Lstyle &) = delete;
    Lstyle &operator=(const Lstyle &) = delete;

    void addItem(double length, int gap) { items_.add(new LstyleItem(length, gap)); }
    // Sum of the item lengths that are positive (others never count).
    double patternLength() const;

    // The shared pattern of a line type (1 dashed, 2 dotted, 3 dashdot,
    // 4 dashdotdot); null for 0 (solid) and every other number. Built once
    // and kept until exit, so builders never allocate one per style.
    static const Lstyle *forLineType(int lineType);

    ItemCol<LstyleItem> items_;
};

// One feature of a style: what an entity draws once per feature.
class Sfeat : public Item
{
public:
    explicit Sfeat(const Color &color) : color_(color) {}
    ~Sfeat() override;

    virtual SfeatLine *asLine() { return nullptr; }
    virtual SfeatSline *asSymbolLine() { return nullptr; }
    virtual SfeatArea *asArea() { return nullptr; }
    virtual SfeatSymbol *asSymbol() { return nullptr; }
    virtual SfeatText *asText() { return nullptr; }
    const SfeatLine *asLine() const { return const_cast<Sfeat *>(this)->asLine(); }
    const SfeatSline *asSymbolLine() const { return const_cast<Sfeat *>(this)->asSymbolLine(); }
    const SfeatArea *asArea() const { return const_cast<Sfeat *>(this)->asArea(); }
    const SfeatSymbol *asSymbol() const { return const_cast<Sfeat *>(this)->asSymbol(); }
    const SfeatText *asText() const { return const_cast<Sfeat *>(this)->asText(); }

    // x is a scale denominator (entities pass 1 / scale). True when the
    // range is empty (scaleMax_ < scaleMin_) or x lies in it.
    bool isVisibleAt(double x) const;

    Color color_;
    double scaleMin_ = 0.0;
    double scaleMax_ = -1.0;
};

class SfeatLine : public Sfeat
{
public:
    SfeatLine(const Color &color, double width, const Lstyle *lstyle, double offset)
        : Sfeat(color), width_(width), offset_(offset), lstyle_(lstyle) {}
    SfeatLine *asLine() override { return this; }

    double width_;              // paper millimetres
    double offset_;             // paper millimetres
    const Lstyle *lstyle_;      // not owned; null = solid
};

class SfeatArea : public Sfeat
{
public:
    SfeatArea(const Color &color, int alpha) : Sfeat(color), alpha_(alpha) {}
    SfeatArea *asArea() override { return this; }

    double alpha_;              // 0..255
};

class SfeatText : public Sfeat
{
public:
    SfeatText(const Color &color, double height, int bold)
        : Sfeat(color), height_(height), bold_(bold) {}
    SfeatText *asText() override { return this; }

    double height_;             // paper millimetres (model units when metric)
    int bold_;                  // 0 or 1
};

// Places a symbol. The symbol is owned when ownsSymbol is set (markers and
// symbols read from style files), so nothing built per display leaks.
class SfeatSymbol : public Sfeat
{
public:
    SfeatSymbol(const Color &color, Symbol *symbol, bool ownsSymbol = false)
        : Sfeat(color), symbol_(symbol), ownsSymbol_(ownsSymbol) {}
    ~SfeatSymbol() override;
    SfeatSymbol(const SfeatSymbol &) = delete;
    SfeatSymbol &operator=(const SfeatSymbol &) = delete;
    SfeatSymbol *asSymbol() override { return this; }

    Symbol *symbol_;
    bool ownsSymbol_;
};

// Repeats a symbol along a line every step_ paper millimetres. No builder of
// the program makes one; it is there for styles that want it.
class SfeatSline : public Sfeat
{
public:
    SfeatSline(const Color &color, Symbol *symbol, double step, double offset, bool rotate,
               bool ownsSymbol = false)
        : Sfeat(color), symbol_(symbol), step_(step), offset_(offset), rotate_(rotate),
          ownsSymbol_(ownsSymbol) {}
    ~SfeatSline() override;
    SfeatSline(const SfeatSline &) = delete;
    SfeatSline &operator=(const SfeatSline &) = delete;
    SfeatSline *asSymbolLine() override { return this; }

    Symbol *symbol_;
    double step_;
    double offset_;
    bool rotate_;
    bool ownsSymbol_;
};

// A named list of features in drawing order. The builders return new styles
// that the caller owns.
class Style : public Item
{
public:
    explicit Style(const QByteArray &name) : name_(name) {}
    Style(const Style &) = delete;
    Style &operator=(const Style &) = delete;
    ~Style() override;

    const QByteArray &name() const { return name_; }

    // One line feature; lineType 0 solid, 1 dashed, 2 dotted, 3 dashdot,
    // 4 dashdotdot (any other number: solid).
    static Style *createLine(const Color &color, double width, const QByteArray &name, int lineType);
    // The one line feature of that width and line type in black, built once
    // per combination and kept until exit: entities show it without owning
    // it and draw it in their own colour (EntityLinear::setLineColor), which
    // saves a style per entity and per colour. Nothing may change it.
    static Style *sharedLine(double width, int lineType);
    // "dashed", "dotted", "dashdot", "dashdotdot" (exact); any other name is
    // solid.
    static Style *createLineByName(const Color &color, double width, const QString &lineTypeName,
                                   const QByteArray &name);
    static int lineTypeFromName(const QString &lineTypeName);
    static Style *createText(const Color &color, double height, const QByteArray &name, bool bold);
    // A point marker: type 1 and 3 a filled circle of diameter size (paper
    // mm), 0, 2 and 4 an outline circle, 5 a filled circle with a magenta
    // cross, any other type an empty symbol.
    static Style *createMarker(const Color &color, int markerType, double size, const QByteArray &name);
    // "solid", "dashed", "dotted", "dashdot", "dashdotdot".
    static QStringList lineTypeNames();

    QByteArray name_;
    ItemCol<Sfeat> features_;
};

} // namespace Orx
