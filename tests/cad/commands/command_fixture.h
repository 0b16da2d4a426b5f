#pragma once

// A drawing set up for driving interactive commands through the command
// queue: an active file and a reference drawing, both placed (shifted,
// scaled, turned), one scene of every object shown in an offscreen view of
// 400 by 200 pixels at one pixel per drawing unit.

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdParser.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadSettings.h"
#include "OrxCmd.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxDisplayCol.h"
#include "OrxEntityPack.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxObjectPrototypes.h"
#include "OrxRefColSelection.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"
#include "OrxUrlOpener.h"
#include "OrxWidgetFile.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace cmdtest {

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

// Keeps the log lines, out of standard output.
class LogLines : public KcLogger
{
public:
    void log(const char *text) override { lines << takeStreamed() + QString::fromUtf8(text); }
    QStringList lines;
};

// Records the URLs the program would open, for its lifetime.
class RecordingOpener : public Orx::UrlOpener
{
public:
    RecordingOpener() { Orx::UrlOpener::setInstance(this); }
    ~RecordingOpener() override { Orx::UrlOpener::setInstance(nullptr); }
    bool open(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

class CommandFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orx::setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        Orx::GObjectPool::instance().resetForTests();
        Orx::registerObjectPrototypes();
        KcCmdEngine::instance()->resetForTesting();
        Orx::CmdQueue::registerCommands();
        KcCmdEngine::instance()->registerCmd("xy", testXy, "cad");
        kcSetLogger(&log_);
        Orx::CadSettings::instance()->reset();
        Orx::CadAttrCol::instance()->reset();
        Orx::cmdQueue->setTentative(nullptr);
        Orx::cmdQueue->lastClick_ = Orx::Point3();

        ASSERT_TRUE(dir_.isValid());
        // Active: file point p shows at (100, 50) + 2 * p turned by 90
        // degrees. Reference: shifted and halved, not turned.
        active_ = new Orx::GFileObjects(path("a.zrd"));
        active_->offset_ = QPointF(100, 50);
        active_->scale_ = 2.0;
        active_->angle_ = Orx::Angle::fromDegrees(90);
        reference_ = new Orx::GFileObjects(path("ref.zrd"));
        reference_->offset_ = QPointF(-40, 10);
        reference_->scale_ = 0.5;
        reference_->load();
        Orx::ActiveFile::set(active_);

        scene_ = std::make_unique<Orx::Scene>();
        Orx::GObjectPool::instance().addRefCol(scene_.get());
        view_ = new Orx::WidgetFile(QStringLiteral("a.zrd"), Orx::Point2F(-200, -100), 1.0 / 4000.0);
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
        scene_.reset();
        Orx::ActiveFile::set(nullptr);
        delete active_;
        delete reference_;
        Orx::CadSettings::instance()->reset();
        Orx::CadAttrCol::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
        kcSetLogger(nullptr);
        Orx::GObjectPool::instance().resetForTests();
        Orx::setRootPath(QString());
    }

    QString path(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

    // Starts the command as its launcher does.
    template <typename C>
    C *start()
    {
        auto *cmd = new C;
        Orx::cmdQueue->push(cmd, false);
        return cmd;
    }

    // A click, a cursor move and a reset as the views deliver them.
    void click(const QPointF &p) { Orx::cmdQueue->enterPoint(Orx::Point3(p.x(), p.y(), 0), view_); }
    void click(double x, double y) { click(QPointF(x, y)); }
    // The same click as the command line "xy" with quoted coordinates.
    void xy(double x, double y)
    {
        const QByteArray line = "xy \"" + QByteArray::number(x, 'g', 17) + "\" \""
            + QByteArray::number(y, 'g', 17) + "\" \"0\"";
        run(line.constData());
    }
    void move(const QPointF &p) { Orx::cmdQueue->enterMove(p, view_); }
    void move(double x, double y) { move(QPointF(x, y)); }
    void reset() { Orx::cmdQueue->enterReset(view_); }
    // One command line through the engine; the "error" argument, if any.
    QString run(const char *line)
    {
        QString error;
        KcArgColList commands = kcParse(line);
        for (auto &args : commands) {
            KcCmdEngine::instance()->execute(*args);
            if (const KcArg *e = args->get("error"))
                error = e->text();
        }
        return error;
    }

    QString hint() const { return Orx::cmdQueue->active()->hint(); }
    static Orx::RefColSelection *selection() { return Orx::GObjectPool::instance().selection(); }
    static int selectedCount() { return selection()->count(); }
    Orx::EntityPack *pack() const { return scene_->pack(); }
    // Entity i of the view's dynamic layer, or null.
    Orx::Entity *dynamicEntity(int i) const
    {
        for (Orx::Entity *entity : pack()->dynamicLayer_) {
            if (i-- == 0)
                return entity;
        }
        return nullptr;
    }

    // Closes the active drawing as the close command does: it stops being
    // active and goes with its objects.
    void closeActive()
    {
        active_->close();
        active_ = nullptr;
    }

    LogLines log_;
    QTemporaryDir dir_;
    Orx::GFileObjects *active_ = nullptr;     // owned; null once closed
    Orx::GFileObjects *reference_ = nullptr;  // owned
    std::unique_ptr<Orx::Scene> scene_;
    Orx::WidgetFile *view_ = nullptr;
};

} // namespace cmdtest
