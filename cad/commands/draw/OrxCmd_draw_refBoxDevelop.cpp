#include "OrxCmd_draw_refBoxDevelop.h"

#include "OrxCadObject_refBoxDevelop.h"

namespace Orx {

Cmd_draw_refBoxDevelop::Cmd_draw_refBoxDevelop() : Cmd_draw_refTwoPoints(QStringLiteral("draw ref_line"))
{
}

Cmd_draw_refBoxDevelop::~Cmd_draw_refBoxDevelop() = default;

void Cmd_draw_refBoxDevelop::build(GFile *file)
{
    // Unglued corners are ordered into the box's corners; a glued one
    // keeps the order entered, so each point stays on its vertex.
    if (input_.glueOf(0, file).gid > 0 || input_.glueOf(1, file).gid > 0) {
        auto *box = new CadObject_refBoxDevelop(file, 0);
        input_.appendEnds(*box, *file);
        box->updateGluedPoints();
    } else {
        new CadObject_refBoxDevelop(input_.local(0, *file), input_.local(1, *file), file, 0);
    }
}

} // namespace Orx
