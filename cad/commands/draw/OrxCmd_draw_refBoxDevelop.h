#pragma once

#include "OrxCmd_draw_refTwoPoints.h"

namespace Orx {

// Draws reference boxes (CadObject_refBoxDevelop) spanned by two points
// (see Cmd_draw_refTwoPoints).
class Cmd_draw_refBoxDevelop : public Cmd_draw_refTwoPoints
{
public:
    Cmd_draw_refBoxDevelop();
    ~Cmd_draw_refBoxDevelop() override;

protected:
    void build(GFile *file) override;
};

} // namespace Orx
