/*
 * Cuts or extends a line to its crossing with a second line over three clicks, with the step read
 * from two WeakObjects. With no line to trim the click picks one; with no line to trim by it picks
 * that one and shows the preview; with both set it applies trimmedPoints and starts over.
 * lineToTrim() is null once its line leaves the active file, and lineToTrimBy() is null whenever
 * lineToTrim() is, so losing the first line restarts the sequence. firstPick_ and secondPick_ keep
 * the clicks that decide which side of the crossing each line keeps.
 */
#include "OrxCmd_object_trimtoother.h"

#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadSettings.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxFilterFile.h"
#include "OrxFilterLinePro.h"
#include "OrxGFile.h"
#include "OrxControlSnippet.h"
#include "OrxPanelSnippet.h"
#include "OrxRay2.h"
#include "OrxRootPath.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {

namespace {

// Every object but one: the line to trim never trims itself, also when
// something unselected it meanwhile.
class FilterNot : public Filter
{
public:
    explicit FilterNot(const GObject *object) : object_(object) {}
    bool accepts(const GObject *object) const override { return object != object_; }

private:
    const GObject *object_;
};

bool both()
{
    // Read on every call, so switching the setting takes effect at the next click or preview.
    return CadSettings::instance()->trimtootherBoth_;
}

} // namespace

Cmd_object_trimtoother::Cmd_object_trimtoother() : CmdEdit(QStringLiteral("trim to"))
{
}

CadObject_linePro *Cmd_object_trimtoother::lineToTrim() const
{
    auto *line = lineToTrim_.as<CadObject_linePro>();
    // A line of another file, for example after the active drawing changed, counts as no line,
    // which puts enterPoint back at its first step.
    return line && line->parent_ == ActiveFile::file() ? line : nullptr;
}

CadObject_linePro *Cmd_object_trimtoother::lineToTrimBy() const
{
    return lineToTrim() ? lineToTrimBy_.as<CadObject_linePro>() : nullptr;
}

QString Cmd_object_trimtoother::hint() const
{
    if (!lineToTrim())
        return QStringLiteral("select line to trim");
    if (!lineToTrimBy())
        return QStringLiteral("select line to trim by");
    return QStringLiteral("enter point to confirm");
}

QString Cmd_object_trimtoother::dialogZml() const
{
    ControlSnippet button;
    button.add("TC;CB;icon: ")
        .addPlain(rootPath()
                  + (both() ? QStringLiteral("/resource/icons/trimtoother_both.png")
                            : QStringLiteral("/resource/icons/trimtoother_both_not.png")));
    button.add(";cmd: cad_set_trimtoother_both;;");
    ZmlWriter w;
    addPanelSnippet(w, button);
    return w.text();
}

bool Cmd_object_trimtoother::trimmedPoints(QPointF *a, QPointF *b, bool swapped) const
{
    const CadObject_linePro *trim = lineToTrim();
    const CadObject_linePro *by = lineToTrimBy();
    const GFile *file = ActiveFile::file();
    if (!trim || !by || !file)
        return false;
    const CadObject_linePro &l = swapped ? *by : *trim;
    const CadObject_linePro &k = swapped ? *trim : *by;
    const QPointF c = file->toLocal(swapped ? secondPick_ : firstPick_);

    const Point2F p0 = vertexIn(&l, 0, file);
    const Point2F p1 = vertexIn(&l, 1, file);
    const Point2F q0 = vertexIn(&k, 0, file);
    const Point2F q1 = vertexIn(&k, 1, file);
    *a = p0;
    *b = p1;
    const Ray2 ray(p0, p1);
    double t = 0.0;
    if (!ray.intersect(Ray2(q0, q1), t))
        return false;
    const QPointF x = ray.pointAt(t);

    // The crossing lies between the vertices, so the line is cut and the vertex with the larger
    // angle, the one on the pick's side, stays. Example: p0 (0,0), p1 (10,0), crossing (5,0), pick
    // (2,0.1): a1 is about 175 degrees and a2 about 1, so b becomes the crossing and (0,0) to
    // (5,0) remains.
    if (t >= 0.0 && t <= 1.0) {
        // The part of the line on the side of the pick remains.
        const Vector2F toX = Point2F(c) - Point2F(x);
        const double a1 = toX.angleBetween(Point2F(c) - p0).degrees();
        const double a2 = toX.angleBetween(Point2F(c) - p1).degrees();
        if (a1 > a2)
            *b = x;
        else
            *a = x;
    } else if ((p1 - x).lengthSquared() > (p0 - x).lengthSquared()) {
        *a = x;
    } else {
        *b = x;
    }
    return true;
}

void Cmd_object_trimtoother::drawPreview(Display *view)
{
    EntityPack *pack = packOf(view);
    const GFile *file = ActiveFile::file();
    if (!pack || !file)
        return;
    QPointF a;
    QPointF b;
    // The result is not checked: for parallel lines a and b hold the line as it is, and that is
    // what gets drawn.
    trimmedPoints(&a, &b, false);
    addPreviewLine(pack, file->toGlobal(a), file->toGlobal(b));
    const CadObject_linePro *by = lineToTrimBy();
    if (both() && by && by->parent_ == file) {
        trimmedPoints(&a, &b, true);
        addPreviewLine(pack, file->toGlobal(a), file->toGlobal(b));
    }
    pack->updateDynamic();
}

void Cmd_object_trimtoother::enterPoint(const QPointF &point, Display *view)
{
    GFile *file = ActiveFile::file();
    if (!packOf(view) || !file)
        return;
    UpdateLock lock;
    clearOverlay(view);

    CadObject_linePro *trim = lineToTrim();
    CadObject_linePro *by = lineToTrimBy();
    if (!trim) {
        // Cleared so that an old line to trim by does not come back to life once a new line to
        // trim is set, which would skip the second step.
        lineToTrimBy_.reset();
        unselectAll();
        FilterLinePro lines;
        // A miss leaves the line to trim unset, so the next click picks again.
        lineToTrim_.reset(pickAt(point, view, &lines));
        firstPick_ = point;
        return;
    }

    if (!by) {
        FilterLinePro lines;
        FilterNot notTrim(trim);
        FilterFile ownFile(file);
        // A candidate must be a plain line other than the line to trim and, with both lines on,
        // belong to the active drawing, since it will be changed too.
        FilterCol filter(FilterCol::all, 3);
        filter.append(&lines);
        filter.append(&notTrim);
        if (both())
            filter.append(&ownFile);
        lineToTrimBy_.reset(pickWith(point, view, &filter));
        secondPick_ = point;
        if (lineToTrimBy())
            drawPreview(view);
        return;
    }

    // The confirming click: its position is not used. Parallel lines have
    // nothing to cut at and stay as they are.
    QPointF a;
    QPointF b;
    // Parallel lines change nothing, but the selection still clears and the command starts over.
    if (trimmedPoints(&a, &b, false)) {
        QPointF c;
        QPointF d;
        // Worked before the first line changes; the crossing is the same.
        const bool second = both() && by->parent_ == file && trimmedPoints(&c, &d, true);
        moveVertex(trim, 0, a);
        moveVertex(trim, 1, b);
        if (second) {
            moveVertex(by, 0, c);
            moveVertex(by, 1, d);
        }
        countEdit(trim);
    }
    unselectAll();
    lineToTrim_.reset();
    lineToTrimBy_.reset();
}

void Cmd_object_trimtoother::enterMove(const QPointF &point, Display *view)
{
    CadObject_linePro *trim = lineToTrim();
    if (!trim) {
        FilterLinePro lines;
        hoverAt(point, view, &lines);
        return;
    }
    if (lineToTrimBy())
        return;
    FilterLinePro lines;
    FilterNot notTrim(trim);
    // The same filter as the second click in enterPoint, so the highlight shows what a click would
    // take.
    FilterFile ownFile(ActiveFile::file());
    FilterCol filter(FilterCol::all, 3);
    filter.append(&lines);
    filter.append(&notTrim);
    if (both())
        filter.append(&ownFile);
    hoverWith(point, view, &filter);
}

void Cmd_object_trimtoother::enterReset(Display *view)
{
    UpdateLock lock;
    clearOverlay(view);
    CadObject_linePro *trim = lineToTrim();
    if (!trim) {
        lineToTrim_.reset();
        lineToTrimBy_.reset();
        return;
    }
    // After the second pick, the next candidate replaces the line to trim by; when there is none
    // it stays unset and the command is back at the second step.
    if (CadObject_linePro *by = lineToTrimBy()) {
        by->setSelected(false);
        lineToTrimBy_.reset(dynamic_cast<CadObject_linePro *>(takeCandidate()));
        if (lineToTrimBy())
            drawPreview(view);
        return;
    }
    // At the second step, the line to trim gives way to the next candidate, or to nothing, which
    // returns to the first step.
    lineToTrimBy_.reset();
    trim->setSelected(false);
    lineToTrim_.reset(dynamic_cast<CadObject_linePro *>(takeCandidate()));
}

} // namespace Orx
