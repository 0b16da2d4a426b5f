#pragma once

#include "OrxBox2.h"
#include "OrxCmdCad.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace Orx {

// Places raster images (CadObject_image) of the settings' active image: in
// two-point mode into the rectangle of two clicks (kept at the picture's
// aspect ratio when asked), in one-point mode one image per click. The
// panel offers the PNG files beside the active drawing. The first corner
// is kept in points_.
class Cmd_draw_image : public CmdCad
{
public:
    Cmd_draw_image();

    // "select image" without a picture that loads; else "enter point" in
    // one-point mode, or the first or second corner.
    QString hint() const override;
    // Mode and ratio switches, transparency, and the gallery of PNG files
    // in the active drawing's folder.
    QString dialogZml() const override;

    // Builds the image in the active file (its points in the file's own
    // coordinates) or keeps the first corner. A picture that cannot be
    // read is reported in the log and builds nothing.
    void enterPoint(const QPointF &point, Display *view) override;
    // The outline of the image a click would build, on the overlay.
    void enterMove(const QPointF &point, Display *view) override;
    // Forgets the first corner.
    void enterReset(Display *view) override;

    // The rectangle of an image from the fixed to the moving point, by the
    // mode and the keep-ratio setting; empty in two-point mode without a
    // first corner.
    Box2 imageRect(const QPointF &fixed, const QPointF &moving) const;
    // Absolute paths of the plain files of the folder matching the
    // patterns, by name ignoring case.
    static QStringList listImages(const QString &folder, const QStringList &patterns);

    // Fetches the active picture again when the active image changed.
    // False when it does not load.
    bool refreshImage() const;
    const QImage &image() const { return image_; }

private:
    // The active image as an absolute path (relative ones resolved against
    // the active drawing's folder).
    static QString activeImagePath();

    // The picture last fetched, by value: the settings may replace theirs.
    mutable QImage image_;
    // The resolved path it was fetched for; compared, never read from.
    mutable QString imagePath_;
};

} // namespace Orx
