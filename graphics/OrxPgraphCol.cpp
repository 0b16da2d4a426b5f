/*
 * Deep copies and measures a paragraph collection; both clone and the editor's clone rely on
 * copyInto, which rebuilds every paragraph from clones of its items.
 */
#include "OrxPgraphCol.h"

namespace Orx {

PgraphCol *PgraphCol::clone() const
{
    auto *copy = new PgraphCol;
    copyInto(copy);
    return copy;
}

void PgraphCol::copyInto(PgraphCol *target) const
{
    const int n = count();
    for (int p = 0; p < n; ++p) {
        const Pgraph *source = get(p);
        auto *paragraph = new Pgraph;
        const int m = source->count();
        for (int i = 0; i < m; ++i) {
            const PgraphItem *item = source->get(i);
            // Null items are skipped, so a copied paragraph can hold fewer items than its source
            // and later item indexes shift.
            if (item)
                paragraph->add(item->clone());
        }
        target->add(paragraph);
    }
}

double PgraphCol::maxTextSize() const
{
    // -1 stays when no paragraph holds a text run; while the result is not positive each text run
    // overwrites it, afterwards only larger sizes do.
    double result = -1;
    const int n = count();
    for (int p = 0; p < n; ++p) {
        Pgraph *paragraph = get(p);
        const int m = paragraph->count();
        for (int i = 0; i < m; ++i) {
            PgraphItemText *text = paragraph->get(i) ? paragraph->get(i)->asText() : nullptr;
            if (text && (result <= 0 || result < text->size_))
                result = text->size_;
        }
    }
    return result;
}

} // namespace Orx
