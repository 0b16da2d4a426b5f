#pragma once

#include "OrxPoint3.h"

class KcArgCol;

namespace Orx {

// The command handlers of the CAD layer, registered with category "cad".
class Cmds_cad
{
public:
    // Registers every command of the CAD layer that is built, category "cad",
    // late refresh kept (the panels rebuild after each). Returns 1.
    static int registerCommands();

    // Registers "xy", "dx" and "da". Returns 1.
    static int registerPointCommands();

    // The coordinates of "xy", "dx" and "da": arguments 1 to 3 read as
    // numbers (a missing or unreadable one is 0). ok is false, and nothing
    // must be entered, when no display exists (no message) or when no
    // coordinate is given (then the error "you must enter 2 coordinates").
    static Point3 pointFromArgs(KcArgCol &args, bool *ok = nullptr);

    // The absolute point (x, y, z).
    static int xy(void *context, KcArgCol &args);
    // The last point moved by (dx, dy), z 0.
    static int dx(void *context, KcArgCol &args);
    // From the last point at an angle (degrees, counter-clockwise from the
    // x axis) and a distance, z 0.
    static int da(void *context, KcArgCol &args);

private:
    // Hands the point to the queue with the active display; returns the
    // number of arguments the reading added.
    static int enter(KcArgCol &args, const Point3 &point, bool ok, int sizeBefore);
};

} // namespace Orx
