#pragma once

#include "OrxCmd.h"
#include "OrxDrawInput.h"

namespace Orx {

class GFile;

// What the reference drawing commands share: an object built from two
// points whose ends glue to object vertices while the grid value asks for
// vertex snapping; below a grid value of -1 a glued end keeps the offset of
// the click from its vertex. Stays active after each object for the next.
class Cmd_draw_refTwoPoints : public Cmd
{
public:
    ~Cmd_draw_refTwoPoints() override;

    // "enter first point", or "enter second point or reset" while the
    // first point is held.
    QString hint() const override;
    // Empty.
    QString dialogZml() const override;

    // The first point is held, the second builds the object in the active
    // file. Without an active file or a view with an entity pack the point
    // is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // A grey line from the held point to the cursor.
    void enterMove(const QPointF &point, Display *view) override;
    // Forgets the first point and clears the preview.
    void enterReset(Display *view) override;

    const DrawInput &input() const { return input_; }

protected:
    explicit Cmd_draw_refTwoPoints(const QString &name);

    // Builds the object in `file` from the two points held, inside the
    // update lock.
    virtual void build(GFile *file) = 0;

    DrawInput input_{DrawInput::Glue::VertexWithOffset};
};

} // namespace Orx
