// What the benchmarks share: a scratch folder, memory readings, a display
// without a window and a way to silence trace output.
#pragma once

#include "OrxDisplay.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <streambuf>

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

} // namespace Bench
