/*
 * Implements the two-point flow shared by the reference commands. enterPoint collects clicks in
 * input_. On the second click it calls the subclass's build inside the update lock, counts the
 * change and clears the input. enterMove draws a grey guide line while a point is held.
 */
#include "OrxCmd_draw_refTwoPoints.h"

#include "OrxColor.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxUpdateLock.h"

namespace Orx {

Cmd_draw_refTwoPoints::Cmd_draw_refTwoPoints(const QString &name) : Cmd(name)
{
}

Cmd_draw_refTwoPoints::~Cmd_draw_refTwoPoints() = default;

QString Cmd_draw_refTwoPoints::hint() const
{
    return input_.pointHint();
}

QString Cmd_draw_refTwoPoints::dialogZml() const
{
    return QString();
}

void Cmd_draw_refTwoPoints::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point))
        return;
    // Both points are taken the same way, with their glue found at the click; while only one is
    // held, only the preview is cleared.
    input_.append(input_.taken(point), file);
    if (input_.count() < 2) {
        DrawInput::clearPreview(view);
        return;
    }
    // build runs before the input is cleared, since it reads both held points and their glue from
    // input_.
    build(file);
    DrawInput::countChange(file);
    input_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_refTwoPoints::enterMove(const QPointF &point, Display *view)
{
    if (input_.isEmpty())
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    // The guide runs to the point as passed, with no glue lookup.
    pack->addDynamic(new EntityLine(input_.at(0), point, Color(100, 100, 100), 0.5));
    DrawInput::endPreview(pack);
}

void Cmd_draw_refTwoPoints::enterReset(Display *view)
{
    input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
