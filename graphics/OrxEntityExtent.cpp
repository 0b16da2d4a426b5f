#include "OrxEntityExtent.h"

#include "OrxEnPoint.h"
#include "OrxEntity2Text.h"
#include "OrxEntityBox.h"
#include "OrxEntityEnLinear.h"
#include "OrxEntityImage.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPoint.h"
#include "OrxEntityText.h"
#include "OrxPgraph.h"
#include "OrxPgraphCol.h"
#include "OrxPgraphItem.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"
#include "OrxSymbol.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Orx {

namespace {

constexpr double metresPerMm = 0.001;
// Added to every printed reach: antialiasing, caps, joins and the rounding of
// pixel positions are covered by the pixels the displays add; this covers
// what the estimates below might have missed.
constexpr double slackMm = 1.0;

// The reach of a text element of em height h from its anchor, whatever its
// angle: the alignments place the text within its own advance width w of
// the anchor along the line and within 2.25 em across it; no glyph advances
// by more than two em, and overhangs stay within the rest.
double textReach(double h, const QString &text)
{
    return std::fabs(h) * (2.0 * codePointCount(text) + 3.0);
}

Box2 grown(const Box2 &box, double margin)
{
    if (box.isEmpty())
        return box;
    return Box2(box.minX() - margin, box.maxX() + margin, box.minY() - margin, box.maxY() + margin);
}

bool isFinite(const Box2 &box)
{
    return std::isfinite(box.minX()) && std::isfinite(box.maxX()) && std::isfinite(box.minY())
        && std::isfinite(box.maxY());
}

double extraMm(const StyleChange *change)
{
    return change ? std::fabs(change->extra_) : 0.0;
}

double length(double x, double y)
{
    return std::hypot(x, y);
}

// How far a symbol placed at a point paints, paper metres: fixed + scaled
// times the size factor it is drawn with. Follows the placement of the
// symbol's items when it expands.
struct SymbolReach
{
    double fixed = 0.0;
    double scaled = 0.0;
};

SymbolReach symbolReach(const Symbol &symbol, double extraMetres)
{
    SymbolReach reach;
    for (const Sitem *item : symbol.items_) {
        if (!item)
            continue;
        switch (item->type()) {
        case Sitem::TypeLine: {
            const auto *line = static_cast<const SitemLine *>(item);
            for (const Point2F &p : line->points_.points())
                reach.scaled = std::max(reach.scaled, length(p.x(), p.y()));
            reach.fixed = std::max(reach.fixed, std::fabs(line->width_) + extraMetres);
            break;
        }
        case Sitem::TypeArea:
            for (const Point2F &p : static_cast<const SitemArea *>(item)->points_.points())
                reach.scaled = std::max(reach.scaled, length(p.x(), p.y()));
            break;
        case Sitem::TypeCircle: {
            const auto *circle = static_cast<const SitemCircle *>(item);
            reach.scaled = std::max(reach.scaled, length(circle->center_.x(), circle->center_.y())
                                                      + std::fabs(circle->radius_) * metresPerMm);
            reach.fixed = std::max(reach.fixed, std::fabs(circle->width_) * metresPerMm + extraMetres);
            break;
        }
        case Sitem::TypeText: {
            const auto *text = static_cast<const SitemText *>(item);
            // Placed at its own position, its height follows the size.
            reach.fixed = std::max(reach.fixed, length(text->position_.x(), text->position_.y())
                                                    + textReach(extraMetres, text->text_));
            reach.scaled = std::max(reach.scaled, textReach(text->height_ * metresPerMm, text->text_));
            break;
        }
        default:
            break;
        }
    }
    return reach;
}

EntityExtent linearExtent(const EntityLinear &entity)
{
    if (!entity.style_ || entity.points_.count() == 0)
        return EntityExtent(Box2(), 0.0);
    double reach = 0.0;
    for (const Sfeat *feature : entity.style_->features_) {
        if (const SfeatLine *line = feature->asLine()) {
            // A sideways offset moves corners by up to four times its
            // distance (the miter limit of the offset polyline).
            reach = std::max(reach, (std::fabs(line->width_) + 4.0 * std::fabs(line->offset_)) * metresPerMm);
        } else if (const SfeatSline *sline = feature->asSymbolLine()) {
            double symbol = 0.0;
            if (sline->symbol_) {
                const SymbolReach r = symbolReach(*sline->symbol_, extraMm(entity.styleChange_) * metresPerMm);
                symbol = r.fixed + r.scaled;
            }
            reach = std::max(reach, 4.0 * std::fabs(sline->offset_) * metresPerMm + symbol);
        }
    }
    reach += (extraMm(entity.styleChange_) + slackMm) * metresPerMm;
    return EntityExtent(entity.points_.boundingBox(), reach);
}

EntityExtent pointExtent(const EntityPoint &entity)
{
    if (!entity.point_)
        return EntityExtent(Box2(), 0.0);
    const EnPoint &point = *entity.point_;
    Point2F anchor;
    double offset = 0.0;
    if (typeid(point) == typeid(EnPointXy)) {
        anchor = static_cast<const EnPointXy &>(point).xy_;
    } else if (typeid(point) == typeid(EnPointMmRel)) {
        const auto &rel = static_cast<const EnPointMmRel &>(point);
        anchor = rel.xy_;
        offset = length(rel.offset_.x(), rel.offset_.y()) * metresPerMm;
    } else {
        return EntityExtent::unknown();
    }
    if (!entity.style_)
        return EntityExtent(Box2(), 0.0);
    const double extra = extraMm(entity.styleChange_) * metresPerMm;
    SymbolReach reach;
    for (const Sfeat *feature : entity.style_->features_) {
        const SfeatSymbol *symbol = feature->asSymbol();
        if (!symbol || !symbol->symbol_)
            continue;
        const SymbolReach r = symbolReach(*symbol->symbol_, extra);
        reach.fixed = std::max(reach.fixed, r.fixed);
        reach.scaled = std::max(reach.scaled, r.scaled);
    }
    // Of a metric size the symbol scales with the model: size_ model units
    // are size_ * scale * 1000 times its own size.
    const double modelReach = entity.sizeGiven_ ? reach.scaled * std::fabs(entity.size_) * 1000.0 : 0.0;
    const double paperReach = offset + reach.fixed + (entity.sizeGiven_ ? 0.0 : reach.scaled)
        + slackMm * metresPerMm;
    return EntityExtent(grown(Box2(anchor, anchor), modelReach), paperReach);
}

// Where a text element of em height h paints around its anchor, paper
// coordinates before the offset: the rectangle that CanvasPainter::drawText
// lays out (the advance width along the line, two em across, placed by the
// alignments), grown by an em on every side for overhangs, accents and the
// glyphs of fallback fonts, turned by the text's angle. The advance is
// bounded by two em a code point: no glyph advances by more.
Box2 textBox(double h, int codePoints, int alignH, int alignV, const Angle &angle)
{
    h = std::fabs(h);
    if (!(h > 0.0) || codePoints == 0)
        return Box2();
    const double w = 2.0 * h * codePoints;
    const double left = alignH == 1 ? -0.5 * w : alignH == 2 ? -w : 0.0;
    // Downwards from the anchor, as the painter measures it.
    const double top = alignV == 1 ? -h : alignV == 2 ? -2.25 * h : -0.25 * h;
    const double u1 = left - h;
    const double u2 = left + w + h;
    const double v1 = -(top + 3.0 * h);
    const double v2 = -(top - h);
    const double c = std::cos(angle.radians());
    const double s = std::sin(angle.radians());
    Box2 box;
    for (const double u : {u1, u2}) {
        for (const double v : {v1, v2})
            box.extend(Point2F(u * c - v * s, u * s + v * c));
    }
    return box;
}

Box2 shifted(const Box2 &box, double dx, double dy)
{
    if (box.isEmpty())
        return box;
    return Box2(box.minX() + dx, box.maxX() + dx, box.minY() + dy, box.maxY() + dy);
}

EntityExtent textExtent(const EntityText &entity)
{
    const double extra = extraMm(entity.styleChange_);
    const int n = codePointCount(entity.text_);
    double modelReach = 0.0;
    double paperReach = 0.0;
    Box2 modelAround;
    Box2 paperAround;
    auto take = [&](double height, bool metric) {
        const double paperHeight = ((metric ? 0.0 : std::fabs(height)) + extra) * metresPerMm;
        paperReach = std::max(paperReach, textReach(paperHeight, entity.text_));
        paperAround.extend(textBox(paperHeight, n, entity.alignH_, entity.alignV_, entity.angle_));
        if (metric) {
            modelReach = std::max(modelReach, textReach(height, entity.text_));
            modelAround.extend(textBox(height, n, entity.alignH_, entity.alignV_, entity.angle_));
        }
    };
    if (!entity.style_) {
        take(2.5, false);
    } else {
        for (const Sfeat *feature : entity.style_->features_) {
            if (const SfeatText *text = feature->asText())
                take(text->height_, entity.metric_);
        }
    }
    const double offsetReach = (length(entity.offset_.x(), entity.offset_.y()) + slackMm) * metresPerMm;
    paperReach += offsetReach;
    const Box2 box = grown(Box2(entity.position_, entity.position_), modelReach);
    if (modelAround.isEmpty() && paperAround.isEmpty())
        return EntityExtent(Box2(), 0.0);   // nothing to draw
    // The offset turns with the text: along it, then across it.
    const double c = std::cos(entity.angle_.radians());
    const double s = std::sin(entity.angle_.radians());
    const double ox = entity.offset_.x() * metresPerMm;
    const double oy = entity.offset_.y() * metresPerMm;
    if (paperAround.isEmpty())
        paperAround = Box2(0.0, 0.0, 0.0, 0.0);
    paperAround = grown(shifted(paperAround, ox * c - oy * s, ox * s + oy * c), slackMm * metresPerMm);
    if (modelAround.isEmpty())
        modelAround = Box2(0.0, 0.0, 0.0, 0.0);
    return EntityExtent::tight(box, paperReach, entity.position_, modelAround, paperAround);
}

// Paragraph texts flow from the upper-left corner (corner1's x, corner2's y)
// to the right within the box's width and downwards without a bound of the
// box: a line per chunk at most, each 1.3 line units lower. A piece overhangs
// the width by a chunk at most, or lies left of its place by its width when
// aligned right. On a mirrored view the layout starts from other corners
// and, the width coming out negative, wraps at one paper metre: the generous
// bound allows for that.
EntityExtent paragraphExtent(const Entity2Text &entity)
{
    if (!entity.paragraphs_)
        return EntityExtent(Box2(), 0.0);
    const double lineUnit = std::fabs(entity.paragraphs_->maxTextSize());
    double h = lineUnit;
    int lines = 0;
    int widest = 0;
    for (const Pgraph *paragraph : *entity.paragraphs_) {
        const int count = paragraph->count();
        for (int index = 0; index < count; ++index) {
            const PgraphItemText *item = paragraph->get(index) ? paragraph->get(index)->asText() : nullptr;
            if (!item)
                continue;
            h = std::max(h, std::fabs(item->size_));
            const QString text = item->text() + QLatin1String("<<");
            const QStringList chunks = Entity2Text::chunks(text);
            lines += chunks.size();
            for (const QString &chunk : chunks)
                widest = std::max(widest, codePointCount(chunk));
        }
        ++lines;
    }
    const double chunk = 2.0 * h * widest;   // no glyph advances by more than two em
    const double margin = h;                  // overhangs and the cursor mark
    const double below = (lines * 1.3 + 3.25) * lineUnit + 3.25 * h + margin;
    const double above = 3.25 * h + margin;
    const Point2F &c1 = entity.corner1_;
    const Point2F &c2 = entity.corner2_;
    const double width = std::fabs(c2.x() - c1.x());
    const double side = chunk + margin;
    // Right-aligned pieces lie left of the box by up to its width.
    const Box2 overflow(-side, side, -below, above);
    const double reach = std::max(side, std::max(below, above));
    Box2 box = grown(Box2(c1, c2), width);
    double paperReach = 1.0 + slackMm * metresPerMm;
    if (entity.metric_)
        box = grown(box, reach);
    else
        paperReach += reach * metresPerMm;
    if (c1.x() > c2.x())
        return EntityExtent(box, paperReach);
    Box2 modelAround(-width, width, 0.0, 0.0);
    Box2 paperAround = grown(Box2(0.0, 0.0, 0.0, 0.0), slackMm * metresPerMm);
    if (entity.metric_) {
        modelAround = Box2(modelAround.minX() + overflow.minX(), modelAround.maxX() + overflow.maxX(),
                           overflow.minY(), overflow.maxY());
    } else {
        paperAround = Box2(paperAround.minX() + overflow.minX() * metresPerMm,
                           paperAround.maxX() + overflow.maxX() * metresPerMm,
                           paperAround.minY() + overflow.minY() * metresPerMm,
                           paperAround.maxY() + overflow.maxY() * metresPerMm);
    }
    return EntityExtent::tight(box, paperReach, Point2F(c1.x(), c2.y()), modelAround, paperAround, false);
}

EntityExtent boxExtent(const EntityBox &entity)
{
    const double w = entity.width_;
    const double h = entity.height_;
    const double ax = entity.alignment_.x();
    const double ay = entity.alignment_.y();
    const Point2F c1(-w * ax, -h * ay);
    const Point2F c2((1 - ax) * w, (1 - ay) * h);
    const double lineWidth = std::fabs(entity.lineWidth_);
    double modelReach = entity.paperWidth_ ? 0.0 : lineWidth;
    double paperReach = (entity.paperWidth_ ? lineWidth : 0.0) + slackMm * metresPerMm;
    Box2 box(entity.anchor_, entity.anchor_);
    if (entity.relative_) {
        // The corners are paper metres around the anchor.
        paperReach += std::max({std::fabs(c1.x()), std::fabs(c1.y()), std::fabs(c2.x()), std::fabs(c2.y())});
    } else {
        box = Box2(entity.anchor_ + c1.toVector(), entity.anchor_ + c2.toVector());
    }
    return EntityExtent(grown(box, modelReach), paperReach);
}

EntityExtent enLinearExtent(const EntityEnLinear &entity)
{
    Box2 box;
    double offset = 0.0;
    const int n = std::min(entity.anchors_.size(), entity.offsets_.size());
    for (int i = 0; i < n; ++i) {
        box.extend(entity.anchors_.at(i));
        const Vector2F &v = entity.offsets_.at(i);
        offset = std::max(offset, length(v.x(), v.y()));
    }
    return EntityExtent(box, (offset + slackMm) * metresPerMm);
}

EntityExtent imageExtent(const EntityImage &entity)
{
    if ((!entity.pixmap_ && !entity.image_) || entity.bound_.isEmpty())
        return EntityExtent(Box2(), 0.0);
    return EntityExtent(entity.bound_, slackMm * metresPerMm);
}

} // namespace

EntityExtent EntityExtent::of(const Entity &entity)
{
    // By exact class: a subclass may draw more than its base.
    const std::type_info &type = typeid(entity);
    EntityExtent extent;
    if (type == typeid(EntityLine) || type == typeid(EntityArea))
        extent = linearExtent(static_cast<const EntityLinear &>(entity));
    else if (type == typeid(EntityPoint))
        extent = pointExtent(static_cast<const EntityPoint &>(entity));
    else if (type == typeid(EntityText))
        extent = textExtent(static_cast<const EntityText &>(entity));
    else if (type == typeid(EntityBox))
        extent = boxExtent(static_cast<const EntityBox &>(entity));
    else if (type == typeid(EntityEnLinear))
        extent = enLinearExtent(static_cast<const EntityEnLinear &>(entity));
    else if (type == typeid(EntityImage))
        extent = imageExtent(static_cast<const EntityImage &>(entity));
    else if (type == typeid(Entity2Text))
        extent = paragraphExtent(static_cast<const Entity2Text &>(entity));
    else
        return unknown();
    if (!extent.known_)
        return extent;
    // Far-off or broken numbers: painting may reach anywhere.
    if (!extent.box_.isEmpty() && (!isFinite(extent.box_) || !std::isfinite(extent.paperReach_)))
        return unknown();
    return extent;
}

EntityExtent EntityExtent::tight(const Box2 &box, double paperReach, const Point2F &at,
                                 const Box2 &modelAround, const Box2 &paperAround, bool alsoMirrored)
{
    EntityExtent extent(box, paperReach);
    extent.tight_ = true;
    extent.tightMirrored_ = alsoMirrored;
    extent.tightBox_ = Box2(at, at);
    extent.modelAround_ = modelAround;
    extent.paperAround_ = paperAround;
    return extent;
}

EntityExtent EntityExtent::merged(const EntityExtent &a, const EntityExtent &b)
{
    if (a.isNothing())
        return b;
    if (b.isNothing())
        return a;
    Box2 box = a.box_;
    box.extend(b.box_);
    EntityExtent result(box, std::max(a.paperReach_, b.paperReach_));
    // Every extent in the tight form: a generous one is its box with no
    // model growth and its reach all round. Growths that hold 0 add up
    // into the hull of both.
    auto form = [](const EntityExtent &e, Box2 &at, Box2 &model, Box2 &paper) {
        if (e.tight_) {
            at = e.tightBox_;
            model = e.modelAround_;
            paper = e.paperAround_;
        } else {
            at = e.box_;
            model = Box2(0.0, 0.0, 0.0, 0.0);
            paper = Box2(-e.paperReach_, e.paperReach_, -e.paperReach_, e.paperReach_);
        }
        model.extend(Point2F(0.0, 0.0));
        paper.extend(Point2F(0.0, 0.0));
    };
    Box2 at1, model1, paper1, at2, model2, paper2;
    form(a, at1, model1, paper1);
    form(b, at2, model2, paper2);
    at1.extend(at2);
    model1.extend(model2);
    paper1.extend(paper2);
    result.tight_ = true;
    result.tightMirrored_ = (!a.tight_ || a.tightMirrored_) && (!b.tight_ || b.tightMirrored_);
    result.tightBox_ = at1;
    result.modelAround_ = model1;
    result.paperAround_ = paper1;
    return result;
}

bool EntityExtent::operator==(const EntityExtent &other) const
{
    if (known_ != other.known_ || box_ != other.box_ || paperReach_ != other.paperReach_
        || tight_ != other.tight_)
        return false;
    return !tight_
        || (tightMirrored_ == other.tightMirrored_ && tightBox_ == other.tightBox_
            && modelAround_ == other.modelAround_ && paperAround_ == other.paperAround_);
}

Box2 EntityExtent::paperBox(double scale) const
{
    if (box_.isEmpty())
        return Box2();
    if (tight_ && (scale >= 0.0 || tightMirrored_)) {
        const double m = std::fabs(scale);
        const double x1 = tightBox_.minX() * scale;
        const double x2 = tightBox_.maxX() * scale;
        const double y1 = tightBox_.minY() * scale;
        const double y2 = tightBox_.maxY() * scale;
        return Box2(std::min(x1, x2) + modelAround_.minX() * m + paperAround_.minX(),
                    std::max(x1, x2) + modelAround_.maxX() * m + paperAround_.maxX(),
                    std::min(y1, y2) + modelAround_.minY() * m + paperAround_.minY(),
                    std::max(y1, y2) + modelAround_.maxY() * m + paperAround_.maxY());
    }
    const double x1 = box_.minX() * scale;
    const double x2 = box_.maxX() * scale;
    const double y1 = box_.minY() * scale;
    const double y2 = box_.maxY() * scale;
    return Box2(std::min(x1, x2) - paperReach_, std::max(x1, x2) + paperReach_,
                std::min(y1, y2) - paperReach_, std::max(y1, y2) + paperReach_);
}

} // namespace Orx
