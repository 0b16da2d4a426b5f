/*
 * Sets and clears the selection mark of objects of the active drawing, either one object per click
 * or all objects inside a rectangle. The selectMode_ setting chooses the mode on every call. In
 * single mode, enterPoint gathers the candidates under the click. enterReset then toggles the last
 * pick back and moves on to the next candidate. In rectangle mode the first click is stored as a
 * corner, and the second toggles the objects inside the box and forgets the corner.
 */
#include "OrxCmd_object_select.h"

#include "OrxActiveFile.h"
#include "OrxBox2.h"
#include "OrxCadSettings.h"
#include "OrxColor.h"
#include "OrxControlSnippet.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxFilterFile.h"
#include "OrxGFile.h"
#include "OrxGObjectPool.h"
#include "OrxObjectDisplable.h"
#include "OrxPanelSnippet.h"
#include "OrxRef.h"
#include "OrxRefColSelection.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>

namespace Orx {

namespace {

EntityPack *packWithScene(Display *view)
{
    // Null when there is no view or its pack shows no scene, so callers need one check.
    EntityPack *pack = view ? view->pack() : nullptr;
    return pack && pack->scene() ? pack : nullptr;
}

Box2 boxOf(const QPointF &a, const QPointF &b)
{
    // Corners may come in any order.
    return Box2(std::fmin(a.x(), b.x()), std::fmax(a.x(), b.x()), std::fmin(a.y(), b.y()),
                std::fmax(a.y(), b.y()));
}

// An icon button of the panel: the icon path is data, the command template.
void addIconButton(ZmlWriter &w, const QString &icon, const QByteArray &command)
{
    ControlSnippet button;
    button.add("TC;CB;icon: ").addPlain(rootPath() + QStringLiteral("/resource/icons/") + icon);
    button.add(";cmd: " + command + ";;");
    addPanelSnippet(w, button);
}

} // namespace

Cmd_object_select::Cmd_object_select() : CmdCad(QStringLiteral("select"))
{
}

bool Cmd_object_select::singleMode()
{
    // Any nonzero selectMode_ means single; 0 means rectangle.
    return CadSettings::instance()->selectMode_ != 0;
}

QString Cmd_object_select::hint() const
{
    QString text;
    if (singleMode()) {
        text = picked() ? QStringLiteral("enter point to select/unselect object, reset unselects and if "
                                         "possible it select another possible object")
                        : QStringLiteral("enter point to select object");
    } else {
        text = QStringLiteral("enter ") + (hasCorner() ? QStringLiteral("second") : QStringLiteral("first"))
            + QStringLiteral(" point of selection rectangle");
    }
    // The count is of the whole selection, objects of other drawings included.
    return text + QStringLiteral(" [") + QString::number(GObjectPool::instance().selection()->count())
        + QStringLiteral(" selected ]");
}

QString Cmd_object_select::dialogZml() const
{
    const CadSettings *settings = CadSettings::instance();
    const bool single = singleMode();
    ZmlWriter w;
    // The label follows both settings, e.g. "unselect by rectangle:".
    w.add(QStringLiteral("TC;CT;text: ") + (settings->unselectMode_ ? QStringLiteral("unselect ") : QStringLiteral("select "))
          + (single ? QStringLiteral("single:;;") : QStringLiteral("by rectangle:;;")));
    addIconButton(w,
                  single ? QStringLiteral("cad_set_select_mode_single.png")
                         : QStringLiteral("cad_set_select_mode_rectangle.png"),
                  "cad_set_select_mode");
    addIconButton(w,
                  settings->unselectMode_ ? QStringLiteral("cad_set_unselect_mode_unselect.png")
                                          : QStringLiteral("cad_set_unselect_mode_select.png"),
                  "cad_set_unselect_mode");
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    w.add(QStringLiteral("TC;CT;text: unselect all:;;"));
    addIconButton(w, QStringLiteral("cad_unselect_all.png"), "cad_unselect_all");
    return w.text();
}

ObjectDisplable *Cmd_object_select::toggleNextCandidate()
{
    // Candidates of a drawing that is no longer active are not taken.
    const GFile *file = ActiveFile::file();
    // Stale candidates are dropped from the front until one belongs to the active drawing; with no
    // active drawing all are dropped.
    while (!candidates_.isEmpty() && (!file || candidates_.first()->parent_ != file))
        candidates_.removeFirst();
    return pickCandidate();
}

void Cmd_object_select::toggleInside(const Box2 &box, Display *view)
{
    const GFile *file = ActiveFile::file();
    // Every ref of the scene is tested; no index narrows the search.
    for (Ref *ref : view->pack()->scene()->refs()) {
        auto *object = dynamic_cast<ObjectDisplable *>(ref->object());
        if (!object || object->parent_ != file || !object->isInFile())
            continue;
        // The object is toggled only when every point is inside; an object with no points counts
        // as inside.
        bool inside = true;
        for (int i = 0; i < object->points_.count() && inside; ++i)
            inside = box.contains(Point2F(object->point(i)));
        if (inside)
            object->setSelected(!object->selected_);
    }
}

void Cmd_object_select::enterPoint(const QPointF &point, Display *view)
{
    EntityPack *pack = packWithScene(view);
    GFile *file = ActiveFile::file();
    // Non-finite clicks are ignored before anything changes.
    if (!pack || !file || !std::isfinite(point.x()) || !std::isfinite(point.y()))
        return;
    UpdateLock lock;
    pack->clearDynamic();
    pack->updateDynamic();
    // Each click starts a fresh candidate list, so a later reset steps only through this click's
    // candidates.
    candidates_.clear();
    if (singleMode()) {
        FilterFile inFile(file);
        // With unselectMode_ only marked objects become candidates, so the click unmarks.
        findCandidates(point, view, &inFile, CadSettings::instance()->unselectMode_);
        picked_.reset(toggleNextCandidate());
        return;
    }
    if (points_.isEmpty()) {
        points_.append(point);
        return;
    }
    // The second corner toggles and forgets the first, so the next click starts a new rectangle.
    toggleInside(boxOf(points_.first(), point), view);
    points_.clear();
}

void Cmd_object_select::enterMove(const QPointF &point, Display *view)
{
    EntityPack *pack = packWithScene(view);
    if (!pack)
        return;
    // The old preview is always removed; a new rectangle is drawn only while a first corner waits.
    pack->clearDynamic();
    if (!singleMode() && hasCorner()) {
        const Box2 box = boxOf(points_.first(), point);
        auto *outline = new EntityLine(Color(Color::black), 0.25, nullptr);
        for (int i = 0; i <= 4; ++i)
            outline->points_.append(box.corner(i));
        pack->addDynamic(outline);
    }
    pack->updateDynamic();
}

void Cmd_object_select::enterReset(Display *)
{
    UpdateLock lock;
    // Toggling back undoes the last pick; if that object is gone, nothing is undone.
    if (ObjectDisplable *last = picked_.get())
        last->setSelected(!last->selected_);
    picked_.reset(toggleNextCandidate());
}

} // namespace Orx
