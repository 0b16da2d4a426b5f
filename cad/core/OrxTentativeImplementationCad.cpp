/*
 * Implements the CAD snapping engine. A middle click reaches tentative(), which picks a grid cell
 * centre, or searches the scene through its spatial index for the nearest snap point or vertex,
 * records a vertex that may be glued to, and calls show(). show() stores the candidate and puts
 * one transparent MarkerOverlay over each widget view of the scene. take() later calls
 * removeMarker, which deletes those overlays. The vertex stays recorded until the next tentative()
 * or resetTaken(), and gluableVertex checks it against the object pool again each time it is read.
 */
#include "OrxTentativeImplementationCad.h"

#include "OrxActiveFile.h"
#include "OrxAssert.h"
#include "OrxCadSettings.h"
#include "OrxCanvas.h"
#include "OrxCanvasPainter.h"
#include "OrxEntityPack.h"
#include "OrxEntityPoint.h"
#include "OrxGFile.h"
#include "OrxGObjectPool.h"
#include "OrxObPoint.h"
#include "OrxObjectDisplable.h"
#include "OrxRef.h"
#include "OrxScene.h"
#include "OrxSpatialIndex.h"
#include "OrxStyle.h"
#include "OrxSymbol.h"
#include "OrxWidget.h"

#include <QEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace Orx {

namespace {

// The first search looks this far around the cursor (paper metres); each
// further one four times as far.
constexpr double firstReachMetres = 0.01;

// The cross: two magenta lines of 20 by 20 paper millimetres.
Style *createMarkerStyle()
{
    // The lines end at ±0.01, so both diagonals cross at the origin, where the marker is drawn.
    auto *symbol = new Symbol;
    const Color magenta(Color::magenta);
    auto *a = new SitemLine(magenta, 0.0005);
    a->points_.append(Point2F(0.01, 0.01));
    a->points_.append(Point2F(-0.01, -0.01));
    symbol->items_.add(a);
    auto *b = new SitemLine(magenta, 0.0005);
    b->points_.append(Point2F(-0.01, 0.01));
    b->points_.append(Point2F(0.01, -0.01));
    symbol->items_.add(b);
    auto *style = new Style("id");
    style->features_.add(new SfeatSymbol(magenta, symbol, true));
    return style;
}

// A transparent child of a view's overlay that paints the cross above the
// command's previews, which clear the dynamic layer at every cursor move.
class MarkerOverlay : public QWidget
{
public:
    MarkerOverlay(Widget *view, const Point2F &point, Style *style)
        : QWidget(view->dynamic_), view_(view), entity_(point, style, false, 0, Angle(), nullptr)
    {
        // Mouse events pass through to the view below, so a click on the cross still reaches the
        // view.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setAttribute(Qt::WA_NoSystemBackground, true);
        // The overlay covers the whole dynamic layer, so the cross can be drawn at any point of
        // it.
        setGeometry(parentWidget()->rect());
        // The filter keeps the overlay's size equal to its parent's after each resize.
        parentWidget()->installEventFilter(this);
        show();
        // Raised above its siblings, so the command's previews are drawn under the cross.
        raise();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // Returning false lets the parent handle the resize as well.
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The canvas uses the view's current origin, scale and ppm, so each repaint puts the cross
        // at the candidate's model position.
        CanvasPainter canvas(&painter, view_->origin_, width(), height(), view_->scale_, view_->ppm_, false);
        entity_.draw(canvas);
    }

private:
    Widget *view_;
    EntityPoint entity_;
};

// The nearest candidate point so far. Of equally near points the later one
// wins, unless it would replace a vertex that can be glued to by one that
// cannot.
struct Nearest
{
    QPointF from;
    double d2 = std::numeric_limits<double>::infinity();
    QPointF point;
    const ObjectDisplable *object = nullptr;
    int index = 0;
    bool gluable = false;
    bool found = false;

    void consider(const QPointF &q, const ObjectDisplable *o, int i, bool canGlue)
    {
        const double dx = q.x() - from.x();
        const double dy = q.y() - from.y();
        const double d = dx * dx + dy * dy;
        // A NaN distance (a missing vertex) is never taken, and neither is a farther point. A tie
        // goes to the later point unless the kept point is gluable and the new one is not: if a
        // gluable vertex is kept at d² 4, a non-gluable one at d² 4 is rejected, while a gluable
        // one at d² 4 replaces it.
        if (std::isnan(d) || d > d2 || (d == d2 && gluable && !canGlue))
            return;
        d2 = d;
        point = q;
        object = o;
        index = i;
        gluable = canGlue;
        found = true;
    }
};

bool isOfActiveFile(const ObjectDisplable *object)
{
    const GFile *active = ActiveFile::file();
    // The object must belong directly to the active file and still be in the file; with no active
    // file nothing is gluable.
    return active && object->parent_ == active && object->isInFile();
}

QPointF vertexPosition(const ObjectDisplable *object, int i)
{
    const ObPoint *p = object->obPoint(i);
    // A missing vertex gives NaN, which consider() rejects.
    if (!p)
        return QPointF(qQNaN(), qQNaN());
    // A vertex of an object with a parent is taken through the parent's toGlobal.
    return object->parent_ ? object->parent_->toGlobal(p->xy()) : p->xy();
}

void evaluate(Nearest &best, const QVector<Ref *> &refs, bool vertices)
{
    for (const Ref *ref : refs) {
        // References whose object is not an ObjectDisplable have no points to offer.
        const auto *object = dynamic_cast<const ObjectDisplable *>(ref->object());
        if (!object)
            continue;
        if (vertices) {
            // Only vertices can be gluable, and only those of objects in the active file; snap
            // points never are.
            const bool canGlue = isOfActiveFile(object);
            const int n = object->obPointCount();
            for (int i = 0; i < n; ++i)
                best.consider(vertexPosition(object, i), object, i, canGlue);
        } else {
            const int n = object->snapCount();
            for (int i = 0; i < n; ++i)
                best.consider(object->snapPoint(i), object, i, false);
        }
    }
}

Box2 around(const QPointF &p, double r)
{
    return Box2(p.x() - r, p.x() + r, p.y() - r, p.y() + r);
}

bool covers(const Box2 &outer, const Box2 &inner)
{
    // Edges count as covered, so a box that matches the extent exactly ends the search.
    return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() && outer.minY() <= inner.minY()
        && inner.maxY() <= outer.maxY();
}

// The nearest snap point or vertex of the scene's objects. With the index,
// boxes around the point grow until one holds a candidate; a last search in
// the box of the found distance makes sure that nothing nearer lies in a
// corner outside the disc searched.
Nearest findNearest(Scene *scene, const Canvas &canvas, const QPointF &p, bool vertices)
{
    Nearest best;
    best.from = p;
    SpatialIndex *index = SpatialIndex::of(scene);
    // With no index, or with a non-finite point that would make every search box NaN, every
    // reference of the scene is tested.
    if (!index || !std::isfinite(p.x()) || !std::isfinite(p.y())) {
        QVector<Ref *> refs;
        for (Ref *ref : scene->refs())
            refs.append(ref);
        evaluate(best, refs, vertices);
        return best;
    }
    // The first half-side is the model length of firstReachMetres on paper at this canvas's scale;
    // 1.0 model units is used when that length is not finite or not positive.
    double r = std::fabs(canvas.paperToModel(Point2F(firstReachMetres, 0.0)).x());
    if (!std::isfinite(r) || !(r > 0))
        r = 1.0;
    for (;;) {
        const Box2 box = around(p, r);
        // best is not reset between rounds, and each box holds the one before it, so candidates
        // already seen are kept.
        evaluate(best, index->refsMeeting(box), vertices);
        if (best.found) {
            const double d = std::sqrt(best.d2);
            // The box holds only the disc of radius r. A hit at distance d ≤ r leaves nothing
            // nearer outside the box, but with d > r a nearer point may lie outside it. For
            // example, with r 2 and a hit at (1.9, 1.9) from p, d is about 2.69, so a fresh search
            // is made in the box of half-side 2.69.
            if (d > r) {
                Nearest wider;
                wider.from = p;
                evaluate(wider, index->refsMeeting(around(p, d)), vertices);
                return wider;
            }
            return best;
        }
        // The search stops when the index has no finite boxes, when the box already covers every
        // indexed box, or when r has overflowed; otherwise the box grows fourfold.
        if (index->extent().isEmpty() || covers(box, index->extent()) || !std::isfinite(r))
            return best;
        r *= 4.0;
    }
}

} // namespace

TentativeImplementationCad::TentativeImplementationCad()
    : markerStyle_(createMarkerStyle())
{
}

TentativeImplementationCad::~TentativeImplementationCad()
{
    // The overlays draw with markerStyle_, so they are deleted here, before this engine's style
    // goes.
    removeMarker();
}

QPointF TentativeImplementationCad::gridCellCentre(const QPointF &point, double grid)
{
    // Floor picks the cell that holds the point, on negative coordinates too. With grid 2, the
    // point (3.1, -0.5) gives floor(1.55) = 1 and floor(-0.25) = -1, so the centre is (3, -1).
    const QPointF centre((std::floor(point.x() / grid) + 0.5) * grid,
                         (std::floor(point.y() / grid) + 0.5) * grid);
    // An overflow or NaN, for example from a huge point over a tiny grid, returns the point
    // itself.
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return point;
    return centre;
}

void TentativeImplementationCad::tentative(const QPointF &point, Display *view, double)
{
    // Cleared first, so a vertex from an earlier snap never outlives a new middle click, whichever
    // mode it takes.
    objectGid_ = 0;
    pointIndex_ = 0;
    objectId_.clear();

    const double grid = CadSettings::instance()->grid();
    if (grid > 0) {
        show(Point3(gridCellCentre(point, grid), 0.0), view);
        return;
    }
    ORX_ASSERT(view && view->pack());
    Scene *scene = view->pack()->scene();
    if (!scene)
        return;
    // Grid 0 gives snap points; values below 0 give vertices.
    const bool vertices = !(grid == 0);
    const Nearest best = findNearest(scene, view->canvas(), point, vertices);
    // Only a gluable vertex is recorded; any other snap leaves the gid at 0, so the point taken
    // stays absolute.
    if (vertices && best.found && best.gluable) {
        objectGid_ = best.object->gid_;
        pointIndex_ = best.index;
        objectId_ = best.object->id();
    }
    // When nothing is found, the cursor point itself becomes the candidate.
    show(Point3(best.found ? best.point : point, 0.0), view);
}

void TentativeImplementationCad::resetTaken()
{
    objectGid_ = 0;
    pointIndex_ = 0;
    objectId_.clear();
}

bool TentativeImplementationCad::gluableVertex(int *gid, int *index) const
{
    // The id is checked too, because the gid alone cannot show that the object still exists.
    if (objectGid_ <= 0 || objectId_.isEmpty())
        return false;
    const auto *object = dynamic_cast<const ObjectDisplable *>(GObjectPool::instance().find(objectId_));
    // The object is looked up again: it may have been deleted, left the active file, taken another
    // gid, or lost vertices since the snap.
    if (!object || !isOfActiveFile(object) || object->gid_ != objectGid_ || pointIndex_ < 0
        || pointIndex_ >= object->obPointCount())
        return false;
    if (gid)
        *gid = objectGid_;
    if (index)
        *index = pointIndex_;
    return true;
}

void TentativeImplementationCad::show(const Point3 &point, Display *view)
{
    // The base runs first, so point_ and shown_ are set even when no view gets a cross.
    TentativeImplementation::show(point, view);
    // A cross left at the old candidate would lie about what a click takes.
    removeMarker();
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene())
        return;
    scene_ = pack->scene();
    // One overlay is made per widget display of the pack; displays that are not widgets get no
    // cross.
    for (int i = 0; i < pack->displays_.count(); ++i) {
        if (auto *widget = dynamic_cast<Widget *>(pack->displays_.get(i)))
            overlays_.append(new MarkerOverlay(widget, Point2F(point.x(), point.y()), markerStyle_.get()));
    }
}

void TentativeImplementationCad::removeMarker()
{
    // Deleting a child repaints what lay under it from the cached image.
    for (const QPointer<QWidget> &overlay : overlays_)
        delete overlay.data();
    overlays_.clear();
}

QVector<QWidget *> TentativeImplementationCad::markerOverlays() const
{
    QVector<QWidget *> result;
    // Overlays already destroyed along with their view are left out.
    for (const QPointer<QWidget> &overlay : overlays_) {
        if (overlay)
            result.append(overlay.data());
    }
    return result;
}

} // namespace Orx
