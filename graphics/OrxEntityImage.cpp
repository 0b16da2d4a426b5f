/*
 * Draws a pixmap or an image stretched over a model rectangle. When it owns the pixmap, the pixmap
 * is deleted with the entity or when it is replaced.
 */
#include "OrxEntityImage.h"

#include "OrxCanvas.h"
#include "OrxElement.h"

#include <QPixmap>

namespace Orx {

EntityImage::EntityImage(const Box2 &rectangle, QPixmap *pixmap, bool ownsPixmap)
    : pixmap_(pixmap), ownsPixmap_(pixmap && ownsPixmap)
{
    bound_ = rectangle;
}

EntityImage::EntityImage(const Box2 &rectangle, const QImage *image)
    : image_(image)
{
    bound_ = rectangle;
}

EntityImage::~EntityImage()
{
    if (ownsPixmap_)
        delete pixmap_;
}

void EntityImage::setImage(QPixmap *pixmap, bool ownsPixmap)
{
    // Deleting only on a different pointer keeps a repeat call with the same pixmap from freeing
    // what it then stores.
    if (ownsPixmap_ && pixmap_ != pixmap)
        delete pixmap_;
    pixmap_ = pixmap;
    // A null pixmap is never marked owned, so the destructor never deletes null.
    ownsPixmap_ = pixmap && ownsPixmap;
}

void EntityImage::draw(Canvas &canvas) const
{
    if ((!pixmap_ && !image_) || bound_.isEmpty())
        return;
    const Point2F p1 = canvas.modelToPaper(bound_.corner(0));
    const Point2F p2 = canvas.modelToPaper(bound_.corner(2));
    const Box2 paper(p1, p2);
    if (isOffSurface(canvas, paper, 0.0))
        return;
    if (pixmap_) {
        ElemPixmap element(pixmap_, paper, opacity_);
        // Clip polygons are mapped from model to paper and apply only on the pixmap path.
        for (const Point2FCol &polygon : clips_) {
            PolyLine2 clip(true);
            for (const Point2F &p : polygon)
                clip.append(canvas.modelToPaper(p));
            element.clip_.append(clip);
        }
        canvas.drawElement(element);
    } else {
        ElemPixmap element(image_, OrientedRect2(p1, Vector2F(p2.x() - p1.x(), 0.0), p2.y() - p1.y()));
        canvas.drawElement(element);
    }
}

} // namespace Orx
