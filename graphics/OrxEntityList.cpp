/*
 * Draws each non-null entity of the list in index order.
 */
#include "OrxEntityList.h"

namespace Orx {

void EntityList::draw(Canvas &canvas)
{
    for (int i = 0; i < count(); ++i) {
        if (Entity *entity = get(i))
            entity->draw(canvas);
    }
}

} // namespace Orx
