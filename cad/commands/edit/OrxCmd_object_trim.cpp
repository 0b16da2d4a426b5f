/*
 * Moves one end of a plain line along the line in two clicks. The first click picks the line and
 * stores in chosenEnd_ the end nearer the click. The second click moves that end to the
 * perpendicular foot of the click, or, with the offset setting on, by the offset along the line.
 * endChosenFor_ ties chosenEnd_ to its line; for any other selected line, endFor takes the end
 * nearer the cursor. drawPreview and enterPoint both go through endFor and newEnd, so the preview
 * matches the edit.
 */
#include "OrxCmd_object_trim.h"

#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxFilterLinePro.h"
#include "OrxGFile.h"
#include "OrxRay2.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>

namespace Orx {

Cmd_object_trim::Cmd_object_trim() : CmdEdit(QStringLiteral("trim"))
{
}

QString Cmd_object_trim::hint() const
{
    return selectedLine() ? QStringLiteral("enter point where to extend the line")
                          : QStringLiteral("enter point to select line");
}

QString Cmd_object_trim::dialogZml() const
{
    ZmlWriter w(true);
    addOffsetControls(w);
    return w.text();
}

int Cmd_object_trim::endNearer(const CadObject_linePro &line, const QPointF &point)
{
    const Point2F p(point);
    // Squared lengths order the distances the same way the lengths do, without a square root.
    return (p - line.point(1)).lengthSquared() > (p - line.point(0)).lengthSquared() ? 0 : 1;
}

void Cmd_object_trim::chooseEnd(const CadObject_linePro &line)
{
    // Reads pickPoint_, so the caller sets it for the current click first.
    chosenEnd_ = endNearer(line, pickPoint_);
    endChosenFor_.reset(&line);
}

int Cmd_object_trim::endFor(const CadObject_linePro &line, const QPointF &point) const
{
    return endChosenFor_.refersTo(&line) ? chosenEnd_ : endNearer(line, point);
}

QPointF Cmd_object_trim::newEnd(const CadObject_linePro &line, int end, const QPointF &local) const
{
    const QPointF a = line.points_.at(0)->xy();
    const QPointF b = line.points_.at(1)->xy();
    const CadSettingsItemCol *items = CadSettingsItemCol::instance();
    if (items->offsetUse_.value_) {
        // The end goes the offset further out along the line, away from
        // the end that stays (back towards it for a negative offset).
        const QPointF moving = end == 0 ? a : b;
        const QPointF staying = end == 0 ? b : a;
        const Vector2F out = Point2F(moving) - Point2F(staying);
        const double length = out.length();
        // A zero-length line has no direction, so the end stays where it is.
        if (!(length > 0.0))
            return moving;
        // Example: on a line from (0,0) to (10,0), moving end 1 with offset 2 gives d = 0.2 and
        // the new end (12,0).
        const double d = items->offset_.value_ / length;
        return moving + QPointF(out.x() * d, out.y() * d);
    }
    const Ray2 ray{Point2F(a), Point2F(b)};
    // The foot of the perpendicular from the click on the infinite line through a and b: a click
    // at (4,3) on the line from (0,0) to (10,0) gives (4,0).
    return ray.pointAt(ray.footParameter(Point2F(local)));
}

void Cmd_object_trim::drawPreview(const CadObject_linePro &line, const QPointF &cursor, Display *view)
{
    EntityPack *pack = packOf(view);
    GFile *file = line.parent_;
    if (!pack || !file)
        return;
    forgetHover();
    pack->clearDynamic();
    const int end = endFor(line, cursor);
    // The cursor goes into the file's coordinates for newEnd and the result comes back out, so it
    // pairs with the global point of the staying end.
    const QPointF moved = file->toGlobal(newEnd(line, end, file->toLocal(cursor)));
    addPreviewLine(pack, line.point(1 - end), moved);
    pack->updateDynamic();
}

void Cmd_object_trim::enterPoint(const QPointF &point, Display *view)
{
    GFile *file = ActiveFile::file();
    if (!packOf(view) || !file)
        return;
    UpdateLock lock;
    clearOverlay(view);

    if (CadObject_linePro *line = selectedLine()) {
        const int end = endFor(*line, point);
        moveVertex(line, end, newEnd(*line, end, file->toLocal(point)));
        countEdit(line);
        unselectAll();
        // Forgotten so that the next picked line gets its end from its own pick.
        endChosenFor_.reset();
        return;
    }

    // Whatever else is selected would hide the picked line from the next
    // click, which asks the selection for it.
    unselectAll();
    FilterLinePro lines;
    pickPoint_ = point;
    auto *picked = dynamic_cast<CadObject_linePro *>(pickAt(point, view, &lines));
    // Cleared before the miss check, so a click on nothing leaves no stale end for an earlier
    // line.
    endChosenFor_.reset();
    if (!picked)
        return;
    chooseEnd(*picked);
    // The result shows at once: the offset mode does not follow the cursor.
    if (CadSettingsItemCol::instance()->offsetUse_.value_)
        drawPreview(*picked, point + QPointF(1, 1), view);
}

void Cmd_object_trim::enterMove(const QPointF &point, Display *view)
{
    if (CadObject_linePro *line = selectedLine()) {
        drawPreview(*line, point, view);
        return;
    }
    FilterLinePro lines;
    hoverAt(point, view, &lines);
}

void Cmd_object_trim::enterReset(Display *view)
{
    UpdateLock lock;
    auto *next = dynamic_cast<CadObject_linePro *>(pickNext());
    endChosenFor_.reset();
    // pickPoint_ still holds the last pick, which the next candidate lies under.
    if (next)
        chooseEnd(*next);
    clearOverlay(view);
}

} // namespace Orx
