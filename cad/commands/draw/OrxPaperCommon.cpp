/*
 * Builds the panel rows shared by the paper commands and decides where, and whether, a click can
 * place a paper sheet. Each function reads the CadSettings singleton on every call, so the panel
 * text and the size check always follow the current settings. paperTarget calls paperSheetIsSound,
 * which turns the paper size into drawing units before any click is accepted. previewPaper draws a
 * temporary sheet, built by a factory the caller supplies, on the view's preview pack.
 */
#include "OrxPaperCommon.h"

#include "OrxCadSettings.h"
#include "OrxDrawInput.h"
#include "OrxGFile.h"
#include "OrxObjectDisplable.h"
#include "OrxStoredNumber.h"

#include <cmath>
#include <memory>

namespace Orx {

namespace {

const QString gap = QStringLiteral("TC;CT;text: <space>;;");
const QString rowBreak = QStringLiteral("TC;CT;text: <hup>;;");
const QString minX135 = QStringLiteral("TC;control: spacer;spacer: minx;value: 135;;");

// One edit box of width 40 showing the value through numberTextG6; the named command is followed
// by the quoted edited text.
QString edit(double value, const char *command)
{
    return QStringLiteral("TC;CE;text: ") + numberTextG6(value) + QStringLiteral(";width: 40;cmd: ")
        + QLatin1String(command) + QStringLiteral(" \"$TEXT\";;");
}

} // namespace

QString paperPanelRows(bool withUnitScale)
{
    const CadSettings *s = CadSettings::instance();
    QString z = QStringLiteral("TC;CT;text: scale:;;") + gap;
    for (const char *factor : {"1", "50", "100", "200", "500", "1000"}) {
        // Matches only the string "1": its second character is the terminator, so "100" and "1000"
        // still pass.
        if (!withUnitScale && factor[0] == '1' && factor[1] == 0)
            continue;
        const QString f = QLatin1String(factor);
        z += QStringLiteral("TC;CT;text: 1:") + f + QStringLiteral(";width: 40;cmd: cad_set_papper_factor ")
            + f + QStringLiteral(";;") + gap;
    }
    z += edit(s->papperFactor_, "cad_set_papper_factor") + rowBreak;
    z += QStringLiteral("TC;CT;text: drawing unit in [mm]:;;") + gap + minX135
        + edit(s->drawingUnitInMm_, "cad_set_drawing_unit_in_mm") + rowBreak;
    z += QStringLiteral("TC;CT;text: papper width/height [mm]:;;") + gap + minX135
        + edit(s->papperWidthInMm_, "cad_set_papper_width_in_mm")
        + edit(s->papperHeightInMm_, "cad_set_papper_height_in_mm") + rowBreak;
    return z;
}

bool paperSheetIsSound()
{
    const CadSettings *s = CadSettings::instance();
    // Example: width 297 mm, factor 100 and drawing unit 1000 mm give 29.7 drawing units; a zero
    // drawing unit gives an infinity or NaN, which the check below rejects.
    const double w = s->papperWidthInMm_ * s->papperFactor_ / s->drawingUnitInMm_;
    const double h = s->papperHeightInMm_ * s->papperFactor_ / s->drawingUnitInMm_;
    return std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0;
}

GFile *paperTarget(Display *view, const QPointF &point, QPointF *corner)
{
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point) || !paperSheetIsSound())
        return nullptr;
    *corner = file->toLocal(point);
    return DrawInput::isFinite(*corner) ? file : nullptr;
}

void previewPaper(Display *view, const QPointF &point,
                  const std::function<ObjectDisplable *(const QPointF &)> &makeAt)
{
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    if (DrawInput::isFinite(point)) {
        // The unique_ptr deletes the built sheet when the block ends, after it has been added to
        // the pack.
        const std::unique_ptr<ObjectDisplable> sheet(makeAt(point));
        DrawInput::addObject(pack, *sheet);
    }
    // The preview is ended for a non-finite point as well, so every preview begun above is closed.
    DrawInput::endPreview(pack);
}

} // namespace Orx
