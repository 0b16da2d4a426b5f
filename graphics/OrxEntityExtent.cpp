#include "OrxEntityExtent.h"

#include "OrxEnPoint.h"
#include "OrxEntityBox.h"
#include "OrxEntityEnLinear.h"
#include "OrxEntityImage.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPoint.h"
#include "OrxEntityText.h"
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

EntityExtent textExtent(const EntityText &entity)
{
    const double extra = extraMm(entity.styleChange_);
    double modelReach = 0.0;
    double paperReach = 0.0;
    auto take = [&](double height, bool metric) {
        if (metric) {
            modelReach = std::max(modelReach, textReach(height, entity.text_));
            paperReach = std::max(paperReach, textReach(extra * metresPerMm, entity.text_));
        } else {
            paperReach = std::max(paperReach, textReach((std::fabs(height) + extra) * metresPerMm, entity.text_));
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
    paperReach += (length(entity.offset_.x(), entity.offset_.y()) + slackMm) * metresPerMm;
    return EntityExtent(grown(Box2(entity.position_, entity.position_), modelReach), paperReach);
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
    else
        return unknown();   // paragraph texts wrap downwards without bound; other classes
    if (!extent.known_)
        return extent;
    // Far-off or broken numbers: painting may reach anywhere.
    if (!extent.box_.isEmpty() && (!isFinite(extent.box_) || !std::isfinite(extent.paperReach_)))
        return unknown();
    return extent;
}

Box2 EntityExtent::paperBox(double scale) const
{
    if (box_.isEmpty())
        return Box2();
    const double x1 = box_.minX() * scale;
    const double x2 = box_.maxX() * scale;
    const double y1 = box_.minY() * scale;
    const double y2 = box_.maxY() * scale;
    return Box2(std::min(x1, x2) - paperReach_, std::max(x1, x2) + paperReach_,
                std::min(y1, y2) - paperReach_, std::max(y1, y2) + paperReach_);
}

} // namespace Orx
