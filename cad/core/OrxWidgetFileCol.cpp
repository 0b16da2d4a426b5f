#include "OrxWidgetFileCol.h"

namespace Orx {

WidgetFileCol &WidgetFileCol::instance()
{
    // Never destroyed: views may still go away during static destruction.
    static WidgetFileCol *col = new WidgetFileCol;
    return *col;
}

} // namespace Orx
