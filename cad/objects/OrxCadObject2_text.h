#pragma once

#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

namespace Orx {

class PgraphColEditor;

// Formatted paragraph text laid out in the box of two corners, with a thin
// black frame. Point 0 is the lower-left, point 1 the upper-right corner.
// It is never picked and takes no symbology.
class CadObject2_text : public ObjectDisplable
{
public:
    // Without an editor the text gets an empty one (owned). The corners may
    // be given in any order.
    CadObject2_text(PgraphColEditor *editor, bool ownsEditor, const Point2F &a, const Point2F &b,
                    GFile *file, int gid = 0, Membership membership = InPool);
    ~CadObject2_text() override;

    // The frame and the paragraphs (item sizes in drawing units).
    void display(EntityList &list, Scene *scene) const override;
    // Never touched.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    // The record of a text without a "text" of its own: the corners, then
    // the paragraphs as a text box writes them.
    void save(StoredItem *item, GFile *file) const override;
    // The same box and paragraphs in the same file under a new gid.
    ObjectDisplable *clone() const override;
    // A "text" record without a "text" attribute and with two numeric
    // points; ordinary text records are left to the text.
    int load(StoredItem *item, GFile *file) override;

    PgraphColEditor *editor_;
    bool ownsEditor_;
};

} // namespace Orx
