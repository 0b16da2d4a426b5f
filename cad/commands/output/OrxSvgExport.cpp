/*
 * Writes the plain lines of all loaded drawings as an SVG beside the active drawing. exportSvg
 * picks the path, lets mayWrite refuse to replace the drawing or a non-SVG file, collects the
 * lines and builds the text with svgText. It then saves through a save file, logs what was left
 * out and asks the installed desktop to open the picture. svgViewBox and svgText both go through
 * svgSegment, so they keep and drop the same lines.
 */
#include "OrxSvgExport.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxExchangeDesktop.h"
#include "OrxExportLines.h"
#include "OrxGFile.h"
#include "OrxStoredNumber.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// Also the stroke-width written on each line, and the margin added on every side of the viewBox.
const double strokeWidth = 10.0;
// Used when no line has a finite segment or the computed square is not finite.
const QRectF fixedViewBox(-5000.0, -20000.0, 25000.0, 25000.0);

// The first segment in SVG units (y down), when it has one and every
// coordinate is a finite number.
bool svgSegment(const CadObject_linePro &line, QPointF *a, QPointF *b)
{
    // A line with fewer than two points has no segment; svgText drops it without counting it as
    // skipped.
    if (line.points_.count() < 2)
        return false;
    const QPointF p = line.point(0);
    const QPointF q = line.point(1);
    // One non-finite coordinate drops the whole line from both the viewBox and the text.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(q.x()) || !std::isfinite(q.y()))
        return false;
    // Adding 0 turns the -0 of a negated 0 into 0.
    *a = QPointF(p.x(), -p.y() + 0.0);
    *b = QPointF(q.x(), -q.y() + 0.0);
    return true;
}

void appendNumber(QByteArray &out, double value)
{
    // Numbers use the stored record form, the same text the drawing files hold.
    out += storedNumberText(value).toLatin1();
}

// Text as XML character data or attribute value: the markup characters as
// entities; characters XML may not hold at all (controls other than tab,
// line feed and carriage return; unpaired surrogates; U+FFFE, U+FFFF) as
// blanks.
QByteArray xmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (c == QLatin1Char('\''))
            out += QLatin1String("&apos;");
        else if (c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            out += QLatin1Char(' ');
        else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A valid pair is copied whole and i steps past its low half, so that half is not seen
            // again as a lone surrogate.
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate())
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out.toUtf8();
}

// False, with the reason, when writing `output` would destroy the drawing
// or a file that is no SVG picture.
bool mayWrite(const QString &output, const QString &drawing, QString *error)
{
    auto refuse = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo target(output);
    // A dangling symbolic link does not pass here; it is refused below because it is no regular
    // file.
    if (!target.exists() && !target.isSymLink())
        return true;
    const QString canonical = target.canonicalFilePath();
    // An empty canonical path never matches, so this fires only when both paths resolve to the
    // same file, including through a link.
    if (!canonical.isEmpty() && canonical == QFileInfo(drawing).canonicalFilePath())
        return refuse(QStringLiteral("will not write the SVG over the drawing %1").arg(output));
    QFile existing(output);
    // Directories, other non-regular entries and unreadable files are all refused as not SVG.
    if (!target.isFile() || !existing.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("will not write the SVG over %1: it is not an SVG file").arg(output));
    // Only the first 4096 bytes are examined; an empty file may be overwritten.
    const QByteArray head = existing.read(4096);
    if (!head.isEmpty() && !looksLikeSvg(head))
        return refuse(QStringLiteral("will not write the SVG over %1: it is not an SVG file").arg(output));
    return true;
}

} // namespace

QString svgOutputPath(const QString &drawingPath)
{
    const QLatin1String suffix(".zrd");
    // The comparison is case-sensitive: "a.ZRD" becomes "a.ZRD.svg".
    if (drawingPath.endsWith(suffix))
        return drawingPath.left(drawingPath.size() - suffix.size()) + QStringLiteral(".svg");
    return drawingPath + QStringLiteral(".svg");
}

QRectF svgViewBox(const std::vector<const CadObject_linePro *> &lines)
{
    // The first finite segment seeds the bounds, so the initial zeros never widen the box.
    bool any = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (const CadObject_linePro *line : lines) {
        QPointF a, b;
        if (!svgSegment(*line, &a, &b))
            continue;
        if (!any) {
            xMin = xMax = a.x();
            yMin = yMax = a.y();
            any = true;
        }
        for (const QPointF &p : {a, b}) {
            xMin = std::min(xMin, p.x());
            xMax = std::max(xMax, p.x());
            yMin = std::min(yMin, p.y());
            yMax = std::max(yMax, p.y());
        }
    }
    if (!any)
        return fixedViewBox;
    // Lines spanning x 0..100 and y -40..0 give side 100 + 20 = 120, centre (50, -20) and box
    // (-10, -80, 120, 120).
    const double side = std::max(xMax - xMin, yMax - yMin) + 2.0 * strokeWidth;
    // Halving before adding keeps the centre finite where xMin + xMax would overflow.
    const double cx = xMin / 2.0 + xMax / 2.0;
    const double cy = yMin / 2.0 + yMax / 2.0;
    const QRectF box(cx - side / 2.0, cy - side / 2.0, side, side);
    // The side > 0 test also rejects a NaN side.
    if (!std::isfinite(side) || !std::isfinite(box.x()) || !std::isfinite(box.y()) || !(side > 0.0))
        return fixedViewBox;
    return box;
}

QByteArray svgText(const std::vector<const CadObject_linePro *> &lines, const QString &title, int *skipped)
{
    const QRectF box = svgViewBox(lines);
    QByteArray out;
    // About 96 bytes per line plus the header; the count is capped at ten million so the product
    // stays within int range.
    out.reserve(int(std::min<size_t>(lines.size(), 10000000) * 96 + 512));
    out += "<svg version='1.1'\nviewBox='";
    appendNumber(out, box.x());
    out += ' ';
    appendNumber(out, box.y());
    out += ' ';
    appendNumber(out, box.width());
    out += ' ';
    appendNumber(out, box.height());
    // width and height stay 25000 whatever the viewBox, so any drawing is scaled to the same
    // picture size.
    out += "' width='25000' height='25000'\nxmlns='http://www.w3.org/2000/svg'>\n";
    if (!title.isEmpty()) {
        out += "<title>";
        out += xmlEscape(title);
        out += "</title>\n";
    }
    int left = 0;
    for (const CadObject_linePro *line : lines) {
        QPointF a, b;
        if (!svgSegment(*line, &a, &b)) {
            // Only lines with a segment but a non-finite coordinate count as skipped.
            if (line->points_.count() >= 2)
                ++left;
            continue;
        }
        out += "<line stroke-width='10' stroke='black' x1='";
        appendNumber(out, a.x());
        out += "' y1='";
        appendNumber(out, a.y());
        out += "' x2='";
        appendNumber(out, b.x());
        out += "' y2='";
        appendNumber(out, b.y());
        out += "'/>\n";
    }
    out += "</svg>";
    if (skipped)
        *skipped = left;
    return out;
}

bool looksLikeSvg(const QByteArray &head)
{
    // "<svg" anywhere in the bytes counts, not only at the start.
    return head.contains("<svg");
}

bool exportSvg(QString *error, QString *outputPath)
{
    GFile *active = ActiveFile::file();
    // No active file is no error: nothing is written and outputPath stays untouched.
    if (!active)
        return true;
    const QString output = svgOutputPath(active->path_);
    if (outputPath)
        *outputPath = output;
    // outputPath is set before this check, so the caller can name the file even when writing is
    // refused.
    if (!mayWrite(output, active->path_, error))
        return false;

    const ExportLines exported = ExportLines::collect();
    int skipped = 0;
    const QByteArray text = svgText(exported.lines, QFileInfo(active->path_).fileName(), &skipped);

    // Any failure here, an open, short write or commit, leaves an existing SVG as it was.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        if (error)
            *error = QStringLiteral("cannot write the SVG file %1: %2").arg(output, out.errorString());
        return false;
    }
    QString log = exported.leftOutText(QStringLiteral("SVG export"));
    if (skipped > 0)
        log += QStringLiteral("; %1 lines with a coordinate that is no number left out").arg(skipped);
    kcLog(KcLogger::escape(log));
    // Without an installed desktop nothing opens, and the result of openFile is ignored, so a
    // failed open still returns true.
    if (ExchangeDesktop *desktop = ExchangeDesktop::instance())
        desktop->openFile(QFileInfo(output).absoluteFilePath());
    return true;
}

} // namespace Orx
