/*
 * Cuts a plain line in two at two clicks, cutting out the piece between them. The picking click is
 * kept in points_ and tied by picked_ to its line. The next click finishes the cut. splitPoint
 * chooses the split point for each end, both in the preview and in the edit.
 */
#include "OrxCmd_object_split.h"

#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxFilterLinePro.h"
#include "OrxGFile.h"
#include "OrxRay2.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cstdio>

namespace Orx {

Cmd_object_split::Cmd_object_split() : CmdEdit(QStringLiteral("trim"))
{
}

QString Cmd_object_split::hint() const
{
    return selectedLine() ? QStringLiteral("enter point where to split the line")
                          : QStringLiteral("enter point to select line + forst point of splitting");
}

QString Cmd_object_split::dialogZml() const
{
    return ZmlWriter().add(QString()).text();
}

QPointF Cmd_object_split::splitPoint(const QPointF &v, const QPointF &w, const QPointF &c1, const QPointF &c2)
{
    const Ray2 ray{Point2F(v), Point2F(w)};
    const double t1 = ray.footParameter(Point2F(c1));
    std::printf("%g\n", t1);
    std::fflush(stdout);
    const double t2 = ray.footParameter(Point2F(c2));
    // Squared distances spare the roots. From v (0,0) towards w (10,0), with c1 (6,1) and c2
    // (3,2): 13 is not above 37, so c2's foot (3,0) is used. From (10,0) towards (0,0): 53 is
    // above 17, so c1's foot (6,0) is used. The piece from 3 to 6 is cut out.
    const bool second = t2 > 0.0 && !((Point2F(c2) - v).lengthSquared() > (Point2F(c1) - v).lengthSquared());
    return ray.pointAt(second ? t2 : t1);
}

QPointF Cmd_object_split::firstPointFor(const CadObject_linePro &line, const QPointF &point) const
{
    // A line selected before this command picked it has no kept click, so the current click serves
    // as both split points.
    if (picked_.refersTo(&line) && !points_.isEmpty())
        return points_.first();
    return point;
}

void Cmd_object_split::enterPoint(const QPointF &point, Display *view)
{
    GFile *file = ActiveFile::file();
    if (!packOf(view) || !file)
        return;
    UpdateLock lock;
    clearOverlay(view);

    if (CadObject_linePro *line = selectedLine()) {
        // Vertices are in the file's local form, so the clicks are converted too; p1 is read
        // before vertex 1 moves.
        const QPointF p0 = line->points_.at(0)->xy();
        const QPointF p1 = line->points_.at(1)->xy();
        const QPointF c1 = file->toLocal(firstPointFor(*line, point));
        const QPointF c2 = file->toLocal(point);
        moveVertex(line, 1, splitPoint(p0, p1, c1, c2));
        countEdit(line);

        // The new piece starts at the old vertex 1 and takes the style, colour and width of the
        // line.
        auto *rest = new CadObject_linePro({p1, splitPoint(p1, p0, c1, c2)}, file, 0, line->style_);
        rest->color_ = line->color_;
        rest->width_ = line->width_;
        countEdit(rest);

        unselectAll();
        points_.clear();
        picked_.reset();
        return;
    }

    unselectAll();
    FilterLinePro lines;
    picked_.reset(pickAt(point, view, &lines));
    // The picking click becomes the first split point even when no line was picked.
    points_ = {point};
}

void Cmd_object_split::enterMove(const QPointF &point, Display *view)
{
    CadObject_linePro *line = selectedLine();
    if (!line) {
        FilterLinePro lines;
        hoverAt(point, view, &lines);
        return;
    }
    EntityPack *pack = packOf(view);
    if (!pack)
        return;
    forgetHover();
    pack->clearDynamic();
    // The preview works in placed drawing coordinates with raw clicks, the same geometry as the
    // edit in another frame.
    const QPointF p0 = line->point(0);
    const QPointF p1 = line->point(1);
    const QPointF c1 = firstPointFor(*line, point);
    addPreviewLine(pack, p0, splitPoint(p0, p1, c1, point));
    addPreviewLine(pack, p1, splitPoint(p1, p0, c1, point));
    pack->updateDynamic();
}

void Cmd_object_split::enterReset(Display *view)
{
    UpdateLock lock;
    unselectAll();
    points_.clear();
    picked_.reset();
    clearOverlay(view);
}

} // namespace Orx
