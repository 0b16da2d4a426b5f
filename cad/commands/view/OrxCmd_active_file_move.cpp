/*
 * Runs the two-click move of the active file and builds its placement panel. enterPoint stores the
 * origin on the first click and adds the constrained difference to the file's offset on the
 * second. enterMove draws the rubber line in between, and both go through adjustPoint, so preview
 * and result agree. dialogZml fills the panel from the file's placement, binding each edit box to
 * a command that receives the typed text.
 */
#include "OrxCmd_active_file_move.h"

#include "OrxActiveFile.h"
#include "OrxCadSettings.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxDrawInput.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxGFile.h"
#include "OrxStoredNumber.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>

namespace Orx {

namespace {

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QString num(double value)
{
    // Panel numbers use the G6 text form.
    return numberTextG6(value);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// One edit box of the panel: its current value (data) and its command,
// which gets the edited text.
void addEdit(ZmlWriter &w, const char *widths, const QString &value, const char *command)
{
    // The widths text is pasted straight into the control text, so callers end each entry with
    // ';'.
    w.add(QStringLiteral("TC;CE;") + QString::fromLatin1(widths) + QStringLiteral("text: "));
    w.addPlain(value);
    // The edited text replaces $TEXT, quoted, when the command runs.
    w.add(QStringLiteral(";cmd: ") + QString::fromLatin1(command) + QStringLiteral(" \"$TEXT\";;"));
}

// Control entries put between panel rows: a line break, a blank and a spacer with a minimum width
// of 60.
const QString rowBreak = QStringLiteral("TC;CT;text: <hup>;;");
const QString gap = QStringLiteral("TC;CT;text: <space>;;");
const QString minX60 = QStringLiteral("TC;control: spacer;spacer: minx;value: 60;;");

} // namespace

Cmd_active_file_move::Cmd_active_file_move() : Cmd(QStringLiteral("move active file"))
{
}

QString Cmd_active_file_move::hint() const
{
    return hasOrigin_ ? QStringLiteral("enter point as end of movement")
                      : QStringLiteral("enter point as origin of the movement");
}

QPointF Cmd_active_file_move::adjustPoint(const QPointF &point) const
{
    // Without an origin or with ortho off, the point passes unchanged.
    if (!hasOrigin_ || !CadSettings::instance()->ortho_)
        return point;
    const QPointF d = point - origin_;
    // The larger offset keeps its axis: from origin (0,0), (5,2) becomes (5,0) and (2,5) becomes
    // (0,5); a tie (3,3) becomes (0,3).
    if (std::fabs(d.x()) > std::fabs(d.y()))
        return QPointF(point.x(), origin_.y());
    return QPointF(origin_.x(), point.y());
}

QString Cmd_active_file_move::dialogZml() const
{
    ZmlWriter w(true);
    const GFile *file = ActiveFile::file();
    if (!file) {
        w.add(QStringLiteral("TC;CT;text: no active file;;"));
        return w.text();
    }
    // The name is data: shown as it is, never read as control text.
    w.add(QStringLiteral("TC;CT;text: active file: "));
    w.addLabel(file->fileName());
    w.add(QStringLiteral(";;"));

    w.add(rowBreak + QStringLiteral("TC;CT;text: offset xy:;;") + gap + minX60);
    addEdit(w, "minwidth: 500;width: 80;", num(file->offset_.x()), "cmd_cad_set_afile_x");
    addEdit(w, "width: 80;", num(file->offset_.y()), "cmd_cad_set_afile_y");

    w.add(rowBreak + QStringLiteral("TC;CT;text: scale:;;") + gap + minX60);
    addEdit(w, "width: 40;", num(file->scale_), "cad_set_afile_scale");

    w.add(rowBreak + QStringLiteral("TC;CT;text: flip xy:;;") + gap + minX60);
    addEdit(w, "width: 40;", num(file->angle_.degrees()), "cad_set_afile_transf_angle");
    addEdit(w, "width: 40;", flag(file->mirrorY_), "cad_set_afile_transf_flipx");

    w.add(rowBreak + QStringLiteral("TC;CT;text: rotate:;;") + minX60 + gap);
    addEdit(w, "width: 40;", flag(file->mirrorX_), "cad_set_afile_transf_flipy");
    return w.text();
}

void Cmd_active_file_move::enterPoint(const QPointF &point, Display *view)
{
    // The lock is taken before any return, so every change this call makes reaches the scenes
    // together when it goes out of scope.
    UpdateLock lock;
    if (CadSettings::instance()->referenceScaleMode_ != 0)
        return;
    GFile *file = ActiveFile::file();
    // These returns keep the origin and hasOrigin_ as they were.
    if (!file || !view || !isFinite(point))
        return;

    if (!hasOrigin_) {
        origin_ = point;
        hasOrigin_ = true;
        DrawInput::clearPreview(view);
        return;
    }

    // The end point gets the same ortho constraint as the preview line.
    const QPointF d = adjustPoint(point) - origin_;
    const QPointF offset = file->offset_ + d;
    // A move so far that the placement would no longer be a number.
    if (!isFinite(d) || !isFinite(offset))
        return;
    // The origin is released even for a zero move, so the next click starts a new move.
    hasOrigin_ = false;
    // A zero vector changes nothing and raises no change count.
    if (!d.isNull()) {
        // The objects keep their file coordinates; only the placement moves,
        // and the scenes show every object at its new place when the lock
        // ends.
        file->offset_ = offset;
        file->refreshObjects();
        countActiveFileChange();
    }
    DrawInput::clearPreview(view);
}

void Cmd_active_file_move::enterMove(const QPointF &point, Display *view)
{
    // Without a held origin there is no line to preview.
    if (CadSettings::instance()->referenceScaleMode_ != 0 || !hasOrigin_)
        return;
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene())
        return;
    // The previous rubber line is cleared first, so only one line shows at a time.
    pack->clearDynamic();
    pack->addDynamic(new EntityLine(origin_, adjustPoint(point), Color(Color::magenta), 1.0));
    pack->updateDynamic();
}

} // namespace Orx
