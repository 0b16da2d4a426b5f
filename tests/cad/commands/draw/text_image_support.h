#pragma once

// The fixture of the text and image command tests: a drawing file active
// in a temporary folder, shown by an offscreen view of 400 by 200 pixels
// (one pixel per model unit), points entered through the engine's "xy".

#include "../../objects/objects_support.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcExecute.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxDisplayCol.h"
#include "OrxEntityPack.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"
#include "OrxWidgetFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The shell's "xy": the point to the queue with the active display.
inline int textImageXy(void *, KcArgCol &args)
{
    double v[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        if (const KcArg *arg = args.at(i + 1))
            v[i] = Orx::storedNumberValue(arg->text());
    }
    Orx::cmdQueue->enterPoint(Orx::Point3(v[0], v[1], 0), Orx::DisplayCol::instance().active());
    return 0;
}

class TextImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace Orx;
        ASSERT_TRUE(dir_.isValid());
        setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        GObjectPool::instance().resetForTests();
        StoredFactory::instance().resetPrototypes();
        registerObjectPrototypes();
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
        KcCmdEngine::instance()->registerCmd("xy", textImageXy, "cad");
        CadSettings::instance()->reset();
        CadAttrCol::instance()->reset();
        cmdQueue->setTentative(nullptr);
        cmdQueue->lastClick_ = Point3();
        cmdQueue->grid_ = 0;
        cmdQueue->setTextMode(true);

        file_ = std::make_unique<GFileObjects>(path(QStringLiteral("a.zrd")));
        ActiveFile::set(file_.get());
        scene_ = std::make_unique<Scene>();
        GObjectPool::instance().addRefCol(scene_.get());
        view_ = new WidgetFile(QStringLiteral("a.zrd"), Point2F(0, 0), 1.0 / 4000.0);
        view_->marginTop_ = 0;
        view_->resize(400, 200);
        scene_->pack()->addDisplay(view_);
        DisplayCol::instance().setActive(view_);
    }

    void TearDown() override
    {
        using namespace Orx;
        cmdQueue->push(new Cmd_void, false);
        cmdQueue->setTentative(nullptr);
        scene_->pack()->removeDisplay(view_);
        delete view_;
        scene_.reset();
        ActiveFile::set(nullptr);
        file_.reset();
        CadSettings::instance()->reset();
        CadAttrCol::instance()->reset();
        KcCmdEngine::instance()->resetForTesting();
        StoredFactory::instance().resetPrototypes();
        GObjectPool::instance().resetForTests();
        setRootPath(QString());
    }

    QString path(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

    // Starts the command as its launcher does; the stack owns it.
    template <typename C>
    C *start()
    {
        auto *cmd = new C;
        Orx::cmdQueue->push(cmd, false);
        return cmd;
    }

    Orx::Cmd *active() const { return Orx::cmdQueue->active(); }
    QString hint() const { return Orx::cmdQueue->active()->hint(); }

    // A click as the views send it: the command line "xy".
    void point(double x, double y)
    {
        kcExecute(QStringLiteral("xy %1 %2").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17));
    }
    void move(double x, double y) { Orx::cmdQueue->enterMove(QPointF(x, y), view_); }
    void reset() { Orx::cmdQueue->enterReset(view_); }
    // A key line of the view.
    void key(const QString &line) { Orx::cmdQueue->processKey(line); }

    Orx::EntityPack *pack() const { return scene_->pack(); }
    int previewCount() const { return pack()->dynamicLayer_.count(); }

    // The records the file saves now. The file keeps its change count and
    // modified flag.
    QByteArray saved() const
    {
        const QString out = path(QStringLiteral("saved.zrd"));
        QFile::remove(out);
        QString error;
        const qint32 changes = file_->changeCounter_;
        const bool modified = file_->modified_;
        EXPECT_TRUE(file_->writeObjects(out, &error)) << error.toStdString();
        file_->changeCounter_ = changes;
        file_->modified_ = modified;
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    // Closes the drawing as the file commands do: no file active, then the
    // file goes.
    void closeFile()
    {
        Orx::ActiveFile::set(nullptr);
        file_.reset();
    }

    LogLines log_;
    QTemporaryDir dir_;
    std::unique_ptr<Orx::GFileObjects> file_;
    std::unique_ptr<Orx::Scene> scene_;
    Orx::WidgetFile *view_ = nullptr;
};
