#pragma once

#include "OrxCmdEdit.h"

namespace Orx {

class Ray2;

// Cuts a plain line in two: the click that picks the line is the first
// split point, the next click the second. The line is shortened to the
// split point nearer its vertex 0 and a new line runs from its old vertex 1
// back to the split point nearer vertex 1, so the piece between the two
// points is cut out; both clicks at one place give a plain split.
class Cmd_object_split : public CmdEdit
{
public:
    Cmd_object_split();

    // "enter point where to split the line" while a line is selected, else
    // "enter point to select line + forst point of splitting".
    QString hint() const override;
    // An empty panel.
    QString dialogZml() const override;

    // With a line selected the line is split; otherwise the click picks a
    // line and is kept as the first split point. A line selected before the
    // command started splits at once, plainly at the click. Without an
    // active file or a view showing a scene the click is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // With a line selected: the two lines the click at the cursor would
    // leave. Otherwise the line a click would pick is highlighted.
    void enterMove(const QPointF &point, Display *view) override;
    // Unselects everything and forgets the first split point; it takes no
    // next line.
    void enterReset(Display *view) override;

    // A split point on the line from v through w: the foot of the second
    // click c2 when its foot lies past v towards w and c2 is not farther
    // from v than the first click c1, else the foot of c1. Writes the foot
    // parameter of c1 to standard output (a trace line).
    static QPointF splitPoint(const QPointF &v, const QPointF &w, const QPointF &c1, const QPointF &c2);

private:
    // The first split point for the selected line: the kept picking click
    // when this command picked the line, else the point itself.
    QPointF firstPointFor(const CadObject_linePro &line, const QPointF &point) const;

    // The line the kept first split point belongs to.
    WeakObject picked_;
};

} // namespace Orx
