#pragma once

#include "OrxCmd.h"

namespace Orx {

// Shows the software settings while it is active: one switch for drawing
// the open files other than the active one grey or in their own colours.
// Takes no points; stays active until another command replaces it.
class Cmd_settings : public Cmd
{
public:
    Cmd_settings();

    // "change the software settings", always.
    QString hint() const override;
    // The switch: a link naming the current mode that runs
    // "cad_set_nonactive_display", expanded.
    QString dialogZml() const override;
};

} // namespace Orx
