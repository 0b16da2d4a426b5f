#pragma once

#include "OrxCmdCad.h"

#include <QPointF>
#include <QVector>

namespace Orx {

class Box2;
class GFile;
class Scene;

// Moves every vertex of the active drawing that lies inside a fence by one
// vector: objects crossing the fence stretch, objects inside it move. The
// fence is a box of two corner clicks, or with the fixed-size setting a
// square around one click; the movement is given by two more points (by
// one more with the square, whose centre is its start).
class Cmd_object_movePoints : public CmdCad
{
public:
    Cmd_object_movePoints();

    // By the clicks kept: "enter corner of fence", "enter second corner of
    // fence", "enter first point of movement", "enter second point of
    // movement".
    QString hint() const override;
    // The fixed-size switch and, while it is on, the fence size edit box.
    QString dialogZml() const override;

    // Keeps the click, or with the last point of the movement moves the
    // vertices and starts over. Without an active file or a view showing a
    // scene the click is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // The fence as it stands (following the cursor while it is being
    // given, shifted by the cursor while the movement is).
    void enterMove(const QPointF &point, Display *view) override;
    // Forgets the kept clicks; the last preview stays until the cursor
    // moves.
    void enterReset(Display *view) override;

    // The fence of the kept clicks and the cursor, drawing coordinates;
    // false when there is none to show yet.
    bool fenceFor(const QPointF &cursor, Box2 *box) const;

    const QVector<QPointF> &clicks() const { return clicks_; }

private:
    // Moves the vertices of the active file's objects shown in the scene
    // whose placed positions lie in the fence (drawing coordinates), by v.
    static void moveInFence(Scene *scene, GFile *file, const Box2 &fence, const QPointF &v);

    QVector<QPointF> clicks_;
};

} // namespace Orx
