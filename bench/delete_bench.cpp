// Deleting an object with the delete command, a pick click and the click
// that deletes, in drawings of 10,000 and 100,000 lines of the same density.
// The pick looks only near the click and a deletion takes the object out of
// its file, its scene, the spatial index and the pool without a walk, so the
// 100,000-line drawing should cost at most about three times what the
// 10,000-line one costs.

#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_object_delete.h"
#include "OrxCmd_void.h"
#include "OrxDisplay.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxPoint3.h"
#include "OrxRefColSelection.h"
#include "OrxScene.h"
#include "OrxUpdateLock.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace Orx;

namespace {

// A file of n short lines on a jittered grid of 10 units, shown in a scene
// with one view at 1:1000, the file active.
struct Drawing
{
    explicit Drawing(int n)
    {
        file = std::make_unique<GFileObjects>(dir.path() + "/delete.zrd");
        scene = std::make_unique<Scene>();
        GObjectPool::instance().addRefCol(scene.get());
        view = new Display(Point2F(0, 0), 0.001);
        scene->pack()->addDisplay(view);
        ActiveFile::set(file.get());

        std::mt19937 random(3);
        std::uniform_real_distribution<double> jitter(-3, 3);
        const int side = static_cast<int>(std::sqrt(double(n)));
        UpdateLock lock;
        for (int i = 0; i < n; ++i) {
            const QPointF a((i % side) * 10.0 + jitter(random), (i / side) * 10.0 + jitter(random));
            const QPointF b = a + QPointF(4 + jitter(random), 2 + jitter(random));
            new CadObject_linePro({a, b}, file.get(), 0, "solid");
            lines.push_back({a, b});
        }
    }
    ~Drawing()
    {
        ActiveFile::set(nullptr);
        file.reset();
        scene.reset();   // the view with it
    }

    // The line drawn again where the deleted one lay, so that the drawing
    // keeps its size.
    void restore(const QPointF &a, const QPointF &b)
    {
        UpdateLock lock;
        new CadObject_linePro({a, b}, file.get(), 0, "solid");
    }

    QTemporaryDir dir;
    std::unique_ptr<GFileObjects> file;
    std::unique_ptr<Scene> scene;
    Display *view;   // owned by the scene's pack
    std::vector<std::pair<QPointF, QPointF>> lines;
};

Drawing &drawing(int n)
{
    static std::map<int, std::unique_ptr<Drawing>> drawings;
    std::unique_ptr<Drawing> &d = drawings[n];
    if (!d)
        d = std::make_unique<Drawing>(n);
    return *d;
}

void BM_Delete(benchmark::State &state)
{
    Drawing &d = drawing(static_cast<int>(state.range(0)));
    std::vector<std::pair<QPointF, QPointF>> targets = d.lines;
    std::shuffle(targets.begin(), targets.end(), std::mt19937(5));
    targets.resize(std::min<size_t>(targets.size(), 4096));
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
