#pragma once

// The stage every command test plays on: the commands registered with the
// engine and "xy" as the shell registers it, the settings at their
// defaults, the engine's log caught, and an offscreen
// view of 400 by 200 pixels (one pixel per model unit), active, showing a
// scene of every object. The fixtures built on it open their own drawings.

#include "../objects/objects_support.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxCmd.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxDisplayCol.h"
#include "OrxEntityPack.h"
#include "OrxGObjectPool.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"
#include "OrxWidgetFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace cmdtest {

// The shell's "xy": the point to the queue with the active display.
inline int xyHandler(void *, KcArgCol &args)
{
    double v[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        if (const KcArg *arg = args.at(i + 1))
            v[i] = Orx::storedNumberValue(arg->text());
    }
    Orx::cmdQueue->enterPoint(Orx::Point3(v[0], v[1], 0), Orx::DisplayCol::instance().active());
    return 0;
}

class CommandStage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orx::setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        Orx::GObjectPool::instance().resetForTests();
        KcCmdEngine::instance()->resetForTesting();
        Orx::CmdQueue::registerCommands();
        KcCmdEngine::instance()->registerCmd("xy", xyHandler, "cad");
        kcSetLogger(&log_);
        Orx::CadSettings::instance()->reset();
        Orx::CadSettingsItemCol::instance()->reset();
        Orx::CadAttrCol::instance()->reset();
        Orx::cmdQueue->setTentative(nullptr);
        Orx::cmdQueue->lastClick_ = Orx::Point3();

        ASSERT_TRUE(dir_.isValid());
        openFiles();
        scene_ = std::make_unique<Orx::Scene>();
        Orx::GObjectPool::instance().addRefCol(scene_.get());
        view_ = new Orx::WidgetFile(QStringLiteral("a.zrd"), Orx::Point2F(0, 0), 1.0 / 4000.0);
        view_->marginTop_ = 0;
        view_->resize(400, 200);
        scene_->pack()->addDisplay(view_);
        Orx::DisplayCol::instance().setActive(view_);
    }

    void TearDown() override
    {
        Orx::cmdQueue->push(new Orx::Cmd_void, false);
        Orx::cmdQueue->setTentative(nullptr);
        Orx::DisplayCol::instance().setActive(nullptr);
        scene_->pack()->removeDisplay(view_);
        delete view_;
        scene_.reset();
        Orx::ActiveFile::set(nullptr);
        closeFiles();
        Orx::CadSettings::instance()->reset();
        Orx::CadSettingsItemCol::instance()->reset();
        Orx::CadAttrCol::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
        kcSetLogger(nullptr);
        Orx::GObjectPool::instance().resetForTests();
        Orx::setRootPath(QString());
    }

    // Makes the drawings in the temporary folder and activates one, before
    // the scene is registered.
    virtual void openFiles() = 0;
    // Lets the drawings go, once none is active.
    virtual void closeFiles() = 0;

    QString path(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

    // Starts the command through the queue, as its launcher does; the stack
    // owns it.
    template <typename C>
    C *start()
    {
        auto *cmd = new C;
        Orx::cmdQueue->push(cmd, false);
        return cmd;
    }

    void move(double x, double y) { Orx::cmdQueue->enterMove(QPointF(x, y), view_); }
    void reset() { Orx::cmdQueue->enterReset(view_); }
    Orx::EntityPack *pack() const { return scene_->pack(); }
    int dynamicCount() const { return pack()->dynamicLayer_.count(); }

    // The engine's log lines, kept out of standard output, where the
    // commands write their trace.
    LogLines log_;
    QTemporaryDir dir_;
    std::unique_ptr<Orx::Scene> scene_;
    Orx::WidgetFile *view_ = nullptr;
};

} // namespace cmdtest
