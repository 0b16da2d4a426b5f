#include "OrxDisplayCol.h"

namespace Orx {

DisplayCol &DisplayCol::instance()
{
    // Never destroyed: displays may still go away during static destruction.
    static DisplayCol *col = new DisplayCol;
    return *col;
}

Display *DisplayCol::active()
{
    if (count() == 0)
        return nullptr;
    if (active_ && contains(active_))
        return active_;
    active_ = get(0);
    return active_;
}

void DisplayCol::removeDisplay(Display *display)
{
    remove(display);
    if (active_ == display)
        active_ = nullptr;
}

const PickDefaults &PickDefaults::instance()
{
    static const PickDefaults defaults;
    return defaults;
}

} // namespace Orx
