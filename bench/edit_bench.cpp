// Editing in drawings of 10,000 and 100,000 lines of the same density. A
// pick, a trim (pick and moving click) and the candidate highlight while
// the cursor moves look only at the objects near the click, so the larger
// drawing should cost at most about three times the smaller one. The
// highlight touches only the overlay: "static_changes" counts changes of
// the static layer during the moves and must stay 0.

#include "OrxActiveFile.h"
#include "OrxCmd_object_trim.h"
#include "OrxEntityPack.h"
#include "OrxGFileObjects.h"
#include "OrxScene.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Orx;

namespace {

// A file of n short horizontal lines on a jittered grid of 10 units, shown
// in a scene with one view at 1:1000.
struct Drawing : Bench::SceneLines
{
    explicit Drawing(int n)
        : Bench::SceneLines(n, QStringLiteral("edit.zrd"), 2,
                            [](const QPointF &a, const Jitter &) { return a + QPointF(5, 0); })
    {
    }
};

// The drawing of n lines, active.
Drawing &drawing(int n)
{
    Drawing &d = Bench::keptDrawing<Drawing>(n);
    ActiveFile::set(d.file.get());
    return d;
}

// Vertex 1 of the lines, shuffled.
std::vector<QPointF> shuffledEnds(const Drawing &d)
{
    std::vector<QPointF> ends;
    for (const auto &line : d.lines)
        ends.push_back(line.second);
    return Bench::shuffledSample(ends);
}

// A picking click near the end of a line, then a reset to unselect it.
void BM_EditPick(benchmark::State &state)
{
    Drawing &d = drawing(static_cast<int>(state.range(0)));
    const std::vector<QPointF> ends = shuffledEnds(d);
    Cmd_object_trim cmd;
    size_t i = 0;
    for (auto _ : state) {
        const QPointF p = ends[i++ % ends.size()] - QPointF(0.5, 0);
        cmd.enterPoint(p, d.view);
        state.PauseTiming();
        while (cmd.candidatesLeft() > 0)
            cmd.enterReset(d.view);
        cmd.enterReset(d.view);
        state.ResumeTiming();
    }
}

// Pick a line near its end and trim that end to where it is: the whole
// edit with its propagation to the scene, the geometry unchanged.
void BM_Trim(benchmark::State &state)
{
    Drawing &d = drawing(static_cast<int>(state.range(0)));
    const std::vector<QPointF> ends = shuffledEnds(d);
    Cmd_object_trim cmd;
    size_t i = 0;
    for (auto _ : state) {
        const QPointF end = ends[i++ % ends.size()];
        cmd.enterPoint(end - QPointF(0.5, 0), d.view);
        cmd.enterPoint(end + QPointF(0, 0.3), d.view);
    }
}

// The cursor moving over the lines with the candidate highlighted.
void BM_HighlightMove(benchmark::State &state)
{
    Drawing &d = drawing(static_cast<int>(state.range(0)));
    const std::vector<QPointF> ends = shuffledEnds(d);
    Cmd_object_trim cmd;
    const quint64 before = d.scene->pack()->staticLayer_.version();
    size_t i = 0;
    for (auto _ : state)
        cmd.enterMove(ends[i++ % ends.size()] - QPointF(1, 0), d.view);
    state.counters["static_changes"] = double(d.scene->pack()->staticLayer_.version() - before);
    state.counters["overlay"] = double(d.scene->pack()->dynamicLayer_.count());
}

} // namespace

BENCHMARK(BM_EditPick)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Trim)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HighlightMove)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
