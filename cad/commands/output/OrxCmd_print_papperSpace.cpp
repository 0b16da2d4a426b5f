/*
 * Writes every paper space of the active drawing to each of its targets in one click. A target is
 * a path text from the drawing whose $$name$$ placeholders are filled from text objects of the
 * form "$$name$$=value". resolveTarget refuses absolute or climbing paths before and after
 * filling, and joins the rest to the drawing's folder. Each paper space is rendered once into a
 * PrintPixmap; before each save, the deepest existing folder of the target, with links resolved,
 * must lie inside the drawing's folder. Errors go into one list, which enterPoint keeps in
 * lastErrors_ and logs one by one.
 */
#include "OrxCmd_print_papperSpace.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_papperSpace.h"
#include "OrxCadObject_text.h"
#include "OrxCadSettings.h"
#include "OrxCmd_print.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxGFile.h"
#include "OrxImageFile.h"
#include "OrxPrintPixmap.h"
#include "OrxUpdateLock.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Orx {

namespace {

EntityPack *scenePack(Display *view)
{
    if (!view || !view->pack() || !view->pack()->scene())
        return nullptr;
    return view->pack();
}

// Why a path piece from a drawing may not be used under its folder: it is
// absolute (also in the Windows forms "C:..." and "\..."), climbs with
// "..", or holds a zero character. Empty when it may.
QString escapeReason(const QString &piece)
{
    // Refused for a leading slash or backslash, a drive letter followed by a colon, or any path Qt
    // itself calls absolute.
    if (piece.startsWith(QLatin1Char('/')) || piece.startsWith(QLatin1Char('\\'))
        || (piece.size() >= 2 && piece.at(1) == QLatin1Char(':') && piece.at(0).isLetter())
        || QDir::isAbsolutePath(piece))
        return QStringLiteral("is absolute");
    if (piece.contains(QChar(0)))
        return QStringLiteral("holds a zero character");
    // Both separators split on every platform, so "a\..\b" and "a/../b" are both refused.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    for (const QString &part : piece.split(separators)) {
        if (part == QLatin1String(".."))
            return QStringLiteral("leaves the drawing's folder");
    }
    return QString();
}

// Whether `path` is `folder` or lies below it (both canonical).
bool isInside(const QString &path, const QString &folder)
{
    // The added '/' keeps "/d/plan" from accepting "/d/planets".
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// The deepest folder of `path` that exists, canonical; empty when none.
QString existingAncestor(QString path)
{
    // Climbs one folder per round: for "/d/print/sub" with only /d existing it tries /d/print/sub,
    // /d/print, then /d, and stops when a path is its own parent.
    while (!path.isEmpty()) {
        const QFileInfo info(path);
        if (info.exists())
            return info.canonicalFilePath();
        const QString parent = info.path();
        if (parent == path)
            break;
        path = parent;
    }
    return QString();
}

void logError(const QString &error)
{
    kcLog(QStringLiteral("<b>print:</b> ") + KcLogger::escape(error));
}

} // namespace

Cmd_print_papperSpace::Cmd_print_papperSpace() : Cmd(QStringLiteral("print"))
{
}

QString Cmd_print_papperSpace::hint() const
{
    return QStringLiteral("enter point to perform action");
}

bool Cmd_print_papperSpace::parseVariable(const QString &text, QString *name, QString *value)
{
    // By hand rather than with a regular expression: a backtracking engine
    // recurses over the length of the text and would overflow the stack on
    // a long one.
    static const QLatin1String mark("$$");
    static const QLatin1String end("$$=");
    // Example: "$$sheet$$=A1" gives the name "sheet" and the value "A1"; text over more than one
    // line is no variable.
    if (!text.startsWith(mark) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return false;
    // The search starts after the mark, and the first "$$=" ends the name: "$$a$$=b$$=c" gives the
    // name "a" and the value "b$$=c".
    const int at = text.indexOf(end, mark.size());
    if (at < 0)
        return false;
    if (name)
        *name = text.mid(mark.size(), at - mark.size());
    if (value)
        *value = text.mid(at + end.size());
    return true;
}

Cmd_print_papperSpace::Variables Cmd_print_papperSpace::collectVariables(const GFile *file)
{
    Variables variables;
    if (!file)
        return variables;
    for (const ObjectDisplable *object : file->objects_) {
        const auto *text = dynamic_cast<const CadObject_text *>(object);
        QString name;
        QString value;
        // Stored as (value, name) in file order; a name defined twice appears twice.
        if (text && parseVariable(text->text(), &name, &value))
            variables.append(qMakePair(value, name));
    }
    return variables;
}

QString Cmd_print_papperSpace::applyVariables(QString target, const Variables &variables, Variables *used)
{
    for (const auto &variable : variables) {
        const QString key = QStringLiteral("$$") + variable.second + QStringLiteral("$$");
        // Only the first occurrence is replaced, in list order, and later keys see earlier
        // replacements: "$$n$$_$$n$$.png" with n = A becomes "A_$$n$$.png", unless n is defined a
        // second time.
        const int at = target.indexOf(key);
        if (at < 0)
            continue;
        target.replace(at, key.size(), variable.first);
        if (used)
            used->append(variable);
    }
    return target;
}

QString Cmd_print_papperSpace::resolveTarget(const QString &target, const QString &folder,
                                             const Variables &variables, QString *error)
{
    auto refuse = [error](const QString &reason) {
        if (error)
            *error = reason;
        return QString();
    };
    // The raw target, each used value and their combination are checked separately, because pieces
    // that pass alone can join: the target ".$$a$$/x.png" with the value "." becomes "../x.png",
    // which only the last check catches.
    QString reason = escapeReason(target);
    if (!reason.isEmpty())
        return refuse(QStringLiteral("the target %1 %2").arg(target, reason));
    Variables used;
    const QString grown = applyVariables(target, variables, &used);
    // A value is text from the drawing just as the target is.
    for (const auto &variable : used) {
        reason = escapeReason(variable.first);
        if (!reason.isEmpty())
            return refuse(QStringLiteral("the value %1 of $$%2$$ in the target %3 %4")
                              .arg(variable.first, variable.second, target, reason));
    }
    reason = escapeReason(grown);
    if (!reason.isEmpty())
        return refuse(QStringLiteral("the target %1 (%2) %3").arg(target, grown, reason));
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + grown);
    // Refused when no image format is found for the path.
    if (imageFormatFor(path).isEmpty())
        return refuse(QStringLiteral("the target %1 names no image format").arg(grown));
    return path;
}

void Cmd_print_papperSpace::printSpace(const CadObject_papperSpace &space, const QString &folder,
                                       const Variables &variables, int *written, QStringList *errors)
{
    QStringList paths;
    for (const QByteArray &target : space.targets_) {
        // Empty targets are skipped without an error.
        if (target.isEmpty())
            continue;
        QString error;
        const QString path = resolveTarget(QString::fromUtf8(target), folder, variables, &error);
        if (path.isEmpty())
            errors->append(error);
        else
            paths.append(path);
    }
    // With no usable target, or no corner point, nothing is rendered and only the target errors
    // remain.
    if (paths.isEmpty() || space.points_.isEmpty())
        return;

    const CadSettings *s = CadSettings::instance();
    const double k = s->qprintPixToPap_;
    const double scale = space.scale_;
    const double unit = space.drawingUnitInMm_;
    const QPointF corner = space.point(0);
    Cmd_print::Sheet sheet;
    // The quickSheet formulas, with the paper size in millimetres in place of the image size and
    // the space's own scale and unit; qprintPixToPap_ and qprintPpm_ still come from the settings.
    sheet.width = space.papperWidthInMm_ * k;
    sheet.height = space.papperHeightInMm_ * k;
    sheet.unitsPerPixel = scale / k / unit;
    sheet.ppm = s->qprintPpm_;
    sheet.origin = QPointF(corner.x(), corner.y() - scale * space.papperHeightInMm_ / unit);
    QString error;
    if (!Cmd_print::checkSheet(sheet, &error)) {
        errors->append(error + QStringLiteral(" (paper space for %1)").arg(paths.join(QStringLiteral(", "))));
        return;
    }

    PrintPixmap pixmap(sheet.width, sheet.height, sheet.unitsPerPixel, sheet.ppm);
    if (pixmap.isNull()) {
        errors->append(QStringLiteral("cannot print: no image of the paper space for %1 can be made")
                           .arg(paths.join(QStringLiteral(", "))));
        return;
    }
    // Rendered once and saved to every path.
    pixmap.renderActiveFile(sheet.origin);

    // Empty when the drawing's folder does not exist, and then every path is refused.
    const QString base = QFileInfo(folder).canonicalFilePath();
    for (const QString &path : paths) {
        const QFileInfo info(path);
        const QString parent = info.absolutePath();
        // A folder or file that is a link may lead out of the drawing's
        // folder: what exists must lie inside it before anything is made.
        const QString reached = existingAncestor(parent);
        if (base.isEmpty()) {
            errors->append(QStringLiteral("cannot write %1: the drawing's folder %2 does not exist").arg(path, folder));
            continue;
        }
        if (reached.isEmpty() || !isInside(reached, base)) {
            errors->append(QStringLiteral("the target %1 leaves the drawing's folder").arg(path));
            continue;
        }
        // Folders are made only after the existing part has passed the check.
        if (!QDir().mkpath(parent)) {
            errors->append(QStringLiteral("cannot create the folder %1").arg(parent));
            continue;
        }
        // An existing target file that is a link must point inside the folder as well.
        if (info.isSymLink() && !isInside(info.canonicalFilePath(), base)) {
            errors->append(QStringLiteral("the target %1 leaves the drawing's folder").arg(path));
            continue;
        }
        // written counts files across all paper spaces.
        if (saveImageFile(pixmap, path, &error))
            ++*written;
        else
            errors->append(error);
    }
}

int Cmd_print_papperSpace::printAll(QStringList *errors)
{
    QStringList ignored;
    if (!errors)
        errors = &ignored;
    GFile *file = ActiveFile::file();
    // With no active file, nothing is written and no error is reported.
    if (!file)
        return 0;
    UpdateLock lock;
    const QString folder = QFileInfo(QFileInfo(file->path_).absolutePath()).absoluteFilePath();
    const Variables variables = collectVariables(file);
    int written = 0;
    for (const ObjectDisplable *object : file->objects_) {
        if (const auto *space = dynamic_cast<const CadObject_papperSpace *>(object))
            printSpace(*space, folder, variables, &written, errors);
    }
    return written;
}

void Cmd_print_papperSpace::enterPoint(const QPointF &, Display *view)
{
    EntityPack *pack = scenePack(view);
    if (!pack || !ActiveFile::file())
        return;
    // Cleared on each click, so lastErrors_ holds only this click's errors.
    lastErrors_.clear();
    printAll(&lastErrors_);
    for (const QString &error : lastErrors_)
        logError(error);
    pack->clearDynamic();
    pack->updateDynamic();
}

void Cmd_print_papperSpace::enterMove(const QPointF &, Display *view)
{
    // There is nothing to preview; the move only clears the overlay.
    if (EntityPack *pack = scenePack(view)) {
        pack->clearDynamic();
        pack->updateDynamic();
    }
}

void Cmd_print_papperSpace::enterReset(Display *)
{
}

} // namespace Orx
