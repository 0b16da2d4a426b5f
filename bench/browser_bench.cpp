// The directory browser's panels for folders of 1,000 and 10,000 drawings
// with thumbnails: the first build (the folder read, every text written)
// must grow in proportion, and a refresh with nothing changed (two status
// calls, the texts kept) must cost a small part of it.
#include "bench_support.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "OrxBrowserFolders.h"
#include "OrxCmds_browser.h"
#include "OrxFolderListing.h"
#include "OrxRootPath.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>

#include <benchmark/benchmark.h>

#include <sys/time.h>

namespace {

void backdate(const QString &folder)
{
    const time_t then = time_t(QDateTime::currentSecsSinceEpoch() - 60);
    struct timeval times[2] = {{then, 0}, {then, 0}};
    utimes(QFile::encodeName(folder).constData(), times);
}

// <scratch>/drawings<n>: n empty drawings, each with a small thumbnail.
QString folderOf(int n)
{
    const QString folder = Bench::benchDir().path() + QStringLiteral("/drawings%1").arg(n);
    if (QFileInfo(folder + QStringLiteral("/thumbnails")).isDir())
        return folder;
    QDir().mkpath(folder + QStringLiteral("/thumbnails"));
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString sample = folder + QStringLiteral("/sample.png");
    image.save(sample, "PNG");
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("plan %1").arg(i, 5, 10, QLatin1Char('0'));
        QFile drawing(folder + QLatin1Char('/') + name + QStringLiteral(".zrd"));
        drawing.open(QIODevice::WriteOnly);
        QFile::copy(sample, folder + QStringLiteral("/thumbnails/") + name + QStringLiteral(".png"));
    }
    QFile::remove(sample);
    // Old enough that the listing is trusted at once.
    backdate(folder);
    backdate(folder + QStringLiteral("/thumbnails"));
    return folder;
}

void buildPanels()
{
    for (const char *name : {"tab_set_dir2_header", "tab_set_dir2", "tab_set_dir"}) {
        KcArgCol args;
        args.add(name);
        KcCmdEngine::instance()->execute(args);
    }
}

void prepare(int n)
{
    Orx::setRootPath(Bench::benchDir().path());
    KcCmdEngine::instance()->resetForTesting();
    Orx::Cmds_browser::registerCommands();
    Orx::actualDir_ = folderOf(n);
}

void BM_BrowserFirstBuild(benchmark::State &state)
{
    prepare(int(state.range(0)));
    for (auto _ : state) {
        Orx::FolderListing::invalidate();
        buildPanels();
    }
    Bench::setCounters(state);
}

void BM_BrowserRefreshUnchanged(benchmark::State &state)
{
    prepare(int(state.range(0)));
    Orx::FolderListing::invalidate();
    buildPanels();
    const int reads = Orx::FolderListing::readCount();
    for (auto _ : state)
        buildPanels();
    state.counters["folder_reads"] = Orx::FolderListing::readCount() - reads;
    Bench::setCounters(state);
}

} // namespace

BENCHMARK(BM_BrowserFirstBuild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BrowserRefreshUnchanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    Bench::offscreenUnlessChosen();
    QApplication app(argc, argv);
    Bench::QuietLog quiet;
    return Bench::runBenchmarks(argc, argv);
}
