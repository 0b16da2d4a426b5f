#pragma once

#include "OrxActiveFile.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxObjectPrototypes.h"
#include "OrxRootPath.h"
#include "OrxStoredFactory.h"
#include "OrxUpdateLock.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

// One record as the drawing-file writer lays it out: each key, ": ", blanks
// up to column 19 (at least one), the value; then the empty line.
inline QByteArray recordText(std::initializer_list<std::pair<QByteArray, QByteArray>> lines)
{
    QByteArray text;
    for (const auto &line : lines) {
        text += line.first + ": " + QByteArray(std::max(1, 16 - int(line.first.size())), ' ');
        text += line.second + '\n';
    }
    return text + '\n';
}

// Every test: an idle pool, the program's prototypes, no active file, and
// the resource root of the source tree (its symbol libraries).
class ObjectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Orx::GObjectPool::instance().resetForTests();
        Orx::StoredFactory::instance().resetPrototypes();
        Orx::registerObjectPrototypes();
        Orx::setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
    }
    void TearDown() override
    {
        Orx::ActiveFile::set(nullptr);
        Orx::StoredFactory::instance().resetPrototypes();
        Orx::setRootPath(QString());
        Orx::GObjectPool::instance().resetForTests();
    }

    QString path(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }

    // A new, empty, loaded drawing file.
    std::unique_ptr<Orx::GFileObjects> newFile(const QString &name)
    {
        auto file = std::make_unique<Orx::GFileObjects>(path(name));
        file->load();
        return file;
    }

    // A loaded file of the given text.
    std::unique_ptr<Orx::GFileObjects> open(const QString &name, const QByteArray &text)
    {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        out.close();
        auto file = std::make_unique<Orx::GFileObjects>(path(name));
        file->load();
        return file;
    }

    // `build` fills a new file inside an update lock. Its saved text must be
    // `expected` byte for byte, and so must the text of the file read back
    // and saved again. Returns the file read back.
    std::unique_ptr<Orx::GFileObjects> roundTrip(const std::function<void(Orx::GFile *)> &build,
                                                 const QByteArray &expected)
    {
        const QString first = path(QStringLiteral("first.zrd"));
        QFile::remove(first);
        {
            Orx::GFileObjects file(first);
            file.load();
            {
                Orx::UpdateLock lock;
                build(&file);
            }
            QString error;
            EXPECT_TRUE(file.save(&error)) << error.toStdString();
        }
        EXPECT_EQ(readBytes(first).toStdString(), expected.toStdString()) << "as saved";

        auto reread = std::make_unique<Orx::GFileObjects>(first);
        reread->load();
        const QString second = path(QStringLiteral("second.zrd"));
        QString error;
        EXPECT_TRUE(reread->writeObjects(second, &error)) << error.toStdString();
        EXPECT_EQ(readBytes(second).toStdString(), expected.toStdString()) << "as read back";
        return reread;
    }

    QTemporaryDir dir_;
};
