#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Starts the real program with a home folder of its own and watches its
// standard output. No command ends the program, so the test ends it.
TEST(Executable, StartsAndPrintsTheBanner)
{
    const QString binary = QStringLiteral(CADORX_BINARY_DIR "/bin/cadorx");
    if (!QFileInfo(binary).isExecutable())
        GTEST_SKIP() << "the program is not built: " << binary.toStdString();

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/.orx/configs")));
    QFile script(home.path() + QStringLiteral("/.orx/configs/main.orxexe"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#\ncad_set_grid 5\ncad_set_text \"from the script\"\nno_such_command\n");
    script.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(binary, QStringList());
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

    program.kill();
    program.waitForFinished(30000);

    EXPECT_TRUE(out.startsWith(banner)) << out.left(200).toStdString();
    EXPECT_TRUE(running) << "exit code " << program.exitCode() << ", stderr: "
                         << program.readAllStandardError().toStdString();
}
