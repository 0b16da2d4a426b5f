#include "OrxPgraph.h"

namespace Orx {

Pgraph *Pgraph::split(int i, int p)
{
    PgraphItem *item = get(i);
    PgraphItemText *text = item ? item->asText() : nullptr;
    if (!text)
        return nullptr;
    const int len = text->length();
    if (p < 0)
        p = 0;
    if (p > len)
        p = len;

    auto *result = new Pgraph;
    result->add(text->cloneFormat(codePointMid(text->text_, p)));
    // The items after i move over as they are, formatting included.
    while (count() > i + 1) {
        PgraphItem *moved = get(i + 1);
        releaseAt(i + 1);
        result->add(moved);
    }
    text->text_ = codePointLeft(text->text_, p);
    text->cursorPos_ = -1;
    return result;
}

} // namespace Orx
