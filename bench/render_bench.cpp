// Rendering a drawing of 100,000 lines into a 1920x1080 image, once fitted
// and once zoomed so that a hundredth of it shows: the zoomed render should
// cost at most a tenth of the full one, since entities off the image are
// skipped and dashes and symbols are made only where they can show.
//
// Per kind (lines, areas, texts, paragraph texts, text boxes, symbols,
// images), a drawing of 100,000 objects of that kind (20,000 of the kinds
// that lay out texts or paint symbols) rendered fitted and zoomed to a
// tenth of its width, in one run: the counter zoomed_over_full should stay
// at or under 0.1 for every kind.
//
// Regenerating the entities of 1,000 objects in scenes of 10,000 and
// 100,000 objects: an entity leaves its layer in O(1), so the larger scene
// should cost at most about three times what the smaller one costs.

#include "bench_support.h"

#include "OrxActiveFile.h"
#include "OrxCadLine.h"
#include "OrxCadObject2_text.h"
#include "OrxCadObject_area.h"
#include "OrxCadObject_image.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_symbol.h"
#include "OrxCadObject_text.h"
#include "OrxCadObject_textBox.h"
#include "OrxDisplay.h"
#include "OrxDisplayBmp.h"
#include "OrxEntityExtent.h"
#include "OrxEntityList.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxObjectPrototypes.h"
#include "OrxPgraph.h"
#include "OrxPgraphColEditor.h"
#include "OrxPgraphItem.h"
#include "OrxRef.h"
#include "OrxScene.h"
#include "OrxStyle.h"
#include "OrxUpdateLock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace Orx;
using Bench::OffscreenDisplay;

namespace {

// The size at which the "agregation" symbol is 24 model units wide.
double cellSymbolSize(GFile *file)
{
    double size = 1000.0;
    CadObject_symbol probe(Point2F(0, 0), file, "agregation", 0, GObject::Free);
    EntityList entities;
    probe.display(entities, nullptr);
    const double width = entities.count() > 0 ? EntityExtent::of(*entities.get(0)).box().width() : 0.0;
    if (width > 0.0)
        size *= 24.0 / width;
    for (Entity *entity : entities)
        delete entity;
    return size;
}

constexpr int imageWidth = 1920;
constexpr int imageHeight = 1080;

// A file of n lines of about 8 units, one per cell of a 10-unit grid that is
// as wide as the image's aspect asks, in random directions. A quarter are
// plain solid lines, a quarter plain dashed ones, a quarter solid lines with
// an arrow and a dot, a quarter dashed lines with a tick at their end.
struct Drawing
{
    explicit Drawing(int n) : lineCount(n)
    {
        file = std::make_unique<GFileObjects>(dir.path() + "/render.zrd");
        scene = std::make_unique<Scene>();
        GObjectPool::instance().addRefCol(scene.get());
        ActiveFile::set(file.get());

        std::mt19937 random(7);
        std::uniform_real_distribution<double> turn(0, 2 * M_PI);
        std::uniform_real_distribution<double> jitter(-1, 1);
        const int columns = std::max(1, int(std::lround(std::sqrt(n * double(imageWidth) / imageHeight))));
        {
            UpdateLock lock;
            for (int i = 0; i < n; ++i) {
                const QPointF centre((i % columns) * 10.0 + 5 + jitter(random),
                                     (i / columns) * 10.0 + 5 + jitter(random));
                const double a = turn(random);
                const QPointF half(4 * std::cos(a), 4 * std::sin(a));
                const QList<QPointF> points {centre - half, centre + half};
                switch (i % 4) {
                case 0:
                    new CadObject_linePro(points, file.get(), 0, "solid");
                    break;
                case 1:
                    new CadObject_linePro(points, file.get(), 0, "dashed");
                    break;
                case 2: {
                    auto *line = new CadLine(points, file.get(), 0);
                    line->symbolBeg_ = "arrow";
                    line->symbolEnd_ = "dot";
                    break;
                }
                default: {
                    auto *line = new CadLine(points, file.get(), 0);
                    line->style_ = "dashed";
                    line->symbolEnd_ = "tick";
                    break;
                }
                }
            }
        }
        // Attached after the lines, so that building them renders nothing.
        view = new OffscreenDisplay(imageWidth, imageHeight);
        scene->pack()->addDisplay(view);
        bound = file->bound();
    }
    ~Drawing()
    {
        ActiveFile::set(nullptr);
        file.reset();
        scene.reset(); // the view with it
    }

    // The whole drawing in the image.
    void fit() { view->fitToBox(bound); }
    // A tenth of the fitted view's width and height, about its centre.
    void zoomToCentre()
    {
        fit();
        const Vector2F size = view->viewSize();
        const Point2F centre(view->origin().x() + size.x() / 2, view->origin().y() + size.y() / 2);
        view->setScale(view->scale() * 10);
        const Vector2F zoomed = view->viewSize();
        view->setOrigin(Point2F(centre.x() - zoomed.x() / 2, centre.y() - zoomed.y() / 2));
    }

    int entityCount() const { return scene->pack()->staticLayer_.count(); }

    int lineCount;
    QTemporaryDir dir;
    std::unique_ptr<GFileObjects> file;
    std::unique_ptr<Scene> scene;
    OffscreenDisplay *view = nullptr; // owned by the scene's pack
    Box2 bound;
};

// One drawing at a time: every scene shows the objects of every file, so a
// second drawing would add its lines to the first one's scene.
// Reset by main before exit: its objects use singletons that static
// destruction would take away first.
std::unique_ptr<Drawing> &currentDrawing()
{
    static std::unique_ptr<Drawing> d;
    return d;
}

void dropKindDrawing();

Drawing &drawing(int n)
{
    std::unique_ptr<Drawing> &d = currentDrawing();
    if (!d || d->lineCount != n) {
        d.reset();
        dropKindDrawing();
        d = std::make_unique<Drawing>(n);
    }
    return *d;
}

// The end symbols come from the resource root: without it the lines would
// be drawn bare and the figures would mean less.
bool hasEndSymbols(benchmark::State &state, const Drawing &d)
{
    for (const char *name : {"arrow", "dot", "tick"}) {
        const Style *beg = d.file->symbolsBeg_.find(name);
        const Style *end = d.file->symbolsEnd_.find(name);
        if (!(beg && beg->name() == name) && !(end && end->name() == name)) {
            state.SkipWithError("the line-end symbols were not found: build cadorx_resources");
            return false;
        }
    }
    return true;
}

void render(benchmark::State &state, Drawing &d)
{
    if (!hasEndSymbols(state, d))
        return;
    DisplayBmp *bitmap = d.view->bitmap_;
    for (auto _ : state) {
        bitmap->render();
        benchmark::ClobberMemory();
    }
    if (!bitmap->pixmap_ || bitmap->pixmap_->width() != imageWidth
        || bitmap->pixmap_->height() != imageHeight)
        state.SkipWithError("no image of the display's size");
    state.counters["entities"] = d.entityCount();
    state.counters["objects"] = d.file->objects_.count();
}

void BM_RenderFull(benchmark::State &state)
{
    Drawing &d = drawing(int(state.range(0)));
    d.fit();
    render(state, d);
}

void BM_RenderZoomed(benchmark::State &state)
{
    Drawing &d = drawing(int(state.range(0)));
    d.zoomToCentre();
    render(state, d);
}

// The first zoomed render after an edit: one object regenerated, so the
// pack sorts its static layer again before drawing.
void BM_RenderZoomedAfterEdit(benchmark::State &state)
{
    Drawing &d = drawing(int(state.range(0)));
    d.zoomToCentre();
    if (!hasEndSymbols(state, d))
        return;
    Ref *ref = d.scene->refs().first();
    DisplayBmp *bitmap = d.view->bitmap_;
    for (auto _ : state) {
        state.PauseTiming();
        ref->regenerate();
        state.ResumeTiming();
        bitmap->render();
        benchmark::ClobberMemory();
    }
    state.counters["entities"] = d.entityCount();
}

// The references of 1,000 objects spread over the scene, in random order.
std::vector<Ref *> someRefs(const Drawing &d, int count)
{
    std::vector<Ref *> refs(d.scene->refs().begin(), d.scene->refs().end());
    std::shuffle(refs.begin(), refs.end(), std::mt19937(11));
    refs.resize(std::min<size_t>(refs.size(), size_t(count)));
    return refs;
}

// Each reference drops its entities (they leave the pack's layer) and its
// object displays itself into the pack anew.
void BM_Regenerate1000(benchmark::State &state)
{
    Drawing &d = drawing(int(state.range(0)));
    const std::vector<Ref *> refs = someRefs(d, 1000);
    const int before = d.entityCount();
    for (auto _ : state) {
        for (Ref *ref : refs)
            ref->regenerate();
    }
    if (d.entityCount() != before)
        state.SkipWithError("regeneration changed the number of entities");
    state.counters["entities"] = before;
    state.SetItemsProcessed(state.iterations() * int64_t(refs.size()));
}

// The same through the model: 1,000 objects marked changed in one update
// lock, which regenerates them in every scene. The view is detached, so
// that the re-render at the end of the lock is not measured.
void BM_ModifiedSet1000(benchmark::State &state)
{
    Drawing &d = drawing(int(state.range(0)));
    d.scene->pack()->removeDisplay(d.view);
    std::vector<ObjectDisplable *> objects(d.file->objects_.begin(), d.file->objects_.end());
    std::shuffle(objects.begin(), objects.end(), std::mt19937(13));
    objects.resize(std::min<size_t>(objects.size(), 1000));
    for (auto _ : state) {
        UpdateLock lock;
        for (ObjectDisplable *object : objects)
            object->modifiedSet();
    }
    d.scene->pack()->addDisplay(d.view);
    state.counters["entities"] = d.entityCount();
    state.SetItemsProcessed(state.iterations() * int64_t(objects.size()));
}

// Object kinds of the per-kind drawings.
enum Kind { Lines, Areas, Texts, ParagraphTexts, TextBoxes, Symbols, Images, kindCount };

PgraphColEditor *paragraphsOf(int i)
{
    auto *editor = new PgraphColEditor;
    for (int p = 0; p < 2; ++p) {
        auto *paragraph = new Pgraph;
        auto *item = new PgraphItemText(QStringLiteral("paragraph %1 of object %2, long enough to wrap").arg(p).arg(i));
        item->size_ = 2.0 + p;
        paragraph->add(item);
        editor->add(paragraph);
    }
    return editor;
}

// n objects of one kind, one per cell of a 30-unit grid as wide as the
// image's aspect asks, and a view of the image's size that shows them,
// its scene indexed as a shown view's is.
struct KindDrawing
{
    KindDrawing(Kind kind, int n) : kind(kind), count(n)
    {
        const QString picture = dir.path() + QStringLiteral("/pic.png");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(picture, "PNG");
        file = std::make_unique<GFileObjects>(dir.path() + "/kinds.zrd");
        scene = std::make_unique<Scene>();
        GObjectPool::instance().addRefCol(scene.get());
        ActiveFile::set(file.get());
        const int columns = std::max(1, int(std::lround(std::sqrt(n * double(imageWidth) / imageHeight))));
        // Symbols follow the model's size: as large as a cell holds.
        const double symbolSize = cellSymbolSize(file.get());
        {
            UpdateLock lock;
            for (int i = 0; i < n; ++i) {
                const double x = (i % columns) * 30.0;
                const double y = (i / columns) * 30.0;
                switch (kind) {
                case Lines:
                    new CadObject_linePro({QPointF(x, y), QPointF(x + 24, y + 18)}, file.get(), 0,
                                          i % 2 ? "dashed" : "solid");
                    break;
                case Areas:
                    new CadObject_area({Point2F(x, y), Point2F(x + 24, y), Point2F(x + 24, y + 20), Point2F(x, y + 20)},
                                       Color(0, 200, 0), Color(0, 0, 0), file.get(), true, true, 0.5);
                    break;
                case Texts: {
                    auto *text = new CadObject_text(QStringLiteral("text %1").arg(i), Point2F(x, y), file.get(),
                                                    Color(Color::black), i % 4 == 0, Color(Color::gray));
                    text->size_ = 2.0;
                    break;
                }
                case ParagraphTexts:
                    new CadObject2_text(paragraphsOf(i), true, Point2F(x, y), Point2F(x + 24, y + 24), file.get());
                    break;
                case TextBoxes:
                    new CadObject_textBox(paragraphsOf(i), true, Point2F(x, y + 24), Point2F(x + 24, y), file.get());
                    break;
                case Symbols: {
                    auto *symbol = new CadObject_symbol(Point2F(x + 12, y + 12), file.get(),
                                                        i % 3 ? QByteArrayLiteral("agregation") : QByteArrayLiteral("point"));
                    symbol->size_ = symbolSize;
                    break;
                }
                default:
                    new CadObject_image(QStringLiteral("pic.png"), {Point2F(x, y), Point2F(x + 24, y + 18)},
                                        file.get());
                    break;
                }
            }
        }
        view = new OffscreenDisplay(imageWidth, imageHeight);
        scene->pack()->addDisplay(view);
        view->fitToBox(file->bound());
        // As a shown view's first refresh does: render whole, start the index.
        scene->pack()->refreshChanged();
    }
    ~KindDrawing()
    {
        ActiveFile::set(nullptr);
        file.reset();
        scene.reset();
    }

    Kind kind;
    int count;
    QTemporaryDir dir;
    std::unique_ptr<GFileObjects> file;
    std::unique_ptr<Scene> scene;
    OffscreenDisplay *view = nullptr; // owned by the scene's pack
};

std::unique_ptr<KindDrawing> &currentKindDrawing()
{
    static std::unique_ptr<KindDrawing> d;
    return d;
}

void dropKindDrawing()
{
    currentKindDrawing().reset();
}

// Full and zoomed renders alternate, each timed on its own; the figure is
// their ratio in this run.
void BM_ZoomedOverFull(benchmark::State &state)
{
    const auto kind = Kind(state.range(0));
    std::unique_ptr<KindDrawing> &current = currentKindDrawing();
    if (!current || current->kind != kind || current->count != int(state.range(1))) {
        // One drawing at a time: every scene shows the objects of every file.
        current.reset();
        currentDrawing().reset();
        current = std::make_unique<KindDrawing>(kind, int(state.range(1)));
    }
    KindDrawing &d = *current;
    const Box2 bound = d.file->bound();
    DisplayBmp *bitmap = d.view->bitmap_;
    double full = 0.0;
    double zoomed = 0.0;
    for (auto _ : state) {
        QElapsedTimer clock;
        d.view->fitToBox(bound);
        const Vector2F size = d.view->viewSize();
        const Point2F centre(d.view->origin().x() + size.x() / 2, d.view->origin().y() + size.y() / 2);
        clock.start();
        bitmap->render();
        const qint64 a = clock.nsecsElapsed();
        d.view->setScale(d.view->scale() * 10);
        const Vector2F part = d.view->viewSize();
        d.view->setOrigin(Point2F(centre.x() - part.x() / 2, centre.y() - part.y() / 2));
        clock.restart();
        bitmap->render();
        const qint64 b = clock.nsecsElapsed();
        full += a / 1e6;
        zoomed += b / 1e6;
        state.SetIterationTime((a + b) / 1e9);
    }
    const char *names[] = {"lines", "areas", "texts", "paragraph_texts", "text_boxes", "symbols", "images"};
    state.SetLabel(names[kind]);
    state.counters["full_ms"] = full / state.iterations();
    state.counters["zoomed_ms"] = zoomed / state.iterations();
    state.counters["zoomed_over_full"] = full > 0.0 ? zoomed / full : 0.0;
    state.counters["entities"] = d.scene->pack()->staticLayer_.count();
    state.counters["objects"] = d.count;
}

} // namespace

BENCHMARK(BM_ZoomedOverFull)
    ->Args({Lines, 100000})
    ->Args({Areas, 100000})
    ->Args({Texts, 20000})
    ->Args({ParagraphTexts, 20000})
    ->Args({TextBoxes, 20000})
    ->Args({Symbols, 20000})
    ->Args({Images, 100000})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_RenderFull)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderZoomed)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderZoomedAfterEdit)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Regenerate1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModifiedSet1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Images need a GUI application; the resource root (the line-end symbols)
// is found from the executable's folder.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerObjectPrototypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    currentKindDrawing().reset();
    currentDrawing().reset();
    benchmark::Shutdown();
    return 0;
}
