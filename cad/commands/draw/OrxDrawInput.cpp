/*
 * Gathers the steps the drawing commands share. It resolves the target file and takes clicked
 * points with the snap glue they carry. It holds them in points_ with a parallel glued_ list,
 * converts them to a file's own coordinates and object points, builds the overlay preview and
 * writes panel pieces. points_ and glued_ are appended and cleared together, so entry i of one
 * belongs to entry i of the other. A glue is checked against the file by pointer and path when it
 * is used, before it becomes a relative object point.
 */
#include "OrxDrawInput.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxControlSnippet.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityPack.h"
#include "OrxGFileObjects.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"
#include "OrxObjectDisplable.h"
#include "OrxPanelSnippet.h"
#include "OrxRootPath.h"
#include "OrxStyle.h"
#include "OrxTakenPoint.h"
#include "OrxZmlWriter.h"

#include <QHash>

#include <cmath>
#include <cstdio>

namespace Orx {

QString DrawInput::pointHint() const
{
    return isEmpty() ? QStringLiteral("enter first point") : QStringLiteral("enter second point or reset");
}

GFile *DrawInput::targetFile(Display *view)
{
    // A view without a pack shows nothing, so no file is offered even when one is active.
    if (!view || !view->pack())
        return nullptr;
    return ActiveFile::file();
}

DrawInput::Taken DrawInput::taken(const QPointF &point) const
{
    Taken t;
    t.point = point;
    if (glue_ == Glue::None)
        return t;
    const TakenPoint vertex(point);
    // A non-positive gid means the click took no vertex, and the point stays unglued.
    if (vertex.objectGid_ <= 0)
        return t;
    t.gid = vertex.objectGid_;
    t.index = vertex.pointIndex_;
    // Plain Vertex keeps the gid and index but not the offset, and the point stays as delivered.
    // With VertexWithOffset, a click at (5,5) with offset (0.5,-1) is held at (5.5,4).
    if (glue_ == Glue::VertexWithOffset && isFinite(vertex.offset_)) {
        t.offset = vertex.offset_;
        t.point = point + vertex.offset_;
    }
    return t;
}

void DrawInput::append(const Taken &taken, const GFile *file)
{
    points_.append(taken.point);
    Glued g;
    // Without a file the glue is dropped, but an empty Glued entry is still appended so both lists
    // stay aligned.
    if (taken.gid > 0 && file) {
        g.gid = taken.gid;
        g.index = taken.index;
        g.offset = taken.offset;
        g.file = file;
        // The path is copied now, so glueOf can compare it with the file's path at the time of
        // use.
        g.path = file->path_;
    }
    glued_.append(g);
}

void DrawInput::append(const QPointF &point, const GFile *file)
{
    Taken t;
    t.point = point;
    append(t, file);
}

void DrawInput::clear()
{
    points_.clear();
    glued_.clear();
}

DrawInput::Taken DrawInput::held(int i) const
{
    Taken t;
    // An index out of range gives an unglued point at the origin.
    if (i < 0 || i >= points_.count())
        return t;
    t.point = points_.at(i);
    t.gid = glued_.at(i).gid;
    t.index = glued_.at(i).index;
    t.offset = glued_.at(i).offset;
    return t;
}

DrawInput::Taken DrawInput::glueOf(int i, const GFile *file) const
{
    Taken t = held(i);
    if (t.gid <= 0)
        return t;
    const Glued &g = glued_.at(i);
    // The pointer alone could name a newer file at the same address.
    if (!file || g.file != file || g.path != file->path_) {
        t.gid = 0;
        t.index = 0;
        t.offset = QPointF();
    }
    return t;
}

QPointF DrawInput::local(int i, const GFile &file) const
{
    // The index goes through get, which wraps as at() does.
    return file.toLocal(points_.get(i));
}

QList<QPointF> DrawInput::local(const GFile &file) const
{
    QList<QPointF> list;
    list.reserve(points_.count());
    for (const Point2F &p : points_)
        list.append(file.toLocal(p));
    return list;
}

QList<Point2F> DrawInput::localF(const GFile &file) const
{
    QList<Point2F> list;
    list.reserve(points_.count());
    for (const Point2F &p : points_)
        list.append(Point2F(file.toLocal(p)));
    return list;
}

ObPoint *DrawInput::obPoint(int i, const GFile &file) const
{
    const Taken t = glueOf(i, &file);
    const QPointF position = local(i, file);
    // A glue that glueOf dropped gives an absolute point at the local position.
    if (t.gid <= 0)
        return new ObPointXy(position);
    // The offset is kept in the file's own coordinates, where the vertex
    // lies: in a scaled or turned file it turns and scales with it.
    const QPointF offset = t.offset.isNull() ? QPointF() : position - file.toLocal(t.point - t.offset);
    // The relative point gets the vertex's gid and index, its local position and the local offset.
    // A null offset stays exactly zero instead of a rounded difference.
    return new ObPointRel(t.gid, t.index, position, offset);
}

void DrawInput::appendEnds(ObjectDisplable &object, const GFile &file) const
{
    object.points_.append(obPoint(0, file));
    // glueOf is asked again, so the message reports the same check that obPoint made.
    std::fputs(glueOf(0, &file).gid > 0 ? "point0 is snap" : "point0 is real", stdout);
    object.points_.append(obPoint(1, file));
    std::fputs(glueOf(1, &file).gid > 0 ? " - point1 is snap\n" : " - point1 is real\n", stdout);
    std::fflush(stdout);
}

void DrawInput::countChange(GFile *file)
{
    if (file)
        file->changeCounter_ = GFile::addToGid(file->changeCounter_, 1);
}

EntityPack *DrawInput::beginPreview(Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene())
        return nullptr;
    // Only a pack that shows a scene is cleared; otherwise an old preview stays as it was.
    pack->clearDynamic();
    return pack;
}

EntityPack *DrawInput::beginHeldPreview(Display *view) const
{
    if (isEmpty())
        return nullptr;
    // Without an active file, any shown preview is taken off rather than left stale.
    if (!ActiveFile::file()) {
        dropPreview(view);
        return nullptr;
    }
    return beginPreview(view);
}

void DrawInput::endPreview(EntityPack *pack)
{
    if (pack)
        pack->updateDynamic();
}

void DrawInput::addObject(EntityPack *pack, const ObjectDisplable &object)
{
    if (!pack)
        return;
    EntityList entities;
    // The object displays itself into a temporary list for the pack's scene, and each entity is
    // then added to the dynamic layer.
    object.display(entities, pack->scene());
    for (int i = 0; i < entities.count(); ++i)
        pack->addDynamic(entities.get(i));
}

EntityLine *DrawInput::styledLine(const Color &color, double width, const QVector<Point2F> &points)
{
    // The line style name is read on every call, so a style change shows on the next preview.
    const QString lineType = QString::fromUtf8(CadAttrCol::instance()->style_.value_);
    auto *line = new EntityLine(Style::createLineByName(color, width, lineType, QByteArray()), true, nullptr);
    for (const Point2F &p : points)
        line->points_.append(p);
    return line;
}

void DrawInput::clearPreview(Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack)
        return;
    pack->clearDynamic();
    pack->updateDynamic();
}

void DrawInput::dropPreview(Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    // The repaint happens only when something is shown, so repeated moves without a file do no
    // drawing work.
    if (pack && pack->dynamicLayer_.count() > 0) {
        pack->clearDynamic();
        pack->updateDynamic();
    }
}

GFile *DrawInput::placementFile(const GFile &placement)
{
    // The hash lives on the heap behind a static reference and is never destroyed, so no
    // destructor runs for these files at exit.
    static auto &files = *new QHash<QString, GFile *>();
    GFile *&file = files[rootPath()];
    if (!file)
        file = new GFileObjects(QString());
    // The placement is copied on every call, so a shared file follows the mirroring, scale, angle
    // and offset of whichever file is previewed.
    file->mirrorY_ = placement.mirrorY_;
    file->mirrorX_ = placement.mirrorX_;
    file->scale_ = placement.scale_;
    file->angle_ = placement.angle_;
    file->offset_ = placement.offset_;
    return file;
}

QString DrawInput::iconPath(const QString &name)
{
    return rootPath() + QStringLiteral("/resource/icons/") + name + QStringLiteral(".png");
}

void DrawInput::addSwitch(ZmlWriter &w, const QString &icon, const QByteArray &command, bool on)
{
    ControlSnippet s;
    s.add("TC;CB;icon: ").addPlain(iconPath(icon));
    s.add(";cmd: " + command + (on ? " false" : " true") + ";;");
    addPanelSnippet(w, s);
}

void DrawInput::addEdit(ZmlWriter &w, const QByteArray &command, double value)
{
    // The value is written with up to 6 significant digits, so 0.1234567 shows as 0.123457.
    addPanelSnippet(w, "TC;control: edit;text: " + QByteArray::number(value, 'g', 6) + ";width: 40;cmd: "
                           + command + " \"$TEXT\";;");
}

void DrawInput::addLineSymbology(ZmlWriter &w)
{
    addPanelSnippet(w, controlsColor());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsWidth());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsLineStyle());
}

void DrawInput::addBackgroundColor(ZmlWriter &w)
{
    // The variant is chosen from the setting at the time the ZML is written.
    if (CadAttrCol::instance()->color2Use_.value_) {
        w.add(QStringLiteral("TC;CT;text: background color:;;TC;CT;text: <space>;;"));
        addPanelSnippet(w, controlsColor("second"));
        w.add(QStringLiteral("TC;CT;text: <space>;;TC;CB;text: not use;cmd: cad_set_color2_use;;"));
    } else {
        w.add(QStringLiteral("TC;CB;text: background not used;cmd: cad_set_color2_use;;"));
    }
}

void DrawInput::addBoundaryColor(ZmlWriter &w)
{
    if (CadAttrCol::instance()->colorUse_.value_) {
        w.add(QStringLiteral("TC;CT;text: boundary color:;;"));
        addPanelSnippet(w, controlsColor());
        w.add(QStringLiteral("TC;CT;text: <space>;;TC;CB;text: not use;cmd: cad_set_color_use;;"));
    } else {
        w.add(QStringLiteral("TC;CB;text: boundary not used;cmd: cad_set_color_use;;"));
    }
}

QPointF DrawInput::ortho(const QPointF &first, const QPointF &point)
{
    const QPointF d = point - first;
    // From first (0,0), point (3,1) becomes (3,0); on a tie such as (2,2), the vertical (0,2) is
    // chosen.
    return std::fabs(d.x()) > std::fabs(d.y()) ? QPointF(point.x(), first.y()) : QPointF(first.x(), point.y());
}

bool DrawInput::isFinite(const QPointF &point)
{
    // NaN fails isfinite as well, so a point with any NaN or infinite coordinate is rejected.
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace Orx
