// Editing in drawings of 10,000 and 100,000 lines of the same density. A
// pick, a trim (pick and moving click) and the candidate highlight while
// the cursor moves look only at the objects near the click, so the larger
// drawing should cost at most about three times the smaller one. The
// highlight touches only the overlay: "static_changes" counts changes of
// the static layer during the moves and must stay 0.

#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmd_object_trim.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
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

// A file of n short horizontal lines on a jittered grid of 10 units, shown
// in a scene with one view at 1:1000, the file active.
struct Drawing
{
    explicit Drawing(int n)
    {
        file = std::make_unique<GFileObjects>(dir.path() + "/edit.zrd");
        scene = std::make_unique<Scene>();
        GObjectPool::instance().addRefCol(scene.get());
        view = new Display(Point2F(0, 0), 0.001);
        scene->pack()->addDisplay(view);
        ActiveFile::set(file.get());

        std::mt19937 random(3);
        std::uniform_real_distribution<double> jitter(-2, 2);
        const int side = static_cast<int>(std::sqrt(double(n)));
        UpdateLock lock;
        for (int i = 0; i < n; ++i) {
            const QPointF a((i % side) * 10.0 + jitter(random), (i / side) * 10.0 + jitter(random));
            const QPointF b = a + QPointF(5, 0);
            new CadObject_linePro({a, b}, file.get(), 0, "solid");
            ends.push_back(b);
        }
    }
    ~Drawing()
    {
        ActiveFile::set(nullptr);
        file.reset();
        scene.reset();
    }

    QTemporaryDir dir;
    std::unique_ptr<GFileObjects> file;
    std::unique_ptr<Scene> scene;
    Display *view;   // owned by the scene's pack
    std::vector<QPointF> ends;   // vertex 1 of each line
};

Drawing &drawing(int n)
{
    static std::map<int, std::unique_ptr<Drawing>> drawings;
    std::unique_ptr<Drawing> &d = drawings[n];
    if (!d)
        d = std::make_unique<Drawing>(n);
    ActiveFile::set(d->file.get());
    return *d;
}

std::vector<QPointF> shuffledEnds(const Drawing &d)
{
    std::vector<QPointF> ends = d.ends;
    std::shuffle(ends.begin(), ends.end(), std::mt19937(5));
    ends.resize(std::min<size_t>(ends.size(), 4096));
    return ends;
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
