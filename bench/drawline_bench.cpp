// Drawing a line into drawings of 10,000 and 100,000 lines on a shown
// 800 by 600 view that fits the whole drawing (every line visible):
//
// - BM_CompletingClick: the second point of the draw-line command, which
//   builds the line, propagates it to the scene and repaints the view. It
//   should cost at most three times as much at 100,000 as at 10,000.
// - BM_PreviewMove: a cursor move while the first point is held, with the
//   overlay repainted. It should cost the same at every drawing size.
// - BM_FullRender: one render of the view's cached image, for comparison.

#include "OrxCmdQueue.h"
#include "OrxCmd_draw_line.h"
#include "OrxDisplayBmp.h"
#include "OrxWidgetFile.h"

#include "bench_support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Orx;

namespace {

// A drawing of n lines in a grid, active, shown in a fitted view, with the
// draw-line command started.
struct Drawing : Bench::ShownDrawing
{
    explicit Drawing(int n) : Bench::ShownDrawing(n) { cmdQueue->push(new Cmd_draw_line, false); }
};

void BM_CompletingClick(benchmark::State &state)
{
    Drawing drawing(int(state.range(0)));
    const Bench::QuietStdout quiet;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drawing.point(100 + i % 50, 100);
        state.ResumeTiming();
        drawing.point(400, 300 + i % 50);
        QApplication::processEvents();
        state.PauseTiming();
        drawing.removeNewest();
        state.ResumeTiming();
        ++i;
    }
}

void BM_PreviewMove(benchmark::State &state)
{
    Drawing drawing(int(state.range(0)));
    const Bench::QuietStdout quiet;
    drawing.point(100, 100);
    drawing.moveEachIteration(state);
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
    Bench::offscreenUnlessChosen();
    QApplication app(argc, argv);
    Bench::QuietLog quiet;
    return Bench::runBenchmarks(argc, argv);
}
