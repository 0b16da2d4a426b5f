/*
 * Text browser view of one panel text. On each engine refresh it runs the panel's "tab_set_"
 * command, reads the filled text from HtmlTabsRegistry and shows it, skipping the reload when the
 * text is unchanged. Tab pages that are not current show a placeholder instead. Images on the page
 * come through loadResource, and images that are not PNG are replaced by thumbnails of at most 100
 * pixels, kept in a thumbs folder next to them.
 */
#include "OrxEasyViewHtml.h"

#include "KcExecute.h"
#include "OrxHtmlTabsRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QUrl>

namespace Orx {

EasyViewHtml::EasyViewHtml(bool isTabPage) : QTextBrowser(nullptr), isTabPage_(isTabPage)
{
    // Links are reported through anchorClicked only: following a "kcview"
    // link as a page would blank the panel.
    setOpenLinks(false);
}

void EasyViewHtml::showHtml(const QString &html)
{
    // An unchanged text keeps the page as it is, scroll position included.
    if (hasShown_ && shown_ == html)
        return;
    shown_ = html;
    hasShown_ = true;
    setHtml(html);
}

void EasyViewHtml::onEngineUpdate()
{
    // A hidden tab page neither runs the command nor reads its text; its content stays replaced
    // until the tab is current again.
    if (isTabPage_ && name_ != mainTabName()) {
        showHtml(QStringLiteral("skipping"));
        return;
    }
    // An unnamed view follows the shared selection set by "html_view_tab_selector".
    const QString panel = name_.isEmpty() ? htmlViewSelectedTab() : name_;
    kcExecute(QStringLiteral("tab_set_") + panel);
    showHtml(QString::fromUtf8(HtmlTabsRegistry::instance()->tab(panel).content_));
}

QString EasyViewHtml::thumbnailPath(const QString &imagePath)
{
    const QFileInfo image(imagePath);
    QString name = image.fileName();
    // The suffix is tested against the formats Qt can write: "pics/a.jpg" gives
    // "pics/thumbs/a.jpg" when jpg is writable, and a file whose suffix has no writer gains ".png"
    // after its full name.
    if (!QImageWriter::supportedImageFormats().contains(image.suffix().toLower().toLatin1()))
        name += QLatin1String(".png");
    return image.absolutePath() + QLatin1String("/thumbs/") + name;
}

QImage EasyViewHtml::thumbnail(const QString &imagePath)
{
    const QFileInfo image(imagePath);
    const QString thumbPath = thumbnailPath(imagePath);
    const QFileInfo thumb(thumbPath);
    QDir folder(image.absolutePath());
    if (!folder.exists(QStringLiteral("thumbs")))
        folder.mkdir(QStringLiteral("thumbs"));
    // Made again when the image changed after it.
    if (!thumb.exists() || (image.exists() && image.lastModified() > thumb.lastModified())) {
        const QImage full(imagePath);
        if (!full.isNull())
            full.scaled(100, 100, Qt::KeepAspectRatio, Qt::FastTransformation).save(thumbPath);
    }
    return QImage(thumbPath);
}

QVariant EasyViewHtml::loadResource(int, const QUrl &name)
{
    const QString path = name.path(QUrl::FullyDecoded);
    // Any path containing ".png" is read whole, not thumbnailed. Other image suffixes go through
    // thumbnail, and anything else yields an empty QVariant.
    if (path.contains(QLatin1String(".png")))
        return QImage(path);
    static const QStringList imageSuffixes = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                              QStringLiteral("bmp"), QStringLiteral("gif")};
    if (!imageSuffixes.contains(QFileInfo(path).suffix().toLower()))
        return QVariant();
    return thumbnail(path);
}

} // namespace Orx
