/*
 * Implements the delete command: a click with an empty selection picks an object, and a click with
 * a selection deletes the selected objects of the active file. The hover outline shows only while
 * nothing is selected, and resets step through the candidates of the last pick.
 */
#include "OrxCmd_object_delete.h"

#include "OrxActiveFile.h"
#include "OrxGFile.h"
#include "OrxGObjectPool.h"
#include "OrxObjectDisplable.h"
#include "OrxRef.h"
#include "OrxRefColSelection.h"
#include "OrxUpdateLock.h"

#include <QVector>

namespace Orx {

Cmd_object_delete::Cmd_object_delete() : CmdEdit(QStringLiteral("delete"))
{
    UpdateLock lock;
}

QString Cmd_object_delete::hint() const
{
    if (GObjectPool::instance().selection()->count() > 0)
        return QStringLiteral("enter point to delete selected object, reset to unselect");
    return QStringLiteral("enter point select object");
}

void Cmd_object_delete::enterPoint(const QPointF &point, Display *view)
{
    GFile *file = ActiveFile::file();
    if (!file || !packOf(view))
        return;
    UpdateLock lock;
    clearOverlay(view);
    RefColSelection *selection = GObjectPool::instance().selection();
    // Empty selection: this click picks instead of deleting.
    if (selection->count() == 0) {
        candidates_.clear();
        pickAt(point, view, nullptr);
        return;
    }
    // Listed first: each deletion takes the object out of the selection.
    // Objects of other drawings (selected before another one became
    // active) are not this drawing's to delete.
    QVector<ObjectDisplable *> doomed;
    doomed.reserve(selection->count());
    for (Ref *ref : selection->refs()) {
        auto *object = dynamic_cast<ObjectDisplable *>(ref->object());
        if (object && object->parent_ == file && object->isInFile())
            doomed.append(object);
    }
    for (ObjectDisplable *object : doomed) {
        // The edit is counted before the delete, while the object can still be reached.
        countEdit(object);
        delete object;
    }
    unselectAll();
    // Candidates of the last pick are dropped because some of them may have been deleted.
    candidates_.clear();
}

void Cmd_object_delete::enterMove(const QPointF &point, Display *view)
{
    if (GObjectPool::instance().selection()->count() == 0)
        hoverAt(point, view, nullptr);
    else if (hovered().isSet())
        clearOverlay(view);
}

void Cmd_object_delete::enterReset(Display *view)
{
    pickNext();
    clearOverlay(view);
}

} // namespace Orx
