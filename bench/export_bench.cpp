// DXF export of N lines and the quick print of a drawing of N objects, for
// N = 10,000 and 100,000: both should grow linearly with N. The export
// writes one colour trace line per line to standard output, so run with
// --benchmark_out=<file> --benchmark_out_format=console and discard
// standard output.

#include "bench_support.h"

#include "OrxCadSettings.h"
#include "OrxCmd_print.h"
#include "OrxDxfExport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Orx;

namespace {

void BM_ExportDxf(benchmark::State &state)
{
    Bench::newExchangeDrawing(int(state.range(0)), true);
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
    Bench::newExchangeDrawing(int(state.range(0)), true);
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
