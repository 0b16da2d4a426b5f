#pragma once

#include "OrxAngle.h"
#include "OrxBox2.h"
#include "OrxColor.h"
#include "OrxOrientedRect2.h"
#include "OrxPoint2F.h"
#include "OrxPolyLine2.h"

#include <QString>
#include <QVector>

class QImage;
class QPixmap;

namespace Orx {

// The short-lived primitives that entities build and canvases draw. Plain
// elements carry paper metres unless a field says otherwise. Elements own
// their polylines, clip lists and texts; never pixmaps, images, symbols, dash
// patterns or style changes.
class Element
{
public:
    // Type codes. No element has code 8.
    enum Type {
        TypeLine = 0,
        TypeCircle = 1,
        TypeArea = 2,
        TypeText = 3,
        TypePixmap = 4,
        TypeStyledLine = 5,   // ElexLine
        TypeSymbolLine = 6,   // ElexSline
        TypeSymbol = 7,       // ElexSymbol
        TypeBox = 9
    };

    explicit Element(const Color &color);
    Element(const Element &) = default;
    Element &operator=(const Element &) = default;
    virtual ~Element();

    virtual int type() const = 0;
    virtual Color *color() { return &color_; }
    const Color *color() const { return &color_; }

    Color color_;
    // Clip polylines (paper metres); only the first one's bounding box is
    // used. Empty: not clipped.
    QVector<PolyLine2> clip_;
};

// An open polyline. A closed outline repeats its first point at the end.
class ElemLine : public Element
{
public:
    ElemLine(const Color &color, double width, unsigned char alpha = 255);
    int type() const override { return TypeLine; }

    PolyLine2 line_{false};
    double width_;          // paper metres
    unsigned char alpha_;   // 255 opaque
};

class ElemCircle : public Element
{
public:
    ElemCircle(const Color &color, const Point2F &center, double radius, bool fill, double width);
    int type() const override { return TypeCircle; }

    Point2F center_;
    double radius_;
    bool fill_;
    double width_;  // outline width, not used when filled
};

// A filled polygon.
class ElemArea : public Element
{
public:
    ElemArea(const Color &color, unsigned char alpha = 255);
    int type() const override { return TypeArea; }

    PolyLine2 area_{true};
    unsigned char alpha_;
};

class ElemText : public Element
{
public:
    // alignH: 1 centre, 2 right, else left. alignV: 1 centre, 2 bottom, else
    // top. angle counter-clockwise.
    ElemText(const QString &text, const Point2F &position, double height, const Color &color,
             int alignH, int alignV, bool bold, const Angle &angle);
    int type() const override { return TypeText; }

    QString text_;
    Point2F position_;
    int alignH_;
    int alignV_;
    double height_;
    bool bold_;
    Angle angle_;
};

// An image in one of two forms: a pixmap stretched into the paper box rect_
// with an opacity, or an image drawn into the axis-aligned extent of the
// oriented rectangle frame_. Neither is owned. Colour is always black.
class ElemPixmap : public Element
{
public:
    ElemPixmap(const QPixmap *pixmap, const Box2 &rect, double opacity);
    ElemPixmap(const QImage *image, const OrientedRect2 &frame);
    int type() const override { return TypePixmap; }

    const QPixmap *pixmap_ = nullptr;
    Box2 rect_;
    double opacity_ = 1.0;
    const QImage *image_ = nullptr;
    OrientedRect2 frame_{Point2F(), Vector2F(1.0, 0.0), 1.0};
};

// An axis-aligned rectangle outline. Corners are model coordinates, or
// paper-metre offsets from origin_ (model) when relative_ is set.
class ElemBox : public Element
{
public:
    ElemBox(const Point2F &corner1, const Point2F &corner2, const Color &color, double width,
            bool paperWidth, unsigned char alpha, const Point2F &origin, bool relative);
    int type() const override { return TypeBox; }

    unsigned char alpha_;
    Point2F corner1_;   // lower-left
    Point2F corner2_;   // upper-right
    Point2F origin_;
    Angle angle_;       // not used by the painter
    bool relative_;
    double width_;
    bool paperWidth_;   // width_ in paper metres (else model units)
};

} // namespace Orx
