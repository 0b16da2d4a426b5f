/*
 * Fits a selected image to four clicked points. The shared selection and points_ carry the state.
 * With an empty selection, a click picks an object of the active file. Four more clicks fill
 * points_, and a fifth runs apply, which moves both image corners by the per-axis scale and shift
 * from mapping. apply then forgets the selection, the candidates and the points. Moves draw each
 * pair as a magenta line, and a reset changes the picked object while keeping the points.
 */
#include "OrxCmd_transform_image.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_image.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxFilterFile.h"
#include "OrxGFile.h"
#include "OrxGObjectPool.h"
#include "OrxObPoint.h"
#include "OrxRefColSelection.h"
#include "OrxUpdateLock.h"

#include <cmath>

namespace Orx {

namespace {

RefColSelection *selection()
{
    return GObjectPool::instance().selection();
}

bool isEmptySelection()
{
    const RefColSelection *s = selection();
    // A missing selection counts as empty, so hint and enterPoint both ask for a pick.
    return !s || s->count() == 0;
}

} // namespace

Cmd_transform_image::Cmd_transform_image() : CmdCad(QStringLiteral("move"))
{
}

QString Cmd_transform_image::hint() const
{
    if (isEmptySelection())
        return QStringLiteral("select image to transform");
    // Counts 0 and 2 ask for an image point, 1 and 3 for its target, and 4 for the confirming
    // click.
    switch (points_.count()) {
    case 0:
    case 2:
        return QStringLiteral("enter point on image, to be transformed");
    case 1:
    case 3:
        return QStringLiteral("enter point where to transform image point");
    default:
        return QStringLiteral("enter point to confirm transformation");
    }
}

bool Cmd_transform_image::mapping(const QPointF &s1, const QPointF &t1, const QPointF &s2, const QPointF &t2,
                                  QPointF *scale, QPointF *shift)
{
    const double dx = s1.x() - s2.x();
    const double dy = s1.y() - s2.y();
    // Sources sharing an x or a y would give a zero divisor on that axis.
    if (dx == 0.0 || dy == 0.0)
        return false;
    // Example: s1 (0,0) to t1 (10,20) and s2 (2,4) to t2 (14,24) give dx -2, gx 2, dy -4, gy 1 and
    // shift (10,20), so s2 maps to (10+4, 20+4).
    const double gx = (t1.x() - t2.x()) / dx;
    const double gy = (t1.y() - t2.y()) / dy;
    const QPointF g(gx, gy);
    const QPointF c(t1.x() - s1.x() * gx, t1.y() - s1.y() * gy);
    // Huge coordinates can still overflow to infinity; such a mapping is refused and neither
    // output is written.
    if (!std::isfinite(g.x()) || !std::isfinite(g.y()) || !std::isfinite(c.x()) || !std::isfinite(c.y()))
        return false;
    *scale = g;
    *shift = c;
    return true;
}

void Cmd_transform_image::enterPoint(const QPointF &point, Display *view)
{
    GFile *file = ActiveFile::file();
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!file || !pack || !pack->scene())
        return;
    UpdateLock lock;
    if (isEmptySelection()) {
        FilterFile ofFile(file);
        findCandidates(point, view, &ofFile, false);
        pickCandidate();
        return;
    }
    if (points_.count() == 2) {
        const QPointF &s1 = points_.at(0);
        // Checked when the second image point arrives, before it is held, so the pair never holds
        // a degenerate source.
        if (s1.x() == point.x() || s1.y() == point.y()) {
            kcLog(QStringLiteral("transform image: the second point on the image must differ from the "
                                 "first in x and in y"));
            return;
        }
    }
    if (points_.count() < 4) {
        points_.append(point);
        return;
    }
    // With four points held, the fifth click only confirms; its position is not used.
    apply();
}

void Cmd_transform_image::apply()
{
    QPointF scale;
    QPointF shift;
    const bool mapped = mapping(points_.at(0), points_.at(1), points_.at(2), points_.at(3), &scale, &shift);
    auto *image = dynamic_cast<CadObject_image *>(selection()->object(0));
    GFile *file = ActiveFile::file();
    // Only corners that are not relative points are moved; an image with fewer than two corners is
    // left alone.
    const bool plain = image && image->points_.count() >= 2 && !image->points_.at(0)->asRel()
        && !image->points_.at(1)->asRel();
    if (mapped && plain && image->parent_ == file) {
        for (int i = 0; i < 2; ++i) {
            ObPoint *p = image->points_.at(i);
            // The mapping works in the space of the clicked points, and the result is turned into
            // the file's coordinates below.
            const QPointF shown = image->points_.point(i);
            const QPointF target(shift.x() + scale.x() * shown.x(), shift.y() + scale.y() * shown.y());
            // Stored in the file's own coordinates, like every entered
            // point, so the image lands on the targets the user gave.
            p->move(file->toLocal(target) - p->xy());
        }
        image->modifiedSet();
        countActiveFileChange();
    }
    // Reached also when nothing changed, so even a refused transformation ends the round and the
    // next click picks again.
    forget();
}

void Cmd_transform_image::forget()
{
    if (RefColSelection *s = selection())
        s->unselectAll();
    candidates_.clear();
    points_.clear();
}

void Cmd_transform_image::enterMove(const QPointF &point, Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene())
        return;
    // The overlay is rebuilt on every move and holds at most two lines, one per pair.
    pack->clearDynamic();
    const Color magenta(Color::magenta);
    const int n = points_.count();
    if (n >= 1)
        pack->addDynamic(new EntityLine(points_.at(0), n >= 2 ? points_.at(1) : point, magenta, 0.5));
    if (n >= 3)
        pack->addDynamic(new EntityLine(points_.at(2), n >= 4 ? points_.at(3) : point, magenta, 0.5));
    pack->updateDynamic();
}

void Cmd_transform_image::enterReset(Display *)
{
    UpdateLock lock;
    if (RefColSelection *s = selection())
        s->unselectAll();
    // Emptying first lets pickCandidate select the next object from the last picking click.
    pickCandidate();
}

} // namespace Orx
