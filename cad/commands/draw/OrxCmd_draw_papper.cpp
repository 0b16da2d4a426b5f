#include "OrxCmd_draw_papper.h"

#include "OrxActiveFile.h"
#include "OrxCadObject_papper.h"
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

Cmd_draw_papper::Cmd_draw_papper() : CmdCad(QStringLiteral("draw papper"))
{
}

QString Cmd_draw_papper::dialogHtml() const
{
    return QString();
}

QString Cmd_draw_papper::dialogZml() const
{
    ZmlWriter w(true);
    w.add(paperPanelRows(false));
    w.add(CadSettings::instance()->papperMaskless_ ? QStringLiteral("TC;CT;text: maskless;")
                                                   : QStringLiteral("TC;CT;text: mask;"));
    w.add(QStringLiteral("cmd: cad_set_papper_maskless;;"));
    return w.text();
}

CadObject_papper *Cmd_draw_papper::newFrame(const QPointF &corner, GFile *file, bool preview)
{
    const CadSettings *s = CadSettings::instance();
    return new CadObject_papper(corner, s->papperFactor_, s->drawingUnitInMm_, s->papperWidthInMm_,
                                s->papperHeightInMm_, file, s->papperMaskless_, 0,
                                preview ? GObject::Free : GObject::InPool);
}

void Cmd_draw_papper::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point) || !paperSheetIsSound())
        return;
    const QPointF corner = file->toLocal(point);
    if (!DrawInput::isFinite(corner))
        return;
    newFrame(corner, file, false);
    DrawInput::countChange(file);
    DrawInput::clearPreview(view);
}

void Cmd_draw_papper::enterMove(const QPointF &point, Display *view)
{
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    if (DrawInput::isFinite(point)) {
        // No file: the frame only draws itself, at the cursor.
        const std::unique_ptr<CadObject_papper> frame(newFrame(point, nullptr, true));
        DrawInput::addObject(pack, *frame);
    }
    DrawInput::endPreview(pack);
}

} // namespace Orx
