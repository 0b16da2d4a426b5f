/*
 * Shared setup for the benchmarks. It silences output, builds and tears down the drawings and
 * views they measure, and runs Google Benchmark. Most helpers make their drawing the active file
 * before adding objects and clear the active file before the drawing goes. Objects are created
 * under an UpdateLock so that updates run once, when the lock ends.
 */
#include "bench_support.h"

#include "OrxActiveFile.h"
#include "OrxCadLine.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxColor.h"
#include "OrxDrawingView.h"
#include "OrxGFileCol.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxPoint3.h"
#include "OrxScene.h"
#include "OrxUpdateLock.h"
#include "OrxWidgetFile.h"

#include <QApplication>

#include <fcntl.h>
#include <unistd.h>

using namespace Orx;

namespace Bench {

QuietStdout::QuietStdout()
{
    // Flushing first sends output that is already buffered to the real stdout, not to /dev/null.
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // If /dev/null cannot be opened, stdout is left as it is.
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
}

QuietStdout::~QuietStdout()
{
    std::fflush(stdout);
    // If dup failed, saved_ is -1 and nothing is restored.
    if (saved_ >= 0) {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
}

void offscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

void closeFiles()
{
    ActiveFile::set(nullptr);
    // The loop ends only if each delete takes the file out of the collection.
    while (GFileCol::instance().count() > 0)
        delete GFileCol::instance().get(0);
}

GFileObjects *newActiveFile(const QString &name)
{
    closeFiles();
    auto *file = new GFileObjects(benchDir().filePath(name));
    GFileCol::instance().add(file);
    ActiveFile::set(file);
    return file;
}

std::pair<QPointF, QPointF> exchangeLine(int i, int n)
{
    const double x = (i % 500) * 20.0 + 0.125;
    const double y = -(i / 500) * 14000.0 / (n / 500 + 1) - 0.5;
    return {QPointF(x, y), QPointF(x + 15.5, y - 7.25)};
}

GFileObjects *newExchangeDrawing(int n, bool varied)
{
    GFileObjects *file = newActiveFile(QStringLiteral("lines_%1.zrd").arg(n));
    const Color colors[] = {Color(0, 0, 255), Color(255, 165, 0), Color(64, 64, 64), Color(255, 0, 0)};
    const QByteArray styles[] = {"solid", "dashed", "dotted", "dashdot"};
    UpdateLock lock;
    for (int i = 0; i < n; ++i) {
        const std::pair<QPointF, QPointF> ends = exchangeLine(i, n);
        // Without varied, every line is solid with its default width; only the colour cycles
        // through the four.
        auto *line = new CadObject_linePro({ends.first, ends.second}, file, 0, styles[varied ? i % 4 : 0]);
        line->color_ = colors[i % 4];
        if (varied)
            line->width_ = (i % 3) * 0.25;
    }
    return file;
}

void markAllChanged(benchmark::State &state, const QString &path)
{
    Scene scene;
    GObjectPool::instance().addRefCol(&scene);
    GFileObjects file(path);
    ActiveFile::set(&file);
    for (auto _ : state) {
        UpdateLock lock;
        file.refreshObjects();
    }
    ActiveFile::set(nullptr);
    file.unload();
    GObjectPool::instance().removeRefCol(&scene);
    setCounters(state);
}

ShownDrawing::ShownDrawing(int n, const QString &path, const std::function<void(GFileObjects &)> &alsoBuild)
    : file_(std::make_unique<GFileObjects>(path))
{
    ActiveFile::set(file_.get());
    view_ = createDrawingView(800, 600);
    view_->show();
    {
        UpdateLock lock;
        // The lines form a grid with 30-unit spacing, each 20 wide and 10.5 high.
        for (int i = 0; i < n; ++i) {
            const double x = (i % 300) * 30.0;
            const double y = (i / 300) * 30.0;
            new CadLine({QPointF(x, y), QPointF(x + 20.0, y + 10.5)}, file_.get(), 0);
        }
        if (alsoBuild)
            alsoBuild(*file_);
    }
    // The lock's scope has closed, so the fit sees the finished drawing.
    fitViewAfterOpening(view_, file_->bound());
    view_->invalidateBitmap();
    view_->requestRepaint();
    QApplication::processEvents();
}

ShownDrawing::~ShownDrawing()
{
    // The running command ends while view_ still exists.
    cmdQueue->push(new Cmd_void, false);
    delete view_;
    ActiveFile::set(nullptr);
    file_.reset();
    QApplication::processEvents();
}

void ShownDrawing::point(double x, double y)
{
    cmdQueue->enterPoint(Point3(x, y, 0), view_);
}

void ShownDrawing::move(double x, double y)
{
    cmdQueue->enterMove(QPointF(x, y), view_);
}

void ShownDrawing::reset()
{
    cmdQueue->enterReset(view_);
}

void ShownDrawing::removeNewest()
{
    {
        UpdateLock lock;
        // The drawing must have at least one object.
        delete file_->objects_.last();
    }
    QApplication::processEvents();
}

void ShownDrawing::moveEachIteration(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        // Both offsets change each iteration, keeping x in 200..499 and y in 150..349.
        move(200 + i % 300, 150 + i % 200);
        QApplication::processEvents();
        ++i;
    }
}

SceneLines::SceneLines(int n, const QString &fileName, double jitter, const End &end)
{
    file = std::make_unique<GFileObjects>(dir.filePath(fileName));
    scene = std::make_unique<Scene>();
    GObjectPool::instance().addRefCol(scene.get());
    view = new Display(Point2F(0, 0), 0.001);
    scene->pack()->addDisplay(view);
    ActiveFile::set(file.get());

    // A fixed seed builds the same drawing on every run.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> distribution(-jitter, jitter);
    const Jitter next = [&] { return distribution(random); };
    // For n = 10, side is 3, so the grid has rows of three.
    const int side = static_cast<int>(std::sqrt(double(n)));
    UpdateLock lock;
    for (int i = 0; i < n; ++i) {
        const QPointF a((i % side) * 10.0 + next(), (i / side) * 10.0 + next());
        const QPointF b = end(a, next);
        new CadObject_linePro({a, b}, file.get(), 0, "solid");
        lines.emplace_back(a, b);
    }
}

SceneLines::~SceneLines()
{
    ActiveFile::set(nullptr);
    // The file goes before the scene.
    file.reset();
    scene.reset(); // the view with it
}

} // namespace Bench
