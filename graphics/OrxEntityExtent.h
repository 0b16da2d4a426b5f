#pragma once

#include "OrxBox2.h"

namespace Orx {

class Entity;

// Where an entity can paint, generously: on a view of any scale, inside its
// model box times the scale, grown by paperReach paper metres on every side.
// Parts whose size follows the model (metric texts, symbols of a metric
// size) are already in the box; parts of a printed size (line widths, texts
// and symbols in paper millimetres) are in the reach.
//
// Texts also carry a tight bound, the turned rectangle they lay out in,
// which paperBox gives where it holds: a long label then repaints a strip,
// not a square of its length.
//
// Known for the entity classes of this library; unknown for any other
// class: such an entity may paint anywhere.
class EntityExtent
{
public:
    EntityExtent() = default;
    EntityExtent(const Box2 &box, double paperReach) : box_(box), paperReach_(paperReach), known_(true) {}

    // A generous extent (box, paperReach) with a tighter bound inside it for
    // the area painted now: around the model point at, modelAround times the
    // scale's magnitude plus paperAround paper metres. Both are offsets from
    // the point's place on paper, which a mirrored view does not mirror.
    static EntityExtent tight(const Box2 &box, double paperReach, const Point2F &at,
                              const Box2 &modelAround, const Box2 &paperAround, bool alsoMirrored = true);
    static EntityExtent unknown() { return EntityExtent(); }
    // One extent that covers both, keeping the tight bounds as far as a
    // single box allows. Both must be known.
    static EntityExtent merged(const EntityExtent &a, const EntityExtent &b);
    // The extent of the entity as it is now.
    static EntityExtent of(const Entity &entity);

    bool isKnown() const { return known_; }
    // Has a bound tighter than its box and reach.
    bool isTight() const { return tight_; }
    bool operator==(const EntityExtent &other) const;
    bool operator!=(const EntityExtent &other) const { return !(*this == other); }
    // Known to paint nothing at all.
    bool isNothing() const { return known_ && box_.isEmpty(); }

    const Box2 &box() const { return box_; }
    double paperReach() const { return paperReach_; }
    // The area it can paint on a view of this scale, paper metres; empty
    // when it paints nothing. The tight bound where there is one, else the
    // generous one. Meaningful only for a known extent.
    Box2 paperBox(double scale) const;

private:
    Box2 box_;
    double paperReach_ = 0.0;
    bool known_ = false;
    bool tight_ = false;
    bool tightMirrored_ = true;   // the tight bound holds on mirrored views too
    Box2 tightBox_;   // model
    Box2 modelAround_;
    Box2 paperAround_;
};

} // namespace Orx
