#include "OrxEntityPoint.h"

#include "OrxCanvas.h"
#include "OrxElementEx.h"
#include "OrxEnPoint.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"
#include "OrxSymbol.h"

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// Half the side of a square around the symbol origin (paper metres at
// size 1) that holds every item whatever the rotation; negative when the
// reach is unknown (texts).
double symbolReach(const Symbol &symbol)
{
    for (const Sitem *item : symbol.items_) {
        if (item->type() == Sitem::TypeText)
            return -1.0;
    }
    const Box2 box = symbol.boundingBox();
    if (box.isEmpty())
        return 0.0;
    const double m = std::max({std::fabs(box.minX()), std::fabs(box.maxX()), std::fabs(box.minY()),
                               std::fabs(box.maxY())});
    // Millimetres to metres; the diagonal covers any rotation.
    return m / 1000.0 * 1.5;
}

} // namespace

EntityPoint::EntityPoint(const Point2F &point, Style *style, bool ownsStyle, int symbolFlag,
                         const Angle &angle, const StyleChange *styleChange, double size)
    : EntityStyled(style, ownsStyle, styleChange), point_(new EnPointXy(point)),
      symbolFlag_(symbolFlag), angle_(angle), sizeGiven_(size > 0), size_(size)
{
    bound_.extend(point);
}

EntityPoint::EntityPoint(const EnPoint &point, Style *style, bool ownsStyle, int symbolFlag,
                         const Angle &angle, const StyleChange *styleChange)
    : EntityStyled(style, ownsStyle, styleChange), point_(point.clone()), symbolFlag_(symbolFlag),
      angle_(angle), sizeGiven_(false), size_(1.0)
{
}

EntityPoint::~EntityPoint()
{
    delete point_;
}

double EntityPoint::symbolSize(const Canvas &canvas) const
{
    if (!sizeGiven_)
        return 1.0;
    return canvas.modelToPaper(Point2F(size_, 0.0)).x() * 1000.0;
}

void EntityPoint::draw(Canvas &canvas) const
{
    if (!style_)
        return;
    const double denominator = 1.0 / canvas.scale();
    const double size = symbolSize(canvas);
    const Point2F position = point_->point(canvas);
    const Point2F paper = canvas.modelToPaper(position);
    for (const Sfeat *feature : style_->features_) {
        const SfeatSymbol *symbol = feature->asSymbol();
        if (!symbol || !feature->isVisibleAt(denominator))
            continue;
        if (symbol->symbol_) {
            const double reach = symbolReach(*symbol->symbol_);
            // A millimetre more for line widths and the style change's extra.
            const double extra = canvas.mmToDevice(1.0 + (styleChange_ ? std::fabs(styleChange_->extra_) : 0.0));
            if (reach >= 0.0 && isOffSurface(canvas, Box2(paper, paper), reach * std::fabs(size) + extra))
                continue;
            // Texts in the symbol: the extent bounds them.
            if (reach < 0.0 && isExtentOffSurface(canvas))
                continue;
        }
        ElexSymbol element(position, symbol->symbol_, Color(Color::black), angle_, symbolFlag_,
                           styleChange_, size);
        element.drawOrExpand(canvas);
    }
}

} // namespace Orx
