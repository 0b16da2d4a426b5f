#pragma once

#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

namespace Orx {

// A raster picture in an axis-aligned rectangle of the drawing, with an
// opacity, labelled with its name. Two points are opposite corners of the
// rectangle; one point stands for a 12 by 12 square around it; without
// points the picture's upper-left corner lies at the origin, one drawing
// unit per pixel.
//
// The picture is held by value: copies share the decoded pixels, and every
// image of the same picture file shares one decoded picture, so a picture is
// read once, not at every display or copy.
class CadObject_image : public ObjectDisplable
{
public:
    // With a file the picture is read from the file's folder (an absolute
    // name is taken as it is) and the image joins the file; a missing,
    // empty or unreadable picture leaves the image without pixels and logs
    // why. Without a file nothing is read. Opacity 1. gid 0 takes the
    // file's next number.
    CadObject_image(const QString &name, const QList<Point2F> &points, GFile *file, int gid = 0,
                    Membership membership = InPool);
    // A free copy (no file) at the stored positions of the other's points,
    // with its name, opacity and picture.
    CadObject_image(const CadObject_image &other);
    CadObject_image &operator=(const CadObject_image &) = delete;
    ~CadObject_image() override;

    // The picture under every other entity, then (outside the active file
    // or when selected) a magenta veil, then the name.
    void display(EntityList &list, Scene *scene) const override;
    // Inside the rectangle, bounds included.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    // The picture of an image-description file (its object 0) writes
    // nothing: the description names it by its own file name.
    void save(StoredItem *item, GFile *file) const override;
    QString info() const override;
    Box2 bound() const override;
    // An image in the same file at the same place, with the same name,
    // opacity and picture (shared, not read again).
    ObjectDisplable *clone() const override;
    // Two points: width times height of their box in file coordinates;
    // more: the polygon area; fewer: 0.
    double area() const override;
    int load(StoredItem *item, GFile *file) override;

    QString imageName() const { return imageName_; }
    // The rectangle the picture fills, drawing coordinates.
    Box2 pointsBound() const;
    // The decoded picture, or null.
    const QPixmap *pixmap() const { return pixmap_ ? &*pixmap_ : nullptr; }
    // Size in pixels; 0 by 0 without a picture.
    QSize pictureSize() const;

    // The name as its creator gave it, relative to the drawing's folder.
    QString imageName_;
    // Opacity: 1 opaque, 0 invisible.
    double transparency_ = 1.0;

private:
    // The clone: joins `file` and shares the source's picture.
    CadObject_image(const CadObject_image &source, GFile *file, Membership membership);

    bool isDescriptionPicture() const;

    // Engaged only when a picture was read; a QPixmap may not even be
    // default-built before the GUI application exists (prototypes are).
    std::optional<QPixmap> pixmap_;
};

} // namespace Orx
