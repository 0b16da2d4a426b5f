#pragma once

// The fixture of the text and image command tests: a drawing file active
// in a temporary folder, shown by an offscreen view of 400 by 200 pixels
// (one pixel per model unit), points entered through the engine's "xy".

#include "draw_support.h"

#include "KcExecute.h"
#include "OrxCmdQueue.h"
#include "OrxGFileObjects.h"

#include <QFile>

// The drawing stage (see DrawStage) with every object kind known to the
// loader, no grid and the text mode on.
class TextImageTest : public drawtest::DrawStage
{
protected:
    void SetUp() override
    {
        Orx::StoredFactory::instance().resetPrototypes();
        Orx::registerObjectPrototypes();
        DrawStage::SetUp();
        Orx::cmdQueue->grid_ = 0;
        Orx::cmdQueue->setTextMode(true);
    }

    void TearDown() override
    {
        DrawStage::TearDown();
        Orx::StoredFactory::instance().resetPrototypes();
    }

    Orx::Cmd *active() const { return Orx::cmdQueue->active(); }
    QString hint() const { return Orx::cmdQueue->active()->hint(); }

    // A click as the views send it: the command line "xy".
    void point(double x, double y)
    {
        kcExecute(QStringLiteral("xy %1 %2").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17));
    }
    // A key line of the view.
    void key(const QString &line) { Orx::cmdQueue->processKey(line); }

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
};
