/*
 * Fills the stored-object factory with one prototype per object kind, and gives the core's filters
 * recognisers for the kinds of this layer. The factory offers each record to the prototypes in the
 * order they are added, so two kinds whose records could both match must keep their relative
 * order. The prototypes are static locals, built on the first call and reused by later ones, which
 * is why a repeat call hands the factory the same objects. The recognisers are plain dynamic_cast
 * tests, so a subclass of a listed class counts as that kind.
 */
#include "OrxObjectPrototypes.h"

#include "OrxCadLine.h"
#include "OrxCadObject2_text.h"
#include "OrxCadObject_arc.h"
#include "OrxCadObject_area.h"
#include "OrxCadObject_box.h"
#include "OrxCadObject_dimm.h"
#include "OrxCadObject_image.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_papper.h"
#include "OrxCadObject_papperSpace.h"
#include "OrxCadObject_refBoxDevelop.h"
#include "OrxCadObject_refLine.h"
#include "OrxCadObject_symbol.h"
#include "OrxCadObject_text.h"
#include "OrxCadObject_textBox.h"
#include "OrxFilterCadObject.h"
#include "OrxStoredFactory.h"

namespace Orx {

namespace {

bool isImage(const GObject *object)
{
    return dynamic_cast<const CadObject_image *>(object);
}

bool isSymbol(const GObject *object)
{
    return dynamic_cast<const CadObject_symbol *>(object);
}

bool isText(const GObject *object)
{
    return dynamic_cast<const CadObject_text *>(object);
}

bool isTextBox(const GObject *object)
{
    return dynamic_cast<const CadObject_textBox *>(object);
}

bool isLine(const GObject *object)
{
    // Both line classes count as lines for the kind filter, while the colour reader below accepts
    // only one of them.
    return dynamic_cast<const CadObject_linePro *>(object) || dynamic_cast<const CadLine *>(object);
}

// Only the plain line counts for the colour filter.
bool plainLineColor(const GObject *object, Color *color)
{
    const auto *line = dynamic_cast<const CadObject_linePro *>(object);
    if (!line)
        return false;
    *color = line->color_;
    return true;
}

} // namespace

void registerObjectPrototypes()
{
    // Built once; the factory keeps them for the rest of the run and ignores
    // a prototype it already holds.
    static CadObject_linePro *const line = new CadObject_linePro({}, nullptr, 0, QByteArrayLiteral("solid"));
    // Every prototype has a null file, so the base constructor adds none of them to a file.
    static CadLine *const lineWithSymbols = new CadLine({}, nullptr, 0);
    static CadObject_dimm *const dimension = new CadObject_dimm({}, -1, nullptr);
    static CadObject_area *const area = new CadObject_area({}, Color(), Color(), nullptr, false, false, 1.0);
    static CadObject_box *const box = new CadObject_box(Point2F(), nullptr, 10.0, false, 1.0, true);
    static CadObject_arc *const arc = new CadObject_arc();
    static CadObject_image *const image = new CadObject_image(QStringLiteral("ble.png"), {Point2F()}, nullptr);
    static CadObject_refLine *const refLine = new CadObject_refLine({}, nullptr, 0);
    static CadObject_papper *const papper = new CadObject_papper(Point2F(1e10, 1e10), 50.0, 1.0, 200.0, 200.0, nullptr, false);
    static CadObject_refBoxDevelop *const refBox = new CadObject_refBoxDevelop(nullptr, 0);
    static CadObject_symbol *const symbol = new CadObject_symbol(Point2F(0, 0), nullptr, QByteArrayLiteral("void"));
    static CadObject_text *const text = new CadObject_text(QStringLiteral("null"), Point2F(), nullptr, Color(Color::black), false, Color(Color::gray));
    static CadObject_textBox *const textBox = new CadObject_textBox(nullptr, true, Point2F(), Point2F(), nullptr);
    static CadObject2_text *const text2 = new CadObject2_text(nullptr, true, Point2F(), Point2F(), nullptr);
    static CadObject_papperSpace *const papperSpace = new CadObject_papperSpace(Point2F(1e10, 1e10), 50.0, 1.0, 200.0, 200.0, nullptr);

    StoredFactory &factory = StoredFactory::instance();
    // The factory offers a record to the prototypes in this order, and the first one that takes it
    // loads it.
    factory.addPrototype(line);
    factory.addPrototype(lineWithSymbols);
    factory.addPrototype(symbol);
    factory.addPrototype(image);
    factory.addPrototype(text);
    factory.addPrototype(dimension);
    factory.addPrototype(refLine);
    factory.addPrototype(area);
    factory.addPrototype(papper);
    factory.addPrototype(box);
    factory.addPrototype(textBox);
    // After the text, which takes every record with a "text" of its own.
    factory.addPrototype(text2);
    factory.addPrototype(refBox);
    factory.addPrototype(papperSpace);
    factory.addPrototype(arc);

    // Runs on every call, so calling this alone installs the recognisers again without another
    // entry point.
    registerObjectRecognizers();
}

void registerObjectRecognizers()
{
    FilterCadObject::setRecognizer(FilterCadObject::lines, isLine);
    FilterCadObject::setRecognizer(FilterCadObject::images, isImage);
    FilterCadObject::setRecognizer(FilterCadObject::symbols, isSymbol);
    FilterCadObject::setRecognizer(FilterCadObject::texts, isText);
    FilterCadObject::setRecognizer(FilterCadObject::textBoxes, isTextBox);
    // A colour filter sees only what plainLineColor reports, so any other kind has no colour for
    // it.
    FilterColor::setColorReader(plainLineColor);
}

} // namespace Orx
