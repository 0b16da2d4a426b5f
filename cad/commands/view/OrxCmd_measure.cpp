/*
 * Implements a measuring command that keeps its points in the base points_ list. enterPoint
 * appends finite points, constrained while ortho is on, but only while a drawing is active.
 * enterMove draws the entered segments and a rubber band to the cursor. hint reports the running
 * length and area computed from the same list, and enterReset empties it to start again.
 */
#include "OrxCmd_measure.h"

#include "OrxActiveFile.h"
#include "OrxCadSettings.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxDrawInput.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxPolyLine2.h"
#include "OrxUpdateLock.h"

#include <cmath>

namespace Orx {

namespace {

// As a text stream writes a double by default: six significant digits,
// fixed or exponent form as "%g" chooses.
QString number(double value)
{
    // For example, 1234567.0 shows as "1.23457e+06" and 0.5 shows as "0.5".
    return QString::number(value, 'g', 6);
}

} // namespace

Cmd_measure::Cmd_measure() : Cmd(QStringLiteral("measure"))
{
}

double Cmd_measure::length() const
{
    // Plain distances only: coincident points add 0 and nothing divides.
    double sum = 0.0;
    // Sums the segment lengths; the points (0,0), (3,4), (3,0) give 5 + 4 = 9.
    for (int i = 1; i < points_.size(); ++i) {
        const QPointF d = points_.at(i) - points_.at(i - 1);
        sum += std::hypot(d.x(), d.y());
    }
    return sum;
}

double Cmd_measure::area() const
{
    if (points_.size() < 2)
        return 0.0;
    // Constructed closed, so the last point joins the first and the area covers the whole ring.
    PolyLine2 polygon(true);
    for (const QPointF &p : points_)
        polygon.append(Point2F(p));
    return polygon.area();
}

QString Cmd_measure::hint() const
{
    if (points_.isEmpty())
        return QStringLiteral("enter first point or reset");
    if (points_.size() == 1) {
        const QPointF &p = points_.first();
        return QStringLiteral("position: ") + number(p.x()) + QLatin1Char(',') + number(p.y())
            + QStringLiteral(" - enter next point or reset");
    }
    return QStringLiteral("length: ") + number(length()) + QStringLiteral(" area: ") + number(area())
        + QStringLiteral(" - enter next point or reset to start new");
}

QPointF Cmd_measure::constrained(const QPointF &point) const
{
    // adjustPoint snaps to the last entered point, so the first point is never changed.
    return CadSettings::instance()->ortho_ ? adjustPoint(point) : point;
}

void Cmd_measure::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    // Measuring needs a drawing although it builds nothing in it.
    if (!ActiveFile::file())
        return;
    // Infinite and NaN points are dropped, so length and area stay finite.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return;
    points_.append(constrained(point));
    DrawInput::clearPreview(view);
}

void Cmd_measure::enterMove(const QPointF &point, Display *view)
{
    if (points_.isEmpty())
        return;
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene())
        return;
    pack->clearDynamic();
    const Color orange(Color::orange);
    const QPointF cursor = constrained(point);
    // The loop runs one step past the last entered point, and that extra segment ends at the
    // cursor; two points draw p0 to p1 and p1 to the cursor.
    for (int i = 1; i <= points_.size(); ++i) {
        const QPointF end = i < points_.size() ? points_.at(i) : cursor;
        pack->addDynamic(new EntityLine(points_.at(i - 1), end, orange, 1.1));
    }
    pack->updateDynamic();
}

void Cmd_measure::enterReset(Display *view)
{
    points_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
