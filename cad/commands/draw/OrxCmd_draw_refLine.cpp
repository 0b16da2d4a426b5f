/*
 * Builds the connector line: an empty CadObject_refLine gets both held ends from input_, then
 * updateGluedPoints places glued ends on their vertices.
 */
#include "OrxCmd_draw_refLine.h"

#include "OrxCadObject_refLine.h"

namespace Orx {

Cmd_draw_refLine::Cmd_draw_refLine() : Cmd_draw_refTwoPoints(QStringLiteral("draw ref_line"))
{
}

Cmd_draw_refLine::~Cmd_draw_refLine() = default;

void Cmd_draw_refLine::build(GFile *file)
{
    auto *line = new CadObject_refLine({}, file, 0);
    input_.appendEnds(*line, *file);
    line->updateGluedPoints();
}

} // namespace Orx
