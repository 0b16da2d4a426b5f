#include "ProgramRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace programrun;

namespace {

// Lines drawn per run: run r draws line i from (1000 r + i, 0) to
// (1000 r + i, 1) and saves after each.
constexpr int linesPerRun = 3;

QByteArray largeDrawing(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i) {
        text += "sys_GID-num:      " + QByteArray::number(i + 1) + "\n"
                "type:             entity\n"
                "entity:           line\n"
                "point-num:        " + QByteArray::number(i) + " 0\n"
                "point-num:        " + QByteArray::number(i) + " 500.25\n"
                "color-num:        0 0 255\n"
                "width-num:        0.25\n\n";
    }
    return text;
}

QByteArray script(const QString &drawing, int run, int lines)
{
    QByteArray text = "#\ncmd_cad_file_open \"" + drawing.toUtf8() + "\" show\n";
    for (int i = 0; i < lines; ++i) {
        const QByteArray x = QByteArray::number(1000 * run + i);
        text += "cmd_cad_draw_line\nxy " + x + " 0\nxy " + x + " 1\ncmd_cad_save\n";
    }
    // Written after every save: the run is over once it is there.
    return text + "cad_save_reference\n";
}

// How many of the lines of `run` the text holds after `before`, when it is
// `before` followed by whole records of those lines in order; -1 otherwise.
int linesAdded(const QByteArray &text, const QByteArray &before, int run)
{
    if (!text.startsWith(before))
        return -1;
    const QString added = QString::fromUtf8(text.mid(before.size()));
    int count = 0;
    int at = 0;
    while (at < added.size()) {
        const QString x = QString::number(1000 * run + count);
        const QRegularExpression record(
            QStringLiteral("sys_GID-num: +\\d+\ntype: +entity\nentity: +line\\w*\n"
                           "point-num: +%1 0\npoint-num: +%1 1\n(?:[^\n]+\n)*?\n")
                .arg(x));
        const QRegularExpressionMatch match =
            record.match(added, at, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchoredMatchOption);
        if (!match.hasMatch())
            return -1;
        at = match.capturedEnd();
        ++count;
    }
    return count;
}

// Files beside the drawing other than the drawing, its reference list and
// the thumbnail folder.
QStringList strayFiles(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll(QStringLiteral("plan.zrd"));
    names.removeAll(QStringLiteral("plan.refs"));
    names.removeAll(QStringLiteral("thumbnails"));
    return names;
}

} // namespace

// The program is killed at moments spread over a run of saves of a large
// drawing. Each time the drawing on disk is the one before the run with a
// whole number of the run's lines added, every record whole; a run that is
// not killed afterwards leaves nothing beside the drawing.
TEST(KillDuringSave, TheDrawingIsAlwaysTheOldOrTheNewOneWhole)
{
    const QString binary = QString::fromUtf8(programPath);
    if (!QFileInfo(binary).isExecutable())
        GTEST_SKIP() << "the program is not built: " << binary.toStdString();

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.path() + QStringLiteral("/drawings");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString plan = folder + QStringLiteral("/plan.zrd");
    const QString refs = folder + QStringLiteral("/plan.refs");
    {
        QFile file(plan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(largeDrawing(10000));
    }

    // One run: starts the program on the drawing as it is, kills it after
    // `killAfter` ms (never when negative) and checks what it left. Returns
    // the time until the run was over or killed; `firstSaved` gets the time
    // when the first save of the run was seen on disk.
    qint64 firstSaved = -1;
    auto run = [&](int number, qint64 killAfter) -> qint64 {
        QFile::remove(refs);
        const QByteArray before = readFile(plan);
        EXPECT_TRUE(writeMainScript(home, script(plan, number, linesPerRun)));
        QProcess program;
        QElapsedTimer clock;
        clock.start();
        startProgram(program, home);
        EXPECT_TRUE(program.waitForStarted(30000)) << program.errorString().toStdString();
        QDeadlineTimer deadline(60000);
        while (program.state() == QProcess::Running && !deadline.hasExpired()
               && (killAfter < 0 || clock.elapsed() < killAfter)
               && !(killAfter < 0 && QFileInfo::exists(refs))) {
            program.waitForFinished(1);
            if (firstSaved < 0 && QFileInfo(plan).size() != before.size())
                firstSaved = clock.elapsed();
        }
        const qint64 elapsed = clock.elapsed();
        if (killAfter >= 0)
            program.kill();
        else
            EXPECT_TRUE(QFileInfo::exists(refs)) << "the run did not end within a minute";
        endProgram(program);

        const int added = linesAdded(readFile(plan), before, number);
        EXPECT_GE(added, 0) << "run " << number << " killed after " << elapsed
                            << " ms left a broken drawing";
        if (killAfter < 0)
            EXPECT_EQ(added, linesPerRun);
        return elapsed;
    };

    // The first run is not killed: it shows when the saves begin and how
    // long the run takes. The kills are spread from a little before the
    // first save was seen to the end of the run.
    const qint64 whole = run(0, -1);
    ASSERT_GT(firstSaved, 0);
    const qint64 from = firstSaved * 4 / 5;
    constexpr int kills = 3;
    for (int i = 1; i <= kills; ++i)
        run(i, from + (whole - from) * i / (kills + 1));
    run(kills + 1, -1);
    EXPECT_EQ(strayFiles(folder), QStringList());
}
