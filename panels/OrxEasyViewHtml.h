#pragma once

#include "KcCmdEngineMsgReceiver.h"

#include <QString>
#include <QTextBrowser>

namespace Orx {

// Shows a panel text as HTML. At each refresh it runs "tab_set_" + its panel
// and shows the new text, unless it is the page of a tab that is not the
// current one. Images named by the page are served from files, photographs
// through small cached thumbnails.
class EasyViewHtml : public QTextBrowser, public KcCmdEngineMsgReceiver
{
    Q_OBJECT
public:
    explicit EasyViewHtml(bool isTabPage = false);

    QVariant loadResource(int type, const QUrl &name) override;
    void onEngineUpdate() override;

    void setName(const QString &name) { name_ = name; }
    const QString &name() const { return name_; }
    bool isTabPage() const { return isTabPage_; }

    // The thumbnail of an image file: "thumbs" beside it, made when missing
    // or older than the image; a PNG when Qt cannot write the image's format.
    static QString thumbnailPath(const QString &imagePath);
    static QImage thumbnail(const QString &imagePath);

private:
    void showHtml(const QString &html);

    QString name_;
    bool isTabPage_;
    QString shown_;
    bool hasShown_ = false;
};

} // namespace Orx
