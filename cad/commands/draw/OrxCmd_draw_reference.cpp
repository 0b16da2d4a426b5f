/*
 * Implements the area command. Clicks only collect points. Moves preview a there-and-back line for
 * one point, and the area through Cmd_draw_area::addPreview from two points on. Reset hands three
 * or more points to Cmd_draw_area::build in the active file.
 */
#include "OrxCmd_draw_reference.h"

#include "OrxCmd_draw_area.h"
#include "OrxColor.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxUpdateLock.h"

namespace Orx {

Cmd_draw_reference::Cmd_draw_reference() : CmdCad(QStringLiteral("draw area"))
{
}

Cmd_draw_reference::~Cmd_draw_reference() = default;

QString Cmd_draw_reference::hint() const
{
    return QStringLiteral("enter points and then click reset");
}

QString Cmd_draw_reference::dialogZml() const
{
    return QString();
}

void Cmd_draw_reference::enterPoint(const QPointF &point, Display *view)
{
    if (!DrawInput::targetFile(view) || !DrawInput::isFinite(point))
        return;
    // The point is appended plainly, without a glue lookup, and the preview is not cleared here;
    // the next move redraws it.
    input_.append(point, DrawInput::targetFile(view));
}

void Cmd_draw_reference::enterMove(const QPointF &point, Display *view)
{
    if (input_.isEmpty())
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    if (input_.count() == 1) {
        // There and back.
        auto *line = new EntityLine(Color(Color::black), 0.25, nullptr);
        line->points_.append(input_.at(0));
        line->points_.append(point);
        line->points_.append(input_.at(0));
        pack->addDynamic(line);
    } else {
        // The held points plus the cursor as the last vertex: two held points preview a triangle.
        QList<Point2F> v;
        for (const Point2F &p : input_.points())
            v.append(p);
        v.append(point);
        Cmd_draw_area::addPreview(pack, v);
    }
    DrawInput::endPreview(pack);
}

void Cmd_draw_reference::enterReset(Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    // Example: two points and a reset build nothing, and the points are still dropped below.
    if (file && input_.count() >= 3)
        Cmd_draw_area::build(input_, file, 1.0);
    // Without an active file the points stay held, so a later reset with a file can still build
    // them.
    if (file)
        input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
