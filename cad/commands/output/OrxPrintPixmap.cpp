#include "OrxPrintPixmap.h"

#include "OrxActiveFile.h"
#include "OrxCanvasPainter.h"
#include "OrxDisplay.h"
#include "OrxEntityList.h"
#include "OrxFilter.h"
#include "OrxGFile.h"
#include "OrxObjectDisplable.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

int pixelCount(double size)
{
    if (!(size > 0.0))
        return 0;
    return clampToInt(size);
}

} // namespace

PrintPixmap::PrintPixmap(double width, double height, double unitsPerPixel, double ppm)
    : QPixmap(pixelCount(width), pixelCount(height)), unitsPerPixel_(unitsPerPixel), ppm_(ppm)
{
    if (!isNull())
        fill(background());
}

void PrintPixmap::renderActiveFile(const QPointF &origin)
{
    if (isNull())
        return;
    fill(background());
    GFile *file = ActiveFile::file();
    if (!file)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const double scale = 1.0 / (unitsPerPixel_ * ppm_);
    CanvasPainter canvas(&painter, origin, width(), height(), scale, ppm_, false);

    // A scene of its own, so that the on-screen views, their cached images
    // and their dynamic layers stay untouched. The pack owns the display.
    Scene scene(new Filter);
    auto *display = new Display(origin, scale);
    display->ppm_ = ppm_;
    scene.pack()->addDisplay(display);

    for (ObjectDisplable *object : file->objects_) {
        EntityList entities;
        object->display(entities, &scene);
        for (int i = 0; i < entities.count(); ++i)
            scene.pack()->add(entities.get(i));
    }
    scene.pack()->draw(canvas);
    painter.end();
}

Box2 squareBox(const QPointF &a, const QPointF &b)
{
    const double xMin = std::min(a.x(), b.x());
    const double xMax = std::max(a.x(), b.x());
    const double yMin = std::min(a.y(), b.y());
    const double yMax = std::max(a.y(), b.y());
    const double half = std::max(xMax - xMin, yMax - yMin) / 2.0;
    const double cx = (xMin + xMax) / 2.0;
    const double cy = (yMin + yMax) / 2.0;
    return Box2(cx - half, cx + half, cy - half, cy + half);
}

} // namespace Orx
