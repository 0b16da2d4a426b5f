/*
 * Places raster images of the settings' active image. refreshImage resolves the active path and
 * refetches the picture into image_ only when the path changed or nothing is cached; hint,
 * enterPoint and enterMove all call it first. In two-point mode the first click waits in points_,
 * and imageRect turns it and the second click into opposite corners. In one-point mode each click
 * builds one image. dialogZml lists the PNG files beside the drawing as buttons that choose the
 * active image.
 */
#include "OrxCmd_draw_image.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadObject_image.h"
#include "OrxCadSettings.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxGFile.h"
#include "OrxPanelSnippet.h"
#include "OrxRootPath.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// Accepts a null view or pack; updateDynamic redraws the overlay once it has been emptied.
void clearPreview(Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack)
        return;
    pack->clearDynamic();
    pack->updateDynamic();
}

// The drawing's folder, against which relative image names are resolved and stored.
QString drawingFolder(const GFile &file)
{
    return QFileInfo(file.path_).absolutePath();
}

} // namespace

Cmd_draw_image::Cmd_draw_image() : CmdCad(QStringLiteral("draw image"))
{
}

// An empty setting gives an empty string. A relative name with an active file is joined to that
// file's folder, so "pics/a.png" beside /w/d gives /w/pics/a.png; otherwise QFileInfo resolves it
// against the working directory.
QString Cmd_draw_image::activeImagePath()
{
    const QString path = CadSettings::instance()->activeImage_;
    if (path.isEmpty())
        return QString();
    const GFile *file = ActiveFile::file();
    if (QFileInfo(path).isRelative() && file)
        return QFileInfo(QDir(drawingFolder(*file)).filePath(path)).absoluteFilePath();
    return QFileInfo(path).absoluteFilePath();
}

// The resolved path is the cache key, so a relative name refetches when the active drawing moves
// to another folder.
bool Cmd_draw_image::refreshImage() const
{
    const QString path = activeImagePath();
    if (image_.isNull() || path != imagePath_) {
        const GFile *file = ActiveFile::file();
        // The settings return a pointer; the picture is copied, and a null pointer leaves an empty
        // image that makes this return false.
        const QImage *image = CadSettings::instance()->activeImage(file ? drawingFolder(*file) : QString());
        image_ = image ? *image : QImage();
        imagePath_ = path;
    }
    return !image_.isNull();
}

QString Cmd_draw_image::hint() const
{
    if (!refreshImage())
        return QStringLiteral("select image");
    if (!CadSettings::instance()->image2points_)
        return QStringLiteral("enter point");
    return points_.isEmpty() ? QStringLiteral("enter first point")
                             : QStringLiteral("enter second point or reset");
}

// Without a picture the box simply spans the two points.
Box2 Cmd_draw_image::imageRect(const QPointF &fixed, const QPointF &moving) const
{
    if (image_.isNull())
        return Box2(Point2F(fixed), Point2F(moving));
    const CadSettings *settings = CadSettings::instance();
    // In one-point mode the box is centred on the moving point and measures the picture's pixel
    // size in drawing units: 200x100 at (10,10) spans x -90..110 and y -40..60.
    if (!settings->image2points_) {
        const double w = image_.width() * 0.5;
        const double h = image_.height() * 0.5;
        return Box2(moving.x() - w, moving.x() + w, moving.y() - h, moving.y() + h);
    }
    if (points_.isEmpty())
        return Box2();
    if (settings->keepRatio_)
        return boxWithAspectRatio(Point2F(fixed), Point2F(moving), double(image_.width()) / image_.height());
    return Box2(Point2F(fixed), Point2F(moving));
}

// QDir::Files leaves out folders, and the names are sorted ignoring case.
QStringList Cmd_draw_image::listImages(const QString &folder, const QStringList &patterns)
{
    const QDir dir(folder);
    QStringList paths;
    for (const QString &name : dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase))
        paths.append(dir.absoluteFilePath(name));
    return paths;
}

void Cmd_draw_image::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = ActiveFile::file();
    if (!file || !view || !view->pack())
        return;
    // The path is HTML-escaped for the log.
    if (!refreshImage()) {
        kcLog(QStringLiteral("draw image: the image cannot be read: ") + activeImagePath().toHtmlEscaped());
        return;
    }
    // The name is stored relative to the drawing folder, so /w/pics/a.png beside a drawing in /w
    // becomes pics/a.png.
    const QString name = QDir(drawingFolder(*file)).relativeFilePath(imagePath_);
    const CadSettings *settings = CadSettings::instance();

    QList<Point2F> corners;
    if (settings->image2points_) {
        // The first corner is held in drawing coordinates; both corners are converted only when
        // the second click arrives.
        if (points_.isEmpty()) {
            points_.append(point);
            clearPreview(view);
            return;
        }
        const Box2 rect = imageRect(file->toLocal(points_.first()), file->toLocal(point));
        // Corners 0 and 2 are opposite, so they fix the rectangle.
        corners = {rect.corner(0), rect.corner(2)};
    } else {
        corners = {Point2F(file->toLocal(point))};
    }

    auto *image = new CadObject_image(name, corners, file);
    if (!image->pixmap()) {
        // The constructor logged why; an image without its picture is no
        // use to anyone.
        delete image;
        // points_ is left as it was, so in two-point mode the first corner stays held.
        clearPreview(view);
        return;
    }
    // Transparency is applied only in two-point mode, and the first corner is forgotten only after
    // a successful build.
    if (settings->image2points_) {
        // An opacity outside 0..1 means nothing to the picture.
        const double opacity = CadAttrCol::instance()->transp_.value_;
        image->transparency_ = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
        points_.clear();
    }
    countActiveFileChange();
    clearPreview(view);
}

void Cmd_draw_image::enterMove(const QPointF &point, Display *view)
{
    if (!ActiveFile::file())
        return;
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene())
        return;
    pack->clearDynamic();
    // The outline needs a loaded picture and a held first corner; each edge joins corner i to
    // corner (i + 1) % 4.
    if (refreshImage() && !points_.isEmpty()) {
        const Box2 rect = imageRect(points_.first(), point);
        if (!rect.isEmpty()) {
            const Color black(Color::black);
            for (int i = 0; i < 4; ++i)
                pack->addDynamic(new EntityLine(rect.corner(i), rect.corner((i + 1) % 4), black, 0.25));
        }
    }
    pack->updateDynamic();
}

void Cmd_draw_image::enterReset(Display *view)
{
    UpdateLock lock;
    points_.clear();
    clearPreview(view);
}

QString Cmd_draw_image::dialogZml() const
{
    const CadSettings *settings = CadSettings::instance();
    ZmlWriter w(true);
    w.add(settings->image2points_ ? QStringLiteral("TC;CB;text: 2 points entry;cmd: cad_set_image2points;;")
                                  : QStringLiteral("TC;CB;text: 1 point entry;cmd: cad_set_image2points;;"));
    w.add(QStringLiteral("TC;CT;text: <space>;;"));
    if (settings->image2points_) {
        w.add(settings->keepRatio_ ? QStringLiteral("TC;CB;text: keep ratio is on;cmd: cad_set_keep_ratio;;")
                                   : QStringLiteral("TC;CB;text: keep ratio is off;cmd: cad_set_keep_ratio;;"));
    }
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsTransparency());
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;NEWLINE:;;NEWLINE:;;NEWLINE:;;"));

    const GFile *file = ActiveFile::file();
    if (!file)
        return w.text();
    const QString fallback = rootPath() + QStringLiteral("/resource/icons/file.png");
    // Each PNG file uses itself as its icon. A file that vanished since the listing falls back to
    // a generic icon and gets a button only if that icon exists; a spacer is added for every
    // entry.
    for (const QString &path : listImages(drawingFolder(*file), {QStringLiteral("*.png")})) {
        const QString icon = QFileInfo::exists(path) ? path : fallback;
        if (QFileInfo::exists(icon)) {
            w.add(QStringLiteral("TC;control: buttonex;"));
            w.addCommand(QStringLiteral("cad_set_active_image"), {path}, QStringLiteral("show"));
            w.add(QStringLiteral("icon: ")).addPlain(icon);
            w.add(QStringLiteral(";text: ")).addCaption(QFileInfo(path).baseName());
            w.add(QStringLiteral(";"));
            // The button is marked when the stored setting is this same absolute path.
            if (path == settings->activeImage_)
                w.add(QStringLiteral("active:on;"));
            w.add(QStringLiteral("iconsize: 50;;"));
        }
        w.add(QStringLiteral("SPACE:;;"));
    }
    return w.text();
}

} // namespace Orx
