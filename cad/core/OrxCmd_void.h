#pragma once

#include "OrxCmd.h"

namespace Orx {

// The idle command "NULL". Pushed temporary, it ends at its first point.
class Cmd_void : public Cmd
{
public:
    Cmd_void();

    void enterPoint(const QPointF &point, Display *view) override;
};

} // namespace Orx
