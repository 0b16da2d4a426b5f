/*
 * Places square box markers at clicked points. boxSize derives the size and outline width from the
 * current attributes, and it feeds newBox, the finiteness check and the dialog read-outs, so the
 * three always agree. enterPoint converts the click to the file's coordinates and creates a box in
 * the pool. enterMove builds a Free box against the placement file only for the overlay and frees
 * it on return. dialogZml assembles the panel from the symbol palette and the size, width and
 * scale controls.
 */
#include "OrxCmd_draw_box.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadObject_box.h"
#include "OrxCadSettings.h"
#include "OrxDisplay.h"
#include "OrxDrawInput.h"
#include "OrxEntityList.h"
#include "OrxEntityPack.h"
#include "OrxGFile.h"
#include "OrxPanelSnippet.h"
#include "OrxStoredNumber.h"
#include "OrxSymbolPalette.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>
#include <memory>

namespace Orx {

namespace {

// ZML fragments for a horizontal gap and a line break, shared by the dialog builders.
const QString gap = QStringLiteral("TC;CT;text: <space>;;");
const QString rowBreak = QStringLiteral("TC;CT;text: <hup>;;");

// A box of the current values at the centre (the file's own coordinates).
CadObject_box *newBox(const QPointF &centre, GFile *file, GObject::Membership membership)
{
    double size = 0;
    double width = 0;
    bool sizeSymbolic = false;
    bool widthSymbolic = false;
    Cmd_draw_box::boxSize(&size, &sizeSymbolic, &width, &widthSymbolic);
    return new CadObject_box(centre, file, size, sizeSymbolic, width, widthSymbolic, 0, membership);
}

// Checked before a click builds a box and before the preview does, so neither uses a non-finite
// size or width.
bool boxValuesAreFinite()
{
    double size = 0;
    double width = 0;
    bool sizeSymbolic = false;
    bool widthSymbolic = false;
    Cmd_draw_box::boxSize(&size, &sizeSymbolic, &width, &widthSymbolic);
    return std::isfinite(size) && std::isfinite(width);
}

} // namespace

Cmd_draw_box::Cmd_draw_box() : CmdCad(QStringLiteral("draw symbol"))
{
}

QString Cmd_draw_box::hint() const
{
    return QStringLiteral("enter point");
}

// Size: metric size 2 at symbol scale 50 gives 100, not symbolic; otherwise 2 gives 0.002,
// symbolic. Width: with bold on, 3 gives 0.003, symbolic; otherwise 3 at transparency 25 gives 75,
// metric.
void Cmd_draw_box::boxSize(double *size, bool *sizeSymbolic, double *width, bool *widthSymbolic)
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    if (attrs->metric_.value_) {
        *size = attrs->size_.value_ * CadSettings::instance()->symbolScale_;
        *sizeSymbolic = false;
    } else {
        *size = attrs->size_.value_ * 0.001;
        *sizeSymbolic = true;
    }
    if (attrs->bold_.value_) {
        *width = attrs->width_.value_ * 0.001;
        *widthSymbolic = true;
    } else {
        *width = attrs->width_.value_ * attrs->transp_.value_;
        *widthSymbolic = false;
    }
}

// Each preset link sets the transparency attribute, which acts as the scale here. The preset equal
// to the truncated scale is bold, so 25.7 bolds 25. The closing edit box shows the current scale
// and passes its text to the same command.
QString Cmd_draw_box::scaleControls()
{
    const double scale = CadAttrCol::instance()->transp_.value_;
    const double whole = std::trunc(scale);
    QString z = gap + gap + QStringLiteral("TC;CT;text: scale:;;");
    for (int value : {1, 5, 10, 25, 50, 100, 150, 300, 500, 1000}) {
        const QString v = QString::number(value);
        z += gap + QStringLiteral("TC;CT;text: ") + (value == whole ? QStringLiteral("<b>") + v + QStringLiteral("</b>") : v)
            + QStringLiteral(";cmd: cad_set_object_transparency ") + v + QStringLiteral(";;");
    }
    z += gap + QStringLiteral("TC;CE;text: ") + numberTextG6(scale)
        + QStringLiteral(";width: 40;cmd: cad_set_object_transparency \"$TEXT\";;");
    return z;
}

QString Cmd_draw_box::dialogZml() const
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    ZmlWriter w(true);
    // The symbol palette appears only while a file is active.
    if (const GFile *file = ActiveFile::file())
        addPanelSnippet(w, symbolPalette(file->symbols_, QString()));
    w.add(rowBreak + rowBreak);
    addPanelSnippet(w, controlsTextSize(0, CadSettings::instance()->symbolScale_, "size"));
    w.add(rowBreak);
    w.add(gap + (attrs->bold_.value_ ? QStringLiteral("TC;CT;text: symbolic width;")
                                     : QStringLiteral("TC;CT;text: metric width;"))
          + QStringLiteral("cmd: cad_set_text_bold;;") + rowBreak);
    addPanelSnippet(w, controlsWidth());
    w.add(gap + gap);
    // The scale block is left out while bold is on, because a symbolic width does not use the
    // scale.
    if (!attrs->bold_.value_)
        w.add(scaleControls());

    double size = 0;
    double width = 0;
    bool sizeSymbolic = false;
    bool widthSymbolic = false;
    // The read-outs come from the same boxSize call that placed boxes use.
    boxSize(&size, &sizeSymbolic, &width, &widthSymbolic);
    w.add(rowBreak + rowBreak + QStringLiteral("TC;CT;text: ")
          + (sizeSymbolic ? QStringLiteral("symbolic height: ") : QStringLiteral("metric height: "))
          + numberTextG6(size) + QStringLiteral(";;") + rowBreak + QStringLiteral("TC;CT;text: ")
          + (widthSymbolic ? QStringLiteral("symbolic width: ") : QStringLiteral("metric width: "))
          + numberTextG6(width) + QStringLiteral(";;"));
    return w.text();
}

void Cmd_draw_box::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point) || !boxValuesAreFinite())
        return;
    // The point is checked again after conversion to the file's coordinates.
    const QPointF centre = file->toLocal(point);
    if (!DrawInput::isFinite(centre))
        return;
    // The box is not kept here; the change count and the preview clear follow it.
    newBox(centre, file, GObject::InPool);
    DrawInput::countChange(file);
    DrawInput::clearPreview(view);
}

void Cmd_draw_box::enterMove(const QPointF &point, Display *view)
{
    // The preview needs only an active file, not targetFile, and draws in placementFile of that
    // file.
    GFile *file = ActiveFile::file();
    if (!file)
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    const QPointF centre = file->toLocal(point);
    if (DrawInput::isFinite(centre) && boxValuesAreFinite()) {
        // Free: it takes no number and never joins a file or a scene.
        const std::unique_ptr<CadObject_box> box(
            newBox(centre, DrawInput::placementFile(*file), GObject::Free));
        DrawInput::addObject(pack, *box);
    }
    DrawInput::endPreview(pack);
}

} // namespace Orx
