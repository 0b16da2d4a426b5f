#pragma once

#include <QString>

#include <memory>

class QImage;

namespace Orx {

// The options of the drawing and editing commands. Kept in memory only:
// every run starts from the defaults and commands change the fields.
class CadSettings
{
public:
    static CadSettings *instance();

    virtual ~CadSettings();

    // Every field back to its default; drops the cached image and sets the
    // grid value to 0 (for tests and a fresh session).
    void reset();

    // The grid value lives in the command queue, which sits above this
    // library; the queue binds its storage here. Until one is bound (or
    // after unbinding with null) the value is kept locally.
    double grid() const;
    void setGrid(double value);
    void bindGrid(double *store);

    // Steps the reference scale mode 0 -> 1 -> 4 -> 2 -> 3 -> 0; any other
    // value stays as it is.
    void stepReferenceScaleMode();

    void setActiveImage(const QString &path);
    // The image at activeImage_, loaded once per path and owned here; null
    // when it cannot be read. A relative path resolves against baseFolder
    // (the active drawing's folder), or against the working folder when
    // baseFolder is empty. Valid until the path or the base folder changes.
    QImage *activeImage(const QString &baseFolder = QString());

    // Defaults are set by reset().
    QString text_;
    bool ortho_ = false;
    QString link_;
    int linkLine_ = 0;
    double trimExtension_ = 0;
    bool offsetEraseOriginal_ = false;
    bool attributeLinePick_ = false;
    double symbolScale_ = 0;
    double papperFactor_ = 0;
    double drawingUnitInMm_ = 0;
    double papperWidthInMm_ = 0;
    double papperHeightInMm_ = 0;
    bool papperMaskless_ = false;
    double fenceSize_ = 0;
    bool fenceSizeUse_ = false;
    int referenceScaleMode_ = 0;
    int qprintUse_ = 0;
    double qprintImgW_ = 0;
    double qprintImgH_ = 0;
    double qprintScale_ = 0;
    double qprintScale2_ = 0;
    double qprintFactor_ = 0;
    double qprintPpm_ = 0;
    double qprintPixToPap_ = 0;
    QString printFiles_;
    bool trimtootherBoth_ = false;
    bool drawRectangle_ = false;
    bool keepRatio_ = false;
    QString activeImage_;
    bool image2points_ = false;
    bool openInActiveView_ = false;
    QString featcmd_;
    bool unselectMode_ = false;
    bool textTwoPoints_ = false;
    bool nonactiveDisplay_ = false;
    int selectMode_ = 0;

private:
    CadSettings();
    CadSettings(const CadSettings &) = delete;
    CadSettings &operator=(const CadSettings &) = delete;

    void dropImage();

    std::unique_ptr<QImage> activeImageCache_;
    QString activeImageCachePath_; // resolved path of the cached image
    bool activeImageCached_ = false; // a load was tried for that path
    double gridLocal_ = 0;
    double *gridStore_ = nullptr;
};

} // namespace Orx
