/*
 * Implements the plain-line command. The first click is held in input_. The second click is passed
 * through adjustPoint, completes a CadObject_linePro in the active file, and clears input_ for the
 * next line. adjustPoint works relative to the held first point: it applies ortho, then the set
 * length, then the set direction. enterMove draws that same adjusted end as a styled preview line.
 * Settings are read from the CadSettingsItemCol, CadSettings and CadAttrCol singletons on every
 * call, so panel changes show on the next move.
 */
#include "OrxCmd_draw_linePro.h"

#include "OrxAngle.h"
#include "OrxCadAttrCol.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>

namespace Orx {

Cmd_draw_linePro::Cmd_draw_linePro() : CmdCad(QStringLiteral("draw line"))
{
}

Cmd_draw_linePro::~Cmd_draw_linePro() = default;

QString Cmd_draw_linePro::hint() const
{
    return input_.pointHint();
}

QString Cmd_draw_linePro::dialogZml() const
{
    const CadSettingsItemCol *items = CadSettingsItemCol::instance();
    ZmlWriter w(true);
    DrawInput::addSwitch(w, QStringLiteral("cad_set_draw_length_use"), "cad_set_draw_length_use",
                         items->drawLengthUse_.value_);
    // Each edit box is written only while its switch is on, so the panel text changes when a
    // switch is toggled.
    if (items->drawLengthUse_.value_)
        DrawInput::addEdit(w, "cad_set_draw_length", items->drawLength_.value_);
    DrawInput::addSwitch(w, QStringLiteral("cad_set_draw_angle_use"), "cad_set_draw_angle_use",
                         items->drawAngleUse_.value_);
    if (items->drawAngleUse_.value_)
        DrawInput::addEdit(w, "cad_set_draw_angle", items->drawAngle_.value_);
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    DrawInput::addLineSymbology(w);
    return w.text();
}

QPointF Cmd_draw_linePro::adjustPoint(const QPointF &point) const
{
    if (input_.isEmpty())
        return point;
    const CadSettingsItemCol *items = CadSettingsItemCol::instance();
    const QPointF first = input_.at(0);
    QPointF q = point;
    if (CadSettings::instance()->ortho_)
        q = DrawInput::ortho(first, q);
    const QPointF d = q - first;
    const double distance = std::hypot(d.x(), d.y());
    // Example: first (0,0), cursor (3,4) and length 10 give distance 5, so d is scaled by 2 and
    // the end becomes (6,8).
    const double length = items->drawLength_.value_;
    // On the first point there is no direction to keep: the end stays.
    if (items->drawLengthUse_.value_ && length != 0 && distance > 0 && std::isfinite(length))
        q = first + d * (length / distance);
    // The direction keeps the distance reached so far, after ortho and length, and only turns it.
    // With the direction on, the ortho result only contributes its length: r 10 at 90 degrees
    // lands near first + (0,10).
    if (items->drawAngleUse_.value_) {
        const QPointF e = q - first;
        const double r = std::hypot(e.x(), e.y());
        const double a = Angle::fromDegrees(items->drawAngle_.value_).radians();
        q = first + QPointF(std::cos(a), std::sin(a)) * r;
    }
    // Any non-finite result falls back to the unconstrained cursor point.
    return DrawInput::isFinite(q) ? q : point;
}

void Cmd_draw_linePro::enterPoint(const QPointF &point, Display *view)
{
    // The lock is held for the whole method, so the new line and its ends are built while it is in
    // place.
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point))
        return;

    // The glue is looked up at the raw click. For the second point only the position is then
    // replaced by the constrained one, so the glue found at the click is kept.
    DrawInput::Taken taken = input_.taken(point);
    if (input_.isEmpty()) {
        input_.append(taken, file);
        DrawInput::clearPreview(view);
        return;
    }

    taken.point = adjustPoint(point);
    input_.append(taken, file);

    // The line starts with no points and the current line style; appendEnds then adds both held
    // ends, with their glue.
    auto *line = new CadObject_linePro({}, file, 0, CadAttrCol::instance()->style_.value_);
    DrawInput::countChange(file);
    input_.appendEnds(*line, *file);
    DrawInput::takeLineAttributes(*line);

    // Clearing after the build makes the next click start a new line.
    input_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_linePro::enterMove(const QPointF &point, Display *view)
{
    // A null pack leaves the overlay untouched and draws nothing.
    EntityPack *pack = input_.beginHeldPreview(view);
    if (!pack)
        return;
    const CadAttrCol *attrs = CadAttrCol::instance();
    pack->addDynamic(DrawInput::styledLine(attrs->color_.value_, attrs->width_.value_,
                                           {input_.at(0), adjustPoint(point)}));
    DrawInput::endPreview(pack);
}

void Cmd_draw_linePro::enterReset(Display *view)
{
    input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
