#pragma once

#include "OrxCmd.h"

namespace Orx {

// Moves the active drawing as a whole: two clicks give a vector that is
// added to the file's placement offset, so the file is shown moved while
// its objects keep their stored coordinates. The panel shows and edits the
// whole placement of the active file. Stays active for the next move.
class Cmd_active_file_move : public Cmd
{
public:
    Cmd_active_file_move();

    // "enter point as origin of the movement", or "enter point as end of
    // movement" while the origin is held.
    QString hint() const override;
    // The active file's name and its offset, scale, rotation and mirror
    // flags in edit boxes, expanded; only a note without an active file.
    QString dialogZml() const override;
    // The first click holds the origin, the second moves the active file
    // by (second - origin), raises its change counter and forgets the
    // origin. Ignored while the reference scale mode is on, without an
    // active file or a view, and for points that are not finite; the
    // command then keeps its state.
    void enterPoint(const QPointF &point, Display *view) override;
    // A magenta line from the origin to the (constrained) cursor.
    void enterMove(const QPointF &point, Display *view) override;
    // With ortho on and an origin held: the point moved onto the horizontal
    // through the origin when the x distance is larger, else onto the
    // vertical (ties too). Otherwise unchanged.
    QPointF adjustPoint(const QPointF &point) const override;
    // A reset keeps the origin (base behaviour: nothing happens).

    bool hasOrigin() const { return hasOrigin_; }
    QPointF origin() const { return origin_; }

private:
    bool hasOrigin_ = false;
    QPointF origin_;   // drawing coordinates
};

} // namespace Orx
