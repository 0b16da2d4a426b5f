// Picking and vertex snapping at a click in drawings of 10,000 and 100,000
// lines of the same density. Both look only at the objects near the click,
// so the 100,000-line drawing should cost at most about three times what
// the 10,000-line one costs (a little more for the larger working set, none
// for the walk).

#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadSettings.h"
#include "OrxCmdCad.h"
#include "OrxDisplay.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxScene.h"
#include "OrxTentativeImplementationCad.h"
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
// with one view at 1:1000 (a paper millimetre is one unit), the file active.
struct Drawing
{
    explicit Drawing(int n)
    {
        file = std::make_unique<GFileObjects>(dir.path() + "/pick.zrd");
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
            clicks.push_back((a + b) / 2 + QPointF(0.3, -0.2));
        }
    }
    ~Drawing()
    {
        ActiveFile::set(nullptr);
        file.reset();
        scene.reset();   // the view with it
    }

    QTemporaryDir dir;
    std::unique_ptr<GFileObjects> file;
    std::unique_ptr<Scene> scene;
    Display *view;   // owned by the scene's pack
    std::vector<QPointF> clicks;
};

Drawing &drawing(int n)
{
    static std::map<int, std::unique_ptr<Drawing>> drawings;
    std::unique_ptr<Drawing> &d = drawings[n];
    if (!d)
        d = std::make_unique<Drawing>(n);
    return *d;
}

// Shuffled clicks, so that neither the caches nor the order help.
std::vector<QPointF> shuffledClicks(const Drawing &d)
{
    std::vector<QPointF> clicks = d.clicks;
    std::shuffle(clicks.begin(), clicks.end(), std::mt19937(5));
    clicks.resize(std::min<size_t>(clicks.size(), 4096));
    return clicks;
}

void BM_Pick(benchmark::State &state)
{
    Drawing &d = drawing(static_cast<int>(state.range(0)));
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
    Drawing &d = drawing(static_cast<int>(state.range(0)));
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
