// Picking and vertex snapping at a click in drawings of 10,000 and 100,000
// lines of the same density. Both look only at the objects near the click,
// so the 100,000-line drawing should cost at most about three times what
// the 10,000-line one costs (a little more for the larger working set, none
// for the walk).

#include "OrxCadSettings.h"
#include "OrxCmdCad.h"
#include "OrxTentativeImplementationCad.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Orx;

namespace {

struct Drawing : Bench::SceneLines
{
    explicit Drawing(int n)
        : Bench::SceneLines(n, QStringLiteral("pick.zrd"), 3, [](const QPointF &a, const Jitter &jitter) {
              return a + QPointF(4 + jitter(), 2 + jitter());
          })
    {
    }
};

// A click beside the middle of every line, shuffled.
std::vector<QPointF> shuffledClicks(const Drawing &d)
{
    std::vector<QPointF> clicks;
    for (const auto &line : d.lines)
        clicks.push_back((line.first + line.second) / 2 + QPointF(0.3, -0.2));
    return Bench::shuffledSample(clicks);
}

void BM_Pick(benchmark::State &state)
{
    Drawing &d = Bench::keptDrawing<Drawing>(static_cast<int>(state.range(0)));
    const std::vector<QPointF> clicks = shuffledClicks(d);
    CmdCad cmd(QStringLiteral("pick"));
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        cmd.findCandidates(clicks[i++ % clicks.size()], d.view, nullptr, false);
        found += cmd.candidates_.size();
    }
    state.counters["candidates"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

void BM_VertexSnap(benchmark::State &state)
{
    Drawing &d = Bench::keptDrawing<Drawing>(static_cast<int>(state.range(0)));
    const std::vector<QPointF> clicks = shuffledClicks(d);
    TentativeImplementationCad engine;
    CadSettings::instance()->setGrid(-1);
    size_t i = 0;
    for (auto _ : state) {
        engine.tentative(clicks[i++ % clicks.size()], d.view, 0.5);
        benchmark::DoNotOptimize(engine.point());
    }
    engine.take();
    CadSettings::instance()->setGrid(0);
}

} // namespace

BENCHMARK(BM_Pick)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VertexSnap)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
