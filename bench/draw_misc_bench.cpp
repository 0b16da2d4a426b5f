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

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadSettings.h"
#include "OrxCadLine.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw_box.h"
#include "OrxCmd_draw_papper.h"
#include "OrxCmd_draw_papperSpace.h"
#include "OrxCmd_object_enter.h"
#include "OrxCmd_void.h"
#include "OrxDrawingView.h"
#include "OrxGFileObjects.h"
#include "OrxUpdateLock.h"
#include "OrxWidgetFile.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Orx;

namespace {

// A drawing of n lines in a grid, active, shown in a fitted view, with the
// command C started.
template <typename C>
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
        cmdQueue->push(new C, false);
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
    int i = 0;
    for (auto _ : state) {
        drawing.move(200 + i % 300, 150 + i % 200);
        QApplication::processEvents();
        ++i;
    }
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
