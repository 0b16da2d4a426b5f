/*
 * Implements the paper space command. It follows the paper frame flow but builds
 * CadObject_papperSpace, and a placed sheet gets the print files from CadSettings as its targets.
 * Clicks go through paperTarget and newSpace. Moves use previewPaper with a sheet that has no file
 * and no targets.
 */
#include "OrxCmd_draw_papperSpace.h"

#include "OrxCadObject_papperSpace.h"
#include "OrxCadSettings.h"
#include "OrxDrawInput.h"
#include "OrxGFile.h"
#include "OrxPaperCommon.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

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
    // The edit box row is split around the file names. This string opens the CE control, the names
    // become its text, and the next add closes it with its width and the command that sends the
    // edited text back.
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
    // Unlike a paper frame, a paper space takes no mask switch.
    return new CadObject_papperSpace(corner, s->papperFactor_, s->drawingUnitInMm_, s->papperWidthInMm_,
                                     s->papperHeightInMm_, file, 0,
                                     preview ? GObject::Free : GObject::InPool);
}

void Cmd_draw_papperSpace::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    QPointF corner;
    GFile *file = paperTarget(view, point, &corner);
    if (!file)
        return;
    // The targets are set from the same settings string the panel shows, so a placed sheet carries
    // the files listed at click time.
    CadObject_papperSpace *space = newSpace(corner, file, false);
    DrawInput::countChange(file);
    // Inside the lock: the paper space reaches the scenes with its targets.
    space->setTargetsText(CadSettings::instance()->printFiles_);
    DrawInput::clearPreview(view);
}

void Cmd_draw_papperSpace::enterMove(const QPointF &point, Display *view)
{
    // No targets either: the sheet only draws itself.
    previewPaper(view, point, [](const QPointF &at) { return newSpace(at, nullptr, true); });
}

} // namespace Orx
