/*
 * Holds the process-wide options of the drawing commands. The private constructor runs reset, so
 * the one instance starts at the defaults. reset also drops the cached image and writes 0 to the
 * grid, wherever the grid is stored. The grid value sits either in a local field or behind a
 * pointer bound by its owner. The active image is loaded lazily and cached by its resolved path.
 */
#include "OrxCadSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace Orx {

CadSettings *CadSettings::instance()
{
    // The constructor is private, so this is the only instance, created on the first call.
    static CadSettings settings;
    return &settings;
}

CadSettings::CadSettings()
{
    reset();
}

CadSettings::~CadSettings() = default;

void CadSettings::reset()
{
    text_ = QStringLiteral("text");
    ortho_ = false;
    link_.clear();
    linkLine_ = 1;
    trimExtension_ = 10.0;
    offsetEraseOriginal_ = false;
    attributeLinePick_ = false;
    symbolScale_ = 50.0;
    papperFactor_ = 50.0;
    drawingUnitInMm_ = 1.0;
    papperWidthInMm_ = 210.0;
    papperHeightInMm_ = 297.0;
    papperMaskless_ = false;
    fenceSize_ = 10.0;
    fenceSizeUse_ = false;
    referenceScaleMode_ = 0;
    qprintUse_ = 1;
    qprintImgW_ = 210.0;
    qprintImgH_ = 297.0;
    qprintScale_ = 50.0;
    qprintScale2_ = 40000.0;
    qprintFactor_ = 50.0;
    qprintPpm_ = 8000.0;
    qprintPixToPap_ = 8.0;
    printFiles_.clear();
    trimtootherBoth_ = false;
    drawRectangle_ = true;
    keepRatio_ = true;
    activeImage_ = QStringLiteral("../pig.png");
    image2points_ = true;
    openInActiveView_ = false;
    featcmd_ = QStringLiteral("ann_set_category");
    unselectMode_ = false;
    textTwoPoints_ = false;
    nonactiveDisplay_ = true;
    selectMode_ = 0;
    // dropImage clears the tried-load flag, so the next activeImage call reloads even an unchanged
    // path. Because setGrid follows, a bound store also receives the 0.
    dropImage();
    setGrid(0.0);
}

double CadSettings::grid() const
{
    return gridStore_ ? *gridStore_ : gridLocal_;
}

void CadSettings::setGrid(double value)
{
    if (gridStore_)
        *gridStore_ = value;
    else
        gridLocal_ = value;
}

void CadSettings::bindGrid(double *store)
{
    // Unbinding copies the bound value into the local field, so grid() stays the same: a store
    // holding 5 followed by bindGrid(nullptr) still gives 5. Binding a new store copies nothing,
    // and grid() then reads whatever that store holds.
    if (!store && gridStore_)
        gridLocal_ = *gridStore_;
    gridStore_ = store;
}

void CadSettings::stepReferenceScaleMode()
{
    switch (referenceScaleMode_) {
    case 0: referenceScaleMode_ = 1; break;
    case 1: referenceScaleMode_ = 4; break;
    case 4: referenceScaleMode_ = 2; break;
    case 2: referenceScaleMode_ = 3; break;
    case 3: referenceScaleMode_ = 0; break;
    default: break;
    }
}

void CadSettings::dropImage()
{
    activeImageCache_.reset();
    activeImageCachePath_.clear();
    activeImageCached_ = false;
}

void CadSettings::setActiveImage(const QString &path)
{
    activeImage_ = path;
    // A non-empty path keeps the cache; activeImage reloads when the resolved path differs.
    if (path.isEmpty())
        dropImage();
}

QImage *CadSettings::activeImage(const QString &baseFolder)
{
    if (activeImage_.isEmpty()) {
        dropImage();
        return nullptr;
    }
    QString resolved = activeImage_;
    // For example, "img.png" with base "/d" becomes "/d/img.png". Without a base, absoluteFilePath
    // resolves against the working folder.
    if (QFileInfo(resolved).isRelative() && !baseFolder.isEmpty())
        resolved = QDir(baseFolder).filePath(resolved);
    resolved = QFileInfo(resolved).absoluteFilePath();
    // A failed load is remembered too: the flag is true and the cache is null, so an unreadable
    // file is not retried until the resolved path changes or the cache is dropped.
    if (!activeImageCached_ || resolved != activeImageCachePath_) {
        activeImageCache_.reset();
        auto image = std::make_unique<QImage>();
        if (image->load(resolved))
            activeImageCache_ = std::move(image);
        activeImageCachePath_ = resolved;
        activeImageCached_ = true;
    }
    return activeImageCache_.get();
}

} // namespace Orx
