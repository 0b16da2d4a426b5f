// Deleting an object with the delete command, a pick click and the click
// that deletes, in drawings of 10,000 and 100,000 lines of the same density.
// The pick looks only near the click and a deletion takes the object out of
// its file, its scene, the spatial index and the pool without a walk, so the
// 100,000-line drawing should cost at most about three times what the
// 10,000-line one costs.

#include "OrxCadObject_linePro.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_object_delete.h"
#include "OrxCmd_void.h"
#include "OrxGFileObjects.h"
#include "OrxPoint3.h"
#include "OrxUpdateLock.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

using namespace Orx;

namespace {

struct Drawing : Bench::SceneLines
{
    explicit Drawing(int n)
        : Bench::SceneLines(n, QStringLiteral("delete.zrd"), 3, [](const QPointF &a, const Jitter &jitter) {
              return a + QPointF(4 + jitter(), 2 + jitter());
          })
    {
    }

    // The line drawn again where the deleted one lay, so that the drawing
    // keeps its size.
    void restore(const QPointF &a, const QPointF &b)
    {
        UpdateLock lock;
        new CadObject_linePro({a, b}, file.get(), 0, "solid");
    }
};

void BM_Delete(benchmark::State &state)
{
    Drawing &d = Bench::keptDrawing<Drawing>(static_cast<int>(state.range(0)));
    const std::vector<std::pair<QPointF, QPointF>> targets = Bench::shuffledSample(d.lines);
    cmdQueue->push(new Cmd_object_delete, false);
    const int before = d.file->objects_.count();
    size_t i = 0;
    for (auto _ : state) {
        const auto &line = targets[i++ % targets.size()];
        const QPointF middle = (line.first + line.second) / 2;
        cmdQueue->enterPoint(Point3(middle.x(), middle.y(), 0), d.view);
        cmdQueue->enterPoint(Point3(-1e6, -1e6, 0), d.view);
        state.PauseTiming();
        while (d.file->objects_.count() < before)
            d.restore(line.first, line.second);
        state.ResumeTiming();
    }
    state.counters["objects"] = d.file->objects_.count();
    cmdQueue->push(new Cmd_void, false);
}

} // namespace

BENCHMARK(BM_Delete)->Arg(10000)->Arg(100000)->Iterations(3000)->Unit(benchmark::kMicrosecond);
