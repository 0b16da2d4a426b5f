#pragma once

#include "OrxColor.h"
#include "OrxFilter.h"

namespace Orx {

// The drawing-object kinds are defined in the layer above the core, so the
// filters that tell them apart learn to recognise them from there: that
// layer installs one recogniser per kind at start-up. A kind without a
// recogniser matches nothing.

// Accepts one kind of CAD object; a kind outside 0..4 accepts every object,
// null included.
class FilterCadObject : public Filter
{
public:
    enum Kind {
        lines = 0,      // CadLine and CadObject_linePro
        images = 1,     // CadObject_image
        symbols = 2,    // CadObject_symbol
        texts = 3,      // CadObject_text
        textBoxes = 4   // CadObject_textBox
    };
    using Recognizer = bool (*)(const GObject *object);

    // Null removes the recogniser of that kind. Kinds outside 0..4 are
    // ignored.
    static void setRecognizer(int kind, Recognizer recognizer);
    static Recognizer recognizer(int kind);

    explicit FilterCadObject(int kind);

    bool accepts(const GObject *object) const override;
    QByteArray name() const override;

    int kind_;
};

// Accepts the lines with a colour of their own (CadObject_linePro) whose
// colour has the same red, green and blue bytes.
class FilterColor : public Filter
{
public:
    // True when the object is such a line; its colour then goes to *color.
    using ColorReader = bool (*)(const GObject *object, Color *color);

    static void setColorReader(ColorReader reader);
    static ColorReader colorReader();

    explicit FilterColor(const Color &color);

    bool accepts(const GObject *object) const override;
    QByteArray name() const override;

    Color color_;
};

} // namespace Orx
