#pragma once

#include "OrxBox2.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>

namespace Orx {

// The off-screen target of print images, paper-space sheets and thumbnails:
// a pixmap of a chosen pixel size and the two numbers that map the drawing
// onto it. The caller renders once and saves the pixmap itself.
class PrintPixmap : public QPixmap
{
public:
    // The sheet colour every render starts from.
    static QColor background() { return QColor(250, 250, 240); }

    // width and height are truncated toward zero (a size that is no number
    // or not above 0 gives an empty pixmap). The pixmap starts filled with
    // the background, so even an image that is never rendered is defined.
    PrintPixmap(double width, double height, double unitsPerPixel, double ppm);

    // Where the entities come from: those a scene already shows for the
    // objects (when one shows every object of the file and is up to date),
    // or a set built for this render alone. Both paint the same pixels.
    enum Source { ShownEntities, NewEntities };

    // Paints every object of the active file, the model point `origin` on
    // the lower-left corner of the image. The background is filled first,
    // also when no file is active (then nothing else is painted).
    void renderActiveFile(const QPointF &origin, Source source = ShownEntities);

    // Drawing units covered by one pixel, in both directions.
    double unitsPerPixel_;
    // Device pixels per paper metre: turns paper sizes (widths, text
    // heights) into pixels.
    double ppm_;
};

// The square centred on the middle of the box spanned by a and b whose side
// is the larger of the box's width and height.
Box2 squareBox(const QPointF &a, const QPointF &b);

} // namespace Orx
