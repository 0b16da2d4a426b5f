#pragma once

#include "OrxBox2.h"
#include "OrxColor.h"
#include "OrxItem.h"
#include "OrxItemCol.h"
#include "OrxPoint2F.h"
#include "OrxPolyLine2.h"

#include <QString>

namespace Orx {

// One item of a symbol. Coordinates are paper metres relative to the
// symbol's origin.
class Sitem : public Item
{
public:
    enum Type { TypeLine = 0, TypeArea = 1, TypeCircle = 2, TypeText = 3 };

    explicit Sitem(const Color &color) : color_(color) {}
    ~Sitem() override;

    virtual int type() const = 0;
    // In paper millimetres.
    virtual Box2 boundingBox() const = 0;

    Color color_;
};

class SitemLine : public Sitem
{
public:
    SitemLine(const Color &color, double width) : Sitem(color), width_(width) {}
    int type() const override { return TypeLine; }
    Box2 boundingBox() const override;

    PolyLine2 points_{false};
    double width_;  // paper metres
};

class SitemArea : public Sitem
{
public:
    explicit SitemArea(const Color &color) : Sitem(color) {}
    int type() const override { return TypeArea; }
    Box2 boundingBox() const override;

    PolyLine2 points_{true};
};

class SitemCircle : public Sitem
{
public:
    SitemCircle(const Point2F &center, double radius, const Color &color, bool fill, double width)
        : Sitem(color), center_(center), radius_(radius), fill_(fill), width_(width) {}
    int type() const override { return TypeCircle; }
    // [-|r|, |r|] on both axes around the symbol origin.
    Box2 boundingBox() const override;

    Point2F center_;
    double radius_;     // paper millimetres
    bool fill_;
    double width_;      // paper millimetres
};

class SitemText : public Sitem
{
public:
    SitemText(const QString &text, const Point2F &position, double height, const Color &color,
              int alignH, int alignV)
        : Sitem(color), text_(text), position_(position), height_(height), alignV_(alignV),
          alignH_(alignH) {}
    int type() const override { return TypeText; }
    // [-1, 1] on both axes.
    Box2 boundingBox() const override;

    QString text_;
    Point2F position_;
    double height_;     // paper millimetres
    int alignV_;
    int alignH_;
};

// A small drawing of its own: items in drawing order, owned.
class Symbol : public Item
{
public:
    Symbol() = default;
    Symbol(const Symbol &) = delete;
    Symbol &operator=(const Symbol &) = delete;
    ~Symbol() override;

    // Union of the items' boxes, paper millimetres; empty without items.
    Box2 boundingBox() const;

    ItemCol<Sitem> items_;
};

} // namespace Orx
