// SVG export of N lines, DXF import of N LINEs and, for comparison, the DXF
// export of the same lines, for N = 100,000 and 200,000: each should grow
// linearly (200,000 at most 2.3 times 100,000), and the SVG export and the
// DXF import should take no longer than the DXF export of as many lines.
// The DXF export writes a colour trace per line to standard output: run
// with --benchmark_out=<file> --benchmark_out_format=console and discard
// standard output.

#include "bench_support.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxDxfExport.h"
#include "OrxDxfImport.h"
#include "OrxGFileCol.h"
#include "OrxGFileObjects.h"
#include "OrxSvgExport.h"
#include "OrxUpdateLock.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace Orx;

namespace {

// Keeps the export's log line out of the report.
class QuietLog : public KcLogger
{
public:
    void log(const char *) override { takeStreamed(); }
};

// The active drawing of n lines with coordinates of varied length.
void activeDrawing(int n)
{
    ActiveFile::set(nullptr);
    while (GFileCol::instance().count() > 0)
        delete GFileCol::instance().get(0);
    auto *file = new GFileObjects(Bench::benchDir().filePath(QStringLiteral("lines_%1.zrd").arg(n)));
    GFileCol::instance().add(file);
    ActiveFile::set(file);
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
    QuietLog log;
    kcSetLogger(&log);
    activeDrawing(int(state.range(0)));
    for (auto _ : state) {
        QString error;
        if (!exportSvg(&error))
            state.SkipWithError(qPrintable(error));
    }
    kcSetLogger(nullptr);
    Bench::setCounters(state);
}

void BM_ExportDxf(benchmark::State &state)
{
    QuietLog log;
    kcSetLogger(&log);
    activeDrawing(int(state.range(0)));
    for (auto _ : state) {
        QString error;
        if (!exportDxf(&error))
            state.SkipWithError(qPrintable(error));
    }
    kcSetLogger(nullptr);
    Bench::setCounters(state);
}

// The DXF that the program's own export writes for n lines, made once.
QString exportedDxf(int n)
{
    QuietLog log;
    kcSetLogger(&log);
    activeDrawing(n);
    QString path;
    exportDxf(nullptr, &path);
    kcSetLogger(nullptr);
    ActiveFile::set(nullptr);
    while (GFileCol::instance().count() > 0)
        delete GFileCol::instance().get(0);
    return path;
}

void BM_ImportDxf(benchmark::State &state)
{
    const QString dxf = exportedDxf(int(state.range(0)));
    const QString drawing = dxfImportOutputPath(dxf);
    for (auto _ : state) {
        // The drawing beside the DXF is there from the export's drawing
        // path only as a name; each import writes it anew.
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ActiveFile::set(nullptr);
    while (GFileCol::instance().count() > 0)
        delete GFileCol::instance().get(0);
    return 0;
}
