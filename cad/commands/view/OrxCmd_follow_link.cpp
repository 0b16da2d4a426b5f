/*
 * Implements the follow-link command. The picked_ flag, shared by enterPoint, enterReset and the
 * preview methods, decides which role the next click plays. A click either picks a text of the
 * active drawing under the cursor, or follows the links of every selected text and clears the
 * selection. enterReset steps through the remaining candidates of the last pick, and enterMove
 * draws the picked text as a preview. linkUrl turns a text's link file and line into an http(s)
 * URL or an editor URL, and follow opens that URL or logs why it was refused.
 */
#include "OrxCmd_follow_link.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_text.h"
#include "OrxCadSettings.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxFilterCadObject.h"
#include "OrxFilterFile.h"
#include "OrxGFile.h"
#include "OrxGObjectPool.h"
#include "OrxRefColSelection.h"
#include "OrxTextPreview.h"
#include "OrxUpdateLock.h"
#include "OrxUrlOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Orx {

namespace {

bool isWebAddress(const QString &link)
{
    return link.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || link.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// "scheme:" of two or more letters: a URL of some other kind (a single
// letter is a drive).
bool hasScheme(const QString &link)
{
    // At least two characters must come before the colon, so "C:/x" does not match but "mailto:x"
    // does; the pattern is static, so it is compiled once.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(link).hasMatch();
}

// The reason is written only when the caller passed somewhere to put it; the returned default QUrl
// is invalid, and that is what callers test.
QUrl refuse(QString *refusal, const QString &reason)
{
    if (refusal)
        *refusal = reason;
    return QUrl();
}

int selectedCount()
{
    return GObjectPool::instance().selection()->count();
}

} // namespace

Cmd_follow_link::Cmd_follow_link() : CmdCad(QStringLiteral("follow link"))
{
}

QString Cmd_follow_link::hint() const
{
    return selectedCount() == 0 ? QStringLiteral("select text")
                                : QStringLiteral("enter point to follow the link");
}

QString Cmd_follow_link::dialogZml() const
{
    return QString();
}

QUrl Cmd_follow_link::linkUrl(const QString &linkFile, int linkLine, const QString &folder,
                              QString *refusal)
{
    // This is cleared first, so an empty link returns an invalid URL without a stale reason left
    // from an earlier call.
    if (refusal)
        refusal->clear();
    const QString link = linkFile.trimmed();
    if (link.isEmpty())
        return QUrl();
    // The link is escaped for the logger, and every refusal message below starts with this prefix.
    const QString shown = QStringLiteral("follow link: ") + KcLogger::escape(link);

    if (isWebAddress(link)) {
        const QUrl web(link, QUrl::TolerantMode);
        if (web.isValid() && !web.host().isEmpty())
            return web;
        return refuse(refusal, shown + QStringLiteral(" is no valid http(s) address"));
    }

    QString path = link;
    if (link.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl local(link, QUrl::TolerantMode);
        if (!local.isValid() || !local.isLocalFile())
            return refuse(refusal, shown + QStringLiteral(" is neither a local file nor an http(s) address"));
        path = local.toLocalFile();
    }
    // Backslashes become forward slashes, so Windows-style links go through the same checks.
    path = QDir::fromNativeSeparators(path);
    QFileInfo info(path);
    // A relative path is resolved against the drawing folder; with no folder, QFileInfo resolves
    // it from the working directory.
    if (info.isRelative() && !folder.isEmpty())
        info = QFileInfo(QDir(folder), path);
    if (!info.exists()) {
        // A missing path that is the link itself and starts with a scheme such as "ftp:" is
        // reported as an unsupported address; a converted "file:" link gets the missing-file
        // message instead.
        if (hasScheme(link) && path == QDir::fromNativeSeparators(link))
            return refuse(refusal, shown + QStringLiteral(" is neither a local file nor an http(s) address"));
        return refuse(refusal, shown + QStringLiteral(" is not an existing file"));
    }
    // Folders, devices and pipes are not opened in an editor.
    if (!info.isFile())
        return refuse(refusal, shown + QStringLiteral(" is not a regular file"));

    // Percent-encoded, so that no character of the path (blank, "#", "?",
    // "%") changes what the URL names.
    const QByteArray encoded = QByteArrayLiteral("vscode://file/")
        + QUrl::toPercentEncoding(info.absoluteFilePath(), QByteArrayLiteral("/:")) + ':'
        + QByteArray::number(linkLine);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void Cmd_follow_link::follow(const CadObject_text &text)
{
    // The folder is that of the file holding the text; a text without a parent gets an empty
    // folder.
    const QString folder = text.parent_ ? QFileInfo(text.parent_->path_).absolutePath() : QString();
    QString refusal;
    const QUrl url = linkUrl(text.linkFile_, text.linkLine_, folder, &refusal);
    // An empty link gives an invalid URL with an empty refusal, so nothing is opened or logged.
    if (url.isValid())
        UrlOpener::instance()->open(url);
    else if (!refusal.isEmpty())
        kcLog(refusal);
}

void Cmd_follow_link::drawPreview(Display *view)
{
    // Draws the current text setting, which enterPoint and enterReset copy from the picked text.
    TextPreview::addText(view->pack(), CadSettings::instance()->text_);
}

void Cmd_follow_link::enterPoint(const QPointF &point, Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene() || !ActiveFile::file())
        return;
    bool picking = false;
    {
        UpdateLock lock;
        pack->clearDynamic();
        candidates_.clear();
        RefColSelection *selection = GObjectPool::instance().selection();
        // On the second click the click point itself is ignored: every selected object is visited,
        // and any that is not a text is skipped.
        if (picked_ && selection->count() > 0) {
            for (int i = 0; i < selection->count(); ++i) {
                if (const auto *text = dynamic_cast<const CadObject_text *>(selection->object(i)))
                    follow(*text);
            }
            // Unselecting and clearing picked_ makes the next click pick again.
            selection->unselectAll();
            candidates_.clear();
            picked_ = false;
        } else {
            // Candidates are limited by the active-file filter and the text filter together, and
            // only unselected objects are searched, since selected is false.
            FilterFile inFile(ActiveFile::file());
            FilterCadObject texts(FilterCadObject::texts);
            FilterCol filter(FilterCol::all, 2);
            filter.append(&inFile);
            filter.append(&texts);
            findCandidates(point, view, &filter, false);
            // pickCandidate selects the smallest text under the click; its words become the
            // current text setting for the preview.
            if (const auto *text = dynamic_cast<const CadObject_text *>(pickCandidate()))
                CadSettings::instance()->text_ = text->text();
            // This is set even when nothing was hit; the next click still picks again, because
            // following also needs a non-empty selection.
            picked_ = true;
            picking = true;
        }
    }
    // After the lock, so that the selection holds the text just picked.
    if (picking)
        drawPreview(view);
    // Runs on both paths, so the cleared dynamic layer is always repainted.
    pack->updateDynamic();
}

void Cmd_follow_link::enterMove(const QPointF &, Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene())
        return;
    pack->clearDynamic();
    drawPreview(view);
    TextPreview::addOutline(pack, view->canvas());
    pack->updateDynamic();
}

void Cmd_follow_link::enterReset(Display *)
{
    UpdateLock lock;
    // The text picked last is unselected first; pickCandidate then selects the next larger one.
    GObjectPool::instance().selection()->unselectAll();
    // With no candidates left, the next click picks afresh.
    if (candidates_.isEmpty()) {
        picked_ = false;
        return;
    }
    if (const auto *text = dynamic_cast<const CadObject_text *>(pickCandidate()))
        CadSettings::instance()->text_ = text->text();
}

} // namespace Orx
