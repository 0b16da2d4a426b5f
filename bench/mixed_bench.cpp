// A generated drawing that mixes every object kind that saves: plain and
// dashed lines, lines with end symbols, areas, boxes, arcs, dimensions,
// texts, text boxes, two-point texts, symbols, images (all of one small
// picture beside the drawing), reference lines and boxes, paper frames and
// paper spaces, with glue between them. For N = 100,000 and 200,000: load,
// save, activate, render the whole drawing offscreen, mark every object
// changed and unload. Each step should grow linearly with N (200,000 at
// most 2.3 times 100,000).
//
// The drawings are built through the object API and saved by a child run
// of this program ("--generate N PATH"), so that the measured process never
// held the built objects and its peak memory is that of the steps.

#include "bench_support.h"

#include "OrxActiveFile.h"
#include "OrxCadLine.h"
#include "OrxCadObject2_text.h"
#include "OrxCadObject_arc.h"
#include "OrxCadObject_area.h"
#include "OrxCadObject_box.h"
#include "OrxCadObject_dimm.h"
#include "OrxCadObject_image.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_papper.h"
#include "OrxCadObject_papperSpace.h"
#include "OrxCadObject_refBoxDevelop.h"
#include "OrxCadObject_refLine.h"
#include "OrxCadObject_symbol.h"
#include "OrxCadObject_text.h"
#include "OrxCadObject_textBox.h"
#include "OrxDisplay.h"
#include "OrxDisplayBmp.h"
#include "OrxEntityImage.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"
#include "OrxObjectPrototypes.h"
#include "OrxPgraph.h"
#include "OrxPgraphColEditor.h"
#include "OrxPgraphItem.h"
#include "OrxScene.h"
#include "OrxStyle.h"
#include "OrxUpdateLock.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace Orx;
using namespace Bench;

namespace {

// Kinds in the order the generator cycles through them.
constexpr int kindCount = 16;
constexpr int columns = 400;
constexpr double cell = 30.0;
constexpr int imageSide = 1000;

const char pictureName[] = "pic.png";

PgraphColEditor *twoParagraphs(int i)
{
    auto *editor = new PgraphColEditor;
    for (int p = 0; p < 2; ++p) {
        auto *paragraph = new Pgraph;
        auto *item = new PgraphItemText(QStringLiteral("paragraph %1 of %2").arg(p).arg(i));
        item->size_ = 2.0 + p;
        paragraph->add(item);
        editor->add(paragraph);
    }
    return editor;
}

// Object i of the drawing, in its cell of the grid. `tile` holds the gids of
// the objects built so far in the current run of kindCount objects, which
// the glued kinds refer to.
void buildObject(GFile *file, int i, int *tile)
{
    const int kind = i % kindCount;
    const double x = (i % columns) * cell;
    const double y = (i / columns) * cell;
    const QPointF a(x, y);
    const QPointF b(x + 20.0, y + 10.5);
    ObjectDisplable *object = nullptr;
    switch (kind) {
    case 0:
        object = new CadObject_linePro({a, b}, file, 0, QByteArrayLiteral("solid"));
        break;
    case 1:
        object = new CadObject_linePro({a, b}, file, 0, QByteArrayLiteral("dashed"));
        break;
    case 2: {
        // Starts at the end of the plain line of its tile.
        auto *line = new CadLine({}, file, 0);
        const int j = i - 2;
        const QPointF end((j % columns) * cell + 20.0, (j / columns) * cell + 10.5);
        line->points_.append(new ObPointRel(tile[0], 1, end, QPointF()));
        line->points_.append(new ObPointXy(b));
        line->symbolBeg_ = "arrow";
        line->symbolEnd_ = "dot";
        object = line;
        break;
    }
    case 3: {
        // A quadrilateral whose first vertex is the end of the dashed line.
        auto *area = new CadObject_area({}, Color(0, 200, 0), Color(0, 0, 0), file, true, true, 0.5);
        const int j = i - 2;
        const QPointF end((j % columns) * cell + 20.0, (j / columns) * cell + 10.5);
        area->points_.append(new ObPointRel(tile[1], 1, end, QPointF()));
        area->points_.append(new ObPointXy(QPointF(x + 20, y)));
        area->points_.append(new ObPointXy(QPointF(x + 20, y + 20)));
        area->points_.append(new ObPointXy(QPointF(x, y + 20)));
        object = area;
        break;
    }
    case 4:
        object = new CadObject_box(Point2F(x + 10, y + 10), file, 0.002, true, 0.00035, true);
        break;
    case 5:
        object = new CadObject_arc({Point2F(x, y), Point2F(x + 10, y + 10), Point2F(x + 20, y)}, file, 0,
                                   i % 32 == 5 ? QByteArrayLiteral("dashed") : QByteArrayLiteral("solid"));
        break;
    case 6:
        object = new CadObject_dimm({Point2F(x, y), Point2F(x + 20, y), Point2F(x + 10, y + 8)}, -1, file);
        static_cast<CadObject_dimm *>(object)->size_ = 2.5;
        break;
    case 7: {
        auto *text = new CadObject_text(QStringLiteral("text %1").arg(i), Point2F(x, y), file,
                                        Color(Color::black), i % 32 == 7, Color(Color::gray));
        text->size_ = 2.0;
        object = text;
        break;
    }
    case 8:
        object = new CadObject_textBox(nullptr, true, Point2F(x, y + 20), Point2F(x + 20, y), file);
        break;
    case 9:
        object = new CadObject2_text(twoParagraphs(i), true, Point2F(x, y), Point2F(x + 20, y + 20), file);
        break;
    case 10:
        object = new CadObject_symbol(Point2F(x + 10, y + 10), file,
                                      i % 32 == 10 ? QByteArrayLiteral("point") : QByteArrayLiteral("agregation"));
        break;
    case 11: {
        auto *image = new CadObject_image(QString::fromLatin1(pictureName),
                                          {Point2F(x, y), Point2F(x + 16, y + 12)}, file);
        image->transparency_ = 0.75;
        object = image;
        break;
    }
    case 12: {
        // From the start of the plain line to the box.
        auto *line = new CadObject_refLine({}, file, 0);
        const int j0 = i - 12;
        const int j4 = i - 8;
        line->points_.append(new ObPointRel(tile[0], 0,
                                            QPointF((j0 % columns) * cell, (j0 / columns) * cell), QPointF()));
        line->points_.append(new ObPointRel(tile[4], 0,
                                            QPointF((j4 % columns) * cell + 10, (j4 / columns) * cell + 10),
                                            QPointF()));
        line->updateGluedPoints();
        object = line;
        break;
    }
    case 13: {
        // Centred on the area's second vertex.
        auto *box = new CadObject_refBoxDevelop(file);
        const int j = i - 10;
        box->points_.append(new ObPointRel(tile[3], 1,
                                           QPointF((j % columns) * cell + 20, (j / columns) * cell), QPointF()));
        box->points_.append(new ObPointXy(QPointF(x + 5, y + 5)));
        box->updateGluedPoints();
        object = box;
        break;
    }
    case 14:
        // A sheet of 210 by 297 mm at 1 : 20 with the drawing unit 1 m.
        object = new CadObject_papper(Point2F(x, y + 15), 20.0, 1000.0, 210.0, 297.0, file, i % 32 == 14);
        break;
    default: {
        auto *space = new CadObject_papperSpace(Point2F(x, y + 15), 20.0, 1000.0, 210.0, 297.0, file);
        space->targets_ = {QByteArrayLiteral("print/$$name$$.png")};
        object = space;
        break;
    }
    }
    tile[kind] = object->gid_;
}

// The child run: builds n objects into a new drawing at path and saves it.
int generate(int n, const QString &path)
{
    registerObjectPrototypes();
    GFileObjects file(path);
    file.load();
    int tile[kindCount] = {};
    {
        QuietOutput quiet;
        UpdateLock lock;
        for (int i = 0; i < n; ++i)
            buildObject(&file, i, tile);
    }
    QString error;
    bool saved = false;
    {
        QuietOutput quiet;
        saved = file.save(&error);
    }
    if (!saved) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    file.unload();
    return 0;
}

// The drawing of n objects, generated on first use beside the picture.
QString drawingPath(int n)
{
    static QMap<int, QString> paths;
    if (!paths.contains(n)) {
        const QString picture = benchDir().path() + QLatin1Char('/') + QString::fromLatin1(pictureName);
        if (!QFile::exists(picture)) {
            QImage image(32, 24, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(picture, "PNG");
        }
        const QString path = benchDir().path() + QStringLiteral("/mixed_%1.zrd").arg(n);
        const int status = QProcess::execute(QCoreApplication::applicationFilePath(),
                                             {QStringLiteral("--generate"), QString::number(n), path});
        if (status != 0)
            std::fprintf(stderr, "generating %s failed (%d)\n", qPrintable(path), status);
        paths.insert(n, path);
    }
    return paths.value(n);
}

// How many pictures the images of the file hold between them, told apart by
// their pixel data: 1 when the picture was decoded once for all of them.
// Call it outside the measuring loop.
void countPictures(benchmark::State &state, const GFile &file)
{
    QSet<qint64> pictures;
    int images = 0;
    int bare = 0;
    for (const ObjectDisplable *object : file.objects_) {
        const auto *image = dynamic_cast<const CadObject_image *>(object);
        if (!image)
            continue;
        ++images;
        if (image->pixmap())
            pictures.insert(image->pixmap()->cacheKey());
        else
            ++bare;
    }
    if (bare)
        state.SkipWithError("an image was read without its picture");
    state.counters["images"] = images;
    state.counters["pictures"] = pictures.count();
}

void BM_Load(benchmark::State &state)
{
    QuietOutput quiet;
    const QString path = drawingPath(int(state.range(0)));
    double perObject = 0.0;
    bool first = true;
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = currentRss();
        auto file = std::make_unique<GFileObjects>(path);
        state.ResumeTiming();
        file->load();
        state.PauseTiming();
        // The objects alone, without references or entities.
        if (first)
            perObject = (currentRss() - before) / double(state.range(0));
        first = false;
        count = file->objects_.count();
        file.reset();
        state.ResumeTiming();
    }
    setCounters(state);
    state.counters["rss_B_per_object"] = perObject;
    if (count != state.range(0))
        state.SkipWithError("not every object was read");
    GFileObjects file(path);
    file.load();
    countPictures(state, file);
}

void BM_Save(benchmark::State &state)
{
    GFileObjects file(drawingPath(int(state.range(0))));
    file.load();
    const QString target = benchDir().path() + QStringLiteral("/saved.zrd");
    QuietOutput quiet;
    for (auto _ : state) {
        if (!file.writeObjects(target)) {
            state.SkipWithError("cannot write");
            break;
        }
    }
    // The save writes what it read: nothing of any kind is lost.
    QFile saved(target);
    QFile read(file.path_);
    if (!saved.open(QIODevice::ReadOnly) || !read.open(QIODevice::ReadOnly) || saved.readAll() != read.readAll())
        state.SkipWithError("the saved text differs from the text read");
    setCounters(state);
}

// Activation with a view's scene registered: every object gets its
// reference and entities.
void BM_Activate(benchmark::State &state)
{
    QuietOutput quiet;
    const QString path = drawingPath(int(state.range(0)));
    Scene scene;
    GObjectPool::instance().addRefCol(&scene);
    double perObject = 0.0;
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = currentRss();
        auto file = std::make_unique<GFileObjects>(path);
        state.ResumeTiming();
        ActiveFile::set(file.get());
        state.PauseTiming();
        // Later rounds reuse memory the allocator kept; only the first
        // shows what the objects, references and entities take.
        if (first) {
            perObject = (currentRss() - before) / double(state.range(0));
            state.counters["entities"] = scene.pack()->staticLayer_.count();
        }
        first = false;
        ActiveFile::set(nullptr);
        file.reset();
        state.ResumeTiming();
    }
    GObjectPool::instance().removeRefCol(&scene);
    setCounters(state);
    state.counters["rss_B_per_object"] = perObject;
    state.counters["peak_rss_B_per_object"] = peakRss() / double(state.range(0));
}

// The cached image of a display that shows the whole activated drawing.
void BM_Render(benchmark::State &state)
{
    QuietOutput quiet;
    const QString path = drawingPath(int(state.range(0)));
    auto scene = std::make_unique<Scene>();
    GObjectPool::instance().addRefCol(scene.get());
    auto file = std::make_unique<GFileObjects>(path);
    ActiveFile::set(file.get());
    // Attached after the activation, so that activating renders nothing.
    auto *view = new OffscreenDisplay(imageSide, imageSide);
    scene->pack()->addDisplay(view);
    view->fitToBox(file->bound());

    // The images' entities share the one decoded picture too.
    QSet<qint64> pictures;
    for (const Entity *entity : scene->pack()->staticLayer_) {
        if (const auto *image = dynamic_cast<const EntityImage *>(entity)) {
            if (image->pixmap_)
                pictures.insert(image->pixmap_->cacheKey());
        }
    }

    DisplayBmp *bitmap = view->bitmap_;
    for (auto _ : state) {
        bitmap->render();
        benchmark::ClobberMemory();
    }
    if (!bitmap->pixmap_ || bitmap->pixmap_->width() != imageSide || bitmap->pixmap_->height() != imageSide)
        state.SkipWithError("no image of the display's size");
    const Style *arrow = file->symbolsBeg_.find("arrow");
    const Style *mark = file->symbols_.find("agregation");
    if (!arrow || arrow->name() != "arrow" || !mark || mark->name() != "agregation")
        state.SkipWithError("the symbol libraries were not found: build cadorx_resources");
    state.counters["entities"] = scene->pack()->staticLayer_.count();
    state.counters["entity_pictures"] = pictures.count();

    ActiveFile::set(nullptr);
    file.reset();
    GObjectPool::instance().removeRefCol(scene.get());
    scene.reset(); // the view with it
    setCounters(state);
}

// What the repaint command does: every object marked changed in one lock.
void BM_MarkAllChanged(benchmark::State &state)
{
    const QString path = drawingPath(int(state.range(0)));
    QuietOutput quiet;
    markAllChanged(state, path);
}

// Unloading a shown drawing: objects, references and entities go.
void BM_Unload(benchmark::State &state)
{
    QuietOutput quiet;
    const QString path = drawingPath(int(state.range(0)));
    Scene scene;
    GObjectPool::instance().addRefCol(&scene);
    for (auto _ : state) {
        state.PauseTiming();
        auto file = std::make_unique<GFileObjects>(path);
        ActiveFile::set(file.get());
        ActiveFile::set(nullptr);
        state.ResumeTiming();
        file->unload();
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    GObjectPool::instance().removeRefCol(&scene);
    setCounters(state);
}

BENCHMARK(BM_Load)->Apply(sizes);
BENCHMARK(BM_Save)->Apply(sizes);
BENCHMARK(BM_Activate)->Apply(sizes);
BENCHMARK(BM_Render)->Apply(sizes);
BENCHMARK(BM_MarkAllChanged)->Apply(sizes);
BENCHMARK(BM_Unload)->Apply(sizes);

} // namespace

// Images need the GUI application; the resource root (symbol libraries) is
// found from the executable's folder.
int main(int argc, char **argv)
{
    offscreenUnlessChosen();
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--generate") == 0) {
        bool ok = false;
        const int n = QString::fromLocal8Bit(argv[2]).toInt(&ok);
        if (!ok || n < 0) {
            std::fprintf(stderr, "--generate takes a number of objects, not %s\n", argv[2]);
            return 2;
        }
        return generate(n, QString::fromLocal8Bit(argv[3]));
    }
    registerObjectPrototypes();
    return runBenchmarks(argc, argv);
}
