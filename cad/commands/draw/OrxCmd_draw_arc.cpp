/*
 * Draws arcs from two ends and a third point. enterPoint stores the ends in a DrawInput. On the
 * third click, arcMiddle turns that point into the arc's middle point, and the arc object is
 * created from start, middle and end in the file's local coordinates. enterMove shows a rubber
 * line until both ends are held, then the centre marker, the arc polyline and two guide lines.
 * enterReset drops the held points.
 */
#include "OrxCmd_draw_arc.h"

#include "OrxCadAttrCol.h"
#include "OrxCadObject_arc.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxEntityPoint.h"
#include "OrxGFile.h"
#include "OrxRay2.h"
#include "OrxStyle.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {

Cmd_draw_arc::Cmd_draw_arc() : CmdCad(QStringLiteral("draw arc"))
{
}

Cmd_draw_arc::~Cmd_draw_arc() = default;

QString Cmd_draw_arc::hint() const
{
    return input_.pointHint();
}

QString Cmd_draw_arc::dialogZml() const
{
    ZmlWriter w(true);
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    DrawInput::addLineSymbology(w);
    return w.text();
}

bool Cmd_draw_arc::arcMiddle(const Point2F &p0, const Point2F &p1, const Point2F &third, Point2F *middle,
                             Point2F *centre)
{
    // n is the chord p0→p1 turned a quarter counter-clockwise; for example, p0 (0,0) and p1 (2,0)
    // give n (0,2).
    const Vector2F n(-(p1.y() - p0.y()), p1.x() - p0.x());
    if (n.isZero())
        return false;
    // Along the normal of the chord, so a vertical chord works like any
    // other.
    const Ray2 bisector(Point2F((p0.x() + p1.x()) / 2, (p0.y() + p1.y()) / 2), n);
    const Point2F foot = bisector.foot(third);
    // The middle lies at radius |foot − p0| from the foot along the unit normal. Continuing the
    // example: third (5,1) has foot (1,1) on the bisector x = 1, the radius is √2, and the middle
    // is (1, 1+√2).
    const Point2F m = foot + n * ((foot - p0).length() / n.length());
    // Extreme inputs can give infinite or NaN coordinates; such results are refused rather than
    // built.
    if (!DrawInput::isFinite(m) || !DrawInput::isFinite(foot))
        return false;
    *middle = m;
    if (centre)
        *centre = foot;
    return true;
}

void Cmd_draw_arc::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point))
        return;
    // A second end on the first leaves no chord to build on.
    if (input_.count() == 1 && Point2F(point) == Point2F(input_.at(0)))
        return;
    if (input_.count() < 2) {
        // The first two clicks are only stored as ends; nothing is created yet.
        input_.append(point, file);
        DrawInput::clearPreview(view);
        return;
    }

    Point2F middle;
    // A third point that arcMiddle rejects is ignored, and both ends stay held for another try.
    if (!arcMiddle(input_.at(0), input_.at(1), point, &middle))
        return;
    const QList<Point2F> arc = {file->toLocal(input_.at(0)), file->toLocal(middle), file->toLocal(input_.at(1))};
    auto *object = new CadObject_arc(arc, file, 0, CadAttrCol::instance()->style_.value_);
    DrawInput::countChange(file);
    DrawInput::takeLineAttributes(*object);

    // Clearing the input makes the next click start a new arc while the command stays active.
    input_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_arc::enterMove(const QPointF &point, Display *view)
{
    EntityPack *pack = input_.beginHeldPreview(view);
    if (!pack)
        return;
    const CadAttrCol *attrs = CadAttrCol::instance();
    const Point2F p0 = input_.at(0);
    const Point2F cursor = point;
    Point2F middle;
    Point2F centre;
    // With one end held, the cursor on the first end, or no arc possible, only a rubber line from
    // the first end to the cursor is drawn.
    if (input_.count() < 2 || cursor == p0 || !arcMiddle(p0, input_.at(1), cursor, &middle, &centre)) {
        pack->addDynamic(DrawInput::styledLine(Color(Color::black), 0.4, {p0, cursor}));
        DrawInput::endPreview(pack);
        return;
    }
    pack->addDynamic(new EntityPoint(centre, Style::createMarker(Color(Color::magenta), 1, 3, QByteArray()), true,
                                     0, Angle(), nullptr));
    Point2F s = p0;
    Point2F e = input_.at(1);
    // normalizePoints takes s, middle and e as non-const arguments, so copies of the held ends are
    // passed.
    CadObject_arc::normalizePoints(s, middle, e);
    Point2FCol arc;
    CadObject_arc::appendArcPolyline(arc, s, middle, e);
    pack->addDynamic(DrawInput::styledLine(attrs->color_.value_, 0.18, arc));
    pack->addDynamic(DrawInput::styledLine(Color(Color::gray), 2, {middle, e}));
    pack->addDynamic(DrawInput::styledLine(Color(Color::black), 0.4, {s, middle}));
    DrawInput::endPreview(pack);
}

void Cmd_draw_arc::enterReset(Display *view)
{
    input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
