/*
 * Shared fixtures for drawing tests. Probe is the StoredFactory's only prototype. Its load turns
 * each "entity"/"probe" record into a new Probe in the file, keeping the other attributes in
 * order, and save writes the record back. LogCapture collects log lines, and DrawingTest resets
 * the pool and the factory around each test, points the resource root into a temporary folder and
 * offers helpers to write, read and load files. The prototype is built without a file and is not
 * added to one.
 */
#pragma once

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxObjectDisplable.h"
#include "OrxObPointRel.h"
#include "OrxRootPath.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredAttrSTR.h"
#include "OrxStoredFactory.h"
#include "OrxStoredItem.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A CAD object kind for the tests: entity "probe". It stores its gid, its
// points (glued ones as "point_rel") and then every other attribute it was
// loaded with, in order, so that any record of the format survives a load
// and a save unchanged.
class Probe : public Orx::ObjectDisplable
{
public:
    // One kept attribute, holding numbers when `numeric` is set and text otherwise.
    struct Extra
    {
        QByteArray name;
        bool numeric = false;
        QVector<double> numbers;
        QString text;
    };

    explicit Probe(const QList<QPointF> &points, Orx::GFile *file = nullptr, int gid = 0,
                   Membership membership = InPool)
        : ObjectDisplable(points, file, gid, membership)
    {
        // A probe joins a file only when given one. The prototype and free-standing probes stay
        // outside.
        if (file)
            file->addObject(this);
    }

    void display(Orx::EntityList &list, Orx::Scene *) const override
    {
        // Draws nothing unless drawLine is set and there are at least two points. Style changes
        // apply only to the drawn line.
        if (!drawLine || points_.count() < 2)
            return;
        list.add(new Orx::EntityLine(point(0), point(1), Orx::Color(Orx::Color::black), 0.5));
        applyStyleChange(list);
    }

    void save(Orx::StoredItem *item, Orx::GFile *) const override
    {
        // The gid, type and entity come first whatever their place in the loaded record. The
        // extras follow in the order load met them.
        item->appendNUM("sys_GID", gid_);
        item->appendSTR("type", QStringLiteral("entity"));
        item->appendSTR("entity", QStringLiteral("probe"));
        savePoints(item);
        for (const Extra &extra : extras) {
            if (extra.numeric) {
                // Numeric extras are rebuilt as one NUM attribute holding every value.
                auto *attr = new Orx::StoredAttrNUM(extra.name);
                for (double v : extra.numbers)
                    attr->append(v);
                item->append(attr);
            } else {
                item->appendSTR(extra.name, extra.text);
            }
        }
    }

    int load(Orx::StoredItem *item, Orx::GFile *file) override
    {
        const Orx::StoredAttr *type = item->get("type");
        const Orx::StoredAttr *entity = item->get("entity");
        // Any other record returns 0 without creating an object.
        if (!type || !type->getAsSTR() || type->valueText() != QLatin1String("entity"))
            return 0;
        if (!entity || !entity->getAsSTR() || entity->valueText() != QLatin1String("probe"))
            return 0;
        const Orx::StoredAttr *gid = item->get("sys_GID");
        // A missing or non-numeric sys_GID gives gid 0. Passing `file` adds the new probe to it.
        auto *probe = new Probe({}, file, gid && gid->getAsNUM() ? gid->getAsNUM()->intValue(0) : 0);
        probe->loadPoints(item);
        // This skips the header attributes and the numeric point and point_rel already read by
        // loadPoints. A textual "point" is kept as an extra.
        for (int i = 0; i < item->count(); ++i) {
            const Orx::StoredAttr *attr = item->attr(i);
            const QByteArray &name = attr->name();
            if (name == "sys_GID" || name == "type" || name == "entity")
                continue;
            if ((name == "point" || name == "point_rel") && attr->getAsNUM())
                continue;
            Extra extra;
            extra.name = name;
            extra.numeric = attr->getAsNUM() != nullptr;
            if (extra.numeric)
                extra.numbers = attr->getAsNUM()->values();
            else
                extra.text = attr->valueText();
            probe->extras.append(extra);
        }
        return 1;
    }

    QList<Extra> extras;
    bool drawLine = false;
};

// Collects every log line.
class LogCapture : public KcLogger
{
public:
    // Installs itself as the logger for its own lifetime and uninstalls itself on destruction.
    LogCapture() { kcSetLogger(this); }
    ~LogCapture() override { kcSetLogger(nullptr); }
    // Each line is takeStreamed()'s result followed by the logged text.
    void log(const char *text) override { lines << takeStreamed() + QString::fromUtf8(text); }
    QStringList lines;
};

// Every test: an idle pool, the probe as the only prototype, no active file,
// and an empty resource root in a temporary folder.
class DrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orx::GObjectPool::instance().resetForTests();
        Orx::StoredFactory::instance().resetPrototypes();
        Orx::StoredFactory::instance().addPrototype(&prototype_);
        ASSERT_TRUE(dir_.isValid());
        // The root is a "root" subfolder of the temporary folder. It is not created here.
        Orx::setRootPath(dir_.path() + QStringLiteral("/root"));
    }
    void TearDown() override
    {
        // The active file is cleared before the pool is reset.
        Orx::ActiveFile::set(nullptr);
        Orx::StoredFactory::instance().resetPrototypes();
        Orx::setRootPath(QString());
        Orx::GObjectPool::instance().resetForTests();
    }

    QString path(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        // An unreadable file reads as "<missing>", so a byte comparison fails with a readable
        // value.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }

    // A loaded file of the given text.
    std::unique_ptr<Orx::GFileObjects> open(const QString &name, const QByteArray &text)
    {
        writeBytes(path(name), text);
        auto file = std::make_unique<Orx::GFileObjects>(path(name));
        // Loading runs through the factory, so probe records become Probes of this file.
        file->load();
        return file;
    }

    static Probe *probe(Orx::GFile *file, int i)
    {
        // Null when object i is not a Probe.
        return dynamic_cast<Probe *>(file->objects_.get(i));
    }

    QTemporaryDir dir_;
    // As a member, the prototype stays alive while registered, from SetUp until TearDown's
    // resetPrototypes.
    Probe prototype_ {QList<QPointF>()};
};
