#pragma once

#include "OrxCmd_draw_refTwoPoints.h"

namespace Orx {

// Draws connector lines (CadObject_refLine) between two points (see
// Cmd_draw_refTwoPoints).
class Cmd_draw_refLine : public Cmd_draw_refTwoPoints
{
public:
    Cmd_draw_refLine();
    ~Cmd_draw_refLine() override;

protected:
    void build(GFile *file) override;
};

} // namespace Orx
