/*
 * Builds a DXF text from a template and the straight lines of the loaded drawings, then writes it
 * beside the active drawing. exportDxf reads the template, asks mayWrite whether the output may be
 * replaced, and hands the lines gathered by ExportLines to fillDxfTemplate. fillDxfTemplate scans
 * the template's handles with scanHandles, turns each line into a LINE entity through
 * dxfLineEntity (which asks dxfLayer, dxfLineType and dxfTrueColor), and puts the entities where
 * the marker stands. looksLikeDxf is the shared test for DXF text, and the DXF reader uses it as
 * well.
 */
#include "OrxDxfExport.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxExportLines.h"
#include "OrxGFile.h"
#include "OrxRootPath.h"
#include "OrxStoredNumber.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace Orx {

// exportDxf searches for this text and fillDxfTemplate replaces it; the header declares it so
// other code sees the same marker.
const char dxfEntitiesMarker[] = "$$$ENTITIES$$$";

namespace {

// dxfOutputPath swaps this ending for ".dxf"; the comparison is case-sensitive, so "plan.ZRD"
// gives "plan.ZRD.dxf".
const char drawingSuffix[] = ".zrd";

QByteArray numberText(double value)
{
    return storedNumberText(value).toLatin1();
}

QByteArray handleText(quint64 handle)
{
    // Handles are upper-case hexadecimal without leading zeros, e.g. 673 becomes "2A1".
    return QByteArray::number(handle, 16).toUpper();
}

bool isOrange(const Color &c)
{
    // Exact RGB match (255, 165, 0); it selects the "bourani" layer and the trace's separator row.
    return c.r() == 255 && c.g() == 165 && c.b() == 0;
}

// What the template says about handles: the highest one it uses, its
// $HANDSEED and where that value stands, and the model-space block record
// that owns the entities.
struct TemplateHandles
{
    // Largest handle found under group codes 5 and 105; 0 when there is none.
    quint64 highest = 0;
    quint64 seed = 0;
    // Index into the split template lines where the $HANDSEED value stands; -1 when the header has
    // none, and then nothing is rewritten.
    int seedLine = -1;
    // Handle of the BLOCK_RECORD named *Model_Space, as written in the template; when it is empty,
    // entities carry no owner code.
    QByteArray modelSpace;
};

TemplateHandles scanHandles(const QList<QByteArray> &lines)
{
    TemplateHandles found;
    bool inBlockRecord = false;
    QByteArray recordHandle;
    // Precondition: the template keeps strict code/value pairs, one per line, so a pair starts at
    // every even index.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const QByteArray code = lines.at(i).trimmed();
        const QByteArray value = lines.at(i + 1).trimmed();
        if (code == "0") {
            // Each group code 0 starts a new object. Clearing the remembered handle keeps one
            // record's handle from passing to the next record.
            inBlockRecord = value == "BLOCK_RECORD";
            recordHandle.clear();
        } else if (code == "5" || code == "105") {
            bool ok = false;
            // A value that is not hexadecimal is left out of the maximum, but it is still kept as
            // the record handle.
            const quint64 handle = value.toULongLong(&ok, 16);
            if (ok)
                found.highest = std::max(found.highest, handle);
            if (inBlockRecord)
                recordHandle = value;
        } else if (code == "2" && inBlockRecord && value.toLower() == "*model_space") {
            // The name comparison ignores case, so "*Model_Space" and "*MODEL_SPACE" both match;
            // if several records match, the last one wins.
            found.modelSpace = recordHandle;
        } else if (code == "9" && value == "$HANDSEED" && i + 3 < lines.size()
                   && lines.at(i + 2).trimmed() == "5") {
            // $HANDSEED is a header variable: code 9 with its name, then code 5 with the seed
            // value two lines further on.
            bool ok = false;
            const quint64 seed = lines.at(i + 3).trimmed().toULongLong(&ok, 16);
            if (ok) {
                found.seed = seed;
                found.seedLine = i + 3;
            }
            i += 2; // the seed is no handle in use
        }
    }
    return found;
}

void appendTrace(QByteArray &trace, const Color &c)
{
    // An orange line gets both the separator row and "hallo", because its blue is 0. For example,
    // (255, 165, 0) yields the row, "hallo", and then "255 165 0".
    if (isOrange(c))
        trace += "========================\n";
    if (c.b() == 0)
        trace += "hallo\n";
    trace += QByteArray::number(c.r()) + ' ' + QByteArray::number(c.g()) + ' '
        + QByteArray::number(c.b()) + '\n';
}

// False, with the reason, when writing `output` would destroy the drawing
// or a file that is not a DXF.
bool mayWrite(const QString &output, const QString &drawing, QString *error)
{
    const QFileInfo target(output);
    // When nothing exists there and it is no link, writing creates a new file. A dangling link
    // goes on to the checks below and is refused, since it is no regular file.
    if (!target.exists() && !target.isSymLink())
        return true;
    const QString canonical = target.canonicalFilePath();
    // Comparing canonical paths still catches a link to the drawing or a different spelling of its
    // path. Empty canonical paths never match.
    if (!canonical.isEmpty() && canonical == QFileInfo(drawing).canonicalFilePath()) {
        if (error)
            *error = QStringLiteral("will not write the DXF over the drawing %1").arg(output);
        return false;
    }
    QFile existing(output);
    // Folders, other non-regular entries and unreadable files are all refused with the same
    // reason.
    if (!target.isFile() || !existing.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("will not write the DXF over %1: it is not a DXF file").arg(output);
        return false;
    }
    const QByteArray head = existing.read(4096);
    // An empty file counts as replaceable; any other file must pass looksLikeDxf on its first 4096
    // bytes.
    if (!head.isEmpty() && !looksLikeDxf(head)) {
        if (error)
            *error = QStringLiteral("will not write the DXF over %1: it is not a DXF file").arg(output);
        return false;
    }
    return true;
}

} // namespace

QString dxfTemplatePath()
{
    return rootPath() + QStringLiteral("/resource/seed.dxf");
}

QString dxfOutputPath(const QString &drawingPath)
{
    const QLatin1String suffix(drawingSuffix);
    if (drawingPath.endsWith(suffix))
        return drawingPath.left(drawingPath.size() - suffix.size()) + QStringLiteral(".dxf");
    return drawingPath + QStringLiteral(".dxf");
}

QByteArray dxfLayer(const CadObject_linePro &line)
{
    const Color &c = line.color_;
    QByteArray layer;
    // Blue (0, 0, 255) maps to "puvodni", orange to "bourani", and every other colour to "nove".
    if (c == Color(0, 0, 255))
        layer = "puvodni";
    else if (isOrange(c))
        layer = "bourani";
    else
        layer = "nove";
    // A width above 0.3 adds "_tluste", but 0.3 itself does not; e.g. an orange line of width 0.5
    // lands on "bourani_tluste".
    if (line.width_ > 0.3)
        layer += "_tluste";
    return layer;
}

QByteArray dxfLineType(const QByteArray &styleName)
{
    if (styleName == "dashed")
        return QByteArrayLiteral("DASHED2");
    if (styleName == "dotted")
        return QByteArrayLiteral("DOT2");
    if (styleName == "dashdot")
        return QByteArrayLiteral("DASHDO2");
    if (styleName == "dashdotdot")
        return QByteArrayLiteral("DIVIDE2");
    // Any other style name, including an empty one, falls back to CONTINUOUS.
    return QByteArrayLiteral("CONTINUOUS");
}

int dxfTrueColor(const CadObject_linePro &line)
{
    const Color &c = line.color_;
    // Equal components (grey, black or white) get -1, so those lines keep plain colour 7 alone.
    if (c.r() == c.g() && c.g() == c.b())
        return -1;
    // Packs the channels as 0xRRGGBB written in decimal, e.g. (255, 165, 0) gives 16711680 + 42240
    // = 16753920.
    return c.r() * 65536 + c.g() * 256 + c.b();
}

QByteArray dxfLineEntity(const CadObject_linePro &line, const QByteArray &handle,
                         const QByteArray &owner)
{
    // Only the first two points are used, so a line with more points exports as its first segment.
    if (line.points_.count() < 2)
        return QByteArray();
    const QPointF a = line.point(0);
    const QPointF b = line.point(1);

    QByteArray s;
    s.reserve(256);
    // There is no leading "0" here, because the marker line or the previous entity's closing "  0"
    // already precedes "LINE".
    s += "LINE\n  5\n";
    s += handle;
    s += '\n';
    // Owner code 330 is written only when the template named a model-space record.
    if (!owner.isEmpty()) {
        s += "330\n";
        s += owner;
        s += '\n';
    }
    s += "100\nAcDbEntity\n  8\n";
    s += dxfLayer(line);
    s += "\n  6\n";
    s += dxfLineType(line.style_);
    // Colour 7 is always written; for non-grey lines, the true colour under code 420 follows it.
    s += "\n 62\n    7\n";
    const int trueColor = dxfTrueColor(line);
    if (trueColor >= 0) {
        s += "420\n";
        s += QByteArray::number(trueColor);
        s += '\n';
    }
    // Every entity gets lineweight 0, so the line width shows only through the layer name.
    s += "370\n   0\n100\nAcDbLine\n 10\n";
    // Only x and y are written; no z codes 30/31 appear.
    s += numberText(a.x());
    s += "\n 20\n";
    s += numberText(a.y());
    s += "\n 11\n";
    s += numberText(b.x());
    s += "\n 21\n";
    s += numberText(b.y());
    // This closing "  0" becomes the group code of the next entity, or of whatever follows the
    // marker.
    s += "\n  0\n";
    return s;
}

QByteArray fillDxfTemplate(const QByteArray &templateText,
                           const std::vector<const CadObject_linePro *> &lines, QByteArray *trace)
{
    // Splitting on '\n' lets each line keep any '\r' (scanHandles trims it), so the join below
    // rebuilds the text byte for byte except for the seed.
    QList<QByteArray> templateLines = templateText.split('\n');
    const TemplateHandles handles = scanHandles(templateLines);
    // The first free handle lies above every handle in use and is never below the seed. E.g.
    // highest 0x2A0 and seed 0x20 give 0x2A1; three written lines then take 2A1 to 2A3, and the
    // seed becomes 2A4.
    quint64 next = std::max(handles.highest + 1, handles.seed);

    QByteArray entities;
    for (const CadObject_linePro *line : lines) {
        const QByteArray entity = dxfLineEntity(*line, handleText(next), handles.modelSpace);
        // A line with fewer than two points is skipped without using up a handle or a trace entry.
        if (entity.isEmpty())
            continue;
        entities += entity;
        ++next;
        if (trace)
            appendTrace(*trace, line->color_);
    }

    if (handles.seedLine >= 0) {
        QByteArray &seed = templateLines[handles.seedLine];
        // A trailing '\r' on the seed line is kept, so a CRLF template stays consistent.
        seed = handleText(next) + (seed.endsWith('\r') ? "\r" : "");
    }
    QByteArray text = templateLines.join('\n');
    text.replace(dxfEntitiesMarker, entities);
    return text;
}

bool looksLikeDxf(const QByteArray &head)
{
    // Binary DXF opens with its sentinel text and has no text pairs to check.
    if (head.startsWith("AutoCAD Binary DXF"))
        return true;
    const QList<QByteArray> lines = head.split('\n');
    int i = 0;
    // A byte-order mark may precede the first group code.
    QByteArray first = lines.value(0);
    if (first.startsWith("\xEF\xBB\xBF"))
        first.remove(0, 3);
    QByteArray code = first.trimmed();
    // Walks code/value pairs and skips 999 comments; the first other pair decides. A head made
    // only of comments, or cut before a value, gives false.
    while (i + 1 < lines.size()) {
        const QByteArray value = lines.at(i + 1).trimmed();
        if (code != "999")
            return code == "0" && value == "SECTION";
        i += 2;
        code = lines.value(i).trimmed();
    }
    return false;
}

bool exportDxf(QString *error, QString *outputPath)
{
    GFile *active = ActiveFile::file();
    if (!active)
        return true;

    const QString templatePath = dxfTemplatePath();
    QFile templateFile(templatePath);
    // Text mode translates line ends to '\n' on read, so the marker search and the line split see
    // plain '\n'.
    if (!templateFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read the DXF template %1").arg(templatePath);
        return false;
    }
    const QByteArray templateText = templateFile.readAll();
    // readAll returns whatever it got even after a failed read, so the device error is checked
    // separately.
    if (templateFile.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("cannot read the DXF template %1").arg(templatePath);
        return false;
    }
    templateFile.close();
    if (!templateText.contains(dxfEntitiesMarker)) {
        if (error)
            *error = QStringLiteral("the DXF template %1 has no place for the entities (%2)")
                         .arg(templatePath, QLatin1String(dxfEntitiesMarker));
        return false;
    }

    const QString output = dxfOutputPath(active->path_);
    // The path is reported before the safety check, so a caller can name the file even when the
    // write is refused.
    if (outputPath)
        *outputPath = output;
    if (!mayWrite(output, active->path_, error))
        return false;

    const ExportLines exported = ExportLines::collect();
    QByteArray trace;
    // The trace goes to standard output before the write, so it appears even when the write then
    // fails.
    const QByteArray text = fillDxfTemplate(templateText, exported.lines, &trace);
    std::fwrite(trace.constData(), 1, size_t(trace.size()), stdout);
    std::fflush(stdout);

    // Only a successful commit replaces the output; a failed open, a short write or a failed
    // commit leaves an existing file untouched.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(text) != text.size()
        || !out.commit()) {
        if (error)
            *error = QStringLiteral("cannot write the DXF file %1: %2").arg(output, out.errorString());
        return false;
    }
    kcLog(KcLogger::escape(exported.leftOutText(QStringLiteral("DXF export"))));
    return true;
}

} // namespace Orx
