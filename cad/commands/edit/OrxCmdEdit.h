#pragma once

#include "OrxCmdCad.h"
#include "OrxWeakObject.h"

#include <QPointF>

namespace Orx {

class CadObject_linePro;
class EntityPack;
class Filter;
class GFile;
class ZmlWriter;

// What the editing commands share: picking objects of the active file with
// a click, stepping through the objects under that click with resets,
// showing the object a click would pick while the cursor moves, and the
// edits themselves (moving a vertex, counting the change, unselecting).
//
// A pick selects the object; the selection carries it from one click to the
// next (it shows there once the click's update lock has ended), so a command
// asks the selection at the start of each click which step it is in and
// keeps no pointer to a drawing object between clicks.
class CmdEdit : public CmdCad
{
public:
    explicit CmdEdit(const QString &name);
    ~CmdEdit() override;

    // The first object of the selection when it belongs to the active file;
    // null without an active file, with an empty selection or when the
    // first selected object belongs to another file.
    static ObjectDisplable *firstSelected();
    // firstSelected() when it is a line these commands can edit (a plain
    // line with at least two vertices), else null.
    static CadObject_linePro *selectedLine();
    // Clears every selection mark, inside one update lock.
    static void unselectAll();

    // Moves vertex `index` of the object to the stored position (file
    // coordinates). A glued vertex that moves becomes a plain point there:
    // kept glued it would jump back onto its target at the next
    // recalculation. The object is marked changed.
    static void moveVertex(ObjectDisplable *object, int index, const QPointF &stored);
    // Raises the change counter of the object's own file by one.
    static void countEdit(const ObjectDisplable *object);
    // Vertex `index` of the object in the stored coordinates of `file`: its
    // placed position brought back through that file's placement. For an
    // object of `file` itself this is the stored position.
    static QPointF vertexIn(const ObjectDisplable *object, int index, const GFile *file);

    // The view's entity pack when it shows a scene, else null.
    static EntityPack *packOf(Display *view);
    // A preview line (magenta, width 2, drawing coordinates) on the pack's
    // dynamic layer.
    static void addPreviewLine(EntityPack *pack, const QPointF &a, const QPointF &b);

    // The panel controls of the offset mode shared by trim and the parallel
    // copy: the "offset_use" button, and while it is on a gap, "offset:" and
    // the offset edit box.
    static void addOffsetControls(ZmlWriter &writer);

    // The object the cursor highlights now (empty when none).
    const WeakObject &hovered() const { return hovered_; }
    // The number of candidates left of the last picking click.
    int candidatesLeft() const { return candidates_.size(); }

protected:
    // The picking click: the unselected objects under the point that belong
    // to the active file and that `kind` accepts (null: any) become the
    // candidates, smallest first, and the first of them is selected and
    // returned. Null, with the candidates emptied, when nothing is under the
    // point; null, with nothing changed, without an active file or without
    // a view showing a scene.
    ObjectDisplable *pickAt(const QPointF &point, Display *view, Filter *kind);
    // The same with a filter of the caller's own, which alone decides (the
    // second pick of trim to other may take a line of a reference).
    ObjectDisplable *pickWith(const QPointF &point, Display *view, Filter *filter);
    // The reset of a picking command: unselects everything and selects the
    // next candidate of the last picking click, which it returns (null when
    // none is left).
    ObjectDisplable *pickNext();
    // Takes the next candidate of the last picking click off the list,
    // selects it and returns it, unselecting nothing; null when none is
    // left (or another file became active since the click).
    ObjectDisplable *takeCandidate();

    // Shows on the overlay the object a picking click at the cursor would
    // take (the filters of pickAt or pickWith). Only the overlay repaints,
    // and only when the highlighted object changes.
    void hoverAt(const QPointF &cursor, Display *view, Filter *kind);
    void hoverWith(const QPointF &cursor, Display *view, Filter *filter);
    // Clears and repaints the dynamic layer and forgets the highlight.
    void clearOverlay(Display *view);
    // Forgets the highlight without repainting (the caller clears the
    // layer itself).
    void forgetHover() { hovered_.reset(); }

private:
    WeakObject hovered_;
    // The file that was active at the last picking click; compared, never
    // used.
    const GFile *pickFile_ = nullptr;
};

} // namespace Orx
