/*
 * Moves every vertex of the active drawing that lies in a fence by one vector, with a live outline
 * of the fence. The kept clicks drive everything: hint, the fenceFor preview and enterPoint all
 * branch on how many there are. With two corners the clicks are corner, corner, start, end. With
 * the fixed-size square they are centre, end, because the centre is the start. enterPoint works
 * the move out from the clicks, then hands it to moveInFence, which collects every vertex before
 * any of them moves.
 */
#include "OrxCmd_object_movePoints.h"

#include "OrxActiveFile.h"
#include "OrxBox2.h"
#include "OrxCadSettings.h"
#include "OrxCmdEdit.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxObjectDisplable.h"
#include "OrxControlSnippet.h"
#include "OrxPanelSnippet.h"
#include "OrxPoint2FCol.h"
#include "OrxRef.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxSpatialIndex.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <algorithm>

namespace Orx {

namespace {

// Box of two opposite corners in either order: (5,1) and (2,4) give x 2..5, y 1..4.
Box2 spanned(const QPointF &a, const QPointF &b)
{
    return Box2(std::min(a.x(), b.x()), std::max(a.x(), b.x()), std::min(a.y(), b.y()),
                std::max(a.y(), b.y()));
}

Box2 squareAround(const QPointF &c, double side)
{
    // Side 10 around (0,0) gives x -5..5 and y -5..5.
    const double h = side / 2.0;
    return Box2(c.x() - h, c.x() + h, c.y() - h, c.y() + h);
}

bool contains(const Box2 &box, const QPointF &p)
{
    // Edges count as inside.
    return p.x() >= box.minX() && p.x() <= box.maxX() && p.y() >= box.minY() && p.y() <= box.maxY();
}

bool fixedSquare()
{
    return CadSettings::instance()->fenceSizeUse_;
}

struct VertexMove
{
    // The vertex index within object; stored is its target already in the file's local
    // coordinates, ready for moveVertex.
    ObjectDisplable *object;
    int index;
    QPointF stored;
};

} // namespace

Cmd_object_movePoints::Cmd_object_movePoints() : CmdCad(QStringLiteral("move vertices"))
{
}

QString Cmd_object_movePoints::hint() const
{
    switch (clicks_.size()) {
    case 0:
        return QStringLiteral("enter corner of fence");
    case 1:
        return QStringLiteral("enter second corner of fence");
    case 2:
        return QStringLiteral("enter first point of movement");
    default:
        return QStringLiteral("enter second point of movement");
    }
}

QString Cmd_object_movePoints::dialogZml() const
{
    ControlSnippet s;
    s.add("TC;CB;icon: ").addPlain(rootPath() + QStringLiteral("/resource/icons/cad_set_draw_length_use.png"));
    s.add(";cmd: cad_set_fence_size_use;;");
    // The size box is shown only while the square setting is on; the size is written with six
    // significant digits.
    if (fixedSquare()) {
        s.add("TC;CE;text: " + QByteArray::number(CadSettings::instance()->fenceSize_, 'g', 6)
              + ";width: 40;cmd: cad_set_fence_size \"$TEXT\";;");
    }
    ZmlWriter w(true);
    addPanelSnippet(w, s);
    return w.text();
}

bool Cmd_object_movePoints::fenceFor(const QPointF &cursor, Box2 *box) const
{
    const double side = CadSettings::instance()->fenceSize_;
    switch (clicks_.size()) {
    case 0:
        // With two corners nothing has been given yet, so there is no outline; the square follows
        // the cursor.
        if (!fixedSquare())
            return false;
        *box = squareAround(cursor, side);
        return true;
    case 1:
        *box = fixedSquare() ? squareAround(cursor, side) : spanned(clicks_.at(0), cursor);
        return true;
    case 2:
        *box = spanned(clicks_.at(0), clicks_.at(1));
        return true;
    // Kept fence shifted by cursor minus start: corners (0,0),(4,2), start (1,1), cursor (3,1)
    // give v (2,0) and box (2,0)-(6,2).
    case 3: {
        const QPointF v = cursor - clicks_.at(2);
        *box = spanned(clicks_.at(0) + v, clicks_.at(1) + v);
        return true;
    }
    default:
        return false;
    }
}

void Cmd_object_movePoints::moveInFence(Scene *scene, GFile *file, const Box2 &fence, const QPointF &v)
{
    QVector<Ref *> refs;
    // The spatial index narrows the search to refs meeting the fence; without one every ref of the
    // scene is tried.
    if (SpatialIndex *index = SpatialIndex::of(scene)) {
        refs = index->refsMeeting(fence);
    } else {
        for (Ref *ref : scene->refs())
            refs.append(ref);
    }
    // Every target is worked out before anything moves: a vertex glued to
    // one that moves follows it, and must not be found in the fence again.
    QVector<VertexMove> moves;
    QVector<ObjectDisplable *> changed;
    for (Ref *ref : refs) {
        auto *object = dynamic_cast<ObjectDisplable *>(ref->object());
        // Only objects of the given file that are still in it; others shown in the same scene are
        // left alone.
        if (!object || object->parent_ != file || !object->isInFile())
            continue;
        bool any = false;
        for (int i = 0; i < object->points_.count(); ++i) {
            const QPointF placed = object->point(i);
            if (!contains(fence, placed))
                continue;
            // point(i) is the placed drawing position; the target is converted back to the file's
            // local form.
            moves.append({object, i, file->toLocal(placed + v)});
            any = true;
        }
        if (any)
            changed.append(object);
    }
    for (const VertexMove &m : moves)
        CmdEdit::moveVertex(m.object, m.index, m.stored);
    // Each changed object is counted once, however many of its vertices moved.
    for (ObjectDisplable *object : changed)
        CmdEdit::countEdit(object);
}

void Cmd_object_movePoints::enterPoint(const QPointF &point, Display *view)
{
    EntityPack *pack = CmdEdit::packOf(view);
    GFile *file = ActiveFile::file();
    if (!pack || !file)
        return;
    UpdateLock lock;
    const int n = clicks_.size();
    // Three clicks end a box move; one click ends a square move. Otherwise the click is only kept.
    if (n == 3 || (n == 1 && fixedSquare())) {
        const Box2 fence = n == 1 ? squareAround(clicks_.at(0), CadSettings::instance()->fenceSize_)
                                  : spanned(clicks_.at(0), clicks_.at(1));
        // The start is the third click, or the square's centre when only one click is kept.
        const QPointF start = clicks_.at(n - 1);
        moveInFence(pack->scene(), file, fence, point - start);
        clicks_.clear();
    } else {
        clicks_.append(point);
    }
    // The preview is dropped after every click and redrawn by the next cursor move.
    pack->clearDynamic();
    pack->updateDynamic();
}

void Cmd_object_movePoints::enterMove(const QPointF &point, Display *view)
{
    EntityPack *pack = CmdEdit::packOf(view);
    if (!pack)
        return;
    Box2 box;
    if (!fenceFor(point, &box)) {
        // Redraw only when an outline is still shown, so cursor moves with no fence cost nothing.
        if (pack->dynamicLayer_.count() > 0) {
            pack->clearDynamic();
            pack->updateDynamic();
        }
        return;
    }
    pack->clearDynamic();
    auto *line = new EntityLine(Color(0, 0, 0), 0.25, nullptr);
    Point2FCol &points = line->points_.points();
    // Five points, the last repeating the first, close the outline.
    for (const Point2F &p : {Point2F(box.minX(), box.minY()), Point2F(box.maxX(), box.minY()),
                             Point2F(box.maxX(), box.maxY()), Point2F(box.minX(), box.maxY()),
                             Point2F(box.minX(), box.minY())})
        points.append(p);
    pack->addDynamic(line);
    pack->updateDynamic();
}

void Cmd_object_movePoints::enterReset(Display *)
{
    clicks_.clear();
}

} // namespace Orx
