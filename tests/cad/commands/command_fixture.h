#pragma once

// The editing fixture (edit/edit_support.h) with both drawings placed
// (shifted, scaled, turned), every object kind known to the filters and the
// loader, the view active for "xy" command lines, and the URL opener
// recorded.

#include "edit/edit_support.h"

#include "KcCmdParser.h"
#include "OrxEntity.h"
#include "OrxObjectPrototypes.h"
#include "OrxUrlOpener.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace cmdtest {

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

class CommandFixture : public EditSupport::EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        Orx::registerObjectPrototypes();
        // Active: file point p shows at (100, 50) + 2 * p turned by 90
        // degrees. Reference: shifted and halved, not turned.
        place(file_, {QPointF(100, 50), 2.0, 90.0});
        place(ref_, {QPointF(-40, 10), 0.5, 0.0});
    }

    // One command line through the engine; its "error" argument, if any.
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
    // A click as the command line "xy" with quoted coordinates.
    void xy(double x, double y)
    {
        const QByteArray line = "xy \"" + QByteArray::number(x, 'g', 17) + "\" \""
            + QByteArray::number(y, 'g', 17) + "\" \"0\"";
        run(line.constData());
    }

    static int selectedCount() { return Orx::GObjectPool::instance().selection()->count(); }
    QStringList logLines() const
    {
        return log_.lines.join(QLatin1Char('\n')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Entity i of the view's dynamic layer, or null.
    Orx::Entity *dynamicEntity(int i) const
    {
        for (Orx::Entity *entity : pack()->dynamicLayer_) {
            if (i-- == 0)
                return entity;
        }
        return nullptr;
    }
};

} // namespace cmdtest
