/*
 * Implements the parallel copy, which also moves a line when offsetEraseOriginal_ is set. The
 * first click picks a line, and a line without length is refused and unselected. The next click
 * works out a shift with offsetVector from the line's first segment, then either moves every
 * vertex or builds a copy with the same style, colour and width. offsetUse_ chooses between a
 * fixed distance and the cursor's distance. The cursor always chooses the side. Moves preview the
 * shifted first segment.
 */
#include "OrxCmd_object_mocopy_parallel.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadControls.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxFilterLinePro.h"
#include "OrxGFile.h"
#include "OrxControlSnippet.h"
#include "OrxPanelSnippet.h"
#include "OrxRay2.h"
#include "OrxRootPath.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>

namespace Orx {

namespace {

QString icon(const char *name)
{
    return rootPath() + QStringLiteral("/resource/icons/") + QString::fromLatin1(name);
}

} // namespace

Cmd_object_mocopy_parallel::Cmd_object_mocopy_parallel() : CmdEdit(QStringLiteral("copy parallel"))
{
    UpdateLock lock;
    // Any earlier selection is cleared so that selectedLine does not take it as the line to copy.
    unselectAll();
}

QString Cmd_object_mocopy_parallel::hint() const
{
    if (selectedLine())
        return QStringLiteral("enter position");
    return CadSettings::instance()->offsetEraseOriginal_ ? QStringLiteral("select line to move")
                                                         : QStringLiteral("select line to copy");
}

QString Cmd_object_mocopy_parallel::dialogZml() const
{
    const bool erase = CadSettings::instance()->offsetEraseOriginal_;
    const bool offsetUse = CadSettingsItemCol::instance()->offsetUse_.value_;
    ControlSnippet s;
    s.add("BUTTON: cad_set_offset_erase_original;icon: ")
        .addPlain(icon(erase ? "offset_erase_original_on.png" : "offset_erase_original_off.png"));
    s.add(";;NEWLINE:;;");
    s.add(offsetUse ? "BUTTON: cad_set_offset_use false;icon: " : "BUTTON: cad_set_offset_use true;icon: ")
        .addPlain(icon("offset_use.png"));
    s.add(";;");
    if (offsetUse)
        s.add("SPACE:;;TEXT: offset:;;" + controlsOffset());
    ZmlWriter w(true);
    addPanelSnippet(w, s);
    return w.text();
}

bool Cmd_object_mocopy_parallel::offsetVector(const QPointF &m, const QList<QPointF> &vertices,
                                              QList<QPointF> *shifted)
{
    if (vertices.size() < 2)
        return false;
    const Point2F v0(vertices.at(0));
    const Point2F v1(vertices.at(1));
    const Vector2F d = v1 - v0;
    const double length = d.length();
    // Written as !(length > 0.0) so that a NaN length is refused too.
    if (!(length > 0.0) || !std::isfinite(length))
        return false;

    const CadSettingsItemCol *items = CadSettingsItemCol::instance();
    double distance = 0.0;
    if (items->offsetUse_.value_) {
        distance = items->offset_.value_;
    } else {
        const Ray2 ray(v0, v1);
        // Distance from m to its foot on the line through the first two vertices.
        distance = Point2F(m).distanceTo(ray.pointAt(ray.footParameter(Point2F(m))));
    }
    // Right of the direction from vertex 0 to vertex 1: the other side.
    if ((m.x() - v0.x()) * d.y() - (m.y() - v0.y()) * d.x() > 0.0)
        distance = -distance;
    // Example: v0 (0,0), v1 (10,0), m (5,3) gives a cross value of -30, so the distance stays 3
    // and v is (0,3), toward m. With m at (5,-3) the value is 30, the distance becomes -3 and v is
    // (0,-3).
    const QPointF v(-d.y() * distance / length, d.x() * distance / length);

    shifted->clear();
    for (const QPointF &p : vertices)
        shifted->append(p + v);
    return true;
}

bool Cmd_object_mocopy_parallel::refuseDegenerate(const CadObject_linePro &line)
{
    QList<QPointF> ignored;
    // The origin stands in for the cursor; only the length check matters, and the shifted points
    // are discarded.
    if (offsetVector(QPointF(), line.points_.points(), &ignored))
        return false;
    kcLog(QStringLiteral("<b>copy parallel:</b> the line has no length, so no side to copy to"));
    // Unselected so that the next click picks again instead of trying to offset this line.
    const_cast<CadObject_linePro &>(line).setSelected(false);
    return true;
}

void Cmd_object_mocopy_parallel::enterPoint(const QPointF &point, Display *view)
{
    GFile *file = ActiveFile::file();
    if (!packOf(view) || !file)
        return;
    UpdateLock lock;
    clearOverlay(view);

    if (CadObject_linePro *line = selectedLine()) {
        const QList<QPointF> vertices = line->points_.points();
        QList<QPointF> shifted;
        // The click is turned into file coordinates because the vertices are stored in them.
        if (!offsetVector(file->toLocal(point), vertices, &shifted)) {
            refuseDegenerate(*line);
            return;
        }
        if (CadSettings::instance()->offsetEraseOriginal_) {
            // shifted has one point per vertex, so each index moves onto its own shifted position.
            for (int i = 0; i < shifted.size(); ++i)
                moveVertex(line, i, shifted.at(i));
        } else {
            // The copy is created with the active file as its parent, taking the original's style,
            // colour and width.
            auto *copy = new CadObject_linePro(shifted, file, 0, line->style_);
            copy->color_ = line->color_;
            copy->width_ = line->width_;
        }
        // The file is counted once in either mode.
        countEdit(line);
        unselectAll();
        return;
    }

    unselectAll();
    FilterLinePro lines;
    // A picked line without length is refused at once.
    if (auto *picked = dynamic_cast<CadObject_linePro *>(pickAt(point, view, &lines)))
        refuseDegenerate(*picked);
}

void Cmd_object_mocopy_parallel::enterMove(const QPointF &point, Display *view)
{
    CadObject_linePro *line = selectedLine();
    if (!line) {
        FilterLinePro lines;
        hoverAt(point, view, &lines);
        return;
    }
    EntityPack *pack = packOf(view);
    // selectedLine guarantees that the parent is the active file, so file is not null.
    GFile *file = line->parent_;
    if (!pack)
        return;
    forgetHover();
    pack->clearDynamic();
    QList<QPointF> shifted;
    // Only the first segment of the shifted line is previewed, converted back to drawing
    // coordinates.
    if (offsetVector(file->toLocal(point), line->points_.points(), &shifted))
        pack->addDynamic(new EntityLine(file->toGlobal(shifted.at(0)), file->toGlobal(shifted.at(1)),
                                        line->color_, 1.0));
    pack->updateDynamic();
}

void Cmd_object_mocopy_parallel::enterReset(Display *view)
{
    UpdateLock lock;
    // The next candidate is checked for length like a fresh pick.
    if (auto *next = dynamic_cast<CadObject_linePro *>(pickNext()))
        refuseDegenerate(*next);
    clearOverlay(view);
}

} // namespace Orx
