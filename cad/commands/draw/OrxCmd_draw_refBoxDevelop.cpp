#include "OrxCmd_draw_refBoxDevelop.h"

#include "OrxCadObject_refBoxDevelop.h"
#include "OrxColor.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxUpdateLock.h"

namespace Orx {

Cmd_draw_refBoxDevelop::Cmd_draw_refBoxDevelop() : Cmd(QStringLiteral("draw ref_line"))
{
}

Cmd_draw_refBoxDevelop::~Cmd_draw_refBoxDevelop() = default;

QString Cmd_draw_refBoxDevelop::hint() const
{
    return input_.isEmpty() ? QStringLiteral("enter first point")
                            : QStringLiteral("enter second point or reset");
}

QString Cmd_draw_refBoxDevelop::dialogZml() const
{
    return QString();
}

void Cmd_draw_refBoxDevelop::enterPoint(const QPointF &point, Display *view)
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
    // Unglued corners are ordered into the box's corners; a glued one
    // keeps the order entered, so each point stays on its vertex.
    if (input_.glueOf(0, file).gid > 0 || input_.glueOf(1, file).gid > 0) {
        auto *box = new CadObject_refBoxDevelop(file, 0);
        input_.appendEnds(*box, *file);
        box->updateGluedPoints();
    } else {
        new CadObject_refBoxDevelop(input_.local(0, *file), input_.local(1, *file), file, 0);
    }
    DrawInput::countChange(file);
    input_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_refBoxDevelop::enterMove(const QPointF &point, Display *view)
{
    if (input_.isEmpty())
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    pack->addDynamic(new EntityLine(input_.at(0), point, Color(100, 100, 100), 0.5));
    DrawInput::endPreview(pack);
}

void Cmd_draw_refBoxDevelop::enterReset(Display *view)
{
    input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
