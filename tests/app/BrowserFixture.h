#pragma once

#include "FileCommandsFixture.h"
#include "KcCmdParser.h"
#include "OrxBrowserFolders.h"
#include "OrxFolderListing.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxPanelEscape.h"
#include "OrxPanelCommand.h"
#include "OrxZml.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <sys/time.h>

namespace Orx {

// The file-command fixture with a resource root, a home folder and a work
// folder of their own: root/resource/icons/file.png, root/examples, home,
// and the drawings of each test in work/.
class BrowserTest : public FileCommandsTest
{
protected:
    void SetUp() override
    {
        FileCommandsTest::SetUp();
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", path("home").toUtf8());
        ASSERT_TRUE(QDir().mkpath(path("home")));
        ASSERT_TRUE(QDir().mkpath(path("root/resource/icons")));
        ASSERT_TRUE(QDir().mkpath(path("work")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(CADORX_SOURCE_DIR "/resource/icons/file.png"),
                                path("root/resource/icons/file.png")));
        setRootPath(path("root"));
        actualDir_ = path("work");
        workSubDirName_.clear();
        FolderListing::invalidate();
    }
    void TearDown() override
    {
        actualDir_.clear();
        workSubDirName_.clear();
        FolderListing::invalidate();
        qputenv("HOME", savedHome_);
        FileCommandsTest::TearDown();
    }

    QString work(const QString &name = QString()) const
    {
        return name.isEmpty() ? path("work") : path("work/") + name;
    }

    // An empty file (the browser never reads a drawing's content).
    void touch(const QString &file) { writeText(file, QByteArray()); }

    void writeThumbnail(const QString &drawingName)
    {
        QDir().mkpath(work("thumbnails"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(work("thumbnails/") + thumbnailFileName(drawingName), "PNG"));
    }

    // Sets the modification time of the folder a minute back, so that its
    // listing is trusted at once (no change can hide in the same tick).
    static void backdate(const QString &folder)
    {
        const qint64 then = QDateTime::currentSecsSinceEpoch() - 60;
        struct timeval times[2] = {{time_t(then), 0}, {time_t(then), 0}};
        ASSERT_EQ(utimes(QFile::encodeName(folder).constData(), times), 0) << folder.toStdString();
    }

    // Runs the panel's builder and returns its text.
    static QString panel(const char *name)
    {
        run(QStringLiteral("tab_set_") + QLatin1String(name));
        return QString::fromUtf8(HtmlTabsRegistry::instance()->tab(name).content_);
    }

    static QString expanded(QString prefixForm)
    {
        zmlExpandPrefixes(prefixForm);
        return prefixForm;
    }

public:
    // The command lines of every "kcview" link of an HTML text, decoded.
    static QStringList linkCommands(const QString &html)
    {
        QStringList commands;
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("href='([^']*)'")).globalMatch(html);
        while (it.hasNext()) {
            const std::optional<QByteArray> line =
                PanelCommand::linkCommand(QUrl(it.next().captured(1), QUrl::TolerantMode));
            commands << (line ? QString::fromUtf8(*line) : QStringLiteral("<not a command link>"));
        }
        return commands;
    }

public:
    // The tokens of each command of a command line, as the engine reads them.
    static QList<QStringList> parsed(const QString &commandLine)
    {
        QList<QStringList> commands;
        for (const auto &args : kcParse(commandLine.toUtf8().constData())) {
            QStringList tokens;
            for (int i = 0; i < args->size(); ++i)
                tokens << args->at(i)->text();
            commands << tokens;
        }
        return commands;
    }

private:
    QByteArray savedHome_;
};

} // namespace Orx
