/*
 * Implements the helpers that CmdEdit gives every editing command. A picking click fills
 * candidates_ through findCandidates, and takeCandidate hands them out from the front. pickFile_
 * ties those candidates to the file that was active at the click. Hovering runs the same filters
 * and keeps the highlighted object in the weak reference hovered_, drawing its outline on the
 * pack's dynamic layer. The static helpers move vertices, raise change counters and convert
 * vertices between files for the concrete commands.
 */
#include "OrxCmdEdit.h"

#include "OrxActiveFile.h"
#include "OrxCadControls.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxCanvas.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxDrawInput.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxFilterFile.h"
#include "OrxFilterLinePro.h"
#include "OrxGFile.h"
#include "OrxGObjectPool.h"
#include "OrxObPointRel.h"
#include "OrxPoint2FCol.h"
#include "OrxObPointXy.h"
#include "OrxControlSnippet.h"
#include "OrxPanelSnippet.h"
#include "OrxRef.h"
#include "OrxRefColSelection.h"
#include "OrxRootPath.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>

namespace Orx {

namespace {

// The objects of the active file that the kind filter (null: any) accepts.
// Lives for one click or move.
class ActiveFileFilter
{
public:
    ActiveFileFilter(GFile *file, Filter *kind) : file_(file), all_(FilterCol::all, 2)
    {
        // all_ holds the address of the member file_, so the combined filter is valid only while
        // this object lives.
        all_.append(&file_);
        if (kind)
            all_.append(kind);
    }
    Filter *filter() { return &all_; }

private:
    FilterFile file_;
    FilterCol all_;
};

// The outline of the object a click would pick: its vertices as placed
// (closed for an object with an area), or for an object of fewer than two
// vertices the box around it, one paper millimetre wider.
void addHighlight(EntityPack *pack, const ObjectDisplable &object, const Canvas &canvas)
{
    static const Color highlight(0, 160, 255);
    auto *line = new EntityLine(highlight, 1.0, nullptr);
    Point2FCol &points = line->points_.points();
    // The number of stored vertices chooses between an outline through the vertices and a box
    // around the object.
    const int n = object.points_.count();
    if (n >= 2) {
        for (int i = 0; i < n; ++i)
            points.append(object.point(i));
        // The outline is closed by repeating vertex 0, but only for three or more vertices with a
        // positive area.
        if (n >= 3 && object.area() > 0.0)
            points.append(object.point(0));
    } else {
        Box2 box = object.bound();
        if (box.isEmpty()) {
            // The line is deleted here because it never reaches the pack.
            delete line;
            return;
        }
        // The model length of 0.001 paper units along x; for example, with 100 model units per
        // paper unit the box grows by 0.1 on each side.
        const double mm = std::fabs(canvas.paperToModel(Point2F(0.001, 0.0)).x()
                                    - canvas.paperToModel(Point2F(0.0, 0.0)).x());
        // A non-finite conversion falls back to no growth rather than spreading NaN into the
        // outline.
        const double grow = std::isfinite(mm) ? mm : 0.0;
        const double x0 = box.minX() - grow, x1 = box.maxX() + grow;
        const double y0 = box.minY() - grow, y1 = box.maxY() + grow;
        for (const Point2F &p : {Point2F(x0, y0), Point2F(x1, y0), Point2F(x1, y1), Point2F(x0, y1),
                                 Point2F(x0, y0)})
            points.append(p);
    }
    pack->addDynamic(line);
}

} // namespace

CmdEdit::CmdEdit(const QString &name) : CmdCad(name)
{
}

CmdEdit::~CmdEdit() = default;

ObjectDisplable *CmdEdit::firstSelected()
{
    GFile *file = ActiveFile::file();
    if (!file)
        return nullptr;
    // Only the first reference of the selection counts; an empty selection gives null.
    const Ref *ref = GObjectPool::instance().selection()->refs().first();
    auto *object = ref ? dynamic_cast<ObjectDisplable *>(ref->object()) : nullptr;
    // The object must belong directly to the active file and still be in it.
    if (!object || object->parent_ != file || !object->isInFile())
        return nullptr;
    return object;
}

CadObject_linePro *CmdEdit::selectedLine()
{
    ObjectDisplable *object = firstSelected();
    // The static_cast below relies on FilterLinePro accepting only CadObject_linePro objects.
    if (!object || !FilterLinePro().accepts(object))
        return nullptr;
    return static_cast<CadObject_linePro *>(object);
}

void CmdEdit::unselectAll()
{
    GObjectPool::instance().selection()->unselectAll();
}

void CmdEdit::moveVertex(ObjectDisplable *object, int index, const QPointF &stored)
{
    // An index out of range is ignored without marking anything.
    if (!object || index < 0 || index >= object->points_.count())
        return;
    ObPoint *point = object->points_.at(index);
    const QPointF delta = stored - point->xy();
    // An unchanged position leaves the object unmarked.
    if (delta.x() == 0.0 && delta.y() == 0.0)
        return;
    if (point->asRel())
        object->points_.replace(index, new ObPointXy(stored));
    else
        point->move(delta);
    object->modifiedSet();
}

void CmdEdit::countEdit(const ObjectDisplable *object)
{
    // The counter is raised through GFile::addToGid; an object without a parent counts nothing.
    if (object && object->parent_)
        object->parent_->changeCounter_ = GFile::addToGid(object->parent_->changeCounter_, 1);
}

QPointF CmdEdit::vertexIn(const ObjectDisplable *object, int index, const GFile *file)
{
    // With no file, or with the object's own file, the stored position is returned as it stands;
    // otherwise the placed position goes through the file's toLocal.
    if (!file || object->parent_ == file)
        return object->points_.at(index)->xy();
    return file->toLocal(object->point(index));
}

EntityPack *CmdEdit::packOf(Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    // A pack that shows no scene counts as no pack.
    return pack && pack->scene() ? pack : nullptr;
}

void CmdEdit::addPreviewLine(EntityPack *pack, const QPointF &a, const QPointF &b)
{
    pack->addDynamic(new EntityLine(a, b, Color(255, 0, 255), 2.0));
}

void CmdEdit::addOffsetControls(ZmlWriter &writer)
{
    const bool on = CadSettingsItemCol::instance()->offsetUse_.value_;
    ControlSnippet button;
    button.add("TC;CB;icon: ").addPlain(rootPath() + QStringLiteral("/resource/icons/offset_use.png"));
    button.add(on ? ";cmd: cad_set_offset_use false;;" : ";cmd: cad_set_offset_use true;;");
    addPanelSnippet(writer, button);
    if (!on)
        return;
    writer.add(QStringLiteral("TC;CT;text: <space>;;TC;CT;text: offset:;;"));
    addPanelSnippet(writer, controlsOffset());
}

ObjectDisplable *CmdEdit::pickAt(const QPointF &point, Display *view, Filter *kind)
{
    GFile *file = ActiveFile::file();
    if (!file)
        return nullptr;
    ActiveFileFilter filter(file, kind);
    return pickWith(point, view, filter.filter());
}

ObjectDisplable *CmdEdit::pickWith(const QPointF &point, Display *view, Filter *filter)
{
    if (!packOf(view) || !ActiveFile::file())
        return nullptr;
    // Finding and selecting happen under one update lock.
    UpdateLock lock;
    findCandidates(point, view, filter, false);
    // Recorded so that takeCandidate can drop these candidates if another file becomes active.
    pickFile_ = ActiveFile::file();
    return takeCandidate();
}

ObjectDisplable *CmdEdit::pickNext()
{
    UpdateLock lock;
    unselectAll();
    return takeCandidate();
}

ObjectDisplable *CmdEdit::takeCandidate()
{
    // Candidates found while another file was active are not this file's.
    if (ActiveFile::file() != pickFile_)
        candidates_.clear();
    if (candidates_.isEmpty())
        return nullptr;
    ObjectDisplable *object = candidates_.takeFirst();
    object->setSelected(true);
    return object;
}

void CmdEdit::hoverAt(const QPointF &cursor, Display *view, Filter *kind)
{
    GFile *file = ActiveFile::file();
    if (!file) {
        // Without an active file the overlay is cleared only if a highlight is showing.
        if (hovered_.isSet())
            clearOverlay(view);
        return;
    }
    ActiveFileFilter filter(file, kind);
    hoverWith(cursor, view, filter.filter());
}

void CmdEdit::hoverWith(const QPointF &cursor, Display *view, Filter *filter)
{
    EntityPack *pack = packOf(view);
    if (!pack)
        return;
    const QList<ObjectDisplable *> under = objectsUnder(cursor, view, filter, false);
    ObjectDisplable *first = under.isEmpty() ? nullptr : under.first();
    // Returns early when nothing would change: the same live object is already highlighted, or
    // nothing is under the cursor and nothing is highlighted. This avoids repainting on every
    // move.
    if (first ? hovered_.refersTo(first) && hovered_.get() : !hovered_.isSet())
        return;
    pack->clearDynamic();
    hovered_.reset(first);
    if (first)
        addHighlight(pack, *first, view->canvas());
    pack->updateDynamic();
}

void CmdEdit::clearOverlay(Display *view)
{
    hovered_.reset();
    DrawInput::clearPreview(view);
}

} // namespace Orx
