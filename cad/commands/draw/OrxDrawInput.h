#pragma once

#include "OrxCadAttrCol.h"
#include "OrxPoint2F.h"
#include "OrxPoint2FCol.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

namespace Orx {

class Color;
class Display;
class EntityLine;
class EntityPack;
class GFile;
class ObPoint;
class ObjectDisplable;
class ZmlWriter;

// The steps every drawing command shares, written once: which file a point
// goes to, the glue a click took from the shown snap marker, the points
// held between clicks, their mapping into the file's own coordinates, the
// object points a built object keeps, the preview on the view's overlay and
// the setting switches of the panels.
//
// A command keeps one DrawInput as a member for the points it holds:
//
//   GFile *file = DrawInput::targetFile(view);
//   if (!file) return;                        // nothing held, nothing built
//   DrawInput::Taken t = input_.taken(point);
//   input_.append(t, file);
//   ...
//   if (EntityPack *pack = DrawInput::beginPreview(view)) {
//       pack->addDynamic(...);
//       DrawInput::endPreview(pack);
//   }
class DrawInput
{
public:
    // How a click glues to the vertex the snapping engine shows.
    enum class Glue {
        // Never: the point is taken as it came.
        None,
        // To the vertex, without offset whatever the grid value.
        Vertex,
        // To the vertex; below a grid value of -1 the point is the raw
        // click and keeps its offset from the vertex.
        VertexWithOffset,
    };

    // A point as a command takes it: where it is held (drawing
    // coordinates) and the vertex it is glued to (gid 0: none) with the
    // offset of the held point from that vertex.
    struct Taken
    {
        QPointF point;
        int gid = 0;
        int index = 0;
        QPointF offset;
    };

    explicit DrawInput(Glue glue = Glue::None) : glue_(glue) {}

    // The file a point entered in the view goes to: the active file, while
    // the view has an entity pack. Null otherwise, and then the command
    // neither holds nor builds anything.
    static GFile *targetFile(Display *view);

    // The point of the click being delivered, with the glue it carries: a
    // vertex only when the click took the shown marker and the vertex is
    // an object of the active file (see TakenPoint).
    Taken taken(const QPointF &point) const;
    // Holds a taken point for `file`. A glue is kept only while points are
    // added for the same file.
    void append(const Taken &taken, const GFile *file);
    // Holds a point without glue.
    void append(const QPointF &point, const GFile *file);
    // Forgets every point and its glue.
    void clear();

    int count() const { return points_.count(); }
    bool isEmpty() const { return points_.isEmpty(); }
    // Point i (drawing coordinates); wraps like Point2FCol::get.
    QPointF at(int i) const { return points_.get(i); }
    const Point2FCol &points() const { return points_; }
    // The prompt of a command that takes its points one after the other:
    // "enter first point" while none is held, "enter second point or
    // reset" once one is.
    QString pointHint() const;
    // Point i as it was taken, with its glue.
    Taken held(int i) const;
    // The same, with gid 0 when the glue was taken in a file other than
    // `file` (a glue names an object of the file it was taken in).
    Taken glueOf(int i, const GFile *file) const;

    // Point i in the file's own coordinates.
    QPointF local(int i, const GFile &file) const;
    // Every point in the file's own coordinates, in order.
    QList<QPointF> local(const GFile &file) const;
    QList<Point2F> localF(const GFile &file) const;
    // Object point i for `file`: glued to its vertex (the offset turned
    // into the file's coordinates) or absolute. The caller owns it.
    ObPoint *obPoint(int i, const GFile &file) const;
    // Appends points 0 and 1 to the object and writes "point0 is snap" or
    // "point0 is real", then " - point1 is snap\n" or " - point1 is real\n"
    // to standard output.
    void appendEnds(ObjectDisplable &object, const GFile &file) const;

    // Counts one edit of the file that owns a built or changed object
    // (null: nothing), so that closing it asks before losing the edit.
    static void countChange(GFile *file);

    // The preview: clears the view's dynamic layer and returns its pack,
    // or null (nothing cleared) when the view has no pack or the pack
    // shows no scene. The caller adds entities, then calls endPreview.
    static EntityPack *beginPreview(Display *view);
    // The preview of a cursor move while points are held: as beginPreview,
    // but null when none is held, and null with any preview taken off the
    // view (dropPreview) when no file is active any more.
    EntityPack *beginHeldPreview(Display *view) const;
    // Repaints the overlay of the pack (null: nothing).
    static void endPreview(EntityPack *pack);
    // Adds every entity the object displays for the pack's scene.
    static void addObject(EntityPack *pack, const ObjectDisplable &object);
    // A preview line through the points in that colour and width and the
    // current line style; the entity owns its style.
    static EntityLine *styledLine(const Color &color, double width, const QVector<Point2F> &points);
    // Clears the view's dynamic layer and repaints it (after a build or a
    // reset).
    static void clearPreview(Display *view);
    // Takes a preview off the view's overlay where one is shown, for a
    // move that shows none (no file active any more).
    static void dropPreview(Display *view);
    // A file that previews may build free objects in: the symbol libraries
    // every drawing loads from the resource root and the placement of
    // `placement`. Previews stay on the overlay after the move that made
    // them, also when the drawing is closed or the command replaced, so
    // they must not refer to a drawing's styles: these libraries are never
    // freed (one set per resource root).
    static GFile *placementFile(const GFile &placement);

    // Gives a new line-like object (a color_ and a width_) the current
    // colour and width.
    template <typename Object>
    static void takeLineAttributes(Object &object)
    {
        const CadAttrCol *attrs = CadAttrCol::instance();
        object.color_ = attrs->color_.value_;
        object.width_ = attrs->width_.value_;
    }

    // The path of the icon "/resource/icons/<name>.png" under the resource
    // root (data: the root may hold any character).
    static QString iconPath(const QString &name);
    // Panel pieces of the constraint settings: a button with the icon
    // "/resource/icons/<icon>.png" that runs "<command> false" while `on`
    // and "<command> true" otherwise; an edit box of width 40 showing the
    // value that runs "<command> "$TEXT"".
    static void addSwitch(ZmlWriter &w, const QString &icon, const QByteArray &command, bool on);
    static void addEdit(ZmlWriter &w, const QByteArray &command, double value);
    // The rows of a plain line's symbology: colours, a new row, widths, a
    // new row, line styles.
    static void addLineSymbology(ZmlWriter &w);
    // The background colour of texts, text boxes and areas: while it is
    // used, its colour row and a button that stops it; else a button that
    // starts it.
    static void addBackgroundColor(ZmlWriter &w);
    // The same for the boundary colour of text boxes and areas.
    static void addBoundaryColor(ZmlWriter &w);

    // `point` made horizontal or vertical from `first`, whichever it lies
    // nearer (the ortho setting).
    static QPointF ortho(const QPointF &first, const QPointF &point);

    // A finite point (no NaN, no infinity).
    static bool isFinite(const QPointF &point);

private:
    struct Glued
    {
        int gid = 0;
        int index = 0;
        QPointF offset;
        // The file the glue refers to; compared, never used.
        const GFile *file = nullptr;
        QString path;
    };

    Glue glue_;
    Point2FCol points_;
    QVector<Glued> glued_;
};

} // namespace Orx
