/*
 * Implements the paper frame command. Each click asks paperTarget for the active file and for the
 * corner in that file's coordinates. Only when a file comes back is one CadObject_papper created
 * there. Moves go through previewPaper with a frame that has no file. newFrame reads the factor,
 * drawing unit, sheet size and mask switch from CadSettings on each call, so clicks and previews
 * use the same current values.
 */
#include "OrxCmd_draw_papper.h"

#include "OrxCadObject_papper.h"
#include "OrxCadSettings.h"
#include "OrxDrawInput.h"
#include "OrxGFile.h"
#include "OrxPaperCommon.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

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
    // The label only shows the current mode; the command row after it is what toggles it.
    w.add(CadSettings::instance()->papperMaskless_ ? QStringLiteral("TC;CT;text: maskless;")
                                                   : QStringLiteral("TC;CT;text: mask;"));
    w.add(QStringLiteral("cmd: cad_set_papper_maskless;;"));
    return w.text();
}

CadObject_papper *Cmd_draw_papper::newFrame(const QPointF &corner, GFile *file, bool preview)
{
    const CadSettings *s = CadSettings::instance();
    // A preview frame is Free and gets no file; a placed frame is InPool and is given the file.
    return new CadObject_papper(corner, s->papperFactor_, s->drawingUnitInMm_, s->papperWidthInMm_,
                                s->papperHeightInMm_, file, s->papperMaskless_, 0,
                                preview ? GObject::Free : GObject::InPool);
}

void Cmd_draw_papper::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    QPointF corner;
    GFile *file = paperTarget(view, point, &corner);
    if (!file)
        return;
    // The returned pointer is not stored; the frame is created with the file and InPool.
    newFrame(corner, file, false);
    DrawInput::countChange(file);
    DrawInput::clearPreview(view);
}

void Cmd_draw_papper::enterMove(const QPointF &point, Display *view)
{
    previewPaper(view, point, [](const QPointF &at) { return newFrame(at, nullptr, true); });
}

} // namespace Orx
