#pragma once

#include "OrxCmdCad.h"

namespace Orx {

class CadObject_papper;
class GFile;

// Places paper frames: every click puts one sheet of the current paper
// size and scale factor, its upper-left corner at the click, into the
// active file. Stays active for the next frame.
class Cmd_draw_papper : public CmdCad
{
public:
    Cmd_draw_papper();

    // No link panel.
    QString dialogHtml() const override;
    // Scale links and edit, drawing unit, paper width and height, and the
    // mask switch, expanded.
    QString dialogZml() const override;
    // One frame at the point, in the active file's own coordinates. Ignored
    // without an active file or a view, for a point that is not finite and
    // while the settings give no sheet of finite, positive size.
    void enterPoint(const QPointF &point, Display *view) override;
    // The frame that a click would place, on the view's overlay.
    void enterMove(const QPointF &point, Display *view) override;

private:
    // A frame of the current settings at the corner (drawing coordinates
    // of `file`, or of the drawing without one).
    static CadObject_papper *newFrame(const QPointF &corner, GFile *file, bool preview);
};

} // namespace Orx
