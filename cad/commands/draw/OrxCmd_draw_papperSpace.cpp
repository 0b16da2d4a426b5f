#include "OrxCmd_draw_papperSpace.h"

#include "OrxActiveFile.h"
#include "OrxCadObject_papperSpace.h"
#include "OrxCadSettings.h"
#include "OrxDisplay.h"
#include "OrxDrawInput.h"
#include "OrxEntityList.h"
#include "OrxEntityPack.h"
#include "OrxGFile.h"
#include "OrxPaperCommon.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>
#include <memory>

namespace Orx {

Cmd_draw_papperSpace::Cmd_draw_papperSpace() : CmdCad(QStringLiteral("draw papper"))
{
}

QString Cmd_draw_papperSpace::dialogHtml() const
{
    return QString();
}

QString Cmd_draw_papperSpace::dialogZml() const
{
    ZmlWriter w(true);
    w.add(paperPanelRows(true));
    w.add(QStringLiteral("TC;CT;text: print files:;;TC;CT;text: <space>;;"
                         "TC;control: spacer;spacer: minx;value: 135;;TC;CE;text: "));
    // The file names are data: shown as they are, never read as control text.
    w.addPlain(CadSettings::instance()->printFiles_);
    w.add(QStringLiteral(";width: 600;cmd: cad_set_print_files \"$TEXT\";;"));
    return w.text();
}

CadObject_papperSpace *Cmd_draw_papperSpace::newSpace(const QPointF &corner, GFile *file, bool preview)
{
    const CadSettings *s = CadSettings::instance();
    return new CadObject_papperSpace(corner, s->papperFactor_, s->drawingUnitInMm_, s->papperWidthInMm_,
                                     s->papperHeightInMm_, file, 0,
                                     preview ? GObject::Free : GObject::InPool);
}

void Cmd_draw_papperSpace::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point) || !paperSheetIsSound())
        return;
    const QPointF corner = file->toLocal(point);
    if (!DrawInput::isFinite(corner))
        return;
    CadObject_papperSpace *space = newSpace(corner, file, false);
    DrawInput::countChange(file);
    // Inside the lock: the paper space reaches the scenes with its targets.
    space->setTargetsText(CadSettings::instance()->printFiles_);
    DrawInput::clearPreview(view);
}

void Cmd_draw_papperSpace::enterMove(const QPointF &point, Display *view)
{
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    if (DrawInput::isFinite(point)) {
        // No file and no targets: the sheet only draws itself, at the cursor.
        const std::unique_ptr<CadObject_papperSpace> space(newSpace(point, nullptr, true));
        DrawInput::addObject(pack, *space);
    }
    DrawInput::endPreview(pack);
}

} // namespace Orx
