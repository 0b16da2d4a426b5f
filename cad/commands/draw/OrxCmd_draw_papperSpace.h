#pragma once

#include "OrxCmdCad.h"

namespace Orx {

class CadObject_papperSpace;
class GFile;

// Places paper spaces: every click puts one sheet of the current paper size
// and scale, its upper-left corner at the click, into the active file, with
// the current print files as the images the paper-space print writes.
// Stays active for the next one.
class Cmd_draw_papperSpace : public CmdCad
{
public:
    Cmd_draw_papperSpace();

    // No link panel.
    QString dialogHtml() const override;
    // Scale links (1:1 too) and edit, drawing unit, paper width and height,
    // and the print files, expanded.
    QString dialogZml() const override;
    // One paper space at the point, in the active file's own coordinates,
    // its targets the print files split at "|" (empty names skipped).
    // Ignored without an active file or a view, for a point that is not
    // finite and while the settings give no sheet of finite, positive size.
    void enterPoint(const QPointF &point, Display *view) override;
    // The sheet that a click would place, on the view's overlay.
    void enterMove(const QPointF &point, Display *view) override;

private:
    static CadObject_papperSpace *newSpace(const QPointF &corner, GFile *file, bool preview);
};

} // namespace Orx
