// Drawing each geometric object into drawings of 10,000 and 100,000 lines
// on a shown 800 by 600 view that fits the whole drawing:
//
// - BM_Complete/<command>: the input that completes the object (the last
//   point, or the reset that closes a polygon), which builds it, propagates
//   it to the scene and repaints the view. It should cost at most three
//   times as much at 100,000 as at 10,000.
// - BM_Preview/<command>: a cursor move with the preview, points held as
//   just before completing. It should cost the same at both sizes.

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadLine.h"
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
#include "OrxCmd_void.h"
#include "OrxDrawingView.h"
#include "OrxGFileObjects.h"
#include "OrxUpdateLock.h"
#include "OrxWidgetFile.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Orx;

namespace {

// A drawing of n lines in a grid, active, shown in a fitted view.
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
    }

    ~Drawing()
    {
        cmdQueue->push(new Cmd_void, false);
        delete view_;
        ActiveFile::set(nullptr);
        file_.reset();
        QApplication::processEvents();
    }

    void point(const QPointF &p) { cmdQueue->enterPoint(Point3(p.x(), p.y(), 0), view_); }
    void move(const QPointF &p) { cmdQueue->enterMove(p, view_); }
    void reset() { cmdQueue->enterReset(view_); }

    std::unique_ptr<GFileObjects> file_;
    WidgetFile *view_ = nullptr;
};

// Keeps the commands' trace lines out of the report while it lives.
class QuietStdout
{
public:
    QuietStdout()
    {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    QuietStdout(const QuietStdout &) = delete;
    QuietStdout &operator=(const QuietStdout &) = delete;

private:
    int saved_ = -1;
};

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
    Drawing drawing(int(state.range(0)));
    cmdQueue->push(c.make(), false);
    const QuietStdout quiet;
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
        {
            // The drawing keeps its size.
            UpdateLock lock;
            delete drawing.file_->objects_.last();
        }
        QApplication::processEvents();
        state.ResumeTiming();
    }
    CadSettings::instance()->drawRectangle_ = true;
}

void BM_Preview(benchmark::State &state, const Case &c)
{
    CadSettings::instance()->drawRectangle_ = c.rectangle;
    Drawing drawing(int(state.range(0)));
    cmdQueue->push(c.make(), false);
    const QuietStdout quiet;
    for (const QPointF &p : c.held)
        drawing.point(p);
    int i = 0;
    for (auto _ : state) {
        drawing.move(QPointF(200 + i % 300, 150 + i % 200));
        QApplication::processEvents();
        ++i;
    }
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The engine logs every command it runs; the report stays clean.
    class : public KcLogger
    {
        void log(const char *) override { takeStreamed(); }
    } quietLog;
    kcSetLogger(&quietLog);
    CadSettings::instance()->reset();
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    kcSetLogger(nullptr);
    return 0;
}
