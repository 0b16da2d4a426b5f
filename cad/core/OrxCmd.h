#pragma once

#include "OrxItem.h"
#include "OrxPoint3.h"

#include <QPointF>
#include <QString>
#include <QVector>

namespace Orx {

class CmdRun;
class CmdStack;
class Display;

// Base of the interactive commands. A command sits on the command stack of
// the command queue, which owns it; the last one stacked is active and gets
// the points, cursor moves, resets and typed text of the drawing views.
//
// Lifetime: a command is ended by finish() or by a push that replaces the
// stack. Both take it off the stack at once, so the command below becomes
// active; the object itself is deleted only when none of its operations is
// running, so an operation may end its own command (or run command text
// that replaces it) and still return normally.
class Cmd : public Item
{
public:
    explicit Cmd(const QString &name);
    Cmd(const Cmd &) = delete;
    Cmd &operator=(const Cmd &) = delete;
    // Takes the command off its stack.
    ~Cmd() override;

    // The prompt for the next input.
    virtual QString hint() const;
    // An HTML panel of command links; empty by default.
    virtual QString dialogHtml() const;
    // The command's control-text panel; empty by default.
    virtual QString dialogZml() const;
    // A point was entered in the view (which may be null).
    virtual void enterPoint(const QPointF &point, Display *view);
    // Right after enterPoint, with the full point.
    virtual void enterPoint3d(const Point3 &point, Display *view);
    // The cursor moved; the default repaints the view's dynamic layer.
    virtual void enterMove(const QPointF &point, Display *view);
    // The user reset the command (right button).
    virtual void enterReset(Display *view);
    // A typed line or key name while the queue is in text mode.
    virtual void enterText(const QString &text);
    // The point made horizontal or vertical to the last of points_,
    // whichever is nearer; unchanged while points_ is empty.
    virtual QPointF adjustPoint(const QPointF &point) const;

    // The stack that owns the command; null once it was ended.
    CmdStack *stack() const;

    // Ends the command: off the stack now, deleted now or, while one of its
    // operations runs, when the outermost one returns. Outside its own
    // operations the caller must not touch the command afterwards.
    void finish();
    bool isRunning() const { return running_ > 0; }
    bool isFinished() const { return finished_; }

    QString name_;
    bool temporary_ = false;
    QVector<QPointF> points_;

private:
    friend class CmdRun;

    int running_ = 0;
    bool finished_ = false;
};

// Marks an operation of a command as running for its scope. The queue
// wraps every call into a command in one. A command ended meanwhile is
// deleted when the outermost of its runs ends; a command deleted directly
// meanwhile is noticed, and cmd() becomes null.
class CmdRun
{
public:
    explicit CmdRun(Cmd *cmd);
    ~CmdRun();
    CmdRun(const CmdRun &) = delete;
    CmdRun &operator=(const CmdRun &) = delete;

    Cmd *cmd() const { return cmd_; }

private:
    friend class Cmd;

    Cmd *cmd_;
    CmdRun *outer_;
    static CmdRun *innermost_;
};

} // namespace Orx
