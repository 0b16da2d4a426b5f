// The whole program as a user meets it: the real executable, with a home
// folder of its own, runs a start-up script that opens a generated drawing of
// N random short lines with a view and quick-prints it. Measured: the time
// from the start to the finished PNG and the process's peak memory (VmHWM),
// for N = 100,000, 200,000 and 1,000,000.
//
// Beside it, in the same run, a floor: this program itself, started with
// "--floor", reads the same file, parses every number with the project's
// number reader, draws the same lines with QPainter into an image of the
// print's size and writes it with the print's own image writer. The
// program should stay within a small factor of it.

#include "OrxImageFile.h"
#include "OrxPrintPixmap.h"
#include "OrxStoredNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

// The print: quick print of an A4 sheet at 8 pixels per millimetre, scale 5,
// upper-left corner at the model origin; the lines fill it.
constexpr int printWidth = 210 * 8;
constexpr int printHeight = 297 * 8;
constexpr double unitsPerPixel = 5.0 / 8.0;

QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/cadorx");
}

QByteArray field(const char *key, const QByteArray &value)
{
    QByteArray line(key);
    line += ": ";
    line += QByteArray(qMax(1, 16 - int(qstrlen(key))), ' ');
    line += value;
    line += '\n';
    return line;
}

// N lines of up to 10 units, each with a gid, a colour and a width, spread
// over the printed sheet. The same seed gives the same drawing.
QString drawingFor(int n)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    auto found = made.find(n);
    if (found != made.end())
        return found->second;
    const QString path = dir.path() + QStringLiteral("/lines%1.zrd").arg(n);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QRandomGenerator random(n);
    const double widths[] = {0.25, 0.5, 1.0};
    QByteArray text;
    for (int i = 0; i < n; ++i) {
        const double x = random.bounded(1000.0);
        const double y = -random.bounded(1400.0);
        const double dx = random.bounded(20.0) - 10.0;
        const double dy = random.bounded(20.0) - 10.0;
        if (i > 0)
            text += '\n';
        text += field("sys_GID-num", QByteArray::number(2 + 3 * i));
        text += field("type", "entity");
        text += field("entity", "line");
        text += field("point-num", QByteArray::number(x, 'g', 8) + ' ' + QByteArray::number(y, 'g', 8));
        text += field("point-num",
                      QByteArray::number(x + dx, 'g', 8) + ' ' + QByteArray::number(y + dy, 'g', 8));
        text += field("color-num", QByteArray::number(random.bounded(256)) + ' '
                                       + QByteArray::number(random.bounded(256)) + ' '
                                       + QByteArray::number(random.bounded(256)));
        text += field("width-num", QByteArray::number(widths[random.bounded(3)]));
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
    file.close();
    made[n] = path;
    return path;
}

// A PNG is finished when it ends in its IEND chunk.
bool pngFinished(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 12)
        return false;
    file.seek(file.size() - 8);
    return file.read(8) == QByteArray("IEND\xae\x42\x60\x82", 8);
}

long peakKb(qint64 pid)
{
    long kb = 0;
    if (FILE *f = std::fopen(QStringLiteral("/proc/%1/status").arg(pid).toUtf8().constData(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
                break;
        std::fclose(f);
    }
    return kb;
}

struct Run
{
    double seconds = 0.0;
    double peakBytes = 0.0;
    bool ok = false;
};

// Starts `program` with `arguments` in a home folder of its own, waits for
// `png` to be finished, reads the peak memory and ends the process.
Run runUntilPng(const QString &program, const QStringList &arguments, const QString &home,
                const QString &png)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted(30000))
        return run;
    while (!pngFinished(png) && clock.elapsed() < 600000) {
        if (process.state() == QProcess::NotRunning && !pngFinished(png))
            return run;
        QThread::usleep(2000);
    }
    run.seconds = clock.nsecsElapsed() / 1e9;
    run.peakBytes = double(peakKb(process.processId())) * 1024.0;
    run.ok = pngFinished(png);
    process.kill();
    process.waitForFinished(30000);
    return run;
}

// A fresh home whose start-up script opens a copy of the drawing with a
// view and prints it (or, for n = 0, only starts).
QString prepareHome(const QTemporaryDir &home, int n, QString *png)
{
    const QString folder = home.path() + QStringLiteral("/d");
    QDir().mkpath(folder);
    QDir().mkpath(home.path() + QStringLiteral("/.orx/configs"));
    QByteArray script = "#\n";
    if (n > 0) {
        const QString drawing = folder + QStringLiteral("/lines.zrd");
        QFile::copy(drawingFor(n), drawing);
        script += "cmd_cad_file_open \"" + drawing.toUtf8() + "\" show\n"
                  "cad_set_qprint_scale 5\n"
                  "cad_print\n"
                  "xy 0 0\n";
        *png = folder + QStringLiteral("/print/lines.png");
    }
    QFile file(home.path() + QStringLiteral("/.orx/configs/main.orxexe"));
    if (file.open(QIODevice::WriteOnly))
        file.write(script);
    return folder;
}

// The memory of a program that only starts: the base of "per line" figures.
double emptyStartPeak()
{
    static double peak = -1.0;
    if (peak >= 0.0)
        return peak;
    QTemporaryDir home;
    QString png;
    prepareHome(home, 0, &png);
    // The empty start prints nothing; it is measured once it has settled.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(programPath(), QStringList());
    process.waitForStarted(30000);
    QThread::msleep(1500);
    peak = double(peakKb(process.processId())) * 1024.0;
    process.kill();
    process.waitForFinished(30000);
    return peak;
}

void BM_Program(benchmark::State &state)
{
    const int n = int(state.range(0));
    if (!QFileInfo(programPath()).isExecutable()) {
        state.SkipWithError("the program is not built");
        return;
    }
    const double base = emptyStartPeak();
    Run last;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        QString png;
        prepareHome(home, n, &png);
        state.ResumeTiming();
        last = runUntilPng(programPath(), QStringList(), home.path(), png);
        state.SetIterationTime(last.seconds);
        if (!last.ok) {
            state.SkipWithError("no print appeared");
            return;
        }
    }
    state.counters["peak_MiB"] = last.peakBytes / (1024.0 * 1024.0);
    state.counters["KB_per_line"] = (last.peakBytes - base) / 1000.0 / n;
    state.counters["empty_start_MiB"] = base / (1024.0 * 1024.0);
}

void BM_Floor(benchmark::State &state)
{
    const int n = int(state.range(0));
    Run last;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        const QString png = home.path() + QStringLiteral("/floor.png");
        const QString drawing = drawingFor(n);
        state.ResumeTiming();
        last = runUntilPng(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--floor"), drawing, png}, home.path(), png);
        state.SetIterationTime(last.seconds);
        if (!last.ok) {
            state.SkipWithError("the floor wrote no image");
            return;
        }
    }
    state.counters["peak_MiB"] = last.peakBytes / (1024.0 * 1024.0);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(100000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime()
        ->Iterations(3);
}

BENCHMARK(BM_Floor)->Apply(sizes);
BENCHMARK(BM_Program)->Apply(sizes);

// The floor: the least any program must do for the same print. The text is
// walked in place and every number read with the project's number reader;
// the image has the print's size and pixel format and is written as the
// print is written.
int floorMain(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray text = file.readAll();

    QPixmap image(printWidth, printHeight);
    image.fill(Orx::PrintPixmap::background());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    double point[4] = {0, 0, 0, 0};
    int points = 0;
    QColor color(Qt::black);
    double width = 0.25;
    // The numbers of a value, separated by spaces.
    auto numbers = [](const char *begin, const char *end, double *out, int max) {
        int count = 0;
        while (begin < end && count < max) {
            while (begin < end && *begin == ' ')
                ++begin;
            const char *piece = begin;
            while (begin < end && *begin != ' ')
                ++begin;
            if (piece < begin)
                out[count++] = Orx::storedNumberValue(piece, begin);
        }
        return count;
    };
    auto flush = [&]() {
        if (points == 2) {
            QPen pen(color, width * 8.0);
            painter.setPen(pen);
            // Model y grows upwards, the image's downwards.
            painter.drawLine(QPointF(point[0] / unitsPerPixel, -point[1] / unitsPerPixel),
                             QPointF(point[2] / unitsPerPixel, -point[3] / unitsPerPixel));
        }
        points = 0;
    };
    auto startsWith = [](const char *begin, const char *end, const char *key) {
        const size_t n = std::strlen(key);
        return size_t(end - begin) >= n && std::memcmp(begin, key, n) == 0;
    };
    const char *at = text.constData();
    const char *const textEnd = at + text.size();
    while (at < textEnd) {
        // One pass to the end of the line, noting its first colon.
        const char *line = at;
        const char *colon = nullptr;
        while (at < textEnd && *at != '\n') {
            if (*at == ':' && !colon)
                colon = at;
            ++at;
        }
        const char *lineEnd = at++;
        if (!colon) {
            flush();
            continue;
        }
        if (startsWith(line, colon, "point-num") && points < 2) {
            numbers(colon + 1, lineEnd, point + 2 * points, 2);
            ++points;
        } else if (startsWith(line, colon, "color-num")) {
            double c[3] = {0, 0, 0};
            numbers(colon + 1, lineEnd, c, 3);
            color = QColor(int(c[0]), int(c[1]), int(c[2]));
        } else if (startsWith(line, colon, "width-num")) {
            numbers(colon + 1, lineEnd, &width, 1);
        }
    }
    flush();
    painter.end();
    return Orx::saveImageFile(image, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--floor") == 0)
        return floorMain(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
