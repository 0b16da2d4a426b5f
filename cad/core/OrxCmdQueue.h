#pragma once

#include "OrxCmdStack.h"
#include "OrxPoint3.h"
#include "OrxQueue.h"
#include "OrxTentativeImplementation.h"

#include <QPointF>
#include <QString>

#include <memory>

namespace Orx {

class Display;
class WidgetInteract;

// The program-wide command queue: owns the command stack (the last command
// is active), turns left clicks into the command text "xy", routes cursor
// moves, resets and typed lines to the active command, and holds the grid
// value, the last entered point, the last click and the snapping engine.
class CmdQueue : public Queue
{
public:
    // How a click reaches the command.
    enum class ClickMode {
        // Takes a shown snap marker, else rounds to a positive grid.
        Snap,
        // The point as it came: a drag pan must move the view by exactly
        // the pixels dragged and must not use up the user's marker.
        Exact,
    };

    // The idle command on the stack, a plain snapping engine; binds the
    // grid value into the CAD settings and registers "voidcmd".
    CmdQueue();
    CmdQueue(const CmdQueue &) = delete;
    CmdQueue &operator=(const CmdQueue &) = delete;
    ~CmdQueue() override;

    // "#" toggles text mode (and runs "voidcmd"); in text mode any other
    // line goes to the active command as text. Nonzero when consumed.
    int processLine(const QString &line) override;
    // A key line of a drawing view: in text mode it goes to the active
    // command as text, "#" too (a typed "#" is text, not the switch).
    // Nonzero when consumed.
    int processKey(const QString &line);

    // The last command of the stack; an emptied stack first gets a pan.
    Cmd *active();
    // Without the temporary flag every command on the stack is ended first
    // and the overlays of every view are cleared, so no preview of an ended
    // command stays; a temporary command (a pan during a line) leaves the
    // stack and the overlays as they are. The stack adopts the command; null
    // is ignored.
    void push(Cmd *cmd, bool temporary);
    // Empties the dynamic layer of every view's entity pack and repaints
    // the overlays that showed something.
    static void clearOverlays();

    // A left click: runs "xy" with the marker's point, the point rounded to
    // a positive grid, or the point itself (see ClickMode), in the shortest
    // number form that reads back exactly.
    void click(const Point3 &point, WidgetInteract *view, ClickMode mode = ClickMode::Snap);
    // Each coordinate rounded to the nearest multiple of a positive grid
    // value (halves away from zero); unchanged for any other grid value.
    QPointF roundToGrid(const QPointF &point) const;

    // The point to the active command (enterPoint, then enterPoint3d of the
    // command active after it); then it becomes lastPoint_.
    void enterPoint(const Point3 &point, Display *view);
    void enterMove(const QPointF &point, Display *view);
    // Removes a shown marker and nothing else; otherwise resets the active
    // command and runs "voidcmd".
    void enterReset(Display *view);
    void showTentative(const QPointF &point, Display *view, double range);

    TentativeImplementation *tentative() const { return tentative_.get(); }
    // Takes ownership; null installs a plain engine.
    void setTentative(TentativeImplementation *engine);

    // True while the "xy" of a click that took the snap marker is being
    // handled: only then may a taken point carry the snapped vertex.
    bool clickTookMarker() const { return clickTookMarker_; }

    // The command text of a click: xy "x" "y" "z".
    static QString clickText(const Point3 &point);
    // Registers "voidcmd" (category "cad", does nothing, late refresh kept,
    // so a reset refreshes the panels). A second call changes nothing.
    static void registerCommands();

    CmdStack stack_;
    Point3 lastPoint_;
    double grid_ = 0.0;
    std::unique_ptr<TentativeImplementation> tentative_;
    Point3 lastClick_;

private:
    bool clickTookMarker_ = false;
};

// The one command queue of the program, made by static initialisation with
// the idle command on its stack; never destroyed.
extern CmdQueue *cmdQueue;

} // namespace Orx
