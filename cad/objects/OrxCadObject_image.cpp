/*
 * Places a raster picture in the drawing and draws, hit-tests and stores it. readPicture decodes
 * each version of a picture file once and shares the decoded pixmap through a process-wide cache.
 * Each image keeps its own optional copy of that pixmap, which its clones and display entities
 * share. pointsBound gives the rectangle that bound, display, isTouched and the area all work
 * from. A picture that opens an image-description file writes no record of its own.
 */
#include "OrxCadObject_image.h"

#include "KcLogger.h"
#include "OrxCadRecord.h"
#include "OrxEntityImage.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityText.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxStoredAttrSTR.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"
#include "OrxStyle.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <iostream>

namespace Orx {

namespace {

// A cached picture is reused only while the file's modification time and size still match these.
struct CachedPicture
{
    QPixmap pixmap;
    QDateTime modified;
    qint64 size = 0;
};

// Decoded pictures by absolute path, so that the images of one picture file
// share one decoded copy. An entry whose pixmap only the cache still holds
// is dropped at the next purge; purges run when the cache has doubled, so
// reading many pictures stays linear.
std::optional<QPixmap> readPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        kcLog(QStringLiteral("picture %1 does not exist: the image is shown without it")
                  .arg(KcLogger::escape(path)));
        return std::nullopt;
    }
    // Pixmaps need a QGuiApplication; in any other application the picture is skipped and the
    // image is drawn without it.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        kcLog(QStringLiteral("picture %1 is not read: pictures need the GUI application")
                  .arg(KcLogger::escape(path)));
        return std::nullopt;
    }

    // Never destroyed: pixmaps must not outlive the GUI application.
    static auto *const cache = new QHash<QString, CachedPicture>();
    static int purgeAt = 16;

    const QString key = info.absoluteFilePath();
    const QDateTime modified = info.lastModified();
    const auto found = cache->constFind(key);
    // A hit needs the same absolute path, modification time and size; a changed file is decoded
    // again and replaces the entry.
    if (found != cache->cend() && found->modified == modified && found->size == info.size())
        return found->pixmap;

    QImage image;
    // The reason stays "not a file" for a path that exists but is no regular file, such as a
    // directory.
    QString reason = QStringLiteral("not a file");
    if (info.isFile()) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        image = reader.read();
        reason = reader.errorString();
    }
    if (image.isNull()) {
        // An unreadable file also drops any earlier entry for its path.
        cache->remove(key);
        kcLog(QStringLiteral("picture %1 cannot be read (%2): the image is shown without it")
                  .arg(KcLogger::escape(path), KcLogger::escape(reason)));
        return std::nullopt;
    }

    if (cache->size() >= purgeAt) {
        for (auto it = cache->begin(); it != cache->end();) {
            // A detached pixmap is held by the cache alone, so no image still uses it.
            if (it->pixmap.isDetached())
                it = cache->erase(it);
            else
                ++it;
        }
        // Example: with 16 entries of which 10 are still in use, the purge leaves 10 and the next
        // purge waits for 20.
        purgeAt = std::max(16, 2 * cache->size());
    }
    CachedPicture entry;
    entry.pixmap = QPixmap::fromImage(std::move(image));
    entry.modified = modified;
    entry.size = info.size();
    cache->insert(key, entry);
    // The returned copy shares its pixels with the cache entry, which keeps that entry from being
    // purged while an image holds it.
    return entry.pixmap;
}

// The box grown by d on each axis that is not empty.
Box2 widened(const Box2 &box, double d)
{
    Interval x = box.xInterval();
    Interval y = box.yInterval();
    // An empty axis stays empty, so widening never turns an empty box into a real one; an x range
    // from 0 to 10 with d 1 becomes -1 to 11.
    if (!x.isEmpty())
        x = Interval(x.min() - d, x.max() + d);
    if (!y.isEmpty())
        y = Interval(y.min() - d, y.max() + d);
    return Box2(x, y);
}

} // namespace

CadObject_image::CadObject_image(const QString &name, const QList<Point2F> &points, GFile *file,
                                 int gid, Membership membership)
    : ObjectDisplable(points, file, gid, membership), imageName_(name)
{
    // Without a file no picture is read and the image joins nothing.
    if (!file)
        return;
    // A relative name is resolved through the file before reading.
    pixmap_ = readPicture(QFileInfo(name).isAbsolute() ? name : file->resolvePath(name));
    file->addObject(this);
}

CadObject_image::CadObject_image(const CadObject_image &other)
    : CadObject_image(other, nullptr, Free)
{
}

// The copy shares the source's decoded picture instead of reading the file again.
CadObject_image::CadObject_image(const CadObject_image &source, GFile *file, Membership membership)
    : ObjectDisplable(source.points_.points(), file, 0, membership),
      imageName_(source.imageName_), transparency_(source.transparency_), pixmap_(source.pixmap_)
{
    if (file)
        file->addObject(this);
}

CadObject_image::~CadObject_image() = default;

QSize CadObject_image::pictureSize() const
{
    return pixmap_ ? pixmap_->size() : QSize(0, 0);
}

Box2 CadObject_image::pointsBound() const
{
    const int n = points_.count();
    // Two or more points give the box of the first two, and one point gives a 12-unit square
    // around it. With no points the picture's pixel size hangs below the origin: 640 by 480 pixels
    // give x from 0 to 640 and y from -480 to 0.
    if (n >= 2)
        return Box2(Point2F(points_.point(0)), Point2F(points_.point(1)));
    if (n == 1) {
        const QPointF p = points_.point(0);
        return Box2(p.x() - 6.0, p.x() + 6.0, p.y() - 6.0, p.y() + 6.0);
    }
    const QSize size = pictureSize();
    return Box2(0.0, size.width(), -size.height(), 0.0);
}

Box2 CadObject_image::bound() const
{
    return pointsBound();
}

void CadObject_image::display(EntityList &list, Scene *) const
{
    if (!parent_)
        return;
    const Box2 rectangle = pointsBound();

    // The entity gets its own shallow copy: the pixels stay shared and the
    // entity may outlive this object.
    auto *picture = new EntityImage(rectangle, pixmap_ ? new QPixmap(*pixmap_) : nullptr, true);
    picture->drawOrder_ = -1;
    picture->opacity_ = transparency_;
    list.add(picture);

    // An inactive file or a selected image gets a translucent veil reaching 1 unit beyond the
    // picture on each side.
    if (!parent_->isActive() || selected_) {
        auto *style = new Style(QByteArray());
        style->features_.add(new SfeatArea(Color(7), 50));
        auto *veil = new EntityArea(style, true, nullptr);
        const Box2 outer = widened(rectangle, 1.0);
        for (int i = 0; i < 4; ++i)
            veil->points_.append(outer.corner(i));
        list.add(veil);
    }

    // The image name is written at the rectangle's first corner.
    list.add(new EntityText(imageName(), rectangle.corner(0), 0, 0, Angle(), Vector2F(), nullptr));
    applyStyleChange(list);
}

int CadObject_image::isTouched(const Canvas &, const QPointF &point) const
{
    if (!parent_)
        return 2;
    const Box2 rectangle = pointsBound();
    // Only points inside the rectangle hit; there is no tolerance, and the canvas is not used.
    if (rectangle.isEmpty())
        return 2;
    return rectangle.contains(Point2F(point)) ? 1 : 2;
}

bool CadObject_image::isDescriptionPicture() const
{
    // True for the first object of an image-description file.
    return parent_ && parent_->asImgDescr() && parent_->objects_.first() == this;
}

void CadObject_image::save(StoredItem *item, GFile *) const
{
    // Such a picture writes no record of its own.
    if (isDescriptionPicture())
        return;
    std::cout << "object image" << std::endl;
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("symbol_image"));
    item->appendSTR("image_name", imageName_);
    item->appendNUM("transparency", transparency_);
    savePoints(item);
}

QString CadObject_image::info() const
{
    QString text = QStringLiteral("Object IMAGE position: ");
    for (int i = 0; i < points_.count(); ++i) {
        const QPointF p = points_.point(i);
        text += QStringLiteral("xy: ") + numberTextG6(p.x()) + QLatin1Char(' ') + numberTextG6(p.y());
    }
    const QSize size = pictureSize();
    text += QStringLiteral("wh: ") + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height()) + QStringLiteral(" pix") + QStringLiteral("name")
        + imageName_ + QLatin1Char('\n');
    return text;
}

ObjectDisplable *CadObject_image::clone() const
{
    return new CadObject_image(*this, parent_, isInPool() ? InPool : Free);
}

double CadObject_image::area() const
{
    const int n = points_.count();
    // A polygon uses the general area, and two points give the rectangle's width times its height;
    // fewer give 0 even when a picture size is known.
    if (n > 2)
        return ObjectDisplable::area();
    if (n < 2)
        return 0.0;
    const Box2 box(Point2F(points_.at(0)->xy()), Point2F(points_.at(1)->xy()));
    return box.width() * box.height();
}

int CadObject_image::load(StoredItem *item, GFile *file)
{
    if (!file || !isEntityRecord(item, "symbol_image"))
        return 0;
    const StoredAttr *name = item->get("image_name");
    const StoredAttrSTR *nameText = name ? name->getAsSTR() : nullptr;
    // A record must carry image_name as text; otherwise no image is made.
    if (!nameText) {
        kcLog(QStringLiteral("an image record without a text \"image_name\" is left out"));
        return 0;
    }
    std::vector<std::unique_ptr<ObPoint>> points = recordPoints(item);
    // The picture is read in the constructor, before the record's points are appended.
    auto *image = new CadObject_image(nameText->value(), {}, file, recordGid(item));
    for (auto &point : points)
        image->points_.append(point.release());
    // A missing transparency means fully opaque.
    image->transparency_ = recordNumber(item, "transparency", 1.0);
    return 1;
}

} // namespace Orx
