#pragma once

#include "OrxCmdCad.h"

namespace Orx {

class CadObject_text;
class GFile;

// Places one-line texts (CadObject_text): every click puts the settings'
// current text at the clicked point, glued to the vertex the click snapped
// to, with the current colours, boldness, size and link. Stays active for
// the next text.
class Cmd_draw_text : public CmdCad
{
public:
    Cmd_draw_text();

    // Always "enter point to position text".
    QString hint() const override;
    // The text edit box, bold switch, size block, colours and link block.
    QString dialogZml() const override;

    // Builds a text at the point in the active file; without an active
    // file or a view with an entity pack nothing happens.
    void enterPoint(const QPointF &point, Display *view) override;
    // The text that a click would place, at the cursor, on the overlay.
    void enterMove(const QPointF &point, Display *view) override;

    // The stored size of new texts: metric sizes times the symbol scale.
    static double currentSize();

private:
    // Text, colours, boldness, metric flag and size from the settings and
    // the current attributes (not the link).
    static void applyAttributes(CadObject_text *text);
};

} // namespace Orx
