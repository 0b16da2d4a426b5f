#pragma once

// Starting the real program from a test: a home folder of its own with a
// start-up script, offscreen.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace programrun {

const char programPath[] = CADORX_BINARY_DIR "/bin/cadorx";

// Writes the start-up script "main" into the home folder.
inline bool writeMainScript(const QTemporaryDir &home, const QByteArray &text)
{
    if (!QDir().mkpath(home.path() + QStringLiteral("/.orx/configs")))
        return false;
    QFile script(home.path() + QStringLiteral("/.orx/configs/main.orxexe"));
    return script.open(QIODevice::WriteOnly) && script.write(text) == text.size();
}

// Starts the real program offscreen with that home folder.
inline void startProgram(QProcess &program, const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt wants a runtime folder only its user may enter.
    const QString runtime = home.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QString::fromUtf8(programPath), QStringList());
}

// Ends a program the test started, whatever state it is in.
inline void endProgram(QProcess &program)
{
    if (program.state() == QProcess::NotRunning)
        return;
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(30000);
    }
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace programrun
