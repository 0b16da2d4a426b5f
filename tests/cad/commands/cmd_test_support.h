#pragma once

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcExecute.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadSettings.h"
#include "OrxCmd.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxDisplayCol.h"
#include "OrxEntityPack.h"
#include "OrxGFileCol.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"
#include "OrxWidgetFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace cmdtest {

// A saved record as the drawing writer lays it out: "key: " padded to 18
// columns and the value, one line each, and the empty line that ends it.
inline QByteArray record(std::initializer_list<std::pair<QByteArray, QByteArray>> lines)
{
    QByteArray text;
    for (const auto &line : lines) {
        text += line.first + ": " + QByteArray(std::max(1, 16 - int(line.first.size())), ' ');
        text += line.second + '\n';
    }
    return text + '\n';
}

// The shell's "xy": the point to the queue with the active display.
inline int testXy(void *, KcArgCol &args)
{
    double v[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        if (const KcArg *arg = args.at(i + 1))
            v[i] = Orx::storedNumberValue(arg->text());
    }
    Orx::cmdQueue->enterPoint(Orx::Point3(v[0], v[1], 0), Orx::DisplayCol::instance().active());
    return 0;
}

class QuietLog : public KcLogger
{
public:
    void log(const char *) override { takeStreamed(); }
};

// A view of 400 by 200 pixels, one pixel per model unit, showing a scene
// of every object; one drawing file, open in the file collection and
// active. The command under test is pushed by the test.
class CommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orx::setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        Orx::GObjectPool::instance().resetForTests();
        KcCmdEngine::instance()->resetForTesting();
        Orx::CmdQueue::registerCommands();
        KcCmdEngine::instance()->registerCmd("xy", testXy, "cad");
        kcSetLogger(&log_);
        Orx::CadSettings::instance()->reset();
        Orx::CadAttrCol::instance()->reset();
        Orx::cmdQueue->setTentative(nullptr);

        ASSERT_TRUE(dir_.isValid());
        file_ = openFile(QStringLiteral("a.zrd"));
        Orx::ActiveFile::set(file_);
        scene_ = new Orx::Scene;
        Orx::GObjectPool::instance().addRefCol(scene_);
        view_ = new Orx::WidgetFile(QStringLiteral("a.zrd"), Orx::Point2F(0, 0), 1.0 / 4000.0);
        view_->marginTop_ = 0;
        view_->resize(400, 200);
        scene_->pack()->addDisplay(view_);
        Orx::DisplayCol::instance().setActive(view_);
    }

    void TearDown() override
    {
        Orx::cmdQueue->push(new Orx::Cmd_void, false);
        scene_->pack()->removeDisplay(view_);
        delete view_;
        delete scene_;
        Orx::ActiveFile::set(nullptr);
        Orx::GFileCol::instance().clear();
        Orx::CadSettings::instance()->reset();
        Orx::CadAttrCol::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
        kcSetLogger(nullptr);
        Orx::GObjectPool::instance().resetForTests();
        Orx::setRootPath(QString());
    }

    // A new, loaded drawing in the temporary folder, owned by the file
    // collection.
    Orx::GFileObjects *openFile(const QString &name)
    {
        auto *file = new Orx::GFileObjects(dir_.path() + QLatin1Char('/') + name);
        Orx::GFileCol::instance().add(file);
        file->load();
        return file;
    }

    // Pushes the command as the launchers do; the stack owns it.
    template <typename C>
    C *start()
    {
        auto *cmd = new C;
        Orx::cmdQueue->push(cmd, false);
        return cmd;
    }

    // A point as the shell delivers a click: the command line "xy".
    static void xy(double x, double y)
    {
        kcExecute(QStringLiteral("xy \"%1\" \"%2\" \"0\"").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17));
    }
    void move(double x, double y) { Orx::cmdQueue->enterMove(QPointF(x, y), view_); }
    void reset() { Orx::cmdQueue->enterReset(view_); }
    Orx::EntityPack *pack() const { return scene_->pack(); }
    // The saved record of the file's object i.
    QByteArray savedRecord(int i) const { return file_->recordBytes(file_->objects_.get(i)); }
    // Closes the active drawing as the close command does.
    void closeActiveFile()
    {
        Orx::ActiveFile::set(nullptr);
        file_->close();
        file_ = nullptr;
    }

    QuietLog log_;
    QTemporaryDir dir_;
    Orx::GFileObjects *file_ = nullptr;   // owned by the file collection
    Orx::Scene *scene_ = nullptr;
    Orx::WidgetFile *view_ = nullptr;
};

} // namespace cmdtest
