#pragma once

#include "OrxCmdCad.h"
#include "OrxDrawInput.h"

namespace Orx {

class CadLine;
class GFile;

// Draws symbol lines (CadLine): two points per line, begin and end symbols
// from the active file's libraries, ends glued to object vertices while the
// grid value asks for vertex snapping, horizontal or vertical while the
// ortho setting is on. Stays active after each line for the next one.
class Cmd_draw_line : public CmdCad
{
public:
    Cmd_draw_line();
    ~Cmd_draw_line() override;

    // "enter first point", or "enter second point or reset" while the
    // first point is held.
    QString hint() const override;
    // Links for the ortho switch and twelve colours; no panel shows it.
    QString dialogHtml() const override;
    // Colours, widths, begin and end symbols and the symbol size, expanded.
    QString dialogZml() const override;

    // The first point is held, the second builds the line in the active
    // file. Without an active file, a view or its entity pack the point is
    // ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // The plain line and the symbol line from the first point to the
    // (constrained) cursor, on the view's dynamic layer. The preview line
    // never joins the drawing, and its entities refer to no style of the
    // drawing, so they may outlive it.
    void enterMove(const QPointF &point, Display *view) override;
    // Forgets the first point and clears the preview.
    void enterReset(Display *view) override;
    // With ortho on and a first point held: the point moved onto the
    // horizontal through the first point when the x distance is larger,
    // else onto the vertical (ties too). Otherwise unchanged.
    QPointF adjustPoint(const QPointF &point) const override;

    // The points held (drawing coordinates): none or the first one.
    const Point2FCol &heldPoints() const { return input_.points(); }
    // The vertex the first point is glued to (gid 0: none).
    int firstGid() const { return input_.held(0).gid; }
    int firstIndex() const { return input_.held(0).index; }

private:
    // The symbol size of new lines: metric sizes times the symbol scale,
    // others negated.
    static double currentSymbolSize();
    // Colour, width, both symbols and the size from the current attributes.
    static void applyAttributes(CadLine *line);

    // None or the first point, with its glue (no offset from the vertex).
    DrawInput input_{DrawInput::Glue::Vertex};
};

} // namespace Orx
