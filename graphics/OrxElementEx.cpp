/*
 * Turns elements a canvas declines into plain ones. drawOrExpand first offers the element to the
 * canvas and expands it only when drawElement returns false. ElexLine cuts a polyline into dash
 * pieces following its line style's items, ElexSline places a symbol at fixed steps along a
 * polyline, and ElexSymbol turns a symbol's items into lines, areas, circles and texts around its
 * position. Both line kinds move their points to paper with the sideways offset, then clip against
 * the canvas's paper clip box grown by what they draw can reach, so parts off the surface cost
 * nothing.
 */
#include "OrxElementEx.h"

#include "OrxCanvas.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"
#include "OrxSymbol.h"

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// Liang-Barsky: the parameter range [t0, t1] of the segment a-b that lies in
// the box. False when no part of it does.
bool clipSegment(const Point2F &a, const Point2F &b, const Box2 &box, double &t0, double &t1)
{
    // The range starts as the whole segment, and each axis can only narrow it.
    t0 = 0.0;
    t1 = 1.0;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double lo[2] = {box.minX() - a.x(), box.minY() - a.y()};
    const double hi[2] = {box.maxX() - a.x(), box.maxY() - a.y()};
    for (int axis = 0; axis < 2; ++axis) {
        // A segment parallel to this axis lies either wholly inside the slab or wholly outside it.
        if (d[axis] == 0.0) {
            if (lo[axis] > 0.0 || hi[axis] < 0.0)
                return false;
            continue;
        }
        // Example: a (0,0), b (10,0) and a box spanning x 2 to 5 give ta 0.2 and tb 0.5, so the
        // visible range is 0.2 to 0.5.
        double ta = lo[axis] / d[axis];
        double tb = hi[axis] / d[axis];
        // When the direction is negative the far bound is reached first, and the swap keeps ta as
        // the entry parameter.
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1)
            return false;
    }
    return true;
}

Box2 grown(const Box2 &box, double margin)
{
    return Box2(box.minX() - margin, box.maxX() + margin, box.minY() - margin, box.maxY() + margin);
}

// How far (paper millimetres) a symbol's drawing can reach from its origin,
// texts included by a generous estimate of their length.
double symbolReachMm(const Symbol &symbol)
{
    // far takes the larger of |x| and |y|, a bound that suits a box test.
    double reach = 0.0;
    auto far = [](const Point2F &p) { return std::max(std::fabs(p.x()), std::fabs(p.y())) * 1000.0; };
    for (const Sitem *item : symbol.items_) {
        if (!item)
            continue;
        switch (item->type()) {
        case Sitem::TypeLine: {
            const auto *line = static_cast<const SitemLine *>(item);
            for (const Point2F &p : line->points_.points())
                reach = std::max(reach, far(p) + std::fabs(line->width_) * 1000.0);
            break;
        }
        case Sitem::TypeArea:
            for (const Point2F &p : static_cast<const SitemArea *>(item)->points_.points())
                reach = std::max(reach, far(p));
            break;
        case Sitem::TypeCircle: {
            const auto *circle = static_cast<const SitemCircle *>(item);
            reach = std::max(reach, far(circle->center_) + std::fabs(circle->radius_)
                                        + std::fabs(circle->width_));
            break;
        }
        case Sitem::TypeText: {
            const auto *text = static_cast<const SitemText *>(item);
            // A text counts as its height times its character count plus two, so a two-character
            // text of height h reaches 4h beyond its position.
            reach = std::max(reach, far(text->position_)
                                        + std::fabs(text->height_) * (text->text_.size() + 2));
            break;
        }
        default:
            break;
        }
    }
    return reach;
}

// The element's points in paper metres with the sideways offset applied.
PolyLine2 paperPoints(const Canvas &canvas, const PolyLine2 &model, double offset)
{
    PolyLine2 paper(false);
    // At scale 1 the model points are copied as they are.
    if (canvas.scale() != 1.0) {
        for (const Point2F &p : model.points())
            paper.append(canvas.modelToPaper(p));
    } else {
        paper = model;
    }
    // A zero offset skips the parallel-curve step.
    if (offset != 0.0) {
        PolyLine2 moved;
        paper.offset(moved, canvas.mmToDevice(offset));
        paper = moved;
    }
    return paper;
}

} // namespace

ElementEx::ElementEx(const Color &color, const StyleChange *styleChange)
    : Element(color), styleChange_(styleChange)
{
}

void ElementEx::drawOrExpand(Canvas &canvas) const
{
    // A canvas that handles the element itself returns true, and nothing is expanded;
    // CanvasPainter declines these element kinds.
    if (!canvas.drawElement(*this))
        expand(canvas);
}

ElexLine::ElexLine(const Color &color, double width, double offset, const Lstyle *lstyle,
                   bool closed, const StyleChange *styleChange)
    : ElementEx(color, styleChange), points_(closed), width_(width), lstyle_(lstyle),
      offset_(offset)
{
}

void ElexLine::expand(Canvas &canvas) const
{
    const PolyLine2 paper = paperPoints(canvas, points_, offset_);
    const bool closed = points_.closed();
    const Point2FCol &pts = paper.points();
    const int n = pts.count();
    const double width = canvas.mmToDevice(width_);

    // Dash items of no length would never move the walk on: they are left
    // out, and a pattern without any length is drawn solid.
    const double pattern = lstyle_ ? canvas.mmToDevice(lstyle_->patternLength()) : 0.0;
    // The negated comparison also catches NaN. A solid closed outline repeats its first point, as
    // ElemLine expects.
    if (!(pattern > 0.0) || !std::isfinite(pattern)) {
        ElemLine line(color_, width, 255);
        for (const Point2F &p : pts)
            line.line_.append(p);
        if (closed && n > 0)
            line.line_.append(pts.at(0));
        canvas.drawElement(line);
        return;
    }

    // Zero-length items are dropped here, so the walk below always advances while a pattern
    // remains.
    QVector<const LstyleItem *> items;
    for (const LstyleItem *item : lstyle_->items_) {
        if (item && item->length_ > 0.0)
            items.append(item);
    }

    Box2 clip;
    // The clip is grown by the stroke width, so dashes whose stroke only reaches into the surface
    // are still drawn.
    const bool clipped = canvas.paperClipBox(&clip);
    if (clipped)
        clip = grown(clip, std::fabs(width) + 1e-9);

    // A closed line has n segments, the last one wrapping to point 0 through the modulo. An open
    // line has n-1; with fewer than two points the loop does not run.
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const Point2F a = pts.at(i);
        const Point2F b = pts.at((i + 1) % n);
        const Vector2F d = b - a;
        const double length = d.length();
        if (!(length > 0.0) || !std::isfinite(length))
            continue;

        // Only the part of the segment on the surface is walked; the walk
        // starts on a whole pattern so that dashes fall where they would
        // have fallen from the segment's start.
        double t0 = 0.0, t1 = 1.0;
        if (clipped && !clipSegment(a, b, clip, t0, t1))
            continue;
        // rel is one whole pattern as a fraction of this segment. Each segment starts the pattern
        // afresh at its own start.
        const double rel = pattern / length;
        double u = 0.0;
        // Example: length 100 and pattern 10 give rel 0.1; with t0 0.37, u becomes 0.3, the start
        // of the pattern that holds the visible start, so item 0 is correct there.
        if (t0 > 0.0 && rel < 1.0) {
            const double start = std::min(t0, 1.0 - rel);
            u = std::floor(start / rel) * rel;
        }

        // Pieces are trimmed to the visible range, and a piece left empty by trimming is dropped.
        auto emitPiece = [&](double from, double to) {
            from = std::max(from, t0);
            to = std::min(to, t1);
            if (!(to > from))
                return;
            ElemLine piece(color_, width, 255);
            piece.line_.append(a + d * from);
            piece.line_.append(a + d * to);
            canvas.drawElement(piece);
        };

        int j = 0;
        while (u <= 1.0 && u <= t1) {
            // Once less than one whole pattern remains, the rest of the segment is drawn as a
            // single solid piece, whatever gaps it would have held.
            if (rel > 1.0 - u) {
                emitPiece(u, 1.0);
                break;
            }
            const LstyleItem *item = items.at(j);
            const double next = u + canvas.mmToDevice(item->length_) / length;
            if (!(next > u))
                break;  // below the resolution of doubles: nothing more to draw
            // Items with gap_ 0 are dashes; the others only move the walk on.
            if (item->gap_ == 0)
                emitPiece(u, next);
            u = next;
            // Items repeat in order.
            j = (j + 1) % items.count();
        }
    }
}

ElexSline::ElexSline(const SfeatSline &feature, const StyleChange *styleChange, bool closed)
    : ElementEx(feature.color_, styleChange), points_(closed), symbol_(feature.symbol_),
      step_(feature.step_), offset_(feature.offset_), rotate_(feature.rotate_)
{
}

void ElexSline::expand(Canvas &canvas) const
{
    const double scale = canvas.scale();
    // Without a symbol, or with a zero or non-finite scale, nothing is drawn.
    if (!symbol_ || scale == 0.0 || !std::isfinite(scale))
        return;
    const PolyLine2 paper = paperPoints(canvas, points_, offset_);
    const Point2FCol &pts = paper.points();
    const int n = pts.count();
    if (n == 0)
        return;

    auto place = [&](const Point2F &paperPoint, const Angle &angle) {
        // The paper point goes back to model coordinates because ElexSymbol::place multiplies its
        // position by the canvas scale again.
        ElexSymbol symbol(canvas.paperToModel(paperPoint), symbol_, color_, angle, 0, styleChange_, 1.0);
        symbol.drawOrExpand(canvas);
    };
    auto direction = [&](const Vector2F &d) {
        // Without rotate_, or along a zero direction, symbols stand at the default angle.
        if (!rotate_ || d.isZero())
            return Angle();
        return d.angle();
    };

    const double step = canvas.mmToDevice(step_);
    const int segments = points_.closed() ? n : n - 1;
    // A step too small or not finite, or a single point of an open line, leaves only the start
    // symbol. A closed single point gets a zero direction and so the default angle.
    if (segments <= 0 || !(step > 1e-8) || !std::isfinite(step)) {
        // The walk cannot move on: one symbol at the start.
        place(pts.at(0), segments > 0 ? direction(pts.at(1 % n) - pts.at(0)) : Angle());
        return;
    }

    Box2 clip;
    const bool clipped = canvas.paperClipBox(&clip);
    if (clipped)
        clip = grown(clip, canvas.mmToDevice(symbolReachMm(*symbol_)) + 1e-9);
    auto visible = [&](const Point2F &p) { return !clipped || clip.contains(p); };

    // Symbols stand every step along the line, measured from its start, and
    // once more at its end. A station belongs to the segment on which it
    // lies, segment ends excluded; stations are counted per segment, so only
    // the visible ones cost anything.
    auto segmentLength = [&](int i) {
        const double length = (pts.at((i + 1) % n) - pts.at(i)).length();
        // A non-finite length counts as 0, so that segment is skipped and adds nothing to total.
        return std::isfinite(length) ? length : 0.0;
    };
    // total lets the walk leave out a station at the very end, which gets its own symbol after the
    // loop.
    double total = 0.0;
    for (int i = 0; i < segments; ++i)
        total += segmentLength(i);

    double walked = 0.0;
    Vector2F lastDirection;
    for (int i = 0; i < segments; ++i) {
        const Point2F a = pts.at(i);
        const Vector2F d = pts.at((i + 1) % n) - a;
        const double length = segmentLength(i);
        if (!(length > 0.0))
            continue;
        lastDirection = d;
        // begin is the distance walked along the line up to this segment's start.
        const double begin = walked;
        walked += length;
        double t0 = 0.0, t1 = 1.0;
        if (clipped && !clipSegment(a, a + d, clip, t0, t1))
            continue;
        const Angle angle = direction(d);
        // Bounded by the visible length, also where k + 1 no longer differs
        // from k in floating point.
        const double stations = std::ceil((t1 - t0) * length / step) + 3.0;
        // The search starts one step before the first multiple at or after the visible start.
        // Example: step 10, begin 25, length 10, t0 0 gives k 2: 20 is skipped, 30 is placed, and
        // 40 reaches walked 35 and stops.
        double k = std::ceil((begin + t0 * length) / step) - 1.0;
        for (double count = 0.0; count < stations; count += 1.0, k += 1.0) {
            const double at = k * step;
            // A station at walked belongs to the next segment, and one at the line's end is left
            // to the end symbol, so no symbol is placed twice.
            if (at >= walked || at >= total - 1e-8 || at > begin + t1 * length)
                break;
            if (at < begin || at < begin + t0 * length)
                continue;
            // The station is placed by linear interpolation along the segment, with the segment's
            // angle.
            place(a + d * ((at - begin) / length), angle);
        }
    }
    if (total > 0.0) {
        // A closed line ends where it began. The end symbol takes the direction of the last
        // segment with length; a line with no length gets one unrotated symbol at its first point.
        const Point2F end = points_.closed() ? pts.at(0) : pts.at(n - 1);
        if (visible(end))
            place(end, direction(lastDirection));
    } else if (visible(pts.at(0))) {
        place(pts.at(0), Angle());
    }
}

ElexSymbol::ElexSymbol(const Point2F &position, const Symbol *symbol, const Color &color,
                       const Angle &angle, int symbolFlag, const StyleChange *styleChange,
                       double size)
    : ElementEx(color, styleChange), position_(position), symbol_(symbol), angle_(angle),
      symbolFlag_(symbolFlag), size_(size)
{
}

Point2F ElexSymbol::place(const Canvas &canvas, const Point2F &q, double factor) const
{
    Vector2F s(q.x() * factor, q.y() * factor);
    // Angles within 1e-5 degrees of zero skip the rotation.
    if (std::fabs(angle_.degrees()) > 1e-5)
        s.rotate(angle_);
    const double scale = canvas.scale();
    // Example: position (10,20), scale 0.5, q (1,0), factor 2 and angle 0 give (5,10) + (2,0) =
    // (7,10).
    return Point2F(position_.x() * scale, position_.y() * scale) + s;
}

void ElexSymbol::expand(Canvas &canvas) const
{
    if (!symbol_)
        return;
    auto draw = [&](Element &element) {
        // The style change may alter each element before it is drawn. Items go to drawElement
        // directly and are never expanded further.
        if (styleChange_)
            styleChange_->apply(element, canvas);
        canvas.drawElement(element);
    };
    for (const Sitem *item : symbol_->items_) {
        if (!item)
            continue;
        switch (item->type()) {
        case Sitem::TypeLine: {
            const auto *src = static_cast<const SitemLine *>(item);
            ElemLine line(src->color_, src->width_, 255);
            for (const Point2F &p : src->points_.points())
                line.line_.append(place(canvas, p, size_));
            draw(line);
            break;
        }
        case Sitem::TypeArea: {
            const auto *src = static_cast<const SitemArea *>(item);
            ElemArea area(src->color_, 255);
            for (const Point2F &p : src->points_.points())
                area.area_.append(place(canvas, p, size_));
            draw(area);
            break;
        }
        case Sitem::TypeCircle: {
            const auto *src = static_cast<const SitemCircle *>(item);
            ElemCircle circle(src->color_, place(canvas, src->center_, size_),
                              canvas.mmToDevice(src->radius_) * size_, src->fill_,
                              canvas.mmToDevice(src->width_));
            draw(circle);
            break;
        }
        case Sitem::TypeText: {
            const auto *src = static_cast<const SitemText *>(item);
            ElemText text(src->text_, place(canvas, src->position_, 1.0),
                          canvas.mmToDevice(src->height_) * size_, src->color_, src->alignH_,
                          src->alignV_, false, Angle());
            draw(text);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace Orx
