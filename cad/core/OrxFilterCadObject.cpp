/*
 * Holds the recogniser table for the five kinds and the colour reader. The layer that defines the
 * drawing objects installs these from outside. The filters only consult them, so a kind or colour
 * filter rejects every object until its function is installed.
 */
#include "OrxFilterCadObject.h"

namespace Orx {

namespace {

constexpr int kindCount = 5;

FilterCadObject::Recognizer *recognizers()
{
    // As a function-local static, the table exists on first use, even from another file's static
    // initialisation. All its entries start null.
    static FilterCadObject::Recognizer table[kindCount] = {};
    return table;
}

FilterColor::ColorReader &colorReaderSlot()
{
    static FilterColor::ColorReader reader = nullptr;
    return reader;
}

bool isKnownKind(int kind)
{
    return kind >= 0 && kind < kindCount;
}

} // namespace

void FilterCadObject::setRecognizer(int kind, Recognizer recognizer)
{
    if (isKnownKind(kind))
        recognizers()[kind] = recognizer;
}

FilterCadObject::Recognizer FilterCadObject::recognizer(int kind)
{
    return isKnownKind(kind) ? recognizers()[kind] : nullptr;
}

FilterCadObject::FilterCadObject(int kind) : kind_(kind)
{
}

bool FilterCadObject::accepts(const GObject *object) const
{
    // A kind outside the table makes the filter pass everything, null included.
    if (!isKnownKind(kind_))
        return true;
    const Recognizer recognize = recognizers()[kind_];
    // A null object or an uninstalled recogniser rejects.
    return object && recognize && recognize(object);
}

QByteArray FilterCadObject::name() const
{
    return QByteArrayLiteral("FILTER CAD_OBJECT");
}

void FilterColor::setColorReader(ColorReader reader)
{
    colorReaderSlot() = reader;
}

FilterColor::ColorReader FilterColor::colorReader()
{
    return colorReaderSlot();
}

FilterColor::FilterColor(const Color &color) : color_(color)
{
}

bool FilterColor::accepts(const GObject *object) const
{
    const ColorReader read = colorReaderSlot();
    Color color;
    // The colour is compared only when the reader reports the object as a line with its own
    // colour.
    return object && read && read(object, &color) && color == color_;
}

QByteArray FilterColor::name() const
{
    return QByteArrayLiteral("FILTER COLOR");
}

} // namespace Orx
