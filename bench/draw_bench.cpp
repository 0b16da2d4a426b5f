// Drawing each geometric object into drawings of 10,000 and 100,000 lines
// on a shown 800 by 600 view that fits the whole drawing:
//
// - BM_Complete/<command>: the input that completes the object (the last
//   point, or the reset that closes a polygon), which builds it, propagates
//   it to the scene and repaints the view. It should cost at most three
//   times as much at 100,000 as at 10,000.
// - BM_Preview/<command>: a cursor move with the preview, points held as
//   just before completing. It should cost the same at both sizes.

#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw_arc.h"
#include "OrxCmd_draw_arc2.h"
#include "OrxCmd_draw_area.h"
#include "OrxCmd_draw_dimm.h"
#include "OrxCmd_draw_linePro.h"
#include "OrxCmd_draw_refBoxDevelop.h"
#include "OrxCmd_draw_refLine.h"
#include "OrxCmd_draw_reference.h"

#include "bench_support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

using namespace Orx;

namespace {

// One command: how to start it, the points held before the completing
// input, and that input (a last point, or a reset when `byReset`).
struct Case
{
    const char *name;
    std::function<Cmd *()> make;
    std::vector<QPointF> held;
    QPointF last;
    bool byReset = false;
    bool rectangle = true;
};

template <typename C>
Cmd *make()
{
    return new C;
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> list = {
        {"line_pro", &make<Cmd_draw_linePro>, {{100, 100}}, {400, 300}},
        {"arc", &make<Cmd_draw_arc>, {{100, 100}, {400, 100}}, {250, 300}},
        {"arc2", &make<Cmd_draw_arc2>, {{100, 100}, {250, 200}}, {400, 100}},
        {"dimm", &make<Cmd_draw_dimm>, {{100, 100}, {400, 100}}, {250, 150}},
        {"area_rectangle", &make<Cmd_draw_area>, {{100, 100}}, {400, 300}},
        {"area_polygon", &make<Cmd_draw_area>, {{100, 100}, {400, 100}, {400, 300}}, {}, true, false},
        {"reference", &make<Cmd_draw_reference>, {{100, 100}, {400, 100}, {400, 300}}, {}, true},
        {"ref_line", &make<Cmd_draw_refLine>, {{100, 100}}, {400, 300}},
        {"ref_box", &make<Cmd_draw_refBoxDevelop>, {{100, 100}}, {400, 300}},
    };
    return list;
}

void BM_Complete(benchmark::State &state, const Case &c)
{
    CadSettings::instance()->drawRectangle_ = c.rectangle;
    Bench::ShownDrawing drawing(int(state.range(0)));
    cmdQueue->push(c.make(), false);
    const Bench::QuietStdout quiet;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QPointF &p : c.held)
            drawing.point(p);
        QApplication::processEvents();
        state.ResumeTiming();
        if (c.byReset)
            drawing.reset();
        else
            drawing.point(c.last);
        QApplication::processEvents();
        state.PauseTiming();
        drawing.removeNewest();
        state.ResumeTiming();
    }
    CadSettings::instance()->drawRectangle_ = true;
}

void BM_Preview(benchmark::State &state, const Case &c)
{
    CadSettings::instance()->drawRectangle_ = c.rectangle;
    Bench::ShownDrawing drawing(int(state.range(0)));
    cmdQueue->push(c.make(), false);
    const Bench::QuietStdout quiet;
    for (const QPointF &p : c.held)
        drawing.point(p);
    drawing.moveEachIteration(state);
    CadSettings::instance()->drawRectangle_ = true;
}

void registerAll()
{
    for (const Case &c : cases()) {
        benchmark::RegisterBenchmark((std::string("BM_Complete/") + c.name).c_str(), BM_Complete, c)
            ->Arg(10000)
            ->Arg(100000)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Preview/") + c.name).c_str(), BM_Preview, c)
            ->Arg(10000)
            ->Arg(100000)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    Bench::offscreenUnlessChosen();
    QApplication app(argc, argv);
    Bench::QuietLog quiet;
    CadSettings::instance()->reset();
    registerAll();
    return Bench::runBenchmarks(argc, argv);
}
