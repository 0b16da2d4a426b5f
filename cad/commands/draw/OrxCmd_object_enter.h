#pragma once

#include "OrxCmdCad.h"

namespace Orx {

// Places point symbols: every click puts one symbol of the current symbol
// name and size at the click into the active file; a preview symbol
// follows the cursor. Stays active for the next symbol.
class Cmd_object_enter : public CmdCad
{
public:
    Cmd_object_enter();

    // "enter point", always.
    QString hint() const override;
    // The active file's symbol palette and the size block, expanded.
    QString dialogZml() const override;
    // One symbol at the point, in the active file's own coordinates.
    // Ignored without an active file or a view, and for a point or a size
    // that is not finite.
    void enterPoint(const QPointF &point, Display *view) override;
    // The symbol that a click would place, on the view's overlay. Its
    // entities refer to no style of the drawing, so they may outlive it.
    void enterMove(const QPointF &point, Display *view) override;

    // The size of new symbols: metric sizes times the symbol scale (drawing
    // units), others negated (the symbol's own size).
    static double currentSymbolSize();
};

} // namespace Orx
