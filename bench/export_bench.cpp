// DXF export of N lines and the quick print of a drawing of N objects, for
// N = 10,000 and 100,000: both should grow linearly with N. The export
// writes one colour trace line per line to standard output, so run with
// --benchmark_out=<file> --benchmark_out_format=console and discard
// standard output.

#include "bench_support.h"

#include "OrxCadObject_linePro.h"
#include "OrxCadSettings.h"
#include "OrxCmd_print.h"
#include "OrxDxfExport.h"
#include "OrxGFileObjects.h"
#include "OrxUpdateLock.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Orx;

namespace {

// The active drawing of n lines in a grid of 500 columns, all inside the
// default quick-print sheet (10500 x 14850 units below (0, 0)), in colours,
// widths and styles that take every branch of the export.
GFileObjects *activeDrawing(int n)
{
    GFileObjects *file = Bench::newActiveFile(QStringLiteral("lines_%1.zrd").arg(n));
    const Color colors[] = {Color(0, 0, 255), Color(255, 165, 0), Color(64, 64, 64), Color(255, 0, 0)};
    const QByteArray styles[] = {"solid", "dashed", "dotted", "dashdot"};
    UpdateLock lock;
    for (int i = 0; i < n; ++i) {
        const double x = (i % 500) * 20.0 + 0.125;
        const double y = -(i / 500) * 14000.0 / (n / 500 + 1) - 0.5;
        auto *line = new CadObject_linePro({QPointF(x, y), QPointF(x + 15.5, y - 7.25)}, file, 0, styles[i % 4]);
        line->color_ = colors[i % 4];
        line->width_ = (i % 3) * 0.25;
    }
    return file;
}

void BM_ExportDxf(benchmark::State &state)
{
    activeDrawing(int(state.range(0)));
    for (auto _ : state) {
        QString error;
        if (!exportDxf(&error))
            state.SkipWithError(qPrintable(error));
    }
    Bench::setCounters(state);
    state.SetComplexityN(state.range(0));
}

void BM_QuickPrint(benchmark::State &state)
{
    activeDrawing(int(state.range(0)));
    CadSettings::instance()->reset();
    const Cmd_print::Sheet sheet = Cmd_print::quickSheet(QPointF(0, 0));
    for (auto _ : state) {
        QString error;
        if (!Cmd_print::printSheet(sheet, &error))
            state.SkipWithError(qPrintable(error));
    }
    Bench::setCounters(state);
    state.SetComplexityN(state.range(0));
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3)->Complexity(benchmark::oN);
}

BENCHMARK(BM_ExportDxf)->Apply(sizes);
BENCHMARK(BM_QuickPrint)->Apply(sizes);

} // namespace

// Pixmaps need the GUI application; the template lies under the resource
// root found from the executable.
int main(int argc, char **argv)
{
    Bench::offscreenUnlessChosen();
    QApplication app(argc, argv);
    const int status = Bench::runBenchmarks(argc, argv);
    Bench::closeFiles();
    return status;
}
