#pragma once

#include "OrxEntity.h"

#include <QVector>

class QImage;
class QPixmap;

namespace Orx {

// A raster image in the axis-aligned model rectangle bound_.
class EntityImage : public Entity
{
public:
    // Drawn with opacity_ (0.3) and clipped to the entity's clip polygons.
    EntityImage(const Box2 &rectangle, QPixmap *pixmap, bool ownsPixmap);
    // Drawn opaque into the rectangle's extent; the image is not owned.
    EntityImage(const Box2 &rectangle, const QImage *image);
    ~EntityImage() override;

    // Replaces the pixmap, deleting the old one when it was owned.
    void setImage(QPixmap *pixmap, bool ownsPixmap);

    void draw(Canvas &canvas) const override;

    // Adds a clip polygon (model points) for the pixmap.
    void addClip(const Point2FCol &polygon) { clips_.append(polygon); }

    Box2 bound() const override { return bound_; }

    Box2 bound_;                       // the rectangle
    const QImage *image_ = nullptr;    // not owned
    QPixmap *pixmap_ = nullptr;
    bool ownsPixmap_ = false;
    double opacity_ = 0.3;
    QVector<Point2FCol> clips_;
};

} // namespace Orx
