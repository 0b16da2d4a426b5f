/*
 * Builds the three directory-browser panel texts from the listing of the actual folder and the set
 * of open drawings in it. Each tab_set_ command gathers its inputs and compares them with its own
 * cache, keyed on those inputs plus the listing's generation. It rebuilds only on a mismatch and
 * stores the UTF-8 text in the tab registry. dirText, dir2HeaderText, dir2Text and
 * htmlDrawingTable build the same texts without the cache. Names are escaped for HTML or captions,
 * and paths reach commands only through commandWithData; when it refuses a datum, the control or
 * link carries no command.
 */
#include "OrxDirectoryPanels.h"

#include "OrxBrowserFolders.h"
#include "OrxFolderListing.h"
#include "OrxGFile.h"
#include "OrxGFileCol.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxPanelEscape.h"
#include "OrxZml.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Orx {

namespace {

// A control-text template in its expanded form, made once.
QString expand(const char *prefixForm)
{
    // The callers keep most results in function statics, so each template is expanded once.
    QString text = QString::fromLatin1(prefixForm);
    zmlExpandPrefixes(text);
    return text;
}

// A command that carries data as quoted tokens, for a "cmd" value of
// control text; empty when a datum cannot be carried (the control then has
// no command).
QString zmlCommand(const QString &command, const QStringList &data)
{
    const std::optional<QString> line = commandWithData(command, data, TokenUse::ControlText);
    return line ? *line : QString();
}

// The leading parts of the folder, each followed by "/", and its last part.
void splitFolder(const QString &folder, QString *leading, QString *last)
{
    // "a/b/c" gives leading "a/b/" and last "c"; a folder with no slash gives an empty leading
    // part and the whole text as last.
    const QStringList parts = folder.split(QLatin1Char('/'));
    leading->clear();
    for (int i = 0; i + 1 < parts.size(); ++i)
        *leading += parts.at(i) + QLatin1Char('/');
    *last = parts.last();
}

// The file names of the open files that lie in the listed folder.
QSet<QString> openNamesIn(const FolderListing &listing)
{
    QSet<QString> names;
    if (!listing.exists_)
        return names;
    const QDir folder(listing.absolutePath_);
    const GFileCol &files = GFileCol::instance();
    for (int i = 0; i < files.count(); ++i) {
        const QFileInfo open(files.get(i)->path_);
        // The comparison is between directories, so an open file counts only when its own folder
        // is this folder, not a sub-folder; only the file name is kept, to match
        // Drawing::fileName.
        if (open.absoluteDir() == folder)
            names.insert(open.fileName());
    }
    return names;
}

QStringList sortedList(const QSet<QString> &set)
{
    // Sorted so that the cache keys below do not depend on the set's iteration order.
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

// A text kept with everything it was built from; built again only when one
// of them differs.
struct CachedText
{
    QStringList key;
    quint64 generation = 0;
    QByteArray text;
    bool valid = false;

    // An unset entry never matches, so the first call of each command always builds.
    bool matches(const QStringList &k, quint64 g) const { return valid && generation == g && key == k; }
    void set(const QStringList &k, quint64 g, const QString &t)
    {
        key = k;
        generation = g;
        // Converted once here, so a cache hit stores the bytes without converting again.
        text = t.toUtf8();
        valid = true;
    }
};

void store(const char *panel, const QByteArray &text)
{
    HtmlTabsRegistry::instance()->tab(panel).setContent(text);
}

QString drawingName(const QString &fileName)
{
    static const QString zrd = QStringLiteral(".zrd");
    // "plan.zrd" becomes "plan"; other names are shown as they are.
    return fileName.endsWith(zrd) ? fileName.left(fileName.size() - zrd.size()) : fileName;
}

QString dir2For(const FolderListing &listing, const QSet<QString> &open)
{
    static const QString buttonEx = expand("BUTTONEX:");
    static const QString icon = expand(";icon:");
    static const QString caption = expand(";text:");
    static const QString end = expand(";;");
    static const QString space = expand("SPACE:;;");

    const QString fallback = fallbackThumbnail();
    const bool fallbackExists = QFileInfo::exists(fallback);
    const QString thumbs = listing.absolutePath_ + QStringLiteral("/thumbnails/");

    QString text;
    // A capacity estimate per drawing, only to avoid repeated growth of the text.
    text.reserve(listing.drawings_.size() * (listing.absolutePath_.size() * 2 + 160));
    for (const FolderListing::Drawing &d : listing.drawings_) {
        QString thumb = d.hasThumbnail ? thumbs + thumbnailFileName(d.fileName) : fallback;
        // A path that would not survive as a plain value shows the fallback.
        if (plainValue(thumb) != thumb)
            thumb = fallback;
        // When the fallback image is needed but missing, the drawing gets no button at all, only
        // its spacing.
        if (thumb != fallback || fallbackExists) {
            text += buttonEx;
            // A drawing that is already open gets a button with no command.
            if (!open.contains(d.fileName)) {
                const QString path = listing.absolutePath_ + QLatin1Char('/') + d.fileName;
                const QString command = zmlCommand(QStringLiteral("cmd_cad_file_open"), {path});
                // A path that commandWithData refused leaves the button without a command rather
                // than a partial one.
                if (!command.isEmpty())
                    text += command + QLatin1String(" show");
            }
            text += icon + thumb + caption + captionEscape(drawingName(d.fileName)) + end;
        }
        text += space;
    }
    return text;
}

QString headerFor(const FolderListing &listing, const QString &folder, const QString &home,
                  const QString &examples)
{
    static const QString textCtl = expand("TEXT:");
    static const QString button = expand("BUTTON:");
    static const QString cmd = QStringLiteral("\ncmd:");
    static const QString end = expand(";;");
    static const QString space = expand("SPACE:;;");
    static const QString newline = expand("NEWLINE:;;");

    QString leading;
    QString last;
    splitFolder(folder, &leading, &last);

    QString text;
    // HOME and EXAMPLES each run cad_set_actual_dir with their folder as a quoted datum.
    text += textCtl + QLatin1String("HOME") + cmd
        + zmlCommand(QStringLiteral("cad_set_actual_dir"), {home}) + end;
    text += space + space;
    text += textCtl + QLatin1String("EXAMPLES") + cmd
        + zmlCommand(QStringLiteral("cad_set_actual_dir"), {examples}) + end;
    text += newline;
    text += textCtl + QLatin1String("Current directory: <b>") + htmlEscape(leading) + QLatin1String("</b>")
        + end;
    // The last folder part is the clickable one and runs external_open_actual_dir; the leading
    // parts are plain text.
    text += textCtl + QLatin1String("<b>") + htmlEscape(last) + QLatin1String("</b>") + cmd
        + QLatin1String("external_open_actual_dir") + end;
    for (int i = 0; i < 4; ++i)
        text += space;
    text += button + zmlCommand(QStringLiteral("cad_create_file"), {folder}) + expand(";text:New file;;");
    text += newline + textCtl + QLatin1String("Subdirectories:") + end;
    // A sub-folder is entered by its canonical path, while its plain name is the shown text.
    for (const FolderListing::SubFolder &sub : listing.subFolders_) {
        text += space + textCtl + htmlEscape(sub.name) + cmd
            + zmlCommand(QStringLiteral("cad_set_actual_dir"), {sub.canonicalPath}) + end;
    }
    return text;
}

// A "kcview" link running the command with its data, or the caption alone
// when the data cannot be carried.
QString htmlCommandLink(const QString &command, const QStringList &data, const QString &captionHtml,
                        const QString &after = QString())
{
    const std::optional<QString> line = commandWithData(command, data, TokenUse::CommandLine);
    // The caption alone, not a dead link, when the data cannot be carried.
    if (!line)
        return captionHtml;
    // after is appended to the finished command line behind the quoted data, so " show" becomes a
    // further argument.
    return commandLink(*line + after, captionHtml);
}

QString imageTag(const QString &path)
{
    // The local path becomes a fully encoded file URL and is then HTML-escaped for the attribute;
    // every image is drawn 180 by 180.
    return QLatin1String("<img src='") + htmlEscape(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded))
        + QLatin1String("' width='180' height='180'></img>");
}

QString tableFor(const FolderListing &listing, const QSet<QString> &open)
{
    // A missing folder yields plain text, not an empty table.
    if (!listing.exists_)
        return QStringLiteral("No files found");
    static const QString gap = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<br><br></p>");
    const QString fallback = fallbackThumbnail();
    const QString thumbs = listing.absolutePath_ + QStringLiteral("/thumbnails/");

    QString text = QStringLiteral("<table style='width:100%;text-align:left;vertical-align: bottom;'><tr>");
    const int n = listing.drawings_.size();
    for (int i = 0; i < n; ++i) {
        const FolderListing::Drawing &d = listing.drawings_.at(i);
        const QString path = listing.absolutePath_ + QLatin1Char('/') + d.fileName;
        const QString name = htmlEscape(d.fileName);
        const QString image = imageTag(d.hasThumbnail ? thumbs + thumbnailFileName(d.fileName) : fallback);
        text += QLatin1String("<th style='text-align: left;'><p>") + image + QLatin1String("<br/>");
        // An open drawing shows its name in bold with no link.
        if (open.contains(d.fileName)) {
            text += QLatin1String("<b>") + name + QLatin1String("</b>");
        } else {
            const QString link = htmlCommandLink(QStringLiteral("cmd_cad_file_open"), {path}, name,
                                                 QStringLiteral(" show"));
            // A drawing with references gets a second link that passes "show refless" to the same
            // open command.
            if (d.hasReferences) {
                text += QLatin1String("<b>") + link + QLatin1String("</b>&nbsp;")
                    + htmlCommandLink(QStringLiteral("cmd_cad_file_open"), {path},
                                      QStringLiteral("[refless]"), QStringLiteral(" show refless"));
            } else {
                text += link;
            }
        }
        text += gap + QLatin1String("</th>");
        // A new row starts after every third cell but not after the last: with 7 drawings rows
        // break after the 3rd and 6th, with 6 only after the 3rd, so no empty row is left.
        if (i + 1 < n && (i + 1) % 3 == 0)
            text += QLatin1String("</tr><tr>");
    }
    text += QLatin1String("</tr></table>");
    return text;
}

QString dirFor(const FolderListing &listing, const QString &folder, const QSet<QString> &open)
{
    QString leading;
    QString last;
    splitFolder(folder, &leading, &last);

    QString text = QStringLiteral("<div class='dir_part1'><p>Current directory: <b>");
    text += htmlEscape(leading) + commandLink(QStringLiteral("external_open_actual_dir"), htmlEscape(last))
        + QLatin1String("</b>");
    text += QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    text += htmlCommandLink(QStringLiteral("cad_create_file"), {folder}, QStringLiteral("[new file]"));
    text += QLatin1String("</p><p>Subdirectories: ");
    for (const FolderListing::SubFolder &sub : listing.subFolders_) {
        text += htmlCommandLink(QStringLiteral("cad_set_actual_dir"), {sub.canonicalPath}, htmlEscape(sub.name))
            + QLatin1String("&nbsp; &nbsp;");
    }
    text += QLatin1String("</p></div><div>") + tableFor(listing, open);
    return text;
}

} // namespace

QString DirectoryPanels::dirText()
{
    const QString folder = actualDir();
    const FolderListing &listing = FolderListing::of(folder);
    // Uncached builds from the same inputs the tab_set_ commands use.
    return dirFor(listing, folder, openNamesIn(listing));
}

QString DirectoryPanels::dir2HeaderText()
{
    const QString folder = actualDir();
    return headerFor(FolderListing::of(folder), folder, homeWorkDir(), examplesDir());
}

QString DirectoryPanels::dir2Text()
{
    const FolderListing &listing = FolderListing::of(actualDir());
    return dir2For(listing, openNamesIn(listing));
}

QString DirectoryPanels::htmlDrawingTable(const QString &folder)
{
    const FolderListing &listing = FolderListing::of(folder);
    return tableFor(listing, openNamesIn(listing));
}

int DirectoryPanels::tab_set_dir(void *, KcArgCol &)
{
    static CachedText cached;
    const QString folder = actualDir();
    const FolderListing &listing = FolderListing::of(folder);
    const QSet<QString> open = openNamesIn(listing);
    // The key holds the folder, the fallback thumbnail path and the sorted open names; together
    // with the listing's generation it decides whether dirFor runs again.
    const QStringList key = QStringList{folder, fallbackThumbnail()} + sortedList(open);
    if (!cached.matches(key, listing.generation_))
        cached.set(key, listing.generation_, dirFor(listing, folder, open));
    store("dir", cached.text);
    return 0;
}

int DirectoryPanels::tab_set_dir2_header(void *, KcArgCol &)
{
    static CachedText cached;
    const QString folder = actualDir();
    const QString home = homeWorkDir();
    const QString examples = examplesDir();
    const FolderListing &listing = FolderListing::of(folder);
    // The header shows no open drawings, so they are not part of its key; the home and examples
    // folders are, since its shortcuts name them.
    const QStringList key{folder, home, examples};
    if (!cached.matches(key, listing.generation_))
        cached.set(key, listing.generation_, headerFor(listing, folder, home, examples));
    store("dir2_header", cached.text);
    return 0;
}

int DirectoryPanels::tab_set_dir2(void *, KcArgCol &)
{
    static CachedText cached;
    const FolderListing &listing = FolderListing::of(actualDir());
    const QSet<QString> open = openNamesIn(listing);
    const QString fallback = fallbackThumbnail();
    // Whether the fallback image exists is part of the key because dir2For skips buttons when it
    // is missing, so the file appearing or vanishing forces a rebuild.
    const QStringList key = QStringList{fallback, QFileInfo::exists(fallback) ? "1" : "0"} + sortedList(open);
    if (!cached.matches(key, listing.generation_))
        cached.set(key, listing.generation_, dir2For(listing, open));
    store("dir2", cached.text);
    return 0;
}

} // namespace Orx
