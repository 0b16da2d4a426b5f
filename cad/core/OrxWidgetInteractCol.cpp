#include "OrxWidgetInteractCol.h"

namespace Orx {

WidgetInteractCol &WidgetInteractCol::instance()
{
    // Never destroyed: views may still go away during static destruction.
    static WidgetInteractCol *col = new WidgetInteractCol;
    return *col;
}

} // namespace Orx
