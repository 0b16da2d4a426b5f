#pragma once

#include "OrxCmdCad.h"

#include <memory>

namespace Orx {

class PgraphColEditor;

// Places paragraph texts (CadObject2_text) in a box of two clicked corners.
// The text is typed on the drawing view beforehand or between the clicks;
// the first text of the command starts from a sample text, every later one
// from an empty paragraph. The first corner is kept in points_.
class Cmd_draw2_text : public CmdCad
{
public:
    Cmd_draw2_text();
    ~Cmd_draw2_text() override;

    // Always "enter point to position text".
    QString hint() const override;
    // Size block, bold switch, text colour and box colour.
    QString dialogZml() const override;

    // The first click keeps its corner; the second builds the paragraph
    // text in the active file, its corners in the file's own coordinates,
    // and starts an empty text for the next one.
    void enterPoint(const QPointF &point, Display *view) override;
    // Brings the view's window to the front so that keys reach it; with a
    // corner held, the text in the box up to the cursor on the overlay.
    void enterMove(const QPointF &point, Display *view) override;
    // One key line of the view: cursor moves, new paragraph, backspace,
    // new run, or typed text.
    void enterText(const QString &text) override;

    // The text being typed; owned until a placed text takes it.
    const PgraphColEditor &editor() const { return *editor_; }

private:
    std::unique_ptr<PgraphColEditor> editor_;
};

} // namespace Orx
