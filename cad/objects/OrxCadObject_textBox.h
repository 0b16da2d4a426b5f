#pragma once

#include "OrxColor.h"
#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

#include <QByteArray>

namespace Orx {

class PgraphCol;
class PgraphColEditor;

// The base of objects that show themselves as a chain of line segments
// through computed linear points, in a colour, width and line type.
class CadObject_linearBase : public ObjectDisplable
{
public:
    // With a file (and InPool) the object joins it; gid 0 takes the file's
    // next number. Blue, width 0.25, "solid", outline shown.
    CadObject_linearBase(const QList<QPointF> &points, GFile *file, int gid,
                         Membership membership = InPool);

    // The outline, then the selection decoration.
    void display(EntityList &list, Scene *scene) const override;
    // Colour, width and line type from or into the current attributes.
    void setSymbology() override;
    void captureSymbology() override;

    // Model point i of the chain; object point i here.
    virtual QPointF linearPoint(int i) const;
    virtual int linearPointCount() const;
    virtual int linearFlag() const;

    Color color_;
    double width_ = 0.25;
    QByteArray style_;
    // The outline is drawn only when set.
    bool lineShown_ = true;

protected:
    // When lineShown_: one line through every linear point for "solid",
    // else one line per segment so that each side starts its own pattern.
    void appendOutline(EntityList &list) const;
};

// Formatted paragraph text in a rectangle, with an optional background and
// an outline. Point 0 is the upper-left corner, point 1 the centre.
class CadObject_textBox : public CadObject_linearBase
{
public:
    // Without an editor the box gets a sample text (owned). The corners may
    // be given in any order.
    CadObject_textBox(PgraphColEditor *editor, bool ownsEditor, const Point2F &a, const Point2F &b,
                      GFile *file, int gid = 0, Membership membership = InPool);
    ~CadObject_textBox() override;

    // Frame, background, text, outline; nothing for a negative gid.
    void display(EntityList &list, Scene *scene) const override;
    void save(StoredItem *item, GFile *file) const override;
    // "LINEREF: ".
    QString info() const override;
    // Point 0 to the opposite corner.
    Box2 bound() const override;
    // The same box, text and symbology in the same file under a new gid.
    ObjectDisplable *clone() const override;
    // The object points, then the midpoint of the two.
    int snapCount() const override;
    QPointF snapPoint(int i) const override;
    int load(StoredItem *item, GFile *file) override;
    // The four corners from the upper-left one round, then that one again.
    QPointF linearPoint(int i) const override;
    int linearPointCount() const override;
    int linearFlag() const override;

    // Point 0 mirrored through the centre (drawing coordinates).
    QPointF oppositeCorner() const;

    // The records of paragraph text, shared with the two-point text: per
    // paragraph with items one "text_pgraph" of its first run and one
    // "text_item" of every further run, each "size,bold,r,g,b;text".
    static void saveParagraphs(const PgraphCol &paragraphs, StoredItem *item);
    // Appends the paragraphs of those records to `paragraphs`. A run before
    // any "text_pgraph" opens a paragraph of its own; a form that cannot be
    // read leaves the run's default formatting (logged).
    static void loadParagraphs(const StoredItem *item, PgraphCol *paragraphs);

    Color backColor_;
    // The background is drawn only when set.
    bool backShown_ = true;
    // The fill's alpha is 255 times this.
    double backOpacity_ = 1.0;
    PgraphColEditor *editor_;
    bool ownsEditor_;

private:
    // The stored (file) positions of the two corners.
    QPointF storedCorner() const;
    QPointF storedOpposite() const;

    // The opposite corner as given, while the two points are still those
    // made from it: mirrored through the centre it would not always come
    // out exactly, and each save would move it a little.
    QPointF givenOpposite_;
    QPointF givenCorner_;
    QPointF givenCentre_;
};

} // namespace Orx
