// Drawing a line into drawings of 10,000 and 100,000 lines on a shown
// 800 by 600 view that fits the whole drawing (every line visible):
//
// - BM_CompletingClick: the second point of the draw-line command, which
//   builds the line, propagates it to the scene and repaints the view. It
//   should cost at most three times as much at 100,000 as at 10,000.
// - BM_PreviewMove: a cursor move while the first point is held, with the
//   overlay repainted. It should cost the same at every drawing size.
// - BM_FullRender: one render of the view's cached image, for comparison.

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadLine.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw_line.h"
#include "OrxCmd_void.h"
#include "OrxDisplayBmp.h"
#include "OrxDrawingView.h"
#include "OrxGFileObjects.h"
#include "OrxUpdateLock.h"
#include "OrxWidgetFile.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

using namespace Orx;

namespace {

// A drawing of n lines in a grid, active, shown in a fitted view, with the
// draw-line command started.
class Drawing
{
public:
    explicit Drawing(int n)
        : file_(std::make_unique<GFileObjects>(QStringLiteral("/nonexistent/bench.zrd")))
    {
        ActiveFile::set(file_.get());
        view_ = createDrawingView(800, 600);
        view_->show();
        {
            UpdateLock lock;
            for (int i = 0; i < n; ++i) {
                const double x = (i % 300) * 30.0;
                const double y = (i / 300) * 30.0;
                new CadLine({QPointF(x, y), QPointF(x + 20.0, y + 10.5)}, file_.get(), 0);
            }
        }
        fitViewAfterOpening(view_, file_->bound());
        view_->invalidateBitmap();
        view_->requestRepaint();
        QApplication::processEvents();
        cmd_ = new Cmd_draw_line;
        cmdQueue->push(cmd_, false);
    }

    ~Drawing()
    {
        cmdQueue->push(new Cmd_void, false);
        delete view_;
        ActiveFile::set(nullptr);
        file_.reset();
        QApplication::processEvents();
    }

    void point(double x, double y) { cmdQueue->enterPoint(Point3(x, y, 0), view_); }
    void move(double x, double y) { cmdQueue->enterMove(QPointF(x, y), view_); }

    std::unique_ptr<GFileObjects> file_;
    WidgetFile *view_ = nullptr;
    Cmd_draw_line *cmd_ = nullptr;
};

// Keeps the command's trace lines out of the report while it lives.
class QuietStdout
{
public:
    QuietStdout()
    {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    QuietStdout(const QuietStdout &) = delete;
    QuietStdout &operator=(const QuietStdout &) = delete;

private:
    int saved_ = -1;
};

void BM_CompletingClick(benchmark::State &state)
{
    Drawing drawing(int(state.range(0)));
    const QuietStdout quiet;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drawing.point(100 + i % 50, 100);
        state.ResumeTiming();
        drawing.point(400, 300 + i % 50);
        QApplication::processEvents();
        state.PauseTiming();
        {
            // The drawing keeps its size.
            UpdateLock lock;
            delete drawing.file_->objects_.last();
        }
        QApplication::processEvents();
        state.ResumeTiming();
        ++i;
    }
}

void BM_PreviewMove(benchmark::State &state)
{
    Drawing drawing(int(state.range(0)));
    const QuietStdout quiet;
    drawing.point(100, 100);
    int i = 0;
    for (auto _ : state) {
        drawing.move(200 + i % 300, 150 + i % 200);
        QApplication::processEvents();
        ++i;
    }
}

// For comparison: rendering the view's cached image anew, which the click
// does once the line reaches the scene.
void BM_FullRender(benchmark::State &state)
{
    Drawing drawing(int(state.range(0)));
    for (auto _ : state) {
        drawing.view_->bitmap_->render();
        benchmark::DoNotOptimize(drawing.view_->bitmap_->renderCount());
    }
}

BENCHMARK(BM_FullRender)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompletingClick)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewMove)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The engine logs every command it runs; the report stays clean.
    class : public KcLogger
    {
        void log(const char *) override { takeStreamed(); }
    } quietLog;
    kcSetLogger(&quietLog);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    kcSetLogger(nullptr);
    return 0;
}
