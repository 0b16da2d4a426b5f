#pragma once

#include "OrxItem.h"
#include "OrxItemCol.h"
#include "OrxPgraphItem.h"

namespace Orx {

// One paragraph: an owning list of runs, itself owned by a paragraph
// collection.
class Pgraph : public ItemCol<PgraphItem>, public Item
{
public:
    Pgraph() = default;
    ~Pgraph() override = default;

    // Cuts the paragraph at character p of item i: the new paragraph (owned
    // by the caller) gets the rest of item i, with that item's formatting,
    // followed by the items after i. Item i keeps the characters before p.
    // Null when item i is not a text run.
    Pgraph *split(int i, int p);
};

} // namespace Orx
