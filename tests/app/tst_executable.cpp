#include "KcCmdEngine.h"
#include "KcCmdExecuteLate.h"
#include "KcCmds_cmdEx.h"
#include "OrxBrowserFolders.h"
#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxEasyViewCad.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxLogWidget.h"
#include "OrxRootPath.h"
#include "OrxStartup.h"
#include "ProgramRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace programrun;

// Starts the real program with a home folder of its own and watches its
// standard output. No command ends the program, so the test ends it.
TEST(Executable, StartsAndPrintsTheBanner)
{
    const QString binary = QString::fromUtf8(programPath);
    if (!QFileInfo(binary).isExecutable())
        GTEST_SKIP() << "the program is not built: " << binary.toStdString();

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(writeMainScript(home, "#\ncad_set_grid 5\ncad_set_text \"from the script\"\nno_such_command\n"));

    QProcess program;
    startProgram(program, home);
    ASSERT_TRUE(program.waitForStarted(30000)) << program.errorString().toStdString();

    const QByteArray banner = QByteArray(34, '#') + "\ncad exe started\n";
    QByteArray out;
    QDeadlineTimer deadline(60000);
    while (out.size() < banner.size() && program.state() == QProcess::Running && !deadline.hasExpired()) {
        program.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        out += program.readAllStandardOutput();
    }
    // Past the banner the program goes on into its event loop and stays
    // there: it must not end on its own.
    const bool running = !program.waitForFinished(3000);
    out += program.readAllStandardOutput();

    endProgram(program);

    EXPECT_TRUE(out.startsWith(banner)) << out.left(200).toStdString();
    EXPECT_TRUE(running) << "exit code " << program.exitCode() << ", stderr: "
                         << program.readAllStandardError().toStdString();
}

// The start-up script opens a copy of an example drawing with a view (after
// a reference drawing placed under it), draws a line by typed points, saves
// the drawing and its reference list; the test checks the files the program
// leaves and then ends it.
TEST(Executable, AScriptOpensDrawsAndSavesADrawing)
{
    const QString binary = QString::fromUtf8(programPath);
    if (!QFileInfo(binary).isExecutable())
        GTEST_SKIP() << "the program is not built: " << binary.toStdString();

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.path() + QStringLiteral("/drawings");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString plan = folder + QStringLiteral("/plan.zrd");
    const QString base = folder + QStringLiteral("/base.zrd");
    const QByteArray original = readFile(QStringLiteral(CADORX_SOURCE_DIR "/examples/lines.zrd"));
    ASSERT_FALSE(original.isEmpty());
    ASSERT_TRUE(QFile::copy(QStringLiteral(CADORX_SOURCE_DIR "/examples/lines.zrd"), plan));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CADORX_SOURCE_DIR "/examples/areas.zrd"), base));
    ASSERT_TRUE(QFile::setPermissions(plan, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner));

    // "#" first: a script starts in text mode.
    const QByteArray script = "#\n"
                              "cmd_cad_file_open \"" + base.toUtf8() + "\" show\n"
                              "cmd_cad_set_afile_x 100\n"
                              "cad_set_afile_scale 2\n"
                              "cad_set_afile_transf_angle 90\n"
                              "cmd_cad_file_open \"" + plan.toUtf8() + "\" show\n"
                              "cad_set_color red\n"
                              "cad_set_width 0.5\n"
                              "cad_set_line_style dashed\n"
                              "cad_set_symbol arrow line_beg\n"
                              "cad_set_symbol dot line_end\n"
                              "cmd_cad_draw_line\n"
                              "xy 10 20\n"
                              "xy 30.5 -4\n"
                              "cmd_cad_save\n"
                              "cad_save_reference\n";
    ASSERT_TRUE(writeMainScript(home, script));

    const QString thumbnail = folder + QStringLiteral("/thumbnails/plan.png");
    const QString refs = folder + QStringLiteral("/plan.refs");

    QProcess program;
    startProgram(program, home);
    ASSERT_TRUE(program.waitForStarted(30000)) << program.errorString().toStdString();

    // The reference list is written last, its own record last of all: once
    // that is there every file is complete.
    QDeadlineTimer deadline(30000);
    while (!readFile(refs).endsWith("\nthis\n\n") && program.state() == QProcess::Running
           && !deadline.hasExpired())
        program.waitForFinished(100);
    const bool stillRunning = program.state() == QProcess::Running;
    endProgram(program);
    ASSERT_TRUE(QFileInfo::exists(refs))
        << (stillRunning ? "no reference list after 30 s" : "the program ended early")
        << ", stderr: " << program.readAllStandardError().toStdString();

    // The drawing: the example's records as they were, then the new line.
    const QByteArray saved = readFile(plan);
    ASSERT_TRUE(saved.startsWith(original)) << saved.left(300).toStdString();
    const QByteArray added = saved.mid(original.size());
    const QRegularExpressionMatch gid =
        QRegularExpression(QStringLiteral("^sys_GID-num:      (\\d+)\n")).match(QString::fromUtf8(added));
    ASSERT_TRUE(gid.hasMatch()) << added.toStdString();
    EXPECT_GT(gid.captured(1).toInt(), 77); // above every gid of the example
    EXPECT_EQ(added, "sys_GID-num:      " + gid.captured(1).toUtf8() + "\n"
                     "type:             entity\n"
                     "entity:           line_symb\n"
                     "point-num:        10 20\n"
                     "point-num:        30.5 -4\n"
                     "color-num:        255 0 0\n"
                     "width-num:        0.5\n"
                     "style:            dashed\n"
                     "size-num:         -2\n"
                     "symbol_beg:       arrow\n"
                     "symbol_end:       dot\n"
                     "\n");
    // The reference drawing was only placed, never saved.
    EXPECT_EQ(readFile(base), readFile(QStringLiteral(CADORX_SOURCE_DIR "/examples/areas.zrd")));

    const QImage image(thumbnail);
    ASSERT_FALSE(image.isNull()) << thumbnail.toStdString();
    EXPECT_EQ(image.size(), QSize(300, 300));

    EXPECT_EQ(readFile(refs), "reference: " + base.toUtf8() + "\n"
                              "offset-num: 100 0\n"
                              "scale-num: 2\n"
                              "flipx-num: 0\n"
                              "flipy-num: 0\n"
                              "angle-num: 90\n"
                              "\n"
                              "this\n"
                              "\n");
}

// A new user's first start: no scripts, a home folder of its own. The start
// page lists the example drawings (the browser logs each folder it lists)
// and its HOME shortcut has made the home working folder.
TEST(Executable, TheStartPageListsTheExampleDrawings)
{
    const QString binary = QString::fromUtf8(programPath);
    if (!QFileInfo(binary).isExecutable())
        GTEST_SKIP() << "the program is not built: " << binary.toStdString();

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString examples = QDir(QStringLiteral(CADORX_BINARY_DIR "/examples")).absolutePath();
    const int drawings = QDir(examples).entryList({QStringLiteral("*.zrd")}, QDir::Files).size();
    ASSERT_GT(drawings, 0);

    QProcess program;
    startProgram(program, home);
    ASSERT_TRUE(program.waitForStarted(30000)) << program.errorString().toStdString();

    const QByteArray listed = "folder listed: " + examples.toUtf8() + ": " + QByteArray::number(drawings)
        + " drawings";
    QByteArray out;
    QDeadlineTimer deadline(30000);
    while (!out.contains(listed) && program.state() == QProcess::Running && !deadline.hasExpired()) {
        program.waitForReadyRead(100);
        out += program.readAllStandardOutput();
    }
    const bool running = program.state() == QProcess::Running;
    endProgram(program);

    EXPECT_TRUE(running) << "stderr: " << program.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(listed)) << out.right(2000).toStdString();
    EXPECT_TRUE(QFileInfo(home.path() + QStringLiteral("/orxs/cad")).isDir());
    for (const QString &thumbnail :
         QDir(examples + QStringLiteral("/thumbnails")).entryList({QStringLiteral("*.png")}, QDir::Files))
        EXPECT_FALSE(QImage(examples + QStringLiteral("/thumbnails/") + thumbnail).isNull()) << thumbnail.toStdString();
}

namespace {

// The start-up steps of the program in this process, up to the event loop,
// with a home folder of its own; everything they set is undone afterwards.
class InProcessStartUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
        savedQueue_ = Orx::currentQueue;
        KcCmdEngine::instance()->resetForTesting();
        Orx::setRootPath(QStringLiteral(CADORX_BINARY_DIR));
        Orx::actualDir_.clear();
    }
    void TearDown() override
    {
        Orx::EasyViewCad::destroyInstance();
        lateRefresh_.reset();
        KcCmds_cmdEx::destroyLogWidgetForTesting();
        Orx::currentQueue = savedQueue_;
        Orx::cmdQueue->setTentative(nullptr);
        Orx::CadSettings::instance()->reset();
        Orx::mainTabName() = QStringLiteral("cad");
        Orx::actualDir_.clear();
        Orx::workSubDirName_.clear();
        Orx::setRootPath(QString());
        KcCmdEngine::instance()->resetForTesting();
        qputenv("HOME", savedHome_);
    }

    void startUp()
    {
        Orx::Startup::registerCommands();
        Orx::Startup::fillObjectFactory();
        Orx::Startup::installCommandQueue();
        Orx::Startup::runStartupScripts();
        Orx::workSubDirName_ = QStringLiteral("cad");
        lateRefresh_ = std::make_unique<KcCmdExecuteLate>();
        Orx::Startup::createMainWindow();
    }

    QTemporaryDir home_;
    QByteArray savedHome_;
    Orx::Queue *savedQueue_ = nullptr;
    std::unique_ptr<KcCmdExecuteLate> lateRefresh_;
};

} // namespace

// A command that does not exist leaves only a line in the log window, which
// the program's standard output never shows. The start-up script makes the
// log window, hidden, as its first line, and names one command that really
// is missing: its line proves that the window sees what a missing command
// leaves behind.
TEST_F(InProcessStartUp, TheStartPageAsksOnlyForCommandsThatExist)
{
    ASSERT_TRUE(writeMainScript(home_, "#\nlog_widget_visibility hide\nno_such_panel_command\n"));
    startUp();
    Orx::LogWidget *window = KcCmds_cmdEx::logWidget();
    ASSERT_NE(window, nullptr);

    // The log once the first refresh has rebuilt the panels (its line comes
    // after theirs).
    QString log;
    QDeadlineTimer deadline(30000);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        log = window->toPlainText() + QLatin1Char('\n');
    } while (!log.contains(QLatin1String("UPDATE ACTIVATED")) && !deadline.hasExpired());
    ASSERT_TRUE(log.contains(QLatin1String("UPDATE ACTIVATED"))) << log.right(2000).toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("\ntab_set_dir2\n"))) << log.right(2000).toStdString();

    QStringList missing;
    for (const QString &line : log.split(QLatin1Char('\n')))
        if (line.endsWith(QLatin1String(" not found")))
            missing << line;
    EXPECT_EQ(missing.join(QLatin1Char('\n')).toStdString(), "command no_such_panel_command not found");
}
