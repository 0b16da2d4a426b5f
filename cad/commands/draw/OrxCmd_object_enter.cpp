/*
 * Places point symbols of the current symbol name, one at each click, and shows one under the
 * cursor between clicks. Both paths take their size from currentSymbolSize, so the preview matches
 * what a click places. A click builds the symbol in the target file's own coordinates, counts the
 * change and clears the overlay. A move rebuilds the overlay with a free symbol that belongs to
 * the shared placement file.
 */
#include "OrxCmd_object_enter.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadObject_symbol.h"
#include "OrxCadSettings.h"
#include "OrxDisplay.h"
#include "OrxDrawInput.h"
#include "OrxEntityList.h"
#include "OrxEntityPack.h"
#include "OrxGFile.h"
#include "OrxPanelSnippet.h"
#include "OrxSymbolPalette.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>

namespace Orx {

Cmd_object_enter::Cmd_object_enter() : CmdCad(QStringLiteral("draw symbol"))
{
}

QString Cmd_object_enter::hint() const
{
    return QStringLiteral("enter point");
}

double Cmd_object_enter::currentSymbolSize()
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    // Metric: a size of 2 with a symbol scale of 0.5 gives 1.0 drawing units; otherwise a size of
    // 2 gives -2.
    if (attrs->metric_.value_)
        return attrs->size_.value_ * CadSettings::instance()->symbolScale_;
    return -attrs->size_.value_;
}

QString Cmd_object_enter::dialogZml() const
{
    ZmlWriter w(true);
    if (const GFile *file = ActiveFile::file())
        addPanelSnippet(w, symbolPalette(file->symbols_, QString()));
    // Two row breaks separate the palette from the size block.
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsTextSize(0, CadSettings::instance()->symbolScale_, "size"));
    return w.text();
}

void Cmd_object_enter::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    const double size = currentSymbolSize();
    // A NaN or infinite point or size builds nothing, and the overlay is left as it was.
    if (!file || !DrawInput::isFinite(point) || !std::isfinite(size))
        return;
    const QPointF local = file->toLocal(point);
    if (!DrawInput::isFinite(local))
        return;
    // The symbol gets the file as its parent and the pointer is not kept here.
    auto *symbol = new CadObject_symbol(local, file, CadAttrCol::instance()->symbol_.value_);
    DrawInput::countChange(file);
    symbol->size_ = size;
    // Without this, the cursor preview would stay over the new symbol until the next move.
    DrawInput::clearPreview(view);
}

void Cmd_object_enter::enterMove(const QPointF &point, Display *view)
{
    GFile *file = ActiveFile::file();
    // Without an active file the overlay keeps whatever it showed.
    if (!file)
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    const QPointF local = file->toLocal(point);
    const double size = currentSymbolSize();
    if (DrawInput::isFinite(local) && std::isfinite(size)) {
        // Free: it takes no number and never reaches a file or a scene.
        // It draws with the libraries every drawing loads, never with the
        // active file's, which may close while the preview is shown.
        CadObject_symbol preview(local, DrawInput::placementFile(*file),
                                 CadAttrCol::instance()->symbol_.value_, 0, GObject::Free);
        preview.size_ = size;
        DrawInput::addObject(pack, preview);
    }
    // Reached also for a point or size that is not finite, so the cleared overlay is repainted
    // empty.
    DrawInput::endPreview(pack);
}

} // namespace Orx
