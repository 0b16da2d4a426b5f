// Placing symbols, box markers, paper frames and paper spaces in drawings
// of 10,000 and 100,000 lines on a shown 800 by 600 view that fits the
// whole drawing:
//
// - BM_Click<command>: the click that places the object, propagates it to
//   the scene and repaints the view. It should cost at most three times as
//   much at 100,000 as at 10,000.
// - BM_Move<command>: a cursor move with the preview on the overlay. It
//   should cost the same at every drawing size.
// - BM_ClickSmallSheet: a paper frame at the scale 1:1, which covers a few
//   lines only: its click repaints the frame and the strip of its long
//   label, not the whole view.

#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw_box.h"
#include "OrxCmd_draw_papper.h"
#include "OrxCmd_draw_papperSpace.h"
#include "OrxCmd_object_enter.h"

#include "bench_support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Orx;

namespace {

// A drawing of n lines in a grid, active, shown in a fitted view, with the
// command C started.
template <typename C>
struct Drawing : Bench::ShownDrawing
{
    explicit Drawing(int n) : Bench::ShownDrawing(n) { cmdQueue->push(new C, false); }
};

template <typename C>
void BM_Click(benchmark::State &state)
{
    Drawing<C> drawing(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        drawing.point(400 + i % 50, 300);
        QApplication::processEvents();
        state.PauseTiming();
        drawing.removeNewest();
        state.ResumeTiming();
        ++i;
    }
}

void BM_ClickSmallSheet(benchmark::State &state)
{
    CadSettings::instance()->papperFactor_ = 1.0;
    BM_Click<Cmd_draw_papper>(state);
    CadSettings::instance()->reset();
}

template <typename C>
void BM_Move(benchmark::State &state)
{
    Drawing<C> drawing(int(state.range(0)));
    drawing.moveEachIteration(state);
}

BENCHMARK_TEMPLATE(BM_Click, Cmd_object_enter)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Click, Cmd_draw_box)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Click, Cmd_draw_papper)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Click, Cmd_draw_papperSpace)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickSmallSheet)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Move, Cmd_object_enter)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Move, Cmd_draw_box)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Move, Cmd_draw_papper)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Move, Cmd_draw_papperSpace)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    Bench::offscreenUnlessChosen();
    QApplication app(argc, argv);
    Bench::QuietLog quiet;
    return Bench::runBenchmarks(argc, argv);
}
