#pragma once

#include "OrxColor.h"
#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

#include <QString>

namespace Orx {

class Canvas;
class StoredItem;

// A one-line text at an anchor (point 0), drawn horizontally. Its height is
// paper millimetres, or drawing units when metric. Optionally on an opaque
// background plate and linked to a line of a source file. A second point,
// the direction point of the two-point draw mode, is kept and saved only.
class CadObject_text : public ObjectDisplable
{
public:
    // With a file (and InPool) the text joins it; gid 0 takes the file's
    // next number. Size 1, not bold, not metric, no link.
    CadObject_text(const QString &text, const Point2F &anchor, GFile *file, const Color &color,
                   bool colorBackUse, const Color &colorBack, int gid = 0,
                   Membership membership = InPool);
    // The same without a point: the caller appends the anchor.
    CadObject_text(const QString &text, GFile *file, const Color &color, bool colorBackUse,
                   const Color &colorBack, int gid = 0, Membership membership = InPool);

    // The plate (when used), the text with " ->" when linked, then the
    // selection decoration.
    void display(EntityList &list, Scene *scene) const override;
    // Inside the estimated text box; never without a file.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    void save(StoredItem *item, GFile *file) const override;
    // A text in the same file under a new gid with every value and point.
    ObjectDisplable *clone() const override;
    // Metric, size, colour, background and bold from or into the current
    // attributes.
    void setSymbology() override;
    void captureSymbology() override;
    int load(StoredItem *item, GFile *file) override;

    QString text() const { return text_; }
    void setText(const QString &text) { text_ = text; }
    void setLink(const QString &file, int line)
    {
        linkFile_ = file;
        linkLine_ = line;
    }

    // The estimated box of the text on that canvas, for picking and
    // outlines; empty without a point.
    Box2 textBound(const Canvas &canvas) const;

    QString text_;
    bool bold_ = false;
    // Paper millimetres, or drawing units when metric_.
    double size_ = 1.0;
    bool colorBackUse_;
    Color colorBack_;
    Color color_;
    bool metric_ = false;
    int linkLine_ = -1;
    // Empty: no link.
    QString linkFile_;

private:
    // The height the text is drawn with: metric sizes follow the file's
    // placement scale.
    double drawnSize() const;
};

} // namespace Orx
