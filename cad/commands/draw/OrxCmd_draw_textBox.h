#pragma once

#include "OrxCmdCad.h"

#include <QList>
#include <QPointF>

#include <memory>

namespace Orx {

class CadObject_textBox;
class PgraphColEditor;

// Places framed text boxes (CadObject_textBox): two clicks fix the box, the
// text is typed into it (each typed key gives the run at the cursor the
// current boldness, third colour and size), and a third click places it
// with the current background, boundary, width and line style.
class Cmd_draw_textBox : public CmdCad
{
public:
    Cmd_draw_textBox();
    ~Cmd_draw_textBox() override;

    // "enter first point", or "enter second point or reset" once a corner
    // is held.
    QString hint() const override;
    // Size, bold switch, text colour, background, boundary, width and line
    // style.
    QString dialogZml() const override;

    // Up to two corners are kept; the third click builds the box in the
    // active file (corners in the file's own coordinates) and starts an
    // empty text for the next one.
    void enterPoint(const QPointF &point, Display *view) override;
    // Brings the view's window to the front; with a corner held, the box
    // (to the cursor while only one corner is held) on the overlay.
    void enterMove(const QPointF &point, Display *view) override;
    // Drops the last corner; the typed text stays.
    void enterReset(Display *view) override;
    // One key line: cursor moves, new paragraph, backspace, new run, or
    // typed text, after which the run at the cursor takes the current text
    // attributes.
    void enterText(const QString &text) override;

    const QList<QPointF> &corners() const { return corners_; }
    const PgraphColEditor &editor() const { return *editor_; }

private:
    // Background, boundary, width and line style from the current
    // attributes.
    static void applyAttributes(CadObject_textBox *box);

    // Drawing coordinates of the view, as entered.
    QList<QPointF> corners_;
    std::unique_ptr<PgraphColEditor> editor_;
};

} // namespace Orx
