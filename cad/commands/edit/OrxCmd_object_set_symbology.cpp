/*
 * Carries drawing attributes between the current settings and the selected objects of the active
 * drawing. While nothing is selected, a click picks and a cursor move hovers. Once something is
 * selected, the next click sets or captures, depending on attributeLinePick_, then unselects
 * everything. That returns the command to picking.
 */
#include "OrxCmd_object_set_symbology.h"

#include "OrxActiveFile.h"
#include "OrxCadControls.h"
#include "OrxCadSettings.h"
#include "OrxControlSnippet.h"
#include "OrxGFile.h"
#include "OrxGObjectPool.h"
#include "OrxObjectDisplable.h"
#include "OrxPanelSnippet.h"
#include "OrxRef.h"
#include "OrxRefColSelection.h"
#include "OrxRootPath.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {

Cmd_object_set_symbology::Cmd_object_set_symbology() : CmdEdit(QStringLiteral("set symbology"))
{
}

QString Cmd_object_set_symbology::hint() const
{
    // An empty selection means the next click picks, whatever the mode.
    if (GObjectPool::instance().selection()->count() == 0)
        return QStringLiteral("enter point to select object");
    if (CadSettings::instance()->attributeLinePick_)
        return QStringLiteral("enter point to capture object attributes, reset to cancel selection");
    return QStringLiteral("enter point to set object attributes, reset to cancel selection");
}

QString Cmd_object_set_symbology::dialogZml() const
{
    const bool capture = CadSettings::instance()->attributeLinePick_;
    // The width choice holds an edit box.
    ZmlWriter w(true);
    ControlSnippet mode;
    mode.add("TC;CB;icon: ")
        .addPlain(rootPath()
                  + (capture ? QStringLiteral("/resource/icons/attribute_line_pick_on.png")
                             : QStringLiteral("/resource/icons/attribute_line_pick_off.png")))
        .add(";cmd: cad_set_attribute_line_pick;;");
    addPanelSnippet(w, mode);
    // Two spacer cells sit between the mode button and its caption; each "<hup>" cell opens a new
    // row.
    w.add(QStringLiteral("TC;CT;text: <space>;;TC;CT;text: <space>;;"));
    w.add(capture ? QStringLiteral("TC;CT;text: Capture mode;;") : QStringLiteral("TC;CT;text: Set mode;;"));
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsColor());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsWidth());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsLineStyle());
    return w.text();
}

QList<ObjectDisplable *> Cmd_object_set_symbology::selectedOfActiveFile()
{
    QList<ObjectDisplable *> objects;
    const GFile *file = ActiveFile::file();
    // No active drawing gives an empty list.
    if (!file)
        return objects;
    for (Ref *ref : GObjectPool::instance().selection()->refs()) {
        auto *object = dynamic_cast<ObjectDisplable *>(ref->object());
        // Objects of other drawings or removed from their file are skipped, even when selected.
        if (object && object->parent_ == file && object->isInFile())
            objects.append(object);
    }
    return objects;
}

void Cmd_object_set_symbology::enterPoint(const QPointF &point, Display *view)
{
    if (!ActiveFile::file() || !packOf(view))
        return;
    UpdateLock lock;
    clearOverlay(view);
    if (GObjectPool::instance().selection()->count() == 0) {
        // No filter: any object under the click may be picked.
        pickAt(point, view, nullptr);
        return;
    }
    const QList<ObjectDisplable *> objects = selectedOfActiveFile();
    if (CadSettings::instance()->attributeLinePick_) {
        // Only the first selected object is read; with none of the active drawing, nothing is
        // captured.
        if (!objects.isEmpty())
            objects.first()->captureSymbology();
    } else {
        for (ObjectDisplable *object : objects) {
            object->setSymbology();
            object->modifiedSet();
            // Each set object raises its file's change counter.
            countEdit(object);
        }
    }
    // Unselecting in both modes returns the command to picking for its next click.
    unselectAll();
}

void Cmd_object_set_symbology::enterMove(const QPointF &point, Display *view)
{
    if (GObjectPool::instance().selection()->count() == 0)
        hoverAt(point, view, nullptr);
    else if (hovered().isSet())
        clearOverlay(view);
}

void Cmd_object_set_symbology::enterReset(Display *view)
{
    // The overlay is cleared after stepping so no outline of the previous pick remains.
    pickNext();
    clearOverlay(view);
}

} // namespace Orx
