// The fixture of the editing-command tests: an offscreen view of 400 by 200
// pixels at one pixel per drawing unit, showing every object of every file;
// an active drawing file and a second drawing shown beside it as a
// reference; "xy" registered as the shell registers it.
#pragma once

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadLine.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxDisplayBmp.h"
#include "OrxDisplayCol.h"
#include "OrxEntityPack.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxRef.h"
#include "OrxRefColSelection.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"
#include "OrxUpdateLock.h"
#include "OrxWidgetFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace EditSupport {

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

// Keeps the engine's log lines out of standard output; remembers them.
class QuietLog : public KcLogger
{
public:
    void log(const char *text) override { lines_ += takeStreamed() + QString::fromUtf8(text) + "\n"; }
    QString lines_;
};

// A placement of a drawing in the view.
struct Placement
{
    QPointF offset;
    double scale = 1.0;
    double degrees = 0.0;
};

class EditTest : public ::testing::Test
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
        Orx::CadSettingsItemCol::instance()->reset();
        Orx::CadAttrCol::instance()->reset();
        Orx::cmdQueue->setTentative(nullptr);
        Orx::cmdQueue->lastClick_ = Orx::Point3();

        ASSERT_TRUE(dir_.isValid());
        file_ = new Orx::GFileObjects(dir_.path() + QStringLiteral("/a.zrd"));
        ref_ = new Orx::GFileObjects(dir_.path() + QStringLiteral("/b.zrd"));
        ref_->load();
        Orx::ActiveFile::set(file_);
        scene_ = std::make_unique<Orx::Scene>();
        Orx::GObjectPool::instance().addRefCol(scene_.get());
        view_ = new Orx::WidgetFile(QStringLiteral("a.zrd"), Orx::Point2F(0, 0), 1.0 / 4000.0);
        view_->marginTop_ = 0;
        view_->resize(400, 200);
        scene_->pack()->addDisplay(view_);
    }

    void TearDown() override
    {
        Orx::cmdQueue->push(new Orx::Cmd_void, false);
        scene_->pack()->removeDisplay(view_);
        delete view_;
        scene_.reset();
        Orx::ActiveFile::set(nullptr);
        delete file_;
        delete ref_;
        Orx::CadSettings::instance()->reset();
        Orx::CadSettingsItemCol::instance()->reset();
        Orx::CadAttrCol::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
        kcSetLogger(nullptr);
        Orx::GObjectPool::instance().resetForTests();
        Orx::setRootPath(QString());
    }

    // Starts the command through the queue, as its launcher does.
    template <typename C>
    C *start()
    {
        auto *cmd = new C;
        Orx::cmdQueue->push(cmd, false);
        return cmd;
    }

    static void place(Orx::GFile *file, const Placement &p)
    {
        Orx::UpdateLock lock;
        file->offset_ = p.offset;
        file->scale_ = p.scale;
        file->angle_ = Orx::Angle::fromDegrees(p.degrees);
        file->refreshObjects();
    }

    // A plain line in the file (default: the active one), stored
    // coordinates, shown once the batch ends.
    Orx::CadObject_linePro *line(const QPointF &a, const QPointF &b, Orx::GFile *file = nullptr)
    {
        Orx::UpdateLock lock;
        auto *l = new Orx::CadObject_linePro({a, b}, file ? file : file_, 0, "solid");
        l->color_ = Orx::Color(Orx::Color::red);
        l->width_ = 0.5;
        return l;
    }
    Orx::CadLine *symbolLine(const QPointF &a, const QPointF &b)
    {
        Orx::UpdateLock lock;
        auto *l = new Orx::CadLine({a, b}, file_, 0);
        l->symbolEnd_ = "arrow";
        return l;
    }

    // Clicks and moves in drawing coordinates, as the views deliver them.
    void click(double x, double y) { Orx::cmdQueue->enterPoint(Orx::Point3(x, y, 0), view_); }
    void click(const QPointF &p) { click(p.x(), p.y()); }
    void move(double x, double y) { Orx::cmdQueue->enterMove(QPointF(x, y), view_); }
    void reset() { Orx::cmdQueue->enterReset(view_); }

    // The selected objects, in selection order.
    static QList<Orx::GObject *> selection()
    {
        QList<Orx::GObject *> objects;
        for (Orx::Ref *ref : Orx::GObjectPool::instance().selection()->refs())
            objects.append(ref->object());
        return objects;
    }
    // The record the drawing writer saves for the object.
    QString record(const Orx::ObjectDisplable *object) const
    {
        return QString::fromUtf8(object->parent_->recordBytes(object));
    }
    Orx::ObjectDisplable *objectAt(int i) const { return file_->objects_.get(i); }
    Orx::EntityPack *pack() const { return scene_->pack(); }
    int dynamicCount() const { return pack()->dynamicLayer_.count(); }
    QString hint() const { return Orx::cmdQueue->active() ? Orx::cmdQueue->active()->hint() : QString(); }

    // Closes the active drawing as the file commands do: no longer active,
    // its objects and the file gone.
    void closeActive()
    {
        Orx::ActiveFile::set(nullptr);
        delete file_;
        file_ = nullptr;
    }

    QuietLog log_;
    QTemporaryDir dir_;
    Orx::GFileObjects *file_ = nullptr;   // owned here
    Orx::GFileObjects *ref_ = nullptr;    // owned here
    std::unique_ptr<Orx::Scene> scene_;
    Orx::WidgetFile *view_ = nullptr;
};

} // namespace EditSupport
