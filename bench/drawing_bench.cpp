// A generated drawing of N lines with end symbols, every fourth one glued to
// the end of the line before it: load, save, activate, mark every object
// changed and unload, for N = 100,000 and 200,000. Each step should grow
// linearly with N. The activation also reports the memory per line, its
// references and entities included.

#include "bench_support.h"

#include "OrxActiveFile.h"
#include "OrxDrawingView.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxObjectPrototypes.h"
#include "OrxScene.h"
#include "OrxWidgetFile.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace Orx;
using namespace Bench;

namespace {

// One line of a record: key, ": ", blanks up to column 19, value.
void appendLine(QByteArray &out, const char *key, const QByteArray &value)
{
    const int length = int(qstrlen(key));
    out += key;
    out += ": ";
    out += QByteArray(qMax(1, 16 - length), ' ');
    out += value;
    out += '\n';
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 6);
}

// Writes the drawing text straight to the file, so that no objects are
// built before the measured steps and the peak memory is theirs.
void generate(const QString &path, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return;
    }
    QByteArray record;
    for (int i = 0; i < n; ++i) {
        const int gid = 2 + 3 * i;
        const double x = (i % 500) * 30.0;
        const double y = (i / 500) * 30.0;
        record.clear();
        appendLine(record, "sys_GID-num", QByteArray::number(gid));
        appendLine(record, "type", "entity");
        appendLine(record, "entity", "line_symb");
        if (i % 4 == 3) {
            // Glued to the end of the line before, which is where it starts.
            const int j = i - 1;
            const double px = (j % 500) * 30.0 + 20.0;
            const double py = (j / 500) * 30.0 + 10.5;
            appendLine(record, "point_rel-num",
                       number(px) + ' ' + number(py) + ' ' + QByteArray::number(gid - 3) + " 1");
        } else {
            appendLine(record, "point-num", number(x) + ' ' + number(y));
        }
        appendLine(record, "point-num", number(x + 20.0) + ' ' + number(y + 10.5));
        appendLine(record, "color-num", "0 0 255");
        appendLine(record, "width-num", "0.25");
        appendLine(record, "size-num", "-1");
        appendLine(record, "symbol_beg", "arrow");
        appendLine(record, "symbol_end", "dot");
        record += '\n';
        file.write(record);
    }
}

// The drawing of n lines, generated on first use.
QString drawingPath(int n)
{
    static QMap<int, QString> paths;
    if (!paths.contains(n)) {
        const QString path = benchDir().path() + QStringLiteral("/lines_%1.zrd").arg(n);
        generate(path, n);
        paths.insert(n, path);
    }
    return paths.value(n);
}

void BM_Load(benchmark::State &state)
{
    const QString path = drawingPath(int(state.range(0)));
    double perObject = 0.0;
    bool first = true;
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
        if (file->objects_.count() != state.range(0))
            state.SkipWithError("not every line was read");
        file.reset();
        state.ResumeTiming();
    }
    setCounters(state);
    state.counters["rss_B_per_line"] = perObject;
}

void BM_Save(benchmark::State &state)
{
    GFileObjects file(drawingPath(int(state.range(0))));
    file.load();
    const QString target = benchDir().path() + QStringLiteral("/saved.zrd");
    for (auto _ : state) {
        if (!file.writeObjects(target))
            state.SkipWithError("cannot write");
    }
    setCounters(state);
}

// Activation with a view's scene registered: every line gets its reference
// and entities.
void BM_Activate(benchmark::State &state)
{
    const QString path = drawingPath(int(state.range(0)));
    Scene scene;
    GObjectPool::instance().addRefCol(&scene);
    double perObject = 0.0;
    double peakPerObject = 0.0;
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = currentRss();
        const bool peakKnown = resetPeak();
        auto file = std::make_unique<GFileObjects>(path);
        state.ResumeTiming();
        ActiveFile::set(file.get());
        state.PauseTiming();
        // Later rounds reuse memory the allocator kept; only the first
        // shows what the objects, references and entities take, at the
        // end and at the highest point of the reading.
        if (first) {
            perObject = (currentRss() - before) / double(state.range(0));
            if (peakKnown)
                peakPerObject = (peakSinceReset() - before) / double(state.range(0));
        }
        first = false;
        ActiveFile::set(nullptr);
        file.reset();
        state.ResumeTiming();
    }
    GObjectPool::instance().removeRefCol(&scene);
    setCounters(state);
    state.counters["rss_B_per_line"] = perObject;
    // The step's own peak, and the whole process's (libraries included).
    state.counters["step_peak_B_per_line"] = peakPerObject;
    state.counters["peak_rss_B_per_line"] = peakRss() / double(state.range(0));
}

// Opening into a drawing window of 800 by 600 fitted to the drawing: the
// references, the entities and what the view keeps to repaint parts of
// itself.
void BM_ActivateShown(benchmark::State &state)
{
    const QString path = drawingPath(int(state.range(0)));
    double perObject = 0.0;
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = currentRss();
        auto file = std::make_unique<GFileObjects>(path);
        WidgetFile *view = createDrawingView(800, 600);
        view->show();
        QApplication::processEvents();
        state.ResumeTiming();
        ActiveFile::set(file.get());
        fitViewAfterOpening(view, file->bound());
        view->invalidateBitmap();
        view->requestRepaint();
        QApplication::processEvents();
        state.PauseTiming();
        if (first)
            perObject = (currentRss() - before) / double(state.range(0));
        first = false;
        delete view;
        ActiveFile::set(nullptr);
        file.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    setCounters(state);
    state.counters["rss_B_per_line"] = perObject;
}

// What the repaint command does: every object marked changed in one lock.
void BM_MarkAllChanged(benchmark::State &state)
{
    markAllChanged(state, drawingPath(int(state.range(0))));
}

// Unloading a shown drawing: objects, references and entities go.
void BM_Unload(benchmark::State &state)
{
    const QString path = drawingPath(int(state.range(0)));
    Scene scene;
    GObjectPool::instance().addRefCol(&scene);
    for (auto _ : state) {
        state.PauseTiming();
        auto file = std::make_unique<GFileObjects>(path);
        file->load();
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
BENCHMARK(BM_ActivateShown)->Apply(sizes);
BENCHMARK(BM_MarkAllChanged)->Apply(sizes);
BENCHMARK(BM_Unload)->Apply(sizes);

} // namespace

// The resource root (symbol libraries) is found from the executable's
// folder, which needs the application object; drawing windows need the
// widget one.
int main(int argc, char **argv)
{
    offscreenUnlessChosen();
    QApplication app(argc, argv);
    registerObjectPrototypes();
    return runBenchmarks(argc, argv);
}
