/*
 * Builds filled areas in one of two modes, chosen by the global rectangle setting. In polygon
 * mode, clicks collect points in input_ and enterReset closes them into an area; in rectangle
 * mode, the second corner builds the area at once. enterMove turns the held points and the cursor
 * into drawing-coordinate points and hands them to addPreview. build is the one place that creates
 * a CadObject_area, taking the attribute colours and use flags and counting the file change.
 * rectangleOpacity gives the transparency used for rectangles.
 */
#include "OrxCmd_draw_area.h"

#include "OrxActiveFile.h"
#include "OrxBox2.h"
#include "OrxCadAttrCol.h"
#include "OrxCadObject_area.h"
#include "OrxCadSettings.h"
#include "OrxColor.h"
#include "OrxControlSnippet.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxPanelSnippet.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// The mode is read on every call, so switching it while points are held changes how the next
// click, move or reset treats them.
bool rectangleMode()
{
    return CadSettings::instance()->drawRectangle_;
}

} // namespace

Cmd_draw_area::Cmd_draw_area() : CmdCad(QStringLiteral("draw area"))
{
}

Cmd_draw_area::~Cmd_draw_area() = default;

QString Cmd_draw_area::hint() const
{
    if (!rectangleMode())
        return QStringLiteral("enter points and then click reset");
    return input_.isEmpty() ? QStringLiteral("enter first point of rectangle")
                            : QStringLiteral("enter second point of rectangle or reset");
}

QString Cmd_draw_area::dialogZml() const
{
    ZmlWriter w;
    const bool rectangle = rectangleMode();
    w.add(rectangle ? QStringLiteral("TC;CT;text: rectangle:;;") : QStringLiteral("TC;CT;text: polygon:;;"));
    ControlSnippet mode;
    mode.add("TC;CB;icon: ")
        .addPlain(DrawInput::iconPath(rectangle ? QStringLiteral("area_rectangle") : QStringLiteral("area_polygon")));
    mode.add(";cmd: cad_set_draw_rectangle;;");
    addPanelSnippet(w, mode);
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    DrawInput::addBackgroundColor(w);
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    DrawInput::addBoundaryColor(w);
    return w.text();
}

double Cmd_draw_area::rectangleOpacity()
{
    const double t = CadAttrCol::instance()->transp_.value_;
    if (!std::isfinite(t))
        return 1.0;
    return std::clamp(t, 0.0, 1.0);
}

// input.localF converts the held points to the file's own coordinates; both colours and both use
// flags come straight from the attribute collection.
CadObject_area *Cmd_draw_area::build(const DrawInput &input, GFile *file, double transparency)
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    auto *area = new CadObject_area(input.localF(*file), attrs->color2_.value_, attrs->color_.value_, file,
                                    attrs->color2Use_.value_, attrs->colorUse_.value_, transparency);
    DrawInput::countChange(file);
    return area;
}

// One or no point adds nothing. With more than two points, the preview is a local area with no
// file, Free membership and full opacity, handed to addObject.
void Cmd_draw_area::addPreview(EntityPack *pack, const QList<Point2F> &points)
{
    if (points.count() == 2) {
        pack->addDynamic(new EntityLine(points.at(0), points.at(1), Color(Color::black), 0.25));
    } else if (points.count() > 2) {
        const CadAttrCol *attrs = CadAttrCol::instance();
        const CadObject_area preview(points, attrs->color2_.value_, attrs->color_.value_, nullptr,
                                     attrs->color2Use_.value_, attrs->colorUse_.value_, 1.0, 0, GObject::Free);
        DrawInput::addObject(pack, preview);
    }
}

void Cmd_draw_area::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point))
        return;
    // In polygon mode every click is held; in rectangle mode only the first corner is.
    if (!rectangleMode() || input_.isEmpty()) {
        input_.append(point, file);
        return;
    }
    // A rectangle of the first corner and this one; without area it would
    // show nothing.
    const QPointF first = input_.at(0);
    if (first.x() == point.x() || first.y() == point.y())
        return;
    // A separate DrawInput holds just the two corners, the same two-point input that enterReset
    // builds from in rectangle mode; input_ is cleared only after the build.
    DrawInput corners;
    corners.append(first, file);
    corners.append(point, file);
    build(corners, file, rectangleOpacity());
    input_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_area::enterMove(const QPointF &point, Display *view)
{
    if (input_.isEmpty())
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    QList<Point2F> v;
    // In rectangle mode the corners are sorted: first (4,1) and cursor (2,3) give x 2..4 and y
    // 1..3. The five points return to the start, so addPreview shows an area. In polygon mode one
    // held point plus the cursor makes two points, which shows as a line.
    if (rectangleMode() && !input_.isEmpty()) {
        const QPointF p0 = input_.at(0);
        const double x0 = std::min(p0.x(), point.x());
        const double x1 = std::max(p0.x(), point.x());
        const double y0 = std::min(p0.y(), point.y());
        const double y1 = std::max(p0.y(), point.y());
        v = {Point2F(x0, y0), Point2F(x1, y0), Point2F(x1, y1), Point2F(x0, y1), Point2F(x0, y0)};
    } else {
        for (const Point2F &p : input_.points())
            v.append(p);
        v.append(point);
    }
    addPreview(pack, v);
    DrawInput::endPreview(pack);
}

void Cmd_draw_area::enterReset(Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    // Without a drawing the points wait for one.
    if (!file) {
        DrawInput::clearPreview(view);
        return;
    }
    // Three or more points become a polygon at full opacity. Two points in rectangle mode can only
    // be polygon points held before a switch, since rectangle mode builds on its second corner. A
    // single point builds nothing and is dropped.
    if (input_.count() >= 3)
        build(input_, file, 1.0);
    else if (input_.count() == 2 && rectangleMode())
        build(input_, file, rectangleOpacity());
    input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
