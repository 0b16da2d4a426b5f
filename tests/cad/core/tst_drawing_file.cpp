/*
 * Tests reading and writing the drawing format. A two-record fixture must load into two Probe
 * objects and save back byte for byte, under the C locale and under a comma-decimal locale. Blank
 * lines, CRLF, key suffixes, line breaks and carriage returns in text values, and large files must
 * read and write consistently. Further tests cover object gids, reloading, the placement transform
 * between file and global coordinates, and bounds. Hostile input must load without changing the
 * file on disk, bad glue targets must be logged, and failed or refused saves must change nothing.
 */
#include "drawing_support.h"

#include "OrxGLoadSave.h"
#include "OrxUpdateLock.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <clocale>
#include <cmath>
#include <random>

using namespace Orx;

namespace {

// Every line as the format writes it: key, ": ", blanks to column 19 (at
// least one), value; an empty line after each record.
const QByteArray fixture =
    "sys_GID-num:      2\n"
    "type:             entity\n"
    "entity:           probe\n"
    "point-num:        12.5 -3\n"
    "point-num:        1234567 1e-05\n"
    "size-num:         1000\n"
    "label:            colons: kept: whole \xc3\xa4\xe2\x9c\x93\n"
    "transparency-num:  0.9\n"
    "abcdefghijk-num:  1 2 3\n"
    "empty-num:        \n"
    "x-num-str:        text that looks numeric\n"
    "\n"
    "sys_GID-num:      40\n"
    "type:             entity\n"
    "entity:           probe\n"
    "point-num:        0.1 -0\n"
    "point_rel-num:    13.5 -3 2 0\n"
    "\n";

// Sets the whole C locale for one scope and restores the previous locale on destruction, also when
// the requested one is missing; ok() reports whether it was set.
class LocaleGuard
{
public:
    explicit LocaleGuard(const char *name)
    {
        // The name is copied because the pointer setlocale returns may be overwritten by the next
        // call.
        saved_ = std::setlocale(LC_ALL, nullptr);
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string saved_;
    bool ok_;
};

} // namespace

using DrawingFile = DrawingTest;

TEST_F(DrawingFile, FixtureLoadsAndSavesByteForByte)
{
    // The comma locale is where number formatting could change bytes; a locale that is not
    // available is skipped rather than failed.
    for (const char *locale : {"C", "de_DE.UTF-8"}) {
        LocaleGuard guard(locale);
        if (!guard.ok())
            continue;
        auto file = open(QStringLiteral("fixture.zrd"), fixture);
        // Two records, separated by the empty lines.
        ASSERT_EQ(file->objects_.count(), 2) << locale;

        const Probe *first = probe(file.get(), 0);
        ASSERT_EQ(first->points_.count(), 2);
        EXPECT_EQ(first->gid_, 2);
        EXPECT_EQ(first->points_.at(0)->xy(), QPointF(12.5, -3));
        EXPECT_EQ(first->points_.at(1)->xy(), QPointF(1234567, 1e-05));
        // The extras are size, label, transparency, abcdefghijk, empty and x-num, in that order.
        // Number 4 is numeric with no numbers. Number 5 keeps "-num" in its name because the final
        // "-str" marks it as text.
        ASSERT_EQ(first->extras.size(), 6);
        EXPECT_EQ(first->extras[1].text, QString::fromUtf8("colons: kept: whole \xc3\xa4\xe2\x9c\x93"));
        EXPECT_TRUE(first->extras[4].numeric);
        EXPECT_TRUE(first->extras[4].numbers.isEmpty());
        EXPECT_FALSE(first->extras[5].numeric);
        EXPECT_EQ(first->extras[5].name, QByteArray("x-num"));

        const Probe *second = probe(file.get(), 1);
        EXPECT_EQ(second->gid_, 40);
        ASSERT_NE(second->points_.at(1)->asRel(), nullptr);
        // The glued point's target is gid 2, the first record.
        EXPECT_EQ(second->points_.at(1)->asRel()->objectGid(), 2);
        // Loading alone does not mark the file modified.
        EXPECT_FALSE(file->modified_);

        const QString copy = path(QStringLiteral("copy.zrd"));
        QString error;
        // writeObjects writes to another path, while save below rewrites the drawing's own file.
        ASSERT_TRUE(file->writeObjects(copy, &error)) << error.toStdString();
        EXPECT_EQ(readBytes(copy), fixture) << locale;
        // Saving in place writes the same bytes again.
        ASSERT_TRUE(file->save(&error)) << error.toStdString();
        EXPECT_EQ(readBytes(file->path_), fixture) << locale;
    }
}

TEST_F(DrawingFile, BlankLinesAndCrLfReadTheSame)
{
    QByteArray messy = "\n\n   \n" + fixture;
    messy.replace("\n\nsys_GID-num:      40", "\n\n\n  \n\r\nsys_GID-num:      40");
    messy.replace("\n", "\r\n");
    // Leading blank lines, blank and blank-only lines between records, and CRLF endings are used.
    // chop(4) removes the last two CRLF pairs, so the last line has no line end.
    messy.chop(4);   // no line end after the last record
    auto file = open(QStringLiteral("messy.zrd"), messy);
    // drawingText writes the canonical form, which equals the fixture.
    EXPECT_EQ(file->drawingText().toUtf8(), fixture);
}

TEST_F(DrawingFile, KeySuffixesAndPadding)
{
    auto file = open(QStringLiteral("keys.zrd"),
                     "type: entity\nentity:probe\nsize-num-num: 4\nname-str: a-str\n"
                     "value-num:   1  2   x 3\nlong_name_of_a_key: v\n");
    ASSERT_EQ(file->objects_.count(), 1);
    const Probe *p = probe(file.get(), 0);
    ASSERT_EQ(p->extras.size(), 4);
    // Both "-num" suffixes are removed from "size-num-num".
    EXPECT_EQ(p->extras[0].name, QByteArray("size"));
    EXPECT_EQ(p->extras[0].numbers, QVector<double>({4}));
    EXPECT_EQ(p->extras[1].name, QByteArray("name"));
    // Only the key's suffix counts, so a value ending in "-str" stays text as written.
    EXPECT_EQ(p->extras[1].text, QStringLiteral("a-str"));
    // The token x reads as 0, so all four numbers are kept.
    EXPECT_EQ(p->extras[2].numbers, QVector<double>({1, 2, 0, 3}));
    EXPECT_EQ(p->extras[3].text, QStringLiteral("v"));
    const QString text = file->drawingText();
    // The 18-character key with its colon already reaches the value column, so only the minimum
    // padding follows: ": " and one more blank.
    EXPECT_TRUE(text.contains(QStringLiteral("\nlong_name_of_a_key:  v\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nvalue-num:        1 2 0 3\n")));
}

TEST_F(DrawingFile, LineBreaksInTextValuesAreWrittenAsBlanks)
{
    GFileObjects file(path(QStringLiteral("breaks.zrd")));
    file.load();
    auto *p = new Probe({QPointF(1, 2)}, &file);
    p->extras.append({"label", false, {}, QString()});
    p->extras.last().text = QString::fromUtf8("one\ntwo\r\nthree") + QChar(0) + QStringLiteral("four");
    p->extras.append({"note", false, {}, QStringLiteral("a\nentity: other")});
    ASSERT_TRUE(file.save());

    const QByteArray bytes = readBytes(file.path_);
    // Each \n, \r and NUL becomes one blank, so "two\r\nthree" turns into "two  three" with two
    // blanks.
    EXPECT_TRUE(bytes.contains("\nlabel:            one two  three four\n")) << bytes.constData();
    // The note's embedded "entity:" line stays inside the value, so the file still ends one
    // record.
    EXPECT_EQ(bytes.count("\n\n"), 1);   // still one record

    GFileObjects again(file.path_);
    again.load();
    ASSERT_EQ(again.objects_.count(), 1);
    // Reading the file back gives the same one object with both extras.
    EXPECT_EQ(probe(&again, 0)->extras.size(), 2);
}

TEST_F(DrawingFile, TextValuesReadBackAsTheyAreWritten)
{
    // A CR inside a line is part of the value; written as a blank it must
    // not leave blanks in front that the reader would skip.
    const struct
    {
        QByteArray value;
        QByteArray written;
    } cases[] = {
        {"\r\r\r\r  dashdot", "dashdot"},
        {"\r\r", ""},
        {"\r x\ry ", "x y "},
        {"a\r\rb", "a  b"},
        {"plain", "plain"},
    };
    // A CR inside a value is written as a blank, and blanks in front of the value are dropped.
    // "\r\r\r\r  dashdot" gives "dashdot", "a\r\rb" gives "a  b", and the trailing blank of "x y "
    // stays.
    for (const auto &c : cases) {
        // The value follows "style: " on its own line inside one record.
        const QByteArray text = "type: entity\nentity: probe\nstyle: " + c.value + "\n";
        auto file = open(QStringLiteral("cr.zrd"), text);
        ASSERT_EQ(file->objects_.count(), 1);
        const QByteArray saved = file->drawingText().toUtf8();
        EXPECT_TRUE(saved.contains("\nstyle:            " + c.written + "\n")) << saved.constData();

        auto again = open(QStringLiteral("cr-again.zrd"), saved);
        ASSERT_EQ(again->objects_.count(), 1);
        ASSERT_EQ(probe(again.get(), 0)->extras.size(), 1);
        EXPECT_EQ(probe(again.get(), 0)->extras[0].text, QString::fromUtf8(c.written));
        // Saving the re-read file gives the same text again, so the written form is stable.
        EXPECT_EQ(again->drawingText().toUtf8(), saved);
    }

    // Blanks in front of a value the program set are not written either.
    GFileObjects file(path(QStringLiteral("lead.zrd")));
    file.load();
    auto *p = new Probe({QPointF(1, 2)}, &file);
    // Leading blanks in a value set by code are also dropped on write.
    p->extras.append({"label", false, {}, QStringLiteral("   three blanks")});
    ASSERT_TRUE(file.save());
    EXPECT_TRUE(readBytes(file.path_).contains("\nlabel:            three blanks\n"));
}

TEST_F(DrawingFile, GidsOfNewAndLoadedObjects)
{
    GFileObjects fresh(path(QStringLiteral("new.zrd")));
    fresh.load();
    UpdateLock lock;
    // New objects in an empty file get 2, 5 and 8: each gid is 3 above the last.
    EXPECT_EQ((new Probe({}, &fresh))->gid_, 2);
    EXPECT_EQ((new Probe({}, &fresh))->gid_, 5);
    EXPECT_EQ((new Probe({}, &fresh))->gid_, 8);

    auto loaded = open(QStringLiteral("forty.zrd"), "sys_GID-num: 40\ntype: entity\nentity: probe\n");
    EXPECT_EQ(probe(loaded.get(), 0)->gid_, 40);
    // After a loaded gid of 40, the next new object gets 43.
    EXPECT_EQ((new Probe({}, loaded.get()))->gid_, 43);

    // The pre-pass truncates, ignores text gids and clamps huge ones.
    auto fraction = open(QStringLiteral("frac.zrd"),
                         "sys_GID-num: 7.9\ntype: nothing\n\nsys_GID: 99\ntype: nothing\n");
    // 7.9 truncates to 7 and the text-valued sys_GID 99 is ignored. Records of type "nothing" make
    // no objects.
    EXPECT_EQ(fraction->gidCounter_, 7);
    EXPECT_EQ(fraction->objects_.count(), 0);
    auto huge = open(QStringLiteral("huge.zrd"),
                     "sys_GID-num: 1e300\ntype: entity\nentity: probe\n");
    // 1e300 is clamped to the largest int, and a new object stays at that value.
    EXPECT_EQ(huge->gidCounter_, std::numeric_limits<int>::max());
    auto *after = new Probe({}, huge.get());
    EXPECT_EQ(after->gid_, std::numeric_limits<int>::max());

    // A record without a gid takes one above every gid of the file, also
    // those of records after it.
    auto late = open(QStringLiteral("late.zrd"),
                     "type: entity\nentity: probe\n\nsys_GID-num: 90\ntype: entity\nentity: probe\n");
    ASSERT_EQ(late->objects_.count(), 2);
    // The record without a gid gets a gid above 90, although 90 appears only after it in the file.
    EXPECT_GT(probe(late.get(), 0)->gid_, 90);
    EXPECT_EQ(probe(late.get(), 1)->gid_, 90);
}

TEST_F(DrawingFile, LargeDrawingSavesAsItReads)
{
    // Several megabytes, so the writer goes through many pieces.
    QByteArray text;
    // 4000 copies of the two-record fixture give 8000 objects.
    for (int i = 0; i < 4000; ++i)
        text += fixture;
    auto file = open(QStringLiteral("large.zrd"), text);
    ASSERT_EQ(file->objects_.count(), 8000);
    const QString copy = path(QStringLiteral("large-copy.zrd"));
    QString error;
    ASSERT_TRUE(file->writeObjects(copy, &error)) << error.toStdString();
    // The comparison uses == inside EXPECT_TRUE, so a failure does not print the megabytes of both
    // sides.
    EXPECT_TRUE(readBytes(copy) == text);
}

TEST_F(DrawingFile, LoadingTwiceReadsOnceAndReloadGivesNewObjects)
{
    auto file = open(QStringLiteral("twice.zrd"), fixture);
    const ObjectDisplable *before = file->objects_.get(0);
    const QString id = before->id();
    // A second load of a loaded file adds nothing: the count is still two.
    file->load();
    EXPECT_EQ(file->objects_.count(), 2);
    file->unload();
    // unload clears loaded_ and removes every object.
    EXPECT_FALSE(file->loaded_);
    EXPECT_EQ(file->objects_.count(), 0);
    file->load();
    ASSERT_EQ(file->objects_.count(), 2);
    // Reloading creates new objects with new ids, but they keep the gids stored in the file.
    EXPECT_NE(file->objects_.get(0)->id(), id);
    EXPECT_EQ(file->objects_.get(0)->gid_, 2);
}

TEST_F(DrawingFile, FirstSavedSkipsLeadingObjects)
{
    auto file = open(QStringLiteral("skip.zrd"), fixture);
    // firstSaved_ is the index of the first object written: 2 skips both records and 1 starts with
    // the second.
    file->firstSaved_ = 2;
    EXPECT_EQ(file->drawingText(), QString());
    file->firstSaved_ = 1;
    EXPECT_TRUE(file->drawingText().startsWith(QStringLiteral("sys_GID-num:      40\n")));
}

TEST_F(DrawingFile, PlacementRoundTripsForEveryCombination)
{
    const double scales[] = {1.0, 2.5, 0.001, -3.0, 1e6};
    const double angles[] = {0.0, 0.3, Angle::pi / 2, Angle::pi, 5.5};
    const QPointF points[] = {{0, 0}, {1, -2}, {-1234.5, 0.001}, {1e5, 3e4}};
    GFileObjects file(path(QStringLiteral("placed.zrd")));
    file.offset_ = QPointF(100.25, -7);
    // Every mix of the two mirror flags, five scales including a negative one, five angles and
    // four points must survive a trip to global coordinates and back.
    for (int mirrors = 0; mirrors < 4; ++mirrors) {
        file.mirrorX_ = mirrors & 1;
        file.mirrorY_ = mirrors & 2;
        for (double scale : scales) {
            file.scale_ = scale;
            for (double angle : angles) {
                file.angle_ = Angle::fromRadians(angle);
                for (const QPointF &p : points) {
                    const QPointF back = file.toLocal(file.toGlobal(p));
                    // The tolerance grows with the larger coordinate and is never below 1e-9; for
                    // (1e5, 3e4) it is 1e-4.
                    const double tolerance = 1e-9 * std::max({1.0, std::abs(p.x()), std::abs(p.y())});
                    EXPECT_NEAR(back.x(), p.x(), tolerance) << mirrors << " " << scale << " " << angle;
                    EXPECT_NEAR(back.y(), p.y(), tolerance) << mirrors << " " << scale << " " << angle;
                    // With scale 1 and angle 0 the trip must be exact.
                    if (scale == 1.0 && angle == 0.0) {
                        EXPECT_EQ(back, p);
                    }
                }
            }
        }
    }
    // The order of the steps: mirror, scale, rotate, offset.
    file.mirrorX_ = false;
    file.mirrorY_ = true;
    file.scale_ = 2;
    file.angle_ = Angle::fromRadians(Angle::pi / 2);
    // (1, 1) mirrored in y is (1, -1), scaled by 2 it is (2, -2), turned by 90 degrees it is (2,
    // 2), and after the offset it is (102.25, -5).
    const QPointF g = file.toGlobal(QPointF(1, 1));
    EXPECT_NEAR(g.x(), 100.25 + 2, 1e-12);
    EXPECT_NEAR(g.y(), -7 + 2, 1e-12);
    // A scale that cannot be undone leaves toLocal finite.
    file.scale_ = 0;
    // Scale 0 cannot be inverted, yet toLocal must still give finite numbers.
    const QPointF l = file.toLocal(QPointF(3, 4));
    EXPECT_TRUE(std::isfinite(l.x()) && std::isfinite(l.y()));
}

TEST_F(DrawingFile, PlacedFileSavedAndReopenedIsUnchanged)
{
    writeBytes(path(QStringLiteral("placed.zrd")), fixture);
    // The same placement is applied to the file and to its reopened copy.
    auto place = [](GFile &f) {
        f.offset_ = QPointF(50, -20);
        f.scale_ = 2.5;
        f.angle_ = Angle::fromDegrees(30);
        f.mirrorX_ = true;
    };
    GFileObjects file(path(QStringLiteral("placed.zrd")));
    place(file);
    // The placement is set before loading, so loaded points are shown in global coordinates.
    file.load();
    const QPointF shown = probe(&file, 0)->point(0);
    EXPECT_EQ(shown, file.toGlobal(QPointF(12.5, -3)));
    // Marking everything changed recalculates glue in file coordinates: the
    // glued point keeps its offset from its target's stored vertex.
    {
        UpdateLock lock;
        file.refreshObjects();
    }
    EXPECT_EQ(probe(&file, 1)->points_.at(1)->xy(), QPointF(13.5, -3));
    ASSERT_TRUE(file.save());
    // The placement does not reach the saved bytes.
    EXPECT_EQ(readBytes(file.path_), fixture);

    GFileObjects again(file.path_);
    place(again);
    again.load();
    EXPECT_EQ(probe(&again, 0)->point(0), shown);
    // A second file with the same placement shows the same points, glued ones included.
    EXPECT_EQ(probe(&again, 1)->point(1), probe(&file, 1)->point(1));
}

TEST_F(DrawingFile, BoundSkipsEmptyBounds)
{
    GFileObjects file(path(QStringLiteral("bound.zrd")));
    // A file without objects has an empty bound.
    EXPECT_TRUE(file.bound().isEmpty());
    UpdateLock lock;
    new Probe({}, &file);
    new Probe({QPointF(-5, -6), QPointF(-4, -2)}, &file);
    new Probe({}, &file);
    new Probe({QPointF(3, 1)}, &file);
    // Probes without points have empty bounds and are skipped, so the union spans x from -5 to 3
    // and y from -6 to 1.
    EXPECT_EQ(file.bound(), Box2(-5, 3, -6, 1));
}

TEST_F(DrawingFile, HostileFilesLoadWithoutCrashAndStayUntouched)
{
    // A fixed seed gives the same random bytes on every run.
    std::mt19937 random(7);
    QByteArray binary(4096, '\0');
    for (char &c : binary)
        c = static_cast<char>(random() & 0xff);
    QByteArray withNul = fixture;
    // Nine bytes, starting with two NULs, are inserted inside the first record.
    withNul.insert(30, QByteArray("\0\0garbage", 9));
    // The cases are truncated fixtures, random bytes, embedded NULs, infinite, NaN and huge
    // numbers, and extreme gids and glue fields. They also include bad glue targets, keys made
    // only of colons and suffixes, one 200000-byte line, and stray non-text bytes.
    const QByteArray cases[] = {
        fixture.left(fixture.size() / 2),
        fixture.left(37),
        binary,
        withNul,
        "type: entity\nentity: probe\npoint-num: 1e999 -1e999\npoint-num: nan inf\n",
        "type: entity\nentity: probe\npoint-num: 99999999999999999999999 -1e308\n",
        "sys_GID-num: -99999999999999\ntype: entity\nentity: probe\n"
        "point_rel-num: 1 2 99999999999 -5\npoint_rel-num: 3\npoint_rel-num:\n"
        "point_rel: text 1 2 3\npoint_rel-num: 1 2 -2147483648 2147483647\n",
        "sys_GID-num: 3\ntype: entity\nentity: probe\npoint-num: 0 0\n\n"
        "type: entity\nentity: probe\npoint_rel-num: 5 5 3 7\npoint_rel-num: 5 5 3 -1\n"
        "point_rel-num: 5 5 12345 0\n",
        ":\n::::\n-num:\n-num-num: 1\n: : :\n\n\n",
        QByteArray(200000, 'x'),
        "\xef\xbb\xbftype: entity\n\xff\xfe\nentity: probe\n",
    };
    int n = 0;
    for (const QByteArray &bytes : cases) {
        LogCapture log;
        const QString name = QStringLiteral("hostile%1.zrd").arg(n++);
        writeBytes(path(name), bytes);
        auto file = std::make_unique<GFileObjects>(path(name));
        file->load();
        for (const ObjectDisplable *object : file->objects_) {
            for (int i = 0; i < object->points_.count(); ++i) {
                const QPointF p = object->point(i);
                // Every loaded point must be finite, whatever numbers the file held.
                EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << n;
            }
        }
        {
            UpdateLock lock;
            // The refresh recomputes glued points inside a batch and must also cope with the bad
            // input.
            file->refreshObjects();
        }
        file->unload();
        file.reset();
        // Loading, refreshing and unloading never write, so the file on disk is unchanged.
        EXPECT_EQ(readBytes(path(name)), bytes) << n;
    }
}

TEST_F(DrawingFile, BadGlueTargetsAreLoggedAndLeftInPlace)
{
    LogCapture log;
    auto file = open(QStringLiteral("badglue.zrd"),
                     "sys_GID-num: 3\ntype: entity\nentity: probe\npoint-num: 0 0\n\n"
                     "sys_GID-num: 6\ntype: entity\nentity: probe\n"
                     "point_rel-num: 5 5 3 7\npoint_rel-num: 6 6 3 -1\npoint_rel-num: 7 7 12345 0\n");
    ASSERT_EQ(file->objects_.count(), 2);
    // One log line reports all three bad glue targets together.
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.first().contains(QStringLiteral("3 glued point(s)")));
    Probe *target = probe(file.get(), 0);
    Probe *glued = probe(file.get(), 1);
    {
        UpdateLock lock;
        target->move(QPointF(1, 1));
        target->modifiedSet();
    }
    // Moving the target does not move these points; they keep the positions that were read.
    EXPECT_EQ(glued->points_.point(0), QPointF(5, 5));
    EXPECT_EQ(glued->points_.point(1), QPointF(6, 6));
    EXPECT_EQ(glued->points_.point(2), QPointF(7, 7));
    // They are saved as they were read.
    EXPECT_TRUE(file->drawingText().contains(QStringLiteral("point_rel-num:    6 6 3 -1\n")));
}

TEST_F(DrawingFile, SaveFailureKeepsCounterAndFile)
{
    // A plain file where the drawing's folder should be makes the write fail.
    writeBytes(path(QStringLiteral("blocker")), "not a folder");
    GFileObjects file(path(QStringLiteral("blocker/inside.zrd")));
    file.load();
    new Probe({QPointF(1, 1)}, &file);
    file.changeCounter_ = 3;
    QString error;
    EXPECT_FALSE(file.save(&error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write "))) << error.toStdString();
    // A failed save leaves the change counter, the modified flag and the blocking file as they
    // were.
    EXPECT_EQ(file.changeCounter_, 3);
    EXPECT_TRUE(file.modified_);
    EXPECT_EQ(readBytes(path(QStringLiteral("blocker"))), QByteArray("not a folder"));
}

TEST_F(DrawingFile, FileThatWasNotReadIsNeverSavedOver)
{
    // Exists but cannot be read: a folder in the drawing's place.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder.zrd"))));
    LogCapture log;
    GFileObjects unreadable(path(QStringLiteral("folder.zrd")));
    unreadable.load();
    // A folder at the drawing's path loads as Unreadable and logs once.
    EXPECT_EQ(unreadable.readStatus(), ReadStatus::Unreadable);
    EXPECT_EQ(log.lines.size(), 1);
    new Probe({QPointF(1, 1)}, &unreadable);
    unreadable.changeCounter_ = 1;
    QString error;
    // A file that exists but was not read is refused, so its contents cannot be replaced by the
    // object added here.
    EXPECT_FALSE(unreadable.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("could not be read")));
    EXPECT_EQ(unreadable.changeCounter_, 1);
    EXPECT_TRUE(QFileInfo(unreadable.path_).isDir());

    // Exists and was never loaded (or was unloaded): refused as well.
    writeBytes(path(QStringLiteral("other.zrd")), fixture);
    GFileObjects notLoaded(path(QStringLiteral("other.zrd")));
    // Saves are refused both for a file never loaded and for one loaded and then unloaded, and the
    // bytes stay as written.
    EXPECT_FALSE(notLoaded.save(&error));
    notLoaded.load();
    notLoaded.unload();
    EXPECT_FALSE(notLoaded.save(&error));
    EXPECT_EQ(readBytes(notLoaded.path_), fixture);

    // A new file may be written, and written again.
    GFileObjects fresh(path(QStringLiteral("fresh.zrd")));
    new Probe({QPointF(2, 2)}, &fresh);
    // A path with no file yet can be saved without loading, and after another Probe a second save
    // succeeds and writes both records.
    EXPECT_TRUE(fresh.save(&error)) << error.toStdString();
    new Probe({QPointF(3, 3)}, &fresh);
    EXPECT_TRUE(fresh.save(&error)) << error.toStdString();
    EXPECT_EQ(readBytes(fresh.path_).count("entity:           probe\n"), 2);
}

TEST_F(DrawingFile, ReaderTakesAGivenSource)
{
    class Source : public GLoadSave
    {
    public:
        Source() : GLoadSave(QStringLiteral("memory")) {}
        // The fixture is returned from memory and reported as read, so loading does not read the
        // path.
        std::unique_ptr<QIODevice> open(ReadStatus &status) override
        {
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(QByteArray(fixture));
            buffer->open(QIODevice::ReadOnly);
            status = ReadStatus::Read;
            return buffer;
        }
    };
    // Reading goes through the given source, while the path still decides the file name and the
    // folder relative names resolve against.
    GFileObjects file(path(QStringLiteral("unused.zrd")), new Source);
    file.load();
    EXPECT_EQ(file.objects_.count(), 2);
    EXPECT_EQ(file.typeName(), QStringLiteral("OBJECTS"));
    EXPECT_EQ(file.asObjects(), &file);
    EXPECT_EQ(file.asImage(), nullptr);
    EXPECT_EQ(file.fileName(), QStringLiteral("unused.zrd"));
    // A relative name resolves against the drawing's folder.
    EXPECT_EQ(file.resolvePath(QStringLiteral("x.png")), path(QStringLiteral("x.png")));
}
