#pragma once

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxEntity.h"
#include "OrxEntityList.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxObPoint.h"
#include "OrxObjectDisplable.h"
#include "OrxObjectPrototypes.h"
#include "OrxRootPath.h"
#include "OrxStoredFactory.h"
#include "OrxUpdateLock.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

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

// Owns what a display produced.
struct Shown
{
    Shown() = default;
    Shown(const Shown &) = delete;
    Shown &operator=(const Shown &) = delete;
    ~Shown()
    {
        for (int i = 0; i < list.count(); ++i)
            delete list.get(i);
    }
    int count() const { return list.count(); }
    Orx::Entity *at(int i) const { return list.get(i); }
    Orx::EntityList list;
};

// Catches the log lines written while it lives.
struct LogLines : KcLogger
{
    LogLines() { kcSetLogger(this); }
    ~LogLines() override { kcSetLogger(nullptr); }
    void log(const char *text) override { lines << takeStreamed() + QString::fromUtf8(text); }
    QStringList lines;
};

// A small picture of w by h pixels in the given format.
inline void writePicture(const QString &path, int w, int h, const char *format = "PNG")
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path, format)) << path.toStdString();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// What an edit does to a glue target: `object` moved by `by` (only its point
// `point` when that is 0 or more) and marked changed in an update lock, so
// that the points glued to it follow when the lock ends.
inline void moveTarget(Orx::ObjectDisplable *object, const QPointF &by, int point = -1)
{
    Orx::UpdateLock lock;
    if (point >= 0)
        object->points_.at(point)->move(by);
    else
        object->move(by);
    object->modifiedSet();
}

// One row of a kind's record table: what `build` puts into a new file must
// save as `expected` and read back to the same text and kinds.
struct RecordCase
{
    const char *name;
    std::function<void(Orx::GFile *)> build;
    QByteArray expected;
};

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
        writeBytes(path(name), text);
        auto file = std::make_unique<Orx::GFileObjects>(path(name));
        file->load();
        return file;
    }

    // The kind of every object of the file, in file order.
    static std::vector<std::string> kindsOf(const Orx::GFile &file)
    {
        std::vector<std::string> kinds;
        for (const Orx::ObjectDisplable *object : file.objects_)
            kinds.push_back(typeid(*object).name());
        return kinds;
    }

    // `build` fills a new file inside an update lock. Its saved text must be
    // `expected` byte for byte, and so must the text of the file read back
    // and saved again; the file read back holds the same kinds in the same
    // order. Returns the file read back.
    std::unique_ptr<Orx::GFileObjects> roundTrip(const std::function<void(Orx::GFile *)> &build,
                                                 const QByteArray &expected)
    {
        const QString first = path(QStringLiteral("first.zrd"));
        QFile::remove(first);
        std::vector<std::string> built;
        {
            Orx::GFileObjects file(first);
            file.load();
            {
                Orx::UpdateLock lock;
                build(&file);
            }
            built = kindsOf(file);
            QString error;
            EXPECT_TRUE(file.save(&error)) << error.toStdString();
        }
        EXPECT_EQ(readBytes(first).toStdString(), expected.toStdString()) << "as saved";

        auto reread = std::make_unique<Orx::GFileObjects>(first);
        reread->load();
        EXPECT_EQ(kindsOf(*reread), built) << "kinds read back";
        const QString second = path(QStringLiteral("second.zrd"));
        QString error;
        EXPECT_TRUE(reread->writeObjects(second, &error)) << error.toStdString();
        EXPECT_EQ(readBytes(second).toStdString(), expected.toStdString()) << "as read back";
        return reread;
    }

    QTemporaryDir dir_;
};

// The round trip of one table row; each kind instantiates it with its
// table (INSTANTIATE_TEST_SUITE_P(Kinds, RecordRoundTrip,
// ::testing::ValuesIn(table))).
class RecordRoundTrip : public ObjectsTest, public ::testing::WithParamInterface<RecordCase>
{
};

inline void PrintTo(const RecordCase &c, std::ostream *out)
{
    *out << c.name;
}
