#pragma once

// The stage of the drawing-command tests: an offscreen view of 400 by 200
// pixels (one pixel per model unit) showing a scene of every object, a
// drawing file active, and the command fed through the engine ("xy" lines)
// as the views and the command line feed it.

#include "../../objects/objects_support.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcExecute.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmd.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxDisplayCol.h"
#include "OrxEntityPack.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"
#include "OrxTentativeImplementationCad.h"
#include "OrxUpdateLock.h"
#include "OrxWidgetFile.h"
#include "OrxZmlWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace drawtest {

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

// Keeps the engine's log lines out of standard output, where the commands
// write their trace.
class QuietLog : public KcLogger
{
public:
    void log(const char *) override { takeStreamed(); }
};

// A point as the record writes it.
inline QByteArray num(double v)
{
    return Orx::storedNumberText(v).toUtf8();
}
inline QByteArray xyText(double x, double y)
{
    return num(x) + ' ' + num(y);
}

// The compact control text expanded as a panel writer expands it.
inline QString expanded(const QString &compact, bool editBoxes = true)
{
    Orx::ZmlWriter w(editBoxes);
    w.add(compact);
    return w.text();
}

class DrawStage : public ::testing::Test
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
        file_ = std::make_unique<Orx::GFileObjects>(dir_.path() + QStringLiteral("/a.zrd"));
        Orx::ActiveFile::set(file_.get());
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
        file_.reset();
        Orx::CadSettings::instance()->reset();
        Orx::CadSettingsItemCol::instance()->reset();
        Orx::CadAttrCol::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
        kcSetLogger(nullptr);
        Orx::GObjectPool::instance().resetForTests();
        Orx::setRootPath(QString());
    }

    // Starts the command as its launcher does; the stack owns it.
    template <typename C>
    C *start()
    {
        auto *cmd = new C;
        Orx::cmdQueue->push(cmd, false);
        return cmd;
    }

    // A point typed or clicked: the command line "xy".
    static void xy(double x, double y)
    {
        kcExecute(QStringLiteral("xy \"%1\" \"%2\" \"0\"")
                      .arg(Orx::storedNumberText(x), Orx::storedNumberText(y)));
    }
    void move(double x, double y) { Orx::cmdQueue->enterMove(QPointF(x, y), view_); }
    void reset() { Orx::cmdQueue->enterReset(view_); }
    static QString prompt() { return Orx::cmdQueue->active()->hint(); }

    int objects() const { return file_ ? file_->objects_.count() : 0; }
    Orx::ObjectDisplable *object(int i) const { return file_->objects_.get(i); }
    // The record the file writes for object i.
    QByteArray record(int i) const { return file_->recordBytes(object(i)); }
    int dynamicCount() const { return scene_->pack()->dynamicLayer_.count(); }

    // Shifted, scaled and turned a quarter counter-clockwise.
    void placeFile()
    {
        file_->offset_ = QPointF(100, 50);
        file_->scale_ = 2.0;
        file_->angle_ = Orx::Angle::fromDegrees(90);
    }

    // Closes the drawing while the command waits.
    void closeFile()
    {
        Orx::ActiveFile::set(nullptr);
        file_.reset();
    }

    // A line (10, 10)-(50, 10) in the file to glue to, and the snapping
    // engine installed.
    Orx::ObjectDisplable *addTarget()
    {
        Orx::ObjectDisplable *target = nullptr;
        {
            Orx::UpdateLock lock;
            target = new Orx::CadObject_linePro({QPointF(10, 10), QPointF(50, 10)}, file_.get(), 0,
                                                QByteArrayLiteral("solid"));
        }
        Orx::cmdQueue->setTentative(new Orx::TentativeImplementationCad);
        return target;
    }
    // A middle click near a vertex shows the marker; then the left click
    // at the raw position takes it.
    void snappedClick(const QPointF &near, const QPointF &raw)
    {
        Orx::cmdQueue->showTentative(near, view_, 0.5);
        ASSERT_TRUE(Orx::cmdQueue->tentative()->isShown());
        Orx::cmdQueue->click(Orx::Point3(raw.x(), raw.y(), 0), view_);
    }
    void plainClick(const QPointF &raw) { Orx::cmdQueue->click(Orx::Point3(raw.x(), raw.y(), 0), view_); }

    QuietLog log_;
    QTemporaryDir dir_;
    std::unique_ptr<Orx::GFileObjects> file_;
    std::unique_ptr<Orx::Scene> scene_;
    Orx::WidgetFile *view_ = nullptr;
};

// Points compared up to rounding of the placement's turn.
inline ::testing::AssertionResult near(const QPointF &actual, const QPointF &expected, double tolerance = 1e-9)
{
    if (std::fabs(actual.x() - expected.x()) <= tolerance && std::fabs(actual.y() - expected.y()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") is not ("
                                         << expected.x() << ", " << expected.y() << ")";
}

} // namespace drawtest
