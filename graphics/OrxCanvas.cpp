/*
 * Implements Canvas's conversions as chains of virtual calls: model to paper multiplies by
 * scale(), paper to device by ppm(), so overriding either accessor changes every conversion built
 * on it. The drawing hooks draw nothing, measure every text as 1.0 and report no bounds or pixels.
 */
#include "OrxCanvas.h"

#include <algorithm>

namespace Orx {

Canvas::Canvas(double scale, double ppm) : scale_(scale), ppm_(ppm) {}

Canvas::~Canvas() = default;

bool Canvas::drawElement(const Element &)
{
    return false;
}

double Canvas::textWidth(const Element &)
{
    return 1.0;
}

double Canvas::scale() const
{
    return scale_;
}

double Canvas::ppm() const
{
    return ppm_;
}

Point2F Canvas::modelToPaper(const Point2F &p) const
{
    const double y = scaleLength(p.y());
    const double x = scaleLength(p.x());
    return Point2F(x, y);
}

Box2 Canvas::modelBoxToPaper(const Box2 &box) const
{
    const double s = scale();
    const double x1 = box.minX() * s;
    const double x2 = box.maxX() * s;
    const double y1 = box.minY() * s;
    const double y2 = box.maxY() * s;
    // A negative scale swaps the bounds, so min and max restore the order; e.g. x from 1 to 3 at
    // scale -2 gives -6 to -2.
    return Box2(std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2));
}

Point2F Canvas::paperToModel(const Point2F &p) const
{
    return Point2F(p.x() / scale(), p.y() / scale());
}

double Canvas::mmToDevice(double length) const
{
    // paperToDevice treats the length as metres, so the division by 1000 takes millimetres; e.g. 5
    // mm at ppm 2000 gives 10.
    return paperToDevice(length) / 1000.0;
}

Point2F Canvas::mmToDevicePoint(const Point2F &p) const
{
    return Point2F(mmToDevice(p.x()), mmToDevice(p.y()));
}

double Canvas::scaleLength(double length) const
{
    return length * scale();
}

double Canvas::paperToDevice(double length) const
{
    return length * ppm();
}

Point2F Canvas::paperToDevicePoint(const Point2F &p) const
{
    return Point2F(paperToDevice(p.x()), paperToDevice(p.y()));
}

Vector2F Canvas::paperToDeviceVector(const Vector2F &v) const
{
    return Vector2F(paperToDevice(v.x()), paperToDevice(v.y()));
}

double Canvas::pixelsPerMetre() const
{
    return 0.0;
}

bool Canvas::paperClipBox(Box2 *) const
{
    return false;
}

} // namespace Orx
