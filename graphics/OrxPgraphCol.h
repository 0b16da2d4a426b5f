#pragma once

#include "OrxItemCol.h"
#include "OrxPgraph.h"

namespace Orx {

// The paragraphs of one formatted text, owned.
class PgraphCol : public ItemCol<Pgraph>
{
public:
    PgraphCol() = default;
    ~PgraphCol() override = default;

    // A deep copy (a plain collection, also when this is an editor); cursor
    // positions inside the items are copied with them.
    PgraphCol *clone() const;

    // The largest item size, -1 when there is no item.
    double maxTextSize() const;

protected:
    void copyInto(PgraphCol *target) const;
};

} // namespace Orx
