#include "OrxCmd_draw_refLine.h"

#include "OrxCadObject_refLine.h"
#include "OrxColor.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxUpdateLock.h"

namespace Orx {

Cmd_draw_refLine::Cmd_draw_refLine() : Cmd(QStringLiteral("draw ref_line"))
{
}

Cmd_draw_refLine::~Cmd_draw_refLine() = default;

QString Cmd_draw_refLine::hint() const
{
    return input_.isEmpty() ? QStringLiteral("enter first point")
                            : QStringLiteral("enter second point or reset");
}

QString Cmd_draw_refLine::dialogZml() const
{
    return QString();
}

void Cmd_draw_refLine::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point))
        return;
    input_.append(input_.taken(point), file);
    if (input_.count() < 2) {
        DrawInput::clearPreview(view);
        return;
    }
    auto *line = new CadObject_refLine({}, file, 0);
    input_.appendEnds(*line, *file);
    line->updateGluedPoints();
    DrawInput::countChange(file);
    input_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_refLine::enterMove(const QPointF &point, Display *view)
{
    if (input_.isEmpty())
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    pack->addDynamic(new EntityLine(input_.at(0), point, Color(100, 100, 100), 0.5));
    DrawInput::endPreview(pack);
}

void Cmd_draw_refLine::enterReset(Display *view)
{
    input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
