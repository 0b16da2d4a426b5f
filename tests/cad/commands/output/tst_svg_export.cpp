/*
 * Checks the SVG export command end to end. Each test adds line objects to drawings in a temporary
 * directory and runs "cmd_cad_export_svg" through the parser and engine. The written file is then
 * read back with an XML parser, drawn with rsvg-convert and compared pixel by pixel with the
 * print, or checked byte for byte. The fixture installs the logger and the desktop as process-wide
 * instances before each test and removes them afterwards. It also deletes every loaded drawing, so
 * no test sees another test's files.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdParser.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadLine.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmds_cadPro.h"
#include "OrxExchangeDesktop.h"
#include "OrxGFileCol.h"
#include "OrxGFileObjects.h"
#include "OrxPrintPixmap.h"
#include "OrxRootPath.h"
#include "OrxSvgExport.h"
#include "OrxUpdateLock.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Orx;

namespace {

// Stands in for the desktop: it records each path the export asks to open and reports success
// without opening anything, so tests can check exactly what was opened.
class ScriptedDesktop : public ExchangeDesktop
{
public:
    bool openFile(const QString &path) override
    {
        opened << path;
        return true;
    }
    // Answers "no" to every replace question.
    bool confirmReplace(const QString &) override { return false; }

    QStringList opened;
};

// Keeps each logged message as one entry, joined with whatever was streamed before it, so a test
// can filter the messages by their text.
class LogCapture : public KcLogger
{
public:
    void log(const char *text) override { lines_ << takeStreamed() + QString::fromUtf8(text); }
    QStringList lines_;
};

// What an XML parser reads from the picture.
struct ParsedSvg
{
    // Empty when the reader met no XML error; tests assert this before trusting the other fields.
    QString error;
    QString viewBox, width, height, ns, title;
    // One entry per line element, in document order.
    std::vector<std::vector<double>> lines; // x1 y1 x2 y2
};

// Only start elements are looked at. Attributes come from the root svg element, the text from
// title, and the four coordinates from each line. An attribute that is missing reads as 0.
ParsedSvg parseSvg(const QByteArray &bytes)
{
    ParsedSvg svg;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            svg.viewBox = a.value(QLatin1String("viewBox")).toString();
            svg.width = a.value(QLatin1String("width")).toString();
            svg.height = a.value(QLatin1String("height")).toString();
            svg.ns = xml.namespaceUri().toString();
        } else if (xml.name() == QLatin1String("title")) {
            svg.title = xml.readElementText();
        } else if (xml.name() == QLatin1String("line")) {
            // These hold for every line element, whatever colour and width the drawing gave the
            // line, so a line drawn red and 2.0 wide must still come out black with a stroke width
            // of 10.
            EXPECT_EQ(a.value(QLatin1String("stroke")), QLatin1String("black"));
            EXPECT_EQ(a.value(QLatin1String("stroke-width")), QLatin1String("10"));
            std::vector<double> v;
            // The fixed order lets whole vectors be compared with the expected values in one
            // equality check.
            for (const char *name : {"x1", "y1", "x2", "y2"})
                v.push_back(a.value(QLatin1String(name)).toDouble());
            svg.lines.push_back(v);
        }
    }
    if (xml.hasError())
        svg.error = xml.errorString();
    return svg;
}

class SvgExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a valid temporary directory every path below would be meaningless, so the test
        // stops here.
        ASSERT_TRUE(dir_.isValid());
        setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        // The engine is reset before the group registers its commands, so each test starts with
        // exactly this group's registrations.
        KcCmdEngine::instance()->resetForTesting();
        Cmds_cadPro::registerCommands();
        kcSetLogger(&log_);
        ExchangeDesktop::setInstance(&desktop_);
    }
    void TearDown() override
    {
        // Undoes SetUp roughly in reverse. The desktop and logger stop pointing at fixture members
        // before those members are destroyed.
        ExchangeDesktop::setInstance(nullptr);
        ActiveFile::set(nullptr);
        // This loop ends only if deleting a drawing removes it from the collection, which keeps
        // index 0 pointing at the next one.
        while (GFileCol::instance().count() > 0)
            delete GFileCol::instance().get(0);
        kcSetLogger(nullptr);
        KcCmdEngine::instance()->resetForTesting();
        setRootPath(QString());
    }

    // The file need not exist on disk. An active drawing becomes the one the export works on; any
    // other drawing is loaded but stays passive.
    GFileObjects *openFile(const QString &name, bool active = true)
    {
        auto *file = new GFileObjects(dir_.filePath(name));
        GFileCol::instance().add(file);
        if (active)
            ActiveFile::set(file);
        else
            file->load();
        return file;
    }
    static CadObject_linePro *addLine(GFile *file, const QList<QPointF> &points, const Color &color = Color(0, 0, 255),
                                      double width = 0.25)
    {
        // The lock is held while the line is built and coloured.
        UpdateLock lock;
        auto *line = new CadObject_linePro(points, file, 0, "solid");
        line->color_ = color;
        line->width_ = width;
        return line;
    }
    // Returns the "error" argument the command left behind, or an empty string; tests treat empty
    // as success.
    static QString runExport()
    {
        KcArgColList commands = kcParse("cmd_cad_export_svg");
        KcCmdEngine::instance()->execute(*commands.front());
        const KcArg *error = commands.front()->get("error");
        return error ? error->text() : QString();
    }
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, which matters where an empty result is
        // itself the expected content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // A failed ASSERT here returns only from this helper, not from the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    LogCapture log_;
    ScriptedDesktop desktop_;
    QTemporaryDir dir_;
};

// Pixels that are not the background (print) or not transparent and not
// white (librsvg).
std::vector<QPoint> ink(const QImage &image, bool print)
{
    std::vector<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // In print mode a pixel counts as ink when the sum of its colour distances from (250,
            // 250, 240) exceeds 120; black gives 250 + 250 + 240 = 740. In SVG mode it must be
            // mostly opaque and dark.
            const bool inked = print ? (std::abs(c.red() - 250) + std::abs(c.green() - 250) + std::abs(c.blue() - 240) > 120)
                                     : (c.alpha() > 128 && c.lightness() < 128);
            if (inked)
                points.emplace_back(x, y);
        }
    }
    return points;
}

// The share of points of `a` that have a point of `b` within `reach`.
double covered(const std::vector<QPoint> &a, const std::vector<QPoint> &b, int reach, int size)
{
    // Both images are size by size pixels, so every point of b fits in the mask.
    std::vector<char> mask(size_t(size) * size, 0);
    for (const QPoint &p : b)
        mask[size_t(p.y()) * size + p.x()] = 1;
    int hit = 0;
    for (const QPoint &p : a) {
        bool found = false;
        // With a reach of 2 this searches the 5 by 5 square around the point.
        for (int dy = -reach; dy <= reach && !found; ++dy)
            for (int dx = -reach; dx <= reach && !found; ++dx) {
                const int x = p.x() + dx, y = p.y() + dy;
                found = x >= 0 && y >= 0 && x < size && y < size && mask[size_t(y) * size + x];
            }
        hit += found;
    }
    // An empty a gives 0, so a blank image fails the coverage check instead of passing it.
    return a.empty() ? 0.0 : double(hit) / double(a.size());
}

} // namespace

TEST_F(SvgExportTest, AnXmlParserReadsEveryLineOfEveryLoadedDrawing)
{
    // The "&" and "<" in the name must survive as the title and as part of the output name.
    GFileObjects *plan = openFile(QStringLiteral("R&D <plan>.zrd"));
    addLine(plan, {{10, 20}, {100, 50.25}});
    addLine(plan, {{-1234567.891, 1e-7}, {0, 0}, {5, 5}}, Color(255, 0, 0), 2.0);
    // Lines with an infinite or NaN coordinate produce no element and are counted in the log
    // instead.
    addLine(plan, {{std::numeric_limits<double>::infinity(), 0}, {1, 1}});
    addLine(plan, {{std::nan(""), 0}, {1, 1}});
    // A single point makes no segment, so no element is written for it.
    addLine(plan, {{7, 7}}); // no segment
    {
        UpdateLock lock;
        // A plain CadLine is another kind of object; it is expected only in the "left out" count
        // of the log.
        new CadLine({QPointF(0, 0), QPointF(3, 3)}, plan, 0);
    }
    // The reference drawing is loaded but not active; its line is still exported, shifted by its
    // offset.
    GFileObjects *reference = openFile(QStringLiteral("ref.zrd"), false);
    reference->offset_ = QPointF(1000, 2000);
    addLine(reference, {{10, 20}, {30, 40}});
    // Added to the collection but neither made active nor loaded; none of its lines appear in the
    // expected output.
    auto *closed = new GFileObjects(dir_.filePath(QStringLiteral("closed.zrd")));
    GFileCol::instance().add(closed);
    addLine(closed, {{0, 0}, {5, 5}});

    ASSERT_EQ(runExport(), QString());
    const QString output = dir_.filePath(QStringLiteral("R&D <plan>.svg"));
    const ParsedSvg svg = parseSvg(readAll(output));
    ASSERT_EQ(svg.error, QString());
    EXPECT_EQ(svg.ns, QLatin1String("http://www.w3.org/2000/svg"));
    // The size stays 25000, the same as the fixed empty picture, however large the drawing is.
    EXPECT_EQ(svg.width, QLatin1String("25000"));
    EXPECT_EQ(svg.height, QLatin1String("25000"));
    EXPECT_EQ(svg.title, QLatin1String("R&D <plan>.zrd"));
    // The y values are negated. The reference line becomes (10 + 1000, -(20 + 2000)) to (30 +
    // 1000, -(40 + 2000)).
    const std::vector<std::vector<double>> expected = {
        {10, -20, 100, -50.25},
        {-1234567.891, -1e-7, 0, 0},
        {1010, -2020, 1030, -2040},
    };
    EXPECT_EQ(svg.lines, expected);

    // The viewBox is the square around the lines, a stroke width to spare.
    const QStringList box = svg.viewBox.split(QLatin1Char(' '));
    ASSERT_EQ(box.size(), 4);
    // The x span from -1234567.891 to 1030 is far wider than the y span from -2040 to 0, so it
    // sets the side, with 10 added on each end.
    const double side = 1234567.891 + 1030 + 20;
    EXPECT_DOUBLE_EQ(box[2].toDouble(), side);
    EXPECT_DOUBLE_EQ(box[3].toDouble(), side);
    EXPECT_DOUBLE_EQ(box[0].toDouble(), -1234567.891 - 10);
    // The y extent -2040..0 is centred in the square: its middle is -1020, so the box starts side
    // / 2 above that.
    EXPECT_DOUBLE_EQ(box[1].toDouble() + side / 2, (-2040 + 0.0) / 2);

    // The desktop is asked once, for the written picture only.
    EXPECT_EQ(desktop_.opened, QStringList{output});
    const QStringList counted = log_.lines_.filter(QStringLiteral("left out"));
    ASSERT_EQ(counted.size(), 1) << qPrintable(log_.lines_.join('\n'));
    EXPECT_TRUE(counted.first().contains(QLatin1String("1 objects of other kinds left out (1 of them lines with symbols)")))
        << qPrintable(counted.first());
    EXPECT_TRUE(counted.first().contains(QLatin1String("2 lines with a coordinate that is no number")));
}

TEST_F(SvgExportTest, LibrsvgDrawsTheSameLinesAsThePrint)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    // The comparison needs the external renderer; without it the test is skipped, not failed.
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    GFileObjects *plan = openFile(QStringLiteral("plan.zrd"));
    // A frame, a cross and a slanted line, each wide enough on the print
    // to be seen as the SVG's stroke of 10 units.
    const QList<QList<QPointF>> lines = {
        {{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 600}}, {{1000, 600}, {0, 600}}, {{0, 600}, {0, 0}},
        {{200, 100}, {800, 500}}, {{500, -300}, {500, 900}},
    };
    for (const auto &points : lines)
        addLine(plan, points, Color(0, 0, 0), 2.5);
    ASSERT_EQ(runExport(), QString());
    const QString svgPath = dir_.filePath(QStringLiteral("plan.svg"));
    const QStringList box = parseSvg(readAll(svgPath)).viewBox.split(QLatin1Char(' '));
    ASSERT_EQ(box.size(), 4);

    const int size = 300;
    const QString png = dir_.filePath(QStringLiteral("rsvg.png"));
    QProcess process;
    process.start(rsvg, {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"), QString::number(size),
                         QStringLiteral("-o"), png, svgPath});
    // The renderer is given up to 60 seconds to finish.
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QImage rendered(png);
    ASSERT_EQ(rendered.size(), QSize(size, size));

    // The print of the same square: the viewBox's lower-left corner in
    // drawing units is (x, -(y + side)). A width of 2.5 paper mm at this
    // scale is about as wide as the SVG's 10 units.
    const double side = box[2].toDouble();
    // The lines span 1000 in x and 1200 in y, so by the rule checked above the side is about 1220,
    // which gives about 4.07 units per pixel.
    const double unitsPerPixel = side / size;
    PrintPixmap print(size, size, unitsPerPixel, 10.0 / unitsPerPixel / 2.5e-3);
    print.renderActiveFile(QPointF(box[0].toDouble(), -(box[1].toDouble() + side)));
    const QImage printed = print.toImage();

    const std::vector<QPoint> svgInk = ink(rendered, false);
    const std::vector<QPoint> printInk = ink(printed, true);
    // Requiring more than 1200 ink pixels in each image keeps the coverage checks from passing on
    // nearly blank pictures.
    ASSERT_GT(svgInk.size(), size_t(size * 4));
    ASSERT_GT(printInk.size(), size_t(size * 4));
    // Checked both ways: each image's ink must lie within 2 pixels of the other's for over 97% of
    // its pixels.
    EXPECT_GT(covered(svgInk, printInk, 2, size), 0.97);
    EXPECT_GT(covered(printInk, svgInk, 2, size), 0.97);
}

TEST_F(SvgExportTest, WithoutLinesTheFixedViewBoxAndNoElements)
{
    openFile(QStringLiteral("empty.zrd"));
    ASSERT_EQ(runExport(), QString());
    // With nothing to draw, the output is an exact fixed text: the default box, the title and no
    // elements.
    EXPECT_EQ(readAll(dir_.filePath(QStringLiteral("empty.svg"))),
              QByteArray("<svg version='1.1'\nviewBox='-5000 -20000 25000 25000' width='25000' height='25000'\n"
                         "xmlns='http://www.w3.org/2000/svg'>\n<title>empty.zrd</title>\n</svg>"));
}

TEST_F(SvgExportTest, NeverWritesOverTheDrawingOrOtherFilesAndOpensOnlyWhatWasWritten)
{
    struct Case { const char *drawing; const char *existing; bool link; const char *reason; };
    // Each case names the drawing, an SVG already present (or none), whether that SVG is a
    // symbolic link to the drawing, and text the error must contain.
    const Case cases[] = {
        {"notes.zrd", "notes.svg", false, "not an SVG file"},
        {"linked.zrd", "linked.svg", true, "over the drawing"},
        {"missing/plan.zrd", nullptr, false, "cannot write the SVG file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.drawing);
        // Cleared first so the previous case's drawing is no longer the one exported.
        ActiveFile::set(nullptr);
        const QString drawing = dir_.filePath(QLatin1String(c.drawing));
        if (c.existing) {
            write(drawing, "type:             entity\n");
            const QString existing = dir_.filePath(QLatin1String(c.existing));
            if (c.link)
                ASSERT_TRUE(QFile::link(drawing, existing));
            else
                write(existing, "my notes\n");
        }
        GFileObjects *file = openFile(QLatin1String(c.drawing));
        addLine(file, {{0, 0}, {1, 1}});
        EXPECT_TRUE(runExport().contains(QLatin1String(c.reason)));
        if (c.existing) {
            // The drawing keeps its bytes even where the SVG path is a link to it.
            EXPECT_EQ(readAll(drawing), QByteArray("type:             entity\n"));
            if (!c.link) {
                EXPECT_EQ(readAll(dir_.filePath(QLatin1String(c.existing))), QByteArray("my notes\n"));
            }
        }
    }
    // No failed export asked the desktop to open anything.
    EXPECT_TRUE(desktop_.opened.isEmpty());

    // A drawing without the ending: ".svg" is added; an earlier picture is
    // replaced whole, with no temporary file left beside it.
    ActiveFile::set(nullptr);
    while (GFileCol::instance().count() > 0)
        delete GFileCol::instance().get(0);
    // An empty drawing file without an ending, so the ".svg" name is formed by appending.
    write(dir_.filePath(QStringLiteral("bare")), "");
    GFileObjects *bare = openFile(QStringLiteral("bare"));
    addLine(bare, {{0, 0}, {1, 1}});
    ASSERT_EQ(runExport(), QString());
    addLine(bare, {{2, 2}, {3, 3}});
    ASSERT_EQ(runExport(), QString());
    EXPECT_EQ(parseSvg(readAll(dir_.filePath(QStringLiteral("bare.svg")))).lines.size(), size_t(2));
    EXPECT_EQ(readAll(dir_.filePath(QStringLiteral("bare"))), QByteArray());
    // Hidden files are listed too, so a leftover temporary file starting with "bare" would show up
    // here.
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("bare*")}, QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("bare"), QStringLiteral("bare.svg")}));
    // Once for each of the two successful exports.
    EXPECT_EQ(desktop_.opened.size(), 2);
}

TEST_F(SvgExportTest, WithoutActiveFileNothingIsWrittenOrOpened)
{
    GFileObjects *loaded = openFile(QStringLiteral("plan.zrd"), false);
    addLine(loaded, {{0, 0}, {1, 1}});
    // No error is reported, yet nothing is written or opened.
    EXPECT_EQ(runExport(), QString());
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(desktop_.opened.isEmpty());
}

TEST(SvgOutputPath, ReplacesOnlyTheDrawingEnding)
{
    EXPECT_EQ(svgOutputPath(QStringLiteral("C:/zrd/a.zrd")), QStringLiteral("C:/zrd/a.svg"));
    // The ending is matched case-sensitively: ".ZRD" is kept and ".svg" is appended.
    EXPECT_EQ(svgOutputPath(QStringLiteral("/d/a.ZRD")), QStringLiteral("/d/a.ZRD.svg"));
    EXPECT_EQ(svgOutputPath(QStringLiteral("/d/a")), QStringLiteral("/d/a.svg"));
}
