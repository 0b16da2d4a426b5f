// SVG export of N lines, DXF import of N LINEs and, for comparison, the DXF
// export of the same lines, for N = 100,000 and 200,000: each should grow
// linearly (200,000 at most 2.3 times 100,000), and the SVG export and the
// DXF import should take no longer than the DXF export of as many lines.
// The DXF export writes a colour trace per line to standard output: run
// with --benchmark_out=<file> --benchmark_out_format=console and discard
// standard output.

#include "bench_support.h"

#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxDxfExport.h"
#include "OrxDxfImport.h"
#include "OrxGFileObjects.h"
#include "OrxStoredNumber.h"
#include "OrxSvgExport.h"
#include "OrxUpdateLock.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace Orx;

namespace {

// The active drawing of n lines with coordinates of varied length.
void activeDrawing(int n)
{
    GFileObjects *file = Bench::newActiveFile(QStringLiteral("lines_%1.zrd").arg(n));
    const Color colors[] = {Color(0, 0, 255), Color(255, 165, 0), Color(64, 64, 64), Color(255, 0, 0)};
    UpdateLock lock;
    for (int i = 0; i < n; ++i) {
        const double x = (i % 500) * 20.0 + 0.125;
        const double y = -(i / 500) * 14000.0 / (n / 500 + 1) - 0.5;
        auto *line = new CadObject_linePro({QPointF(x, y), QPointF(x + 15.5, y - 7.25)}, file, 0, "solid");
        line->color_ = colors[i % 4];
    }
}

void BM_ExportSvg(benchmark::State &state)
{
    // Keeps the export's log line out of the report.
    Bench::QuietLog log;
    activeDrawing(int(state.range(0)));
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
    activeDrawing(int(state.range(0)));
    for (auto _ : state) {
        QString error;
        if (!exportDxf(&error))
            state.SkipWithError(qPrintable(error));
    }
    Bench::setCounters(state);
}

// A DXF of n LINEs as the program's export writes them, with the
// coordinates of activeDrawing(n), made once without building a drawing.
QString linesDxf(int n)
{
    const QString path = Bench::benchDir().filePath(QStringLiteral("import_%1.dxf").arg(n));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return path;
    QByteArray text = "  0\nSECTION\n  2\nENTITIES\n";
    auto number = [](double v) { return storedNumberText(v).toLatin1(); };
    for (int i = 0; i < n; ++i) {
        const double x = (i % 500) * 20.0 + 0.125;
        const double y = -(i / 500) * 14000.0 / (n / 500 + 1) - 0.5;
        text += "  0\nLINE\n  5\n" + QByteArray::number(i + 256, 16)
            + "\n100\nAcDbEntity\n  8\nnove\n  6\nCONTINUOUS\n 62\n    7\n420\n255\n370\n   0\n100\nAcDbLine\n"
            + " 10\n" + number(x) + "\n 20\n" + number(y) + "\n 11\n" + number(x + 15.5) + "\n 21\n"
            + number(y - 7.25) + "\n";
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
