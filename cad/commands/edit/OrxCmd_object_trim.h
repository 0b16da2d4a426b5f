#pragma once

#include "OrxCmdEdit.h"

namespace Orx {

// Moves one end of a plain line along the line: a click picks the line near
// the end that is to move, the next click puts that end at the foot of the
// perpendicular from the click (shorter, longer, or past the other end).
// With the "offset_use" setting the end moves by the "offset" distance
// along the line instead, wherever the second click is.
class Cmd_object_trim : public CmdEdit
{
public:
    Cmd_object_trim();

    // "enter point where to extend the line" while a line is selected,
    // else "enter point to select line".
    QString hint() const override;
    // The offset-mode button, and while it is on the offset edit box.
    QString dialogZml() const override;

    // With a line selected the end moves and nothing stays selected;
    // otherwise the click picks a line and chooses its end. Without an
    // active file or a view showing a scene the click is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // With a line selected: the line as the click at the cursor would leave
    // it. Otherwise the line a click would pick is highlighted.
    void enterMove(const QPointF &point, Display *view) override;
    // Selects the next line under the last pick (its end chosen anew), or
    // nothing when none is left.
    void enterReset(Display *view) override;

    // The vertex (0 or 1) that is nearer to the point (drawing
    // coordinates); equal distances give 1.
    static int endNearer(const CadObject_linePro &line, const QPointF &point);
    // Chooses the end of the line from the pick point.
    void chooseEnd(const CadObject_linePro &line);
    // Where the end moves for the point, both in the stored coordinates of
    // the line's file.
    QPointF newEnd(const CadObject_linePro &line, int end, const QPointF &local) const;

    int chosenEnd() const { return chosenEnd_; }
    QPointF pickPoint() const { return pickPoint_; }

private:
    // The end that moves for a click or cursor at the point: the chosen
    // one for the line this command picked, else (a line selected before
    // the command started) the end nearer to the point.
    int endFor(const CadObject_linePro &line, const QPointF &point) const;
    void drawPreview(const CadObject_linePro &line, const QPointF &cursor, Display *view);

    int chosenEnd_ = 1;
    QPointF pickPoint_;
    // The line chosenEnd_ was chosen for.
    WeakObject endChosenFor_;
};

} // namespace Orx
