/*
 * Tests the DXF import in three ways: the cad_import_dxf command run through the command engine,
 * the readDxfLines parser on its own, and dxfImportOutputPath. Each fixture test writes a DXF into
 * a temporary folder and runs the command. It then reads back the .zrd drawing written beside the
 * input, where each DXF point (x, y) must land on (-y, x) as a grey line of width 0.25. A scripted
 * desktop answers the replace question and a silent logger takes the log; SetUp installs both and
 * TearDown removes them. Round trips through ezdxf and through the program's own export compare
 * coordinates bit for bit.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdParser.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmds_cadPro.h"
#include "OrxDxfExport.h"
#include "OrxDxfImport.h"
#include "OrxExchangeDesktop.h"
#include "OrxGFileCol.h"
#include "OrxGFileObjects.h"
#include "OrxObjectPrototypes.h"
#include "OrxRootPath.h"
#include "OrxStoredNumber.h"
#include "OrxUpdateLock.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Orx;

namespace {

// Answers the replace question as told and remembers what was asked.
class ScriptedDesktop : public ExchangeDesktop
{
public:
    // Records the path and reports success without opening anything.
    bool openFile(const QString &path) override
    {
        opened << path;
        return true;
    }
    // Records each path asked about, so a test can check that the question came once or never, and
    // answers with replace.
    bool confirmReplace(const QString &path) override
    {
        asked << path;
        return replace;
    }

    bool replace = false;
    QStringList asked;
    QStringList opened;
};

class QuietLog : public KcLogger
{
public:
    // Takes the streamed text and drops it, so the commands' logging prints nothing during the
    // tests.
    void log(const char *) override { takeStreamed(); }
};

// Writes DXF files with ezdxf: a LINE per given segment in model space
// (with z), a circle and a text, a block holding a LINE that an INSERT
// places, and the last entity of the file another LINE. Prints nothing.
const char ezdxfWriter[] = R"PY(
import sys, ezdxf
path, version = sys.argv[1], sys.argv[2]
segments = [tuple(map(float, s.split(','))) for s in sys.argv[3:]]
doc = ezdxf.new(version)
msp = doc.modelspace()
block = doc.blocks.new(name='B')
block.add_line((0, 0), (999, 999))
msp.add_circle((5, 5), 2)
msp.add_text('note')
msp.add_blockref('B', (100, 100))
for s in segments:
    msp.add_line((s[0], s[1], 7.5), (s[2], s[3], -1))
doc.saveas(path)
)PY";

// True only when python3 imports ezdxf, exits normally with code 0 and does so within 30 seconds;
// otherwise the ezdxf test is skipped.
bool pythonWithEzdxf()
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

using Segment = std::pair<QPointF, QPointF>;

class DxfImportTest : public ::testing::Test
{
protected:
    // Root path and prototypes are set before the commands are registered on a freshly reset
    // engine; logger and desktop are installed last, so every command a test runs writes to them.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        registerObjectPrototypes();
        KcCmdEngine::instance()->resetForTesting();
        Cmds_cadPro::registerCommands();
        kcSetLogger(&log_);
        ExchangeDesktop::setInstance(&desktop_);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse. The loop deletes the first file until the collection is empty,
        // so it ends only because each deletion takes the file out of GFileCol.
        ExchangeDesktop::setInstance(nullptr);
        ActiveFile::set(nullptr);
        while (GFileCol::instance().count() > 0)
            delete GFileCol::instance().get(0);
        kcSetLogger(nullptr);
        KcCmdEngine::instance()->resetForTesting();
        setRootPath(QString());
    }

    QString path(const QString &name) const { return dir_.filePath(name); }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // A failed open marks the test failed and returns from this helper without writing.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file reads as empty bytes, so a content comparison fails instead
        // of crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs the command line; the "error" and "result" texts.
    static std::pair<QString, QString> run(const QString &line)
    {
        // Assumes the line parses to at least one command; only the first is executed. An absent
        // "error" or "result" argument reads as an empty string, which is how tests tell success
        // from a silent refusal.
        KcArgColList commands = kcParse(line.toUtf8());
        KcCmdEngine::instance()->execute(*commands.front());
        const KcArg *error = commands.front()->get("error");
        const KcArg *result = commands.front()->get("result");
        return {error ? error->text() : QString(), result ? result->text() : QString()};
    }

    // The lines of a drawing file as the program reads it back.
    static std::vector<Segment> drawingLines(const QString &drawing)
    {
        GFileObjects file(drawing);
        file.load();
        std::vector<Segment> lines;
        // Each object of the reloaded drawing must be a line; any other object fails the test and
        // is skipped, so the remaining lines are still compared.
        for (const ObjectDisplable *object : file.objects_) {
            const auto *line = dynamic_cast<const CadObject_linePro *>(object);
            EXPECT_NE(line, nullptr);
            if (!line)
                continue;
            EXPECT_EQ(line->color_, Color(64, 64, 64));
            EXPECT_EQ(line->width_, 0.25);
            lines.emplace_back(line->point(0), line->point(1));
        }
        return lines;
    }

    // Bit for bit (QPointF's own comparison is fuzzy).
    static void expectSame(const Segment &a, const Segment &b, size_t i)
    {
        // Plain double equality, so any last-bit difference between the written and the read
        // coordinate fails; i names the segment in the message.
        EXPECT_EQ(a.first.x(), b.first.x()) << i;
        EXPECT_EQ(a.first.y(), b.first.y()) << i;
        EXPECT_EQ(a.second.x(), b.second.x()) << i;
        EXPECT_EQ(a.second.y(), b.second.y()) << i;
    }

    // A DXF point (x, y) lands on (-y, x).
    static Segment turned(const Segment &s)
    {
        // Example: (10, 20) becomes (-20, 10) and (30, -5) becomes (5, 30).
        return {QPointF(-s.first.y(), s.first.x()), QPointF(-s.second.y(), s.second.x())};
    }

    // Every file of the folder with its content.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        // Hidden and system files are listed too, so any file a failed import leaves behind shows
        // up as a difference.
        for (const QString &name : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            // The huge input is known by its size.
            const qint64 size = QFileInfo(path(name)).size();
            // Files above 1 MiB (1 << 20 bytes) are stored as their size in text, so the sparse
            // huge.dxf is never read into memory.
            files.insert(name, size > 1 << 20 ? QByteArray::number(size) : readAll(path(name)));
        }
        return files;
    }

    static QByteArray lineEntity(const char *x0, const char *y0, const char *x1, const char *y1)
    {
        // A minimal LINE on layer 0 with the AcDbLine subclass marker and zero z values; the four
        // coordinates are pasted in as given, so tests can feed text that is no valid number.
        return QByteArray("  0\nLINE\n  8\n0\n100\nAcDbLine\n 10\n") + x0 + "\n 20\n" + y0 + "\n 30\n0\n 11\n" + x1
            + "\n 21\n" + y1 + "\n 31\n0\n";
    }
    static QByteArray entities(const QByteArray &body)
    {
        // One ENTITIES section closed by ENDSEC and EOF, led by a 999 comment group that the
        // reader has to skip.
        return "999\nwritten by hand\n  0\nSECTION\n  2\nENTITIES\n" + body + "  0\nENDSEC\n  0\nEOF\n";
    }

    QuietLog log_;
    ScriptedDesktop desktop_;
    QTemporaryDir dir_;
};

} // namespace

TEST_F(DxfImportTest, OneLineBecomesTheRecordOfTheTurnedPoints)
{
    // (10, 20) turned is (-20, 10) and (30, -5) is (5, 30), the two point records expected below;
    // colour and width are the same values drawingLines checks.
    write(path(QStringLiteral("in.dxf")), entities(lineEntity("10", "20", "30", "-5")));
    const auto [error, result] = run(QStringLiteral("cad_import_dxf \"%1\"").arg(path(QStringLiteral("in.dxf"))));
    ASSERT_EQ(error, QString());
    EXPECT_TRUE(result.startsWith(QLatin1String("1 lines imported into"))) << qPrintable(result);
    EXPECT_EQ(readAll(path(QStringLiteral("in.zrd"))),
              QByteArray("type:             entity\n"
                         "entity:           line\n"
                         "point-num:        -20 10\n"
                         "point-num:        5 30\n"
                         "color-num:        64 64 64\n"
                         "width-num:        0.25\n"
                         "\n"));
}

TEST_F(DxfImportTest, ReadsPairsHoweverTheyAreWritten)
{
    struct Case
    {
        const char *name;
        QByteArray dxf;
        std::vector<Segment> expected; // as the DXF gives them
        // Number of LINE entities dropped because a coordinate was unreadable, missing or not
        // finite.
        int broken;
        // Number of entities of other kinds found among the entities read.
        int other;
    };
    // Second case: the circle counts once as other, and the file stops after the line with no
    // ENDSEC or EOF. Third: the block's line at (9, 9) is neither kept nor counted, and "+1", " 2
    // " and "-0" still read as numbers. Fourth: y0 "x", a LINE without its 21 group and 1e999 give
    // three broken lines, so only (5, 6)-(7, 8) is kept.
    const Case cases[] = {
        {"no z groups, no subclass, unpadded codes, CR LF",
         "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n1.5\r\n20\r\n-2\r\n11\r\n3e2\r\n21\r\n0\r\n"
         "0\r\nENDSEC\r\n0\r\nEOF\r\n",
         {{QPointF(1.5, -2), QPointF(300, 0)}}, 0, 0},
        {"a LINE as the last thing in a file cut short",
         "  0\nSECTION\n  2\nENTITIES\n  0\nCIRCLE\n 10\n1\n 20\n1\n 40\n2\n" + lineEntity("1", "2", "3", "4"),
         {{QPointF(1, 2), QPointF(3, 4)}}, 0, 1},
        {"lines of blocks are not placed, lines in other sections neither",
         "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n" + lineEntity("9", "9", "9", "9") + "  0\nENDBLK\n  0\nENDSEC\n"
             + entities(lineEntity("+1", " 2 ", "3.25", "-0")),
         {{QPointF(1, 2), QPointF(3.25, 0)}}, 0, 0},
        {"groups that are no numbers, missing or infinite",
         entities(lineEntity("1", "x", "3", "4") + "  0\nLINE\n 10\n1\n 20\n2\n 11\n3\n"
                  + lineEntity("1e999", "0", "0", "0") + lineEntity("5", "6", "7", "8")),
         {{QPointF(5, 6), QPointF(7, 8)}}, 3, 0},
        {"a byte-order mark and a blank line at the end",
         "\xEF\xBB\xBF" + entities(lineEntity("1", "1", "2", "2")) + "\n\n",
         {{QPointF(1, 1), QPointF(2, 2)}}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DxfLineSet set;
        QString error;
        // Every case must parse as a whole; faulty entities show up only in the counters.
        ASSERT_TRUE(readDxfLines(c.dxf, &set, &error)) << qPrintable(error);
        EXPECT_EQ(set.lines, c.expected);
        EXPECT_EQ(set.brokenLines, c.broken);
        EXPECT_EQ(set.otherEntities, c.other);
    }
}

TEST_F(DxfImportTest, FilesWrittenByEzdxfArePointForPoint)
{
    if (!pythonWithEzdxf())
        GTEST_SKIP() << "/usr/bin/python3 with ezdxf is not installed";
    const std::vector<Segment> segments = {
        {QPointF(10, 20), QPointF(30, -5)},
        {QPointF(-1234567.891, 0.1), QPointF(1e-7, 2.5e10)},
        {QPointF(0, 0), QPointF(0.3, 1.0 / 3.0)},
    };
    // Each segment becomes one "x0,y0,x1,y1" argument, which the script splits on commas; the
    // script adds z values 7.5 and -1, which the import has to drop.
    QStringList args;
    for (const Segment &s : segments)
        args << QStringLiteral("%1,%2,%3,%4")
                    .arg(storedNumberText(s.first.x()), storedNumberText(s.first.y()),
                         storedNumberText(s.second.x()), storedNumberText(s.second.y()));
    // The same segments written as R12, R2000 and R2018 files.
    for (const char *version : {"R12", "R2000", "R2018"}) {
        SCOPED_TRACE(version);
        const QString dxf = path(QStringLiteral("ez_%1.dxf").arg(QLatin1String(version)));
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{QStringLiteral("-c"), QString::fromUtf8(ezdxfWriter), dxf, QLatin1String(version)}
                         + args);
        ASSERT_TRUE(python.waitForFinished(60000));
        // On a script failure, its stderr is shown with the assertion.
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();

        const auto [error, result] = run(QStringLiteral("cad_import_dxf \"%1\"").arg(dxf));
        ASSERT_EQ(error, QString());
        // Circle, text and insert are left out; the block's line is not
        // placed by itself.
        EXPECT_TRUE(result.contains(QLatin1String("3 entities of other kinds left out"))) << qPrintable(result);
        // The drawing is read from the place dxfImportOutputPath gives for the input, which is
        // where the command writes.
        const std::vector<Segment> lines = drawingLines(dxfImportOutputPath(dxf));
        // Exactly the three model-space lines come back, in the order they were written.
        ASSERT_EQ(lines.size(), segments.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            // ezdxf writes the shortest text that reads back exactly.
            expectSame(lines[i], turned(segments[i]), i);
        }
    }
}

TEST_F(DxfImportTest, TheProgramsOwnExportReadsBackPointForPoint)
{
    // plan.zrd is made the active file so that exportDxf works on it; the three lines are created
    // in it under an UpdateLock.
    auto *plan = new GFileObjects(path(QStringLiteral("plan.zrd")));
    GFileCol::instance().add(plan);
    ActiveFile::set(plan);
    const std::vector<Segment> segments = {
        {QPointF(0, 0), QPointF(100, 50)},
        {QPointF(-1.5, 2.25), QPointF(1234567.891, 1e-7)},
        {QPointF(0.1, 0.2), QPointF(-0.3, 1.0 / 3.0)},
    };
    {
        UpdateLock lock;
        for (const Segment &s : segments)
            new CadObject_linePro({s.first, s.second}, plan, 0, "solid");
    }
    QString error;
    // The export writes plan.dxf beside plan.zrd; the import below reads that file, which the test
    // never writes itself.
    ASSERT_TRUE(exportDxf(&error)) << qPrintable(error);
    // The import then runs with no active drawing.
    ActiveFile::set(nullptr);

    // The drawing beside the DXF is the one exported: it is replaced only
    // when the question is answered yes.
    write(path(QStringLiteral("plan.zrd")), "type:             entity\n");
    // Answers yes, so the stub written above is replaced by the imported drawing.
    desktop_.replace = true;
    const auto [importError, result] = run(QStringLiteral("cad_import_dxf \"%1\"").arg(path(QStringLiteral("plan.dxf"))));
    ASSERT_EQ(importError, QString());
    // The question came exactly once, for the drawing beside the DXF.
    EXPECT_EQ(desktop_.asked, QStringList{path(QStringLiteral("plan.zrd"))});
    const std::vector<Segment> lines = drawingLines(path(QStringLiteral("plan.zrd")));
    ASSERT_EQ(lines.size(), segments.size());
    for (size_t i = 0; i < lines.size(); ++i)
        expectSame(lines[i], turned(segments[i]), i);
}

TEST_F(DxfImportTest, AnInputThatCannotBeReadChangesNothing)
{
    write(path(QStringLiteral("plan.zrd")), "type:             entity\n");
    write(path(QStringLiteral("notes.zrd")), "my drawing\n");
    write(path(QStringLiteral("notes.txt")), "type:             entity\nentity:           line\n");
    // The length 22 is given because the bytes hold a NUL that would end a plain C string.
    write(path(QStringLiteral("binary.dxf")), QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22));
    write(path(QStringLiteral("broken.dxf")), "  0\nSECTION\n  2\nENTITIES\nLINE\n  0\nEOF\n");
    write(path(QStringLiteral("empty.dxf")), "");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.dxf")));
    {
        // Sparse: takes no room on the disk.
        QFile huge(path(QStringLiteral("huge.dxf")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // One byte over maxDxfImportBytes, so the size check alone must refuse it.
        ASSERT_TRUE(huge.resize(maxDxfImportBytes + 1));
    }
    // Taken before the runs; an equal snapshot afterwards shows that no refused import wrote,
    // replaced or deleted any file.
    const QMap<QString, QByteArray> before = snapshot();

    struct Case { const char *input; const char *reason; };
    const Case cases[] = {
        {"missing.dxf", "no such file"},
        {"folder.dxf", "it is a folder"},
        {"notes.txt", "not a DXF file"},
        {"binary.dxf", "binary DXF"},
        {"broken.dxf", "line 5 should hold a group code"},
        {"empty.dxf", "not a DXF file"},
        {"huge.dxf", "over 1 GiB"},
        {"plan.zrd", "not a DXF file"},
    };
    // Replacing is allowed, so only the input checks can stop the import; even so, the desktop
    // must never be asked.
    desktop_.replace = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        // Each input must give an error containing its listed reason, and no result.
        const auto [error, result] = run(QStringLiteral("cad_import_dxf \"%1\"").arg(path(QLatin1String(c.input))));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << qPrintable(error);
        EXPECT_EQ(result, QString());
    }
    EXPECT_TRUE(desktop_.asked.isEmpty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DxfImportTest, AnExistingDrawingIsReplacedOnlyAfterTheQuestion)
{
    const QString dxf = path(QStringLiteral("plan.dxf"));
    const QString drawing = path(QStringLiteral("plan.zrd"));
    write(dxf, entities(lineEntity("1", "2", "3", "4")));
    write(drawing, "type:             entity\n");

    // No one to ask: refused.
    ExchangeDesktop::setInstance(nullptr);
    // With no desktop to ask, the command refuses with an error mentioning that the drawing
    // exists, and the file keeps its content.
    EXPECT_TRUE(run(QStringLiteral("cad_import_dxf \"%1\"").arg(dxf)).first.contains(QLatin1String("exists")));
    EXPECT_EQ(readAll(drawing), QByteArray("type:             entity\n"));

    // No: nothing changes and nothing is reported.
    ExchangeDesktop::setInstance(&desktop_);
    // Answering no gives neither error nor result, and the drawing is unchanged.
    EXPECT_EQ(run(QStringLiteral("cad_import_dxf \"%1\"").arg(dxf)), std::make_pair(QString(), QString()));
    EXPECT_EQ(desktop_.asked, QStringList{drawing});
    EXPECT_EQ(readAll(drawing), QByteArray("type:             entity\n"));

    desktop_.replace = true;
    EXPECT_EQ(run(QStringLiteral("cad_import_dxf \"%1\"").arg(dxf)).first, QString());
    // (1, 2) turned is (-2, 1), now found in the replaced drawing.
    EXPECT_TRUE(readAll(drawing).contains("point-num:        -2 1\n"));

    // A drawing given as the input would be its own output.
    const QMap<QString, QByteArray> before = snapshot();
    // self.zrd holds DXF text, and its output path is self.zrd again, so the import must refuse
    // and leave the file byte for byte as it was.
    write(path(QStringLiteral("self.zrd")), entities(lineEntity("1", "2", "3", "4")));
    const QByteArray self = readAll(path(QStringLiteral("self.zrd")));
    EXPECT_TRUE(run(QStringLiteral("cad_import_dxf \"%1\"").arg(path(QStringLiteral("self.zrd"))))
                    .first.contains(QLatin1String("over its own input")));
    EXPECT_EQ(readAll(path(QStringLiteral("self.zrd"))), self);

    // A folder in the drawing's place.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("dir.zrd")));
    write(path(QStringLiteral("dir.dxf")), entities(lineEntity("1", "2", "3", "4")));
    // The error names the folder that sits where the drawing would go, and the folder stays in
    // place.
    EXPECT_TRUE(run(QStringLiteral("cad_import_dxf \"%1\"").arg(path(QStringLiteral("dir.dxf"))))
                    .first.contains(QLatin1String("it is a folder")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("dir.zrd"))).isDir());
}

TEST_F(DxfImportTest, WithoutAnArgumentTheFixedInputInTheHomeFolderIsRead)
{
    const QByteArray home = qgetenv("HOME");
    // HOME points at the temporary folder only for the command run; it is restored before the
    // checks.
    qputenv("HOME", dir_.path().toUtf8());
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("orxs/cad")));
    write(path(QStringLiteral("orxs/cad/import.dxf")), entities(lineEntity("0", "-1", "2", "0")));
    const auto [error, result] = run(QStringLiteral("cad_import_dxf"));
    qputenv("HOME", home);
    EXPECT_EQ(error, QString());
    // (0, -1) turned is (1, 0) and (2, 0) is (0, 2), the two points expected in
    // orxs/cad/import.zrd.
    EXPECT_TRUE(readAll(path(QStringLiteral("orxs/cad/import.zrd"))).contains("point-num:        1 0\npoint-num:        0 2\n"));
}

TEST(DxfImportPath, ReplacesTheLastSuffix)
{
    // Only the last suffix is replaced, upper case included; a dot in a folder name is no suffix,
    // so a name without one gets .zrd appended.
    EXPECT_EQ(dxfImportOutputPath(QStringLiteral("/d/plan.dxf")), QStringLiteral("/d/plan.zrd"));
    EXPECT_EQ(dxfImportOutputPath(QStringLiteral("/d/plan.v2.DXF")), QStringLiteral("/d/plan.v2.zrd"));
    EXPECT_EQ(dxfImportOutputPath(QStringLiteral("/d.x/plan")), QStringLiteral("/d.x/plan.zrd"));
}
