/*
 * Tests DXF export of the active drawing through the cad_export_dxf command and the helpers behind
 * it. The fixture opens drawings in a temporary folder into the global file collection, adds lines
 * under an update lock, and reads the command's "error" argument. One test has ezdxf audit the
 * written file through a python3 subprocess and report its lines, handles, layers and line types
 * as JSON. That test is skipped when no such interpreter is found. The other tests call
 * dxfLineEntity, fillDxfTemplate, dxfOutputPath and looksLikeDxf directly. They check group codes,
 * handle numbering, output naming, refusal to overwrite, error reports, locale independence,
 * tracing and logging.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdParser.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadLine.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_text.h"
#include "OrxCmds_cadPro.h"
#include "OrxDxfExport.h"
#include "OrxGFileCol.h"
#include "OrxGFileObjects.h"
#include "OrxRootPath.h"
#include "OrxUpdateLock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <iterator>

using namespace Orx;

namespace {

// Reads a DXF with ezdxf and prints what the tests compare as JSON: the
// audit's errors, the LINE entities of model space, and the handles as
// they stand in the file itself.
const char readBackScript[] = R"PY(
import json, sys, ezdxf
path = sys.argv[1]
doc = ezdxf.readfile(path)
auditor = doc.audit()
lines = []
for e in doc.modelspace():
    if e.dxftype() != 'LINE':
        continue
    lines.append({
        'handle': e.dxf.handle, 'layer': e.dxf.layer, 'linetype': e.dxf.linetype,
        'color': e.dxf.color, 'true_color': e.dxf.get('true_color', -1),
        'start': [e.dxf.start.x, e.dxf.start.y], 'end': [e.dxf.end.x, e.dxf.end.y]})
raw = open(path, encoding='ascii').read().split('\n')
handles, seed, i = [], None, 0
while i + 1 < len(raw):
    code, value = raw[i].strip(), raw[i + 1].strip()
    if code == '9' and value == '$HANDSEED':
        seed = int(raw[i + 3].strip(), 16)
        i += 2
    elif code in ('5', '105'):
        handles.append(int(value, 16))
    i += 2
print(json.dumps({'errors': [str(x) for x in auditor.errors], 'lines': lines,
                  'handles': handles, 'seed': seed,
                  'layers': [l.dxf.name for l in doc.layers],
                  'linetypes': [l.dxf.name for l in doc.linetypes]}))
)PY";

// A python3 that has ezdxf, or empty.
QString pythonWithEzdxf()
{
    // python3 on the PATH is tried first, then /usr/bin/python3. A candidate counts only if
    // "import ezdxf" exits normally with code 0 within 30 s. Each call starts the probes again.
    for (const QString &candidate : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
        QProcess probe;
        probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return candidate;
    }
    return QString();
}

class DxfExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every output path lies inside this temporary folder.
        ASSERT_TRUE(dir_.isValid());
        // The template as shipped.
        setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        Cmds_cadPro::registerCommands();
    }
    void TearDown() override
    {
        // The active file is cleared first. The loop takes index 0 each time, so it ends only if
        // deleting a file removes it from the collection.
        ActiveFile::set(nullptr);
        while (GFileCol::instance().count() > 0)
            delete GFileCol::instance().get(0);
        setRootPath(QString());
    }

    // A file that is not made active is loaded explicitly. It then takes part in the export the
    // way a reference does.
    GFileObjects *openFile(const QString &path, bool active = true)
    {
        auto *file = new GFileObjects(path);
        GFileCol::instance().add(file);
        if (active)
            ActiveFile::set(file);
        else
            file->load();
        return file;
    }

    // Colour and width are set after construction. All of this happens under one lock.
    static CadObject_linePro *addLine(GFile *file, const QList<QPointF> &points, const Color &color,
                                      double width, const QByteArray &style)
    {
        UpdateLock lock;
        auto *line = new CadObject_linePro(points, file, 0, style);
        line->color_ = color;
        line->width_ = width;
        return line;
    }

    // Runs the command; the "error" argument's text, empty when none.
    static QString runExport()
    {
        KcArgColList commands = kcParse("cad_export_dxf");
        KcCmdEngine::instance()->execute(*commands.front());
        const KcArg *error = commands.front()->get("error");
        return error ? error->text() : QString();
    }

    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Returns an empty object when ezdxf is missing. The DXF path is passed as the script's first
    // argument, and stderr is attached to a failing exit code.
    QJsonObject readBack(const QString &dxf)
    {
        const QString python = pythonWithEzdxf();
        if (python.isEmpty())
            return QJsonObject();
        QProcess process;
        process.start(python, {QStringLiteral("-c"), QString::fromUtf8(readBackScript), dxf});
        EXPECT_TRUE(process.waitForFinished(60000));
        const QByteArray out = process.readAllStandardOutput();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        return QJsonDocument::fromJson(out).object();
    }

    QTemporaryDir dir_;
};

} // namespace

// The drawing holds seven usable lines, a line with a single point, and a line with three points.
// It also has a placed reference and a collection file that is not loaded. The single-point line
// and the unloaded file yield nothing. The three-point line yields one entity from its first two
// points. The reference line is moved by (1000, 2000), so (10, 20) becomes (1010, 2020).
TEST_F(DxfExportTest, EzdxfReadsTheLinesBackWithTheirLayersTypesAndColours)
{
    if (pythonWithEzdxf().isEmpty())
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    GFileObjects *plan = openFile(dir_.filePath(QStringLiteral("plan.zrd")));
    addLine(plan, {{0, 0}, {100, 50}}, Color(0, 0, 255), 0.25, "solid");
    addLine(plan, {{-1.5, 2.25}, {1234567.891, 1e-7}, {9, 9}}, Color(255, 165, 0), 0.5, "dashed");
    addLine(plan, {{1, 1}, {2, 2}}, Color(255, 0, 0), 0.3, "Dashed");
    addLine(plan, {{3, 3}, {4, 4}}, Color(128, 128, 128), 1.0, "dotted");
    addLine(plan, {{5, 5}, {6, 6}}, Color(0, 255, 0), 0.1, "dashdot");
    addLine(plan, {{7, 7}, {8, 8}}, Color(0, 0, 255), 0.35, "dashdotdot");
    addLine(plan, {{7, 7}}, Color(0, 0, 255), 0.35, "solid"); // no segment: skipped
    // A reference placed at (1000, 2000): its line is exported where it is
    // shown.
    GFileObjects *reference = openFile(dir_.filePath(QStringLiteral("ref.zrd")), false);
    reference->offset_ = QPointF(1000, 2000);
    addLine(reference, {{10, 20}, {30, 40}}, Color(0, 0, 0), 0.25, "solid");
    // Not loaded: not exported.
    auto *closed = new GFileObjects(dir_.filePath(QStringLiteral("closed.zrd")));
    GFileCol::instance().add(closed);
    addLine(closed, {{0, 0}, {5, 5}}, Color(0, 0, 255), 0.25, "solid");
    ASSERT_FALSE(closed->loaded_);

    ASSERT_EQ(runExport(), QString());
    const QJsonObject doc = readBack(dir_.filePath(QStringLiteral("plan.dxf")));
    ASSERT_FALSE(doc.isEmpty());
    EXPECT_TRUE(doc.value("errors").toArray().isEmpty())
        << QJsonDocument(doc.value("errors").toArray()).toJson().constData();

    // Layers and line types are listed as the export must write them for each style and width. The
    // true colour is R * 65536 + G * 256 + B, or -1 where the entity has none, as for the grey and
    // black lines. Coordinates such as 1234567.891 and 1e-7 are compared exactly, so the export
    // must write enough digits to read back unchanged.
    struct Expected { const char *layer, *linetype; int trueColor; double x0, y0, x1, y1; };
    const Expected expected[] = {
        {"puvodni", "CONTINUOUS", 255, 0, 0, 100, 50},
        {"bourani_tluste", "DASHED2", 255 * 65536 + 165 * 256, -1.5, 2.25, 1234567.891, 1e-7},
        {"nove", "CONTINUOUS", 255 * 65536, 1, 1, 2, 2},
        {"nove_tluste", "DOT2", -1, 3, 3, 4, 4},
        {"nove", "DASHDO2", 255 * 256, 5, 5, 6, 6},
        {"puvodni_tluste", "DIVIDE2", 255, 7, 7, 8, 8},
        {"nove", "CONTINUOUS", -1, 1010, 2020, 1030, 2040},
    };
    const QJsonArray lines = doc.value("lines").toArray();
    ASSERT_EQ(lines.size(), int(std::size(expected)));
    QStringList lineHandles;
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject line = lines.at(i).toObject();
        const Expected &e = expected[i];
        EXPECT_EQ(line.value("layer").toString(), QLatin1String(e.layer)) << i;
        EXPECT_EQ(line.value("linetype").toString(), QLatin1String(e.linetype)) << i;
        // Every line carries colour index 7, whatever its colour.
        EXPECT_EQ(line.value("color").toInt(), 7) << i;
        EXPECT_EQ(line.value("true_color").toInt(), e.trueColor) << i;
        const QJsonArray start = line.value("start").toArray();
        const QJsonArray end = line.value("end").toArray();
        EXPECT_EQ(start.at(0).toDouble(), e.x0) << i;
        EXPECT_EQ(start.at(1).toDouble(), e.y0) << i;
        EXPECT_EQ(end.at(0).toDouble(), e.x1) << i;
        EXPECT_EQ(end.at(1).toDouble(), e.y1) << i;
        lineHandles << line.value("handle").toString();
    }

    // Every entity has a handle of its own above those of the template, and
    // the seed is above them all.
    const QJsonArray handles = doc.value("handles").toArray();
    // Handles that are not line handles belong to the template. Each handle must be unique and
    // below the seed, and every line handle must be above the template's highest.
    const int seed = doc.value("seed").toInt();
    int templateHighest = 0;
    QSet<int> seen;
    for (const QJsonValue &h : handles) {
        EXPECT_FALSE(seen.contains(h.toInt())) << h.toInt();
        seen.insert(h.toInt());
        EXPECT_LT(h.toInt(), seed);
        // ezdxf reports line handles as upper-case hex strings, so each number is turned back into
        // that form before the lookup.
        if (!lineHandles.contains(QString::number(h.toInt(), 16).toUpper()))
            templateHighest = std::max(templateHighest, h.toInt());
    }
    for (const QString &h : lineHandles)
        EXPECT_GT(h.toInt(nullptr, 16), templateHighest) << qPrintable(h);

    // The template defines every layer and line type an entity can name.
    const QJsonArray layers = doc.value("layers").toArray();
    // These are the names the lines above can take, so a missing one would leave an entity
    // pointing at an undefined table entry.
    for (const char *name : {"puvodni", "puvodni_tluste", "bourani", "bourani_tluste", "nove", "nove_tluste"})
        EXPECT_TRUE(layers.contains(QLatin1String(name))) << name;
    const QJsonArray types = doc.value("linetypes").toArray();
    for (const char *name : {"CONTINUOUS", "DASHED2", "DOT2", "DASHDO2", "DIVIDE2"})
        EXPECT_TRUE(types.contains(QLatin1String(name))) << name;
}

// Without lines, the written file is the template byte for byte with its marker removed. The byte
// check runs even where ezdxf is missing; only the audit below is skipped.
TEST_F(DxfExportTest, WithoutLinesTheTemplateIsWrittenWithoutItsMarker)
{
    openFile(dir_.filePath(QStringLiteral("empty.zrd")));
    ASSERT_EQ(runExport(), QString());
    QByteArray expected = readAll(dxfTemplatePath());
    ASSERT_FALSE(expected.isEmpty());
    expected.replace(dxfEntitiesMarker, "");
    EXPECT_EQ(readAll(dir_.filePath(QStringLiteral("empty.dxf"))), expected);

    if (pythonWithEzdxf().isEmpty())
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    const QJsonObject doc = readBack(dir_.filePath(QStringLiteral("empty.dxf")));
    EXPECT_TRUE(doc.value("errors").toArray().isEmpty());
    EXPECT_TRUE(doc.value("lines").toArray().isEmpty());
}

// Blue gives true colour 255, and the numbers are written in short form, such as 0, 100 and 50.5.
// The entity begins with LINE and ends with "  0\n", because in the template the marker follows a
// group code 0.
TEST_F(DxfExportTest, OneEntityPerLineWithTheGroupCodesInOrder)
{
    GFileObjects *plan = openFile(dir_.filePath(QStringLiteral("plan.zrd")));
    const CadObject_linePro *line = addLine(plan, {{0, 0}, {100, 50.5}}, Color(0, 0, 255), 0.25, "solid");
    EXPECT_EQ(dxfLineEntity(*line, "2A", "1C"),
              QByteArray("LINE\n  5\n2A\n330\n1C\n100\nAcDbEntity\n  8\npuvodni\n  6\nCONTINUOUS\n"
                         " 62\n    7\n420\n255\n370\n   0\n100\nAcDbLine\n"
                         " 10\n0\n 20\n0\n 11\n100\n 21\n50.5\n  0\n"));
    const CadObject_linePro *grey = addLine(plan, {{0, 0}, {1, 1}}, Color(64, 64, 64), 0.25, "solid");
    // Without an owner argument the 330 code is left out. A grey colour adds no 420 code.
    EXPECT_FALSE(dxfLineEntity(*grey, "2B").contains("420"));
    EXPECT_FALSE(dxfLineEntity(*grey, "2B").contains("330"));
}

// The template's seed, hex 10, is below the TABLE handle 3F. Numbering therefore continues above
// both, at 40, 41 and 42, and the seed becomes 43. The last entity runs straight into the ENDSEC
// that followed the marker.
TEST_F(DxfExportTest, HandlesContinueAboveTheTemplateAndTheSeedFollows)
{
    GFileObjects *plan = openFile(dir_.filePath(QStringLiteral("plan.zrd")));
    std::vector<const CadObject_linePro *> lines;
    for (int i = 0; i < 3; ++i)
        lines.push_back(addLine(plan, {{0, 0}, {1, double(i)}}, Color(0, 0, 255), 0.25, "solid"));
    // The seed lags behind the highest handle: entities start above both.
    const QByteArray text = fillDxfTemplate("  0\nSECTION\n  2\nHEADER\n  9\n$HANDSEED\n  5\n10\n  0\nENDSEC\n"
                                            "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  5\n3F\n  0\nENDSEC\n"
                                            "  0\nSECTION\n  2\nENTITIES\n  0\n$$$ENTITIES$$$ENDSEC\n  0\nEOF\n",
                                            lines);
    EXPECT_TRUE(text.contains("$HANDSEED\n  5\n43\n")) << text.constData();
    EXPECT_TRUE(text.contains("LINE\n  5\n40\n"));
    EXPECT_TRUE(text.contains("LINE\n  5\n41\n"));
    EXPECT_TRUE(text.contains("LINE\n  5\n42\n"));
    EXPECT_TRUE(text.contains(" 21\n2\n  0\nENDSEC\n"));
}

// Only a lower-case ".zrd" at the very end is replaced. "zrd" in a folder or base name stays. A
// missing, upper-case or different ending gets ".dxf" appended.
TEST(DxfOutputPath, ReplacesOnlyTheDrawingEnding)
{
    struct Case { const char *drawing, *dxf; };
    const Case cases[] = {
        {"/d/plan.zrd", "/d/plan.dxf"},
        {"C:/zrd/plan.zrd", "C:/zrd/plan.dxf"},
        {"/d/zrd.zrd", "/d/zrd.dxf"},
        {"/d/plan", "/d/plan.dxf"},
        {"/d/plan.ZRD", "/d/plan.ZRD.dxf"},
        {"/d/picture.png", "/d/picture.png.dxf"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dxfOutputPath(QString::fromUtf8(c.drawing)), QString::fromUtf8(c.dxf)) << c.drawing;
}

// Accepted: a file opening with 0 / SECTION, also after a 999 comment and with CRLF, and the
// binary DXF signature. Rejected: text in the "type:" form written to the drawing below, a file
// that starts with an entity, and a PNG header.
TEST(DxfSniff, RecognisesDxfFiles)
{
    EXPECT_TRUE(looksLikeDxf("  0\nSECTION\n  2\nHEADER\n"));
    EXPECT_TRUE(looksLikeDxf("999\ncomment\n  0\r\nSECTION\r\n"));
    EXPECT_TRUE(looksLikeDxf("AutoCAD Binary DXF\r\n\x1a"));
    EXPECT_FALSE(looksLikeDxf("type:             entity\nentity:           line\n"));
    EXPECT_FALSE(looksLikeDxf("  0\nLINE\n"));
    EXPECT_FALSE(looksLikeDxf("\x89PNG\r\n"));
}

// Each part clears the active file before opening the next drawing, so every export writes for the
// drawing just opened.
TEST_F(DxfExportTest, NeverWritesOverTheDrawingOrOtherFiles)
{
    // A drawing without the ending exports beside itself with ".dxf" added.
    const QString bare = dir_.filePath(QStringLiteral("plan"));
    {
        QFile f(bare);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    openFile(bare);
    ASSERT_EQ(runExport(), QString());
    EXPECT_TRUE(QFile::exists(bare + QStringLiteral(".dxf")));
    // The drawing was empty before the export and must still be empty after it.
    EXPECT_TRUE(readAll(bare).isEmpty());

    // The target is some other file: it stays as it was.
    ActiveFile::set(nullptr);
    const QString other = dir_.filePath(QStringLiteral("notes.dxf"));
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("my notes\n");
    }
    openFile(dir_.filePath(QStringLiteral("notes.zrd")));
    // An existing target that is not DXF is refused and keeps its contents.
    EXPECT_TRUE(runExport().contains(QLatin1String("not a DXF file")));
    EXPECT_EQ(readAll(other), QByteArray("my notes\n"));

    // The target is a link to the drawing.
    ActiveFile::set(nullptr);
    const QString drawing = dir_.filePath(QStringLiteral("linked.zrd"));
    {
        QFile f(drawing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("type:             entity\n");
    }
    ASSERT_TRUE(QFile::link(drawing, dir_.filePath(QStringLiteral("linked.dxf"))));
    openFile(drawing);
    // The target is a link to the drawing itself, and the export must detect that rather than
    // write through the link.
    EXPECT_TRUE(runExport().contains(QLatin1String("over the drawing")));
    EXPECT_EQ(readAll(drawing), QByteArray("type:             entity\n"));

    // The target is a folder.
    ActiveFile::set(nullptr);
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.dxf")));
    openFile(dir_.filePath(QStringLiteral("folder.zrd")));
    EXPECT_TRUE(runExport().contains(QLatin1String("not a DXF file")));

    // An earlier export is replaced.
    ActiveFile::set(nullptr);
    openFile(dir_.filePath(QStringLiteral("again.zrd")));
    // A second export replaces the DXF the first one wrote without reporting an error.
    ASSERT_EQ(runExport(), QString());
    ASSERT_EQ(runExport(), QString());
}

TEST_F(DxfExportTest, TemplateAndWriteFailuresAreReported)
{
    openFile(dir_.filePath(QStringLiteral("plan.zrd")));
    const QString output = dir_.filePath(QStringLiteral("plan.dxf"));

    // An empty root has no template, so the export fails before any output is written.
    QTemporaryDir root;
    setRootPath(root.path());
    EXPECT_TRUE(runExport().contains(QLatin1String("cannot read the DXF template")));
    EXPECT_FALSE(QFile::exists(output));

    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("resource")));
    {
        QFile f(root.filePath(QStringLiteral("resource/seed.dxf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // This template has no marker, so there is no place to put the entities.
        f.write("  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
    }
    EXPECT_TRUE(runExport().contains(QLatin1String("no place for the entities")));
    EXPECT_FALSE(QFile::exists(output));

    setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
    ActiveFile::set(nullptr);
    // The drawing's folder does not exist, so writing the output fails.
    openFile(dir_.filePath(QStringLiteral("missing/plan.zrd")));
    EXPECT_TRUE(runExport().contains(QLatin1String("cannot write the DXF file")));
}

// A loaded file that is not active is not exported, reports no error, and leaves the folder
// without files.
TEST_F(DxfExportTest, WithoutActiveFileNothingIsWritten)
{
    GFileObjects *loaded = openFile(dir_.filePath(QStringLiteral("plan.zrd")), false);
    addLine(loaded, {{0, 0}, {1, 1}}, Color(0, 0, 255), 0.25, "solid");
    EXPECT_EQ(runExport(), QString());
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DxfExportTest, CoordinatesIgnoreTheProcessLocale)
{
    GFileObjects *plan = openFile(dir_.filePath(QStringLiteral("plan.zrd")));
    const CadObject_linePro *line = addLine(plan, {{0.5, -2.25}, {1e-5, 3}}, Color(0, 0, 255), 0.25, "solid");
    // In this locale C number formatting uses a decimal comma. The entity must still be written
    // with dots.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not available";
    const QByteArray entity = dxfLineEntity(*line, "2A");
    // The C locale is restored straight after the call, so the rest of the process runs as before.
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(entity.contains(" 10\n0.5\n 20\n-2.25\n 11\n1e-05\n 21\n3\n")) << entity.constData();
}

// The optional third argument collects trace text while the template is filled. It is compared
// byte for byte, including one line of colour components per line.
TEST_F(DxfExportTest, EachLineLeavesItsColourTrace)
{
    GFileObjects *plan = openFile(dir_.filePath(QStringLiteral("plan.zrd")));
    std::vector<const CadObject_linePro *> lines = {
        addLine(plan, {{0, 0}, {1, 1}}, Color(255, 165, 0), 0.25, "solid"),
        addLine(plan, {{0, 0}, {1, 1}}, Color(0, 0, 255), 0.25, "solid"),
        addLine(plan, {{0, 0}, {1, 1}}, Color(10, 20, 0), 0.25, "solid"),
    };
    QByteArray trace;
    fillDxfTemplate(readAll(dxfTemplatePath()), lines, &trace);
    EXPECT_EQ(trace, QByteArray("========================\nhallo\n255 165 0\n0 0 255\nhallo\n10 20 0\n"));
}

TEST_F(DxfExportTest, OneLogLineCountsTheObjectsOfOtherKindsLeftOut)
{
    // Text streamed before each log call is put in front of it, so each entry holds one whole
    // message.
    struct Capture : KcLogger
    {
        void log(const char *text) override { lines << takeStreamed() + QString::fromUtf8(text); }
        QStringList lines;
    } capture;
    kcSetLogger(&capture);
    GFileObjects *plan = openFile(dir_.filePath(QStringLiteral("plan.zrd")));
    addLine(plan, {{0, 0}, {1, 1}}, Color(0, 0, 255), 0.25, "solid");
    {
        // Two CadLines and one text object are added as objects that are not exported.
        UpdateLock lock;
        new CadLine({QPointF(0, 0), QPointF(2, 2)}, plan, 0);
        new CadLine({QPointF(0, 0), QPointF(3, 3)}, plan, 0);
        new CadObject_text(QStringLiteral("note"), Point2F(0, 0), plan, Color(0, 0, 0), false, Color(0, 0, 0));
    }
    const QString error = runExport();
    // The logger is removed before any assertion, so the local capture is not left installed when
    // an assertion returns early.
    kcSetLogger(nullptr);
    ASSERT_EQ(error, QString());
    const QStringList counted = capture.lines.filter(QStringLiteral("left out"));
    ASSERT_EQ(counted.size(), 1) << qPrintable(capture.lines.join('\n'));
    // A single summary line counts the three objects left out and says that two of them are lines
    // with symbols.
    EXPECT_TRUE(counted.first().contains(
        QLatin1String("DXF export: 3 objects of other kinds left out (2 of them lines with symbols)")))
        << qPrintable(counted.first());
}
