#include "OrxCmd_draw_line.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadLine.h"
#include "OrxCadSettings.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityPack.h"
#include "OrxGFileObjects.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"
#include "OrxPanelSnippet.h"
#include "OrxRootPath.h"
#include "OrxSymbolPalette.h"
#include "OrxTakenPoint.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <QHash>

#include <cmath>
#include <cstdio>

namespace Orx {

namespace {

// The vertex a point just entered is glued to, as the snapping engine left
// it for this click (gid 0: none). A grid value of 0 or more never glues.
void snappedVertex(const QPointF &point, int *gid, int *index)
{
    const TakenPoint taken(point);
    *gid = taken.objectGid_;
    *index = taken.pointIndex_;
}

// The stored point of a line end at the file position: glued to the vertex
// (with no offset, whatever the grid value) or absolute.
ObPoint *linePoint(const QPointF &local, int gid, int index)
{
    if (gid > 0)
        return new ObPointRel(gid, index, local, QPointF());
    return new ObPointXy(local);
}

// The file a preview line draws with: the symbol libraries every drawing
// loads from the resource root, and the active file's placement. The
// preview's entities stay on the overlay after the move that made them,
// also when the drawing is closed or the command replaced meanwhile, so
// they must not refer to styles of a file: these libraries are never freed
// (one set per resource root).
GFile *previewFile(const GFile &placement)
{
    static auto &files = *new QHash<QString, GFile *>();
    GFile *&file = files[rootPath()];
    if (!file)
        file = new GFileObjects(QString());
    file->mirrorY_ = placement.mirrorY_;
    file->mirrorX_ = placement.mirrorX_;
    file->scale_ = placement.scale_;
    file->angle_ = placement.angle_;
    file->offset_ = placement.offset_;
    return file;
}

void clearPreview(Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack)
        return;
    pack->clearDynamic();
    pack->updateDynamic();
}

} // namespace

Cmd_draw_line::Cmd_draw_line() : CmdCad(QStringLiteral("draw line"))
{
}

Cmd_draw_line::~Cmd_draw_line() = default;

QString Cmd_draw_line::hint() const
{
    return linePoints_.isEmpty() ? QStringLiteral("enter first point")
                                 : QStringLiteral("enter second point or reset");
}

QString Cmd_draw_line::dialogHtml() const
{
    QString html = QStringLiteral("<p><a href='kcview:://#cad_set_ortho'>");
    html += CadSettings::instance()->ortho_ ? QStringLiteral("is ortho") : QStringLiteral("is not ortho");
    html += QStringLiteral("</a></p><p>");
    for (const char *name : {"white", "red", "green", "blue", "yellow", "cyan", "magenta", "gray", "lgray",
                             "dgray", "orange", "brown"}) {
        const QString n = QString::fromLatin1(name);
        html += QStringLiteral("<a href='kcview:://#cad_set_color ") + n.rightJustified(7, QLatin1Char(' '))
            + QStringLiteral("'> [") + n + QStringLiteral("]</a>");
    }
    html += QStringLiteral("</p>");
    return html;
}

QString Cmd_draw_line::dialogZml() const
{
    // The width and size rows hold edit boxes.
    ZmlWriter w(true);
    addPanelSnippet(w, controlsColor());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsWidth());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    const GFile *file = ActiveFile::file();
    w.add(QStringLiteral("TC;CT;text: beg:;;"));
    if (file)
        addPanelSnippet(w, symbolPalette(file->symbolsBeg_, QStringLiteral("line_beg")));
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    w.add(QStringLiteral("TC;CT;text: end:;;"));
    if (file)
        addPanelSnippet(w, symbolPalette(file->symbolsEnd_, QStringLiteral("line_end")));
    addPanelSnippet(w, controlsTextSize(0, CadSettings::instance()->symbolScale_, "size"));
    return w.text();
}

QPointF Cmd_draw_line::adjustPoint(const QPointF &point) const
{
    if (linePoints_.isEmpty() || !CadSettings::instance()->ortho_)
        return point;
    const QPointF first = linePoints_.get(0);
    const QPointF d = point - first;
    if (std::fabs(d.x()) > std::fabs(d.y()))
        return QPointF(point.x(), first.y());
    return QPointF(first.x(), point.y());
}

double Cmd_draw_line::currentSymbolSize()
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    if (attrs->metric_.value_)
        return attrs->size_.value_ * CadSettings::instance()->symbolScale_;
    return -attrs->size_.value_;
}

void Cmd_draw_line::applyAttributes(CadLine *line)
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    line->color_ = attrs->color_.value_;
    line->width_ = attrs->width_.value_;
    line->symbolBeg_ = attrs->symbolBeg_.value_;
    line->symbolEnd_ = attrs->symbolEnd_.value_;
    line->size_ = currentSymbolSize();
}

void Cmd_draw_line::forgetPoints()
{
    linePoints_.clear();
    firstGid_ = 0;
    firstIndex_ = 0;
    firstFile_ = nullptr;
}

void Cmd_draw_line::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = ActiveFile::file();
    // A point that reaches no drawing or no view is dropped whole: the
    // command neither holds it nor builds from it.
    if (!file || !view || !view->pack())
        return;

    int gid = 0;
    int index = 0;
    snappedVertex(point, &gid, &index);

    if (linePoints_.isEmpty()) {
        firstGid_ = gid;
        firstIndex_ = index;
        firstFile_ = file;
        linePoints_.append(point);
        clearPreview(view);
        return;
    }

    linePoints_.append(adjustPoint(point));
    // A glue taken in another drawing names an object of that one.
    if (firstFile_ != file)
        firstGid_ = 0;

    auto *line = new CadLine({}, file, 0);
    line->style_ = CadAttrCol::instance()->style_.value_;
    countActiveFileChange();

    const QPointF p0 = file->toLocal(linePoints_.get(0));
    const QPointF p1 = file->toLocal(linePoints_.get(1));
    line->points_.append(linePoint(p0, firstGid_, firstIndex_));
    std::fputs(firstGid_ > 0 ? "point0 is snap" : "point0 is real", stdout);
    line->points_.append(linePoint(p1, gid, index));
    std::fputs(gid > 0 ? " - point1 is snap\n" : " - point1 is real\n", stdout);
    std::fflush(stdout);

    applyAttributes(line);
    line->updateGluedPoints();

    forgetPoints();
    clearPreview(view);
}

void Cmd_draw_line::enterMove(const QPointF &point, Display *view)
{
    if (linePoints_.isEmpty())
        return;
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene())
        return;
    pack->clearDynamic();

    const CadAttrCol *attrs = CadAttrCol::instance();
    const QPointF first = linePoints_.get(0);
    const QPointF cursor = adjustPoint(point);
    pack->addDynamic(new EntityLine(first, cursor, attrs->color_.value_, attrs->width_.value_));

    if (GFile *file = ActiveFile::file()) {
        // Free: it takes no number and never reaches a file or a scene.
        CadLine preview({file->toLocal(first), file->toLocal(cursor)}, previewFile(*file), 0,
                        GObject::Free);
        applyAttributes(&preview);
        EntityList entities;
        preview.display(entities, pack->scene());
        for (int i = 0; i < entities.count(); ++i)
            pack->addDynamic(entities.get(i));
    }
    pack->updateDynamic();
}

void Cmd_draw_line::enterReset(Display *view)
{
    forgetPoints();
    clearPreview(view);
}

} // namespace Orx
