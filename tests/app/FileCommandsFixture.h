/*
 * Gives each test a fresh command engine with the application's registrations, a temporary folder
 * and scripted dialogs. It closes every drawing window and file both before and after the test.
 * TearDown undoes SetUp in reverse order. The helpers write drawings and raw bytes into the folder
 * and run command lines through runCommandLine.
 */
#pragma once

#include "CommandRun.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxGFileCol.h"
#include "OrxGFileObjects.h"
#include "OrxRootPath.h"
#include "OrxScriptedDialogs.h"
#include "OrxStartup.h"
#include "OrxUpdateLock.h"
#include "OrxWidgetFile.h"
#include "OrxWidgetFileCol.h"

#include <QFile>
#include <QList>
#include <QPointF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace Orx {

// The real registration, the build tree's resources, a temporary folder,
// scripted dialogs, and no open file or drawing window before or after.
class FileCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Resources are looked up in the build tree during the test; TearDown clears the root path
        // again.
        setRootPath(QStringLiteral(CADORX_BINARY_DIR));
        // The engine is reset before registering, so no command of an earlier test stays
        // registered.
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
        Startup::registerCommands();
        Startup::fillObjectFactory();
        cmdQueue->push(new Cmd_void, false);
        dialogs_ = std::make_unique<ScriptedDialogs>();
        // A failed assertion returns from SetUp at once, so closeEverything is then skipped.
        ASSERT_TRUE(dir_.isValid());
        closeEverything();
    }
    void TearDown() override
    {
        closeEverything();
        dialogs_.reset();
        cmdQueue->push(new Cmd_void, false);
        KcCmdEngine::instance()->resetForTesting();
        setRootPath(QString());
    }

    static void closeEverything()
    {
        WidgetFileCol &views = WidgetFileCol::instance();
        // The loop always deletes the first view, and it ends only if deleting a view removes it
        // from the collection.
        while (views.count() > 0)
            delete views.get(0);
        ActiveFile::set(nullptr);
        GFileCol::instance().clear();
    }

    QString path(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

    // A drawing on disk holding one line per pair of points.
    static void writeDrawing(const QString &file, const QList<std::pair<QPointF, QPointF>> &lines)
    {
        // The drawing is built in memory under the file's name and written out below.
        GFileObjects drawing(file);
        {
            // The block ends the lock's lifetime before writeObjects runs.
            UpdateLock lock;
            for (const auto &line : lines)
                new CadObject_linePro({line.first, line.second}, &drawing, 0, "solid");
        }
        QString error;
        // On failure the error text that writeObjects reported is printed.
        ASSERT_TRUE(drawing.writeObjects(file, &error)) << error.toStdString();
    }

    static void writeText(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        // ASSERT in a void helper ends only the helper, and the calling test goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    static QByteArray readBytes(const QString &file)
    {
        QFile in(file);
        // An unreadable file gives an empty array, the same as an empty file.
        if (!in.open(QIODevice::ReadOnly))
            return QByteArray();
        return in.readAll();
    }

    // The line is passed as UTF-8 bytes, parsed and run command by command.
    static CommandOutcome run(const QString &line) { return runCommandLine(line.toUtf8().constData()); }

    // The folder is created with the fixture; path() builds every test file name inside it.
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
};

} // namespace Orx
