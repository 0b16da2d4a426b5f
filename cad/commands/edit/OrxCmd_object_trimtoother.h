#pragma once

#include "OrxCmdEdit.h"

namespace Orx {

// Cuts or extends a plain line to its crossing with a second line: the
// first pick is the line to trim, on the part that is to remain; the second
// the line to trim by (of any drawing shown, a reference included); a third
// click confirms the result shown. With the "trim to other both" setting
// the second line is cut or extended as well (when it belongs to the active
// drawing).
class Cmd_object_trimtoother : public CmdEdit
{
public:
    Cmd_object_trimtoother();

    // "select line to trim", "select line to trim by", then "enter point
    // to confirm".
    QString hint() const override;
    // The both-lines switch.
    QString dialogZml() const override;

    // Picks the line to trim, then the line to trim by (showing the
    // result), then changes the lines. Without an active file or a view
    // showing a scene the click is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // Before each pick the line a click would take is highlighted; the
    // result shown after the second pick stays as it is.
    void enterMove(const QPointF &point, Display *view) override;
    // Steps to the next line under the last pick, or back one step when
    // none is left.
    void enterReset(Display *view) override;

    // The new stored positions of vertices 0 and 1 of the line to trim (or,
    // swapped, of the line to trim by), in the active file's coordinates;
    // a line of another drawing is brought into them through both
    // placements. False for parallel or degenerate lines (nothing to cut
    // at); a and b then hold the line as it is.
    bool trimmedPoints(QPointF *a, QPointF *b, bool swapped) const;

    // The chosen lines while they live and the step allows; null otherwise.
    CadObject_linePro *lineToTrim() const;
    CadObject_linePro *lineToTrimBy() const;

private:
    // The preview of the cut: the line to trim as it would become, and
    // with both lines the second line too.
    void drawPreview(Display *view);

    WeakObject lineToTrim_;
    WeakObject lineToTrimBy_;
    QPointF firstPick_;
    QPointF secondPick_;
};

} // namespace Orx
