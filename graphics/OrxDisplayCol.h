#pragma once

#include "OrxDisplay.h"
#include "OrxList.h"

namespace Orx {

// Every display of the program (not owned), and the active one: the view
// the mouse was last moved or released in.
class DisplayCol : public List<Display>
{
public:
    static DisplayCol &instance();

    // Null when there is no display; the remembered one while it lives;
    // otherwise the first display, which becomes active.
    Display *active();
    void setActive(Display *display) { active_ = display; }

    // Called by a display that goes away.
    void removeDisplay(Display *display);

    Display *active_ = nullptr;

private:
    DisplayCol() = default;
};

// Values the mouse handlers send with a clicked point: its z and two
// further defaults.
struct PickDefaults
{
    double z_ = 0.0;
    double dx_ = 0.1;
    double dy_ = 0.1;

    static const PickDefaults &instance();
};

} // namespace Orx
