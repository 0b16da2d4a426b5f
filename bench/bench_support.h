// What the benchmarks share: a scratch folder, memory readings, a display
// without a window, ways to silence trace output, the drawings most of them
// work in and the run of the benchmarks.
#pragma once

#include "KcLogger.h"
#include "OrxDisplay.h"

#include <QPointF>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <streambuf>
#include <utility>
#include <vector>

namespace Orx {
class GFileObjects;
class Scene;
class WidgetFile;
} // namespace Orx

namespace Bench {

inline QTemporaryDir &benchDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Resident set size now, in bytes; memory the allocator holds but no longer
// uses does not count.
inline double currentRss()
{
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The highest resident set size of the process so far, libraries included.
inline double peakRss()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0;
}

// Starts a new peak: the kernel forgets the high-water mark of the resident
// set (Linux 4.0 on). False when it cannot.
inline bool resetPeak()
{
    FILE *f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// The high-water mark of the resident set since the last reset, in bytes.
inline double peakSinceReset()
{
    double peak = 0.0;
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            long kb = 0;
            if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
                peak = double(kb) * 1024.0;
        }
        std::fclose(f);
    }
    return peak;
}

// Items per second counted in objects: the range is the object count.
inline void setCounters(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The two drawing sizes whose costs must be in proportion.
inline void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
}

// A display that renders into its cached image only, at a fixed pixel size.
class OffscreenDisplay : public Orx::Display
{
public:
    OffscreenDisplay(int width, int height)
        : Orx::Display(Orx::Point2F(0, 0), 0.001), width_(width), height_(height)
    {
    }

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    Orx::Vector2F viewSize() const override
    {
        const double f = std::fabs(scale_) * ppm_;
        return Orx::Vector2F(width_ / f, height_ / f);
    }

private:
    int width_;
    int height_;
};

// Saving images and marking glued objects changed write trace lines to
// standard output; a hundred thousand of them would bury the report.
class QuietOutput
{
public:
    QuietOutput() : saved_(std::cout.rdbuf(&sink_)) {}
    ~QuietOutput() { std::cout.rdbuf(saved_); }
    QuietOutput(const QuietOutput &) = delete;
    QuietOutput &operator=(const QuietOutput &) = delete;

private:
    // Takes every character and keeps none.
    struct Sink : std::streambuf
    {
        int overflow(int c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
    };
    Sink sink_;
    std::streambuf *saved_;
};

// Keeps what the commands print out of the report while it lives: standard
// output itself goes to /dev/null, printf included.
class QuietStdout
{
public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout &) = delete;
    QuietStdout &operator=(const QuietStdout &) = delete;

private:
    int saved_ = -1;
};

// The engine's logger while it lives: it logs every command it runs, and the
// report stays clean.
class QuietLog : public KcLogger
{
public:
    QuietLog() { kcSetLogger(this); }
    ~QuietLog() override { kcSetLogger(nullptr); }
    void log(const char *) override { takeStreamed(); }
};

// Views, pictures and the resource root found from the executable need a
// QApplication: it starts on the offscreen platform unless one is chosen.
void offscreenUnlessChosen();

// Runs the benchmarks the command line names; 1 for an argument that is not
// Google Benchmark's.
int runBenchmarks(int argc, char **argv);

// Every open drawing closed, none active.
void closeFiles();

// A new empty drawing `name` in the scratch folder, the only one open, active.
Orx::GFileObjects *newActiveFile(const QString &name);

// Line i of the exchange drawings of n lines: a grid of 500 columns below
// (0, 0), all inside the default quick-print sheet (10500 x 14850 units),
// with coordinates of varied length.
std::pair<QPointF, QPointF> exchangeLine(int i, int n);

// A new active drawing "lines_<n>.zrd" of the n exchange lines in four
// colours in turn, plain lines of the default width. `varied` gives them the
// four line styles and three widths in turn too, so that an export takes
// each of its branches.
Orx::GFileObjects *newExchangeDrawing(int n, bool varied);

// The measured loop of what the repaint command does: every object of the
// drawing at `path`, activated with a view's scene registered, marked
// changed in one lock.
void markAllChanged(benchmark::State &state, const QString &path);

// A drawing of n lines in a grid of 300 columns, active, shown in an 800 by
// 600 view fitted to it. `alsoBuild` adds objects of its own after the
// lines, before the fit.
class ShownDrawing
{
public:
    explicit ShownDrawing(int n, const QString &path = QStringLiteral("/nonexistent/bench.zrd"),
                          const std::function<void(Orx::GFileObjects &)> &alsoBuild = {});
    // Ends the running command, then closes the view and the drawing.
    ~ShownDrawing();
    ShownDrawing(const ShownDrawing &) = delete;
    ShownDrawing &operator=(const ShownDrawing &) = delete;

    void point(double x, double y);
    void point(const QPointF &p) { point(p.x(), p.y()); }
    void move(double x, double y);
    void move(const QPointF &p) { move(p.x(), p.y()); }
    void reset();
    // Deletes the newest object, so that the drawing keeps its size.
    void removeNewest();
    // The measured loop of the cursor moves: one move an iteration, to a
    // spot that changes each time, with the events it posts handled.
    void moveEachIteration(benchmark::State &state);

    std::unique_ptr<Orx::GFileObjects> file_;
    Orx::WidgetFile *view_ = nullptr;
};

// A drawing `fileName` in a scratch folder of its own with n short lines on a
// jittered grid of 10 units, shown in a scene with one view at 1:1000 (a
// paper millimetre is one unit), the file active. Each line starts up to
// `jitter` off its grid point on each axis; `end` gives its other end from
// the start and the same source of jitter.
class SceneLines
{
public:
    using Jitter = std::function<double()>;
    using End = std::function<QPointF(const QPointF &start, const Jitter &jitter)>;

    SceneLines(int n, const QString &fileName, double jitter, const End &end);
    ~SceneLines();
    SceneLines(const SceneLines &) = delete;
    SceneLines &operator=(const SceneLines &) = delete;

    QTemporaryDir dir;
    std::unique_ptr<Orx::GFileObjects> file;
    std::unique_ptr<Orx::Scene> scene;
    Orx::Display *view = nullptr; // owned by the scene's pack
    std::vector<std::pair<QPointF, QPointF>> lines;
};

// The drawing D(n), built on first use and kept for the rest of the run.
template <typename D>
D &keptDrawing(int n)
{
    static std::map<int, std::unique_ptr<D>> drawings;
    std::unique_ptr<D> &d = drawings[n];
    if (!d)
        d = std::make_unique<D>(n);
    return *d;
}

// At most 4096 of `items` in a fixed shuffled order, so that neither the
// caches nor the order help.
template <typename T>
std::vector<T> shuffledSample(std::vector<T> items)
{
    std::shuffle(items.begin(), items.end(), std::mt19937(5));
    items.resize(std::min<size_t>(items.size(), 4096));
    return items;
}

} // namespace Bench
