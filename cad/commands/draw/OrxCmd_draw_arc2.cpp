/*
 * Draws arcs through three clicked points. The first two clicks are held. The third is accepted
 * only if it differs from both held points and the three points, once normalised, lie on a circle.
 * The arc object is then built from all three points in the file's local coordinates. Cursor moves
 * preview the arc through the held points and the cursor.
 */
#include "OrxCmd_draw_arc2.h"

#include "OrxCadAttrCol.h"
#include "OrxCadObject_arc.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {

namespace {

// Whether the arc the three points make (once normalised) lies on a
// circle: coincident or collinear points give none.
bool isArc(Point2F start, const Point2F &middle, Point2F end)
{
    // start and end are taken by value, so normalising leaves the caller's points unchanged.
    CadObject_arc::normalizePoints(start, middle, end);
    Point2F centre;
    double radius = 0;
    // Only the success flag is used; the centre and radius are discarded.
    return CadObject_arc::centreOfThree(start, middle, end, &centre, &radius);
}

} // namespace

Cmd_draw_arc2::Cmd_draw_arc2() : CmdCad(QStringLiteral("draw arc"))
{
}

Cmd_draw_arc2::~Cmd_draw_arc2() = default;

QString Cmd_draw_arc2::hint() const
{
    return input_.pointHint();
}

QString Cmd_draw_arc2::dialogZml() const
{
    ZmlWriter w(true);
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    DrawInput::addLineSymbology(w);
    return w.text();
}

void Cmd_draw_arc2::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point))
        return;
    // A click on any held point is ignored, so none of the three points coincide.
    for (const Point2F &held : input_.points()) {
        if (held == point)
            return;
    }
    if (input_.count() < 2) {
        input_.append(point, file);
        DrawInput::clearPreview(view);
        return;
    }
    // A third point that makes no arc is ignored, and the two held points remain.
    if (!isArc(input_.at(0), input_.at(1), point))
        return;

    // The third point joins the input so that localF converts all three points together.
    input_.append(point, file);
    auto *arc = new CadObject_arc(input_.localF(*file), file, 0, CadAttrCol::instance()->style_.value_);
    DrawInput::countChange(file);
    DrawInput::takeLineAttributes(*arc);

    input_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_arc2::enterMove(const QPointF &point, Display *view)
{
    EntityPack *pack = input_.beginHeldPreview(view);
    if (!pack)
        return;
    const Point2F cursor = point;
    Point2F s = input_.at(0);
    // With one point held, or the cursor on the first point, only a rubber line is drawn.
    if (input_.count() < 2 || cursor == s) {
        pack->addDynamic(DrawInput::styledLine(Color(Color::black), 0.4, {s, cursor}));
        DrawInput::endPreview(pack);
        return;
    }
    const Point2F m = input_.at(1);
    Point2F e = cursor;
    // normalizePoints changes s and e in place, so the held points in input_ keep their order.
    CadObject_arc::normalizePoints(s, m, e);
    Point2FCol arc;
    CadObject_arc::appendArcPolyline(arc, s, m, e);
    pack->addDynamic(DrawInput::styledLine(CadAttrCol::instance()->color_.value_, 0.18, arc));
    pack->addDynamic(DrawInput::styledLine(Color(Color::orange), 2, {m, e}));
    pack->addDynamic(DrawInput::styledLine(Color(Color::black), 0.4, {s, m}));
    DrawInput::endPreview(pack);
}

void Cmd_draw_arc2::enterReset(Display *view)
{
    input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
