// SVG export of N lines, DXF import of N LINEs and, for comparison, the DXF
// export of the same lines, for N = 100,000 and 200,000: each should grow
// linearly (200,000 at most 2.3 times 100,000), and the SVG export and the
// DXF import should take no longer than the DXF export of as many lines.
// The DXF export writes a colour trace per line to standard output: run
// with --benchmark_out=<file> --benchmark_out_format=console and discard
// standard output.

#include "bench_support.h"

#include "OrxActiveFile.h"
#include "OrxDxfExport.h"
#include "OrxDxfImport.h"
#include "OrxStoredNumber.h"
#include "OrxSvgExport.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace Orx;

namespace {

void BM_ExportSvg(benchmark::State &state)
{
    // Keeps the export's log line out of the report.
    Bench::QuietLog log;
    Bench::newExchangeDrawing(int(state.range(0)), false);
    for (auto _ : state) {
        QString error;
        if (!exportSvg(&error))
            state.SkipWithError(qPrintable(error));
    }
    Bench::setCounters(state);
}

void BM_ExportDxf(benchmark::State &state)
{
    Bench::QuietLog log;
    Bench::newExchangeDrawing(int(state.range(0)), false);
    for (auto _ : state) {
        QString error;
        if (!exportDxf(&error))
            state.SkipWithError(qPrintable(error));
    }
    Bench::setCounters(state);
}

// A DXF of n LINEs as the program's export writes them, with the
// coordinates of the exchange drawing of n lines, made once without building
// a drawing.
QString linesDxf(int n)
{
    const QString path = Bench::benchDir().filePath(QStringLiteral("import_%1.dxf").arg(n));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return path;
    QByteArray text = "  0\nSECTION\n  2\nENTITIES\n";
    auto number = [](double v) { return storedNumberText(v).toLatin1(); };
    for (int i = 0; i < n; ++i) {
        const std::pair<QPointF, QPointF> ends = Bench::exchangeLine(i, n);
        text += "  0\nLINE\n  5\n" + QByteArray::number(i + 256, 16)
            + "\n100\nAcDbEntity\n  8\nnove\n  6\nCONTINUOUS\n 62\n    7\n420\n255\n370\n   0\n100\nAcDbLine\n"
            + " 10\n" + number(ends.first.x()) + "\n 20\n" + number(ends.first.y()) + "\n 11\n"
            + number(ends.second.x()) + "\n 21\n" + number(ends.second.y()) + "\n";
    }
    text += "  0\nENDSEC\n  0\nEOF\n";
    file.write(text);
    return path;
}

void BM_ImportDxf(benchmark::State &state)
{
    const QString dxf = linesDxf(int(state.range(0)));
    const QString drawing = dxfImportOutputPath(dxf);
    for (auto _ : state) {
        // Each import writes the drawing anew: no question to answer.
        state.PauseTiming();
        QFile::remove(drawing);
        state.ResumeTiming();
        QString error;
        DxfLineSet set;
        if (!importDxf(dxf, &error, nullptr, &set))
            state.SkipWithError(qPrintable(error));
        else if (set.lines.size() != size_t(state.range(0)))
            state.SkipWithError("not every line was read");
    }
    Bench::setCounters(state);
}

BENCHMARK(BM_ExportSvg)->Apply(Bench::sizes);
BENCHMARK(BM_ImportDxf)->Apply(Bench::sizes);
BENCHMARK(BM_ExportDxf)->Apply(Bench::sizes);

} // namespace

// The template of the DXF export lies under the resource root found from
// the executable.
int main(int argc, char **argv)
{
    Bench::offscreenUnlessChosen();
    QApplication app(argc, argv);
    const int status = Bench::runBenchmarks(argc, argv);
    Bench::closeFiles();
    return status;
}
