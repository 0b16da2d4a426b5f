#pragma once

#include "OrxCmdEdit.h"

#include <QList>

namespace Orx {

// Copies a plain line sideways, parallel to its first segment, to where the
// user clicks; with the "offset erase original" setting the line itself
// moves there instead. With "offset_use" the distance is the "offset"
// setting and the click only chooses the side.
class Cmd_object_mocopy_parallel : public CmdEdit
{
public:
    // Starts at the picking step: unselects everything.
    Cmd_object_mocopy_parallel();

    // "enter position" while a line is selected; otherwise "select line to
    // move" or "select line to copy".
    QString hint() const override;
    // The erase-original switch, the offset-mode button and, while that is
    // on, the offset edit box.
    QString dialogZml() const override;

    // With a line selected the copy is built (or the line moved); otherwise
    // the click picks a line. A line whose first segment has no length has
    // no side to copy to: it is refused with a message. Without an active
    // file or a view showing a scene the click is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // With a line selected: the first segment of the copy the click at the
    // cursor would build. Otherwise the line a click would pick is
    // highlighted.
    void enterMove(const QPointF &point, Display *view) override;
    // Selects the next line under the last pick.
    void enterReset(Display *view) override;

    // The vertices shifted perpendicular to the segment from vertex 0 to
    // vertex 1 towards the target point m (by the distance of m from that
    // line, or by the offset setting), all in one coordinate form. False,
    // with nothing written, when the first segment has no length (or there
    // are fewer than two vertices).
    static bool offsetVector(const QPointF &m, const QList<QPointF> &vertices, QList<QPointF> *shifted);

private:
    // Unselects a picked line that cannot be copied, saying why; true when
    // it was refused.
    static bool refuseDegenerate(const CadObject_linePro &line);
};

} // namespace Orx
