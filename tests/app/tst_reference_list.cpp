/*
 * Tests the reference list that cad_save_reference writes beside the active drawing and that
 * readRefs and parseRefs read back. The list holds one record per open file in collection order,
 * separated by blank lines: the active file as the single word "this", every other file as
 * "reference:" followed by offset, scale, flip and angle lines. refsPath chooses the list's path,
 * and the writer must not touch the drawing or picture itself. FileCommandsTest supplies the
 * temporary paths, command running and file reading.
 */
#include "FileCommandsFixture.h"
#include "OrxFileReference.h"

#include <QFileInfo>

#include <clocale>

using namespace Orx;

namespace {

class ReferenceList : public FileCommandsTest
{
protected:
    // Opens A (placed), the drawing (active), B; returns the drawing.
    GFile *openExampleFiles()
    {
        auto *a = new GFileObjects(QStringLiteral("A"));
        a->offset_ = QPointF(100, 0);
        a->scale_ = 2;
        // A is placed with offset 100,0, scale 2 and 90 degrees, which the example list records as
        // "offset-num: 100 0", "scale-num: 2" and "angle-num: 90".
        a->angle_ = Angle::fromDegrees(90);
        auto *drawing = new GFileObjects(path("drawing.zrd"));
        auto *b = new GFileObjects(QStringLiteral("B"));
        GFileCol::instance().add(a);
        GFileCol::instance().add(drawing);
        GFileCol::instance().add(b);
        ActiveFile::set(drawing, false, true);
        return drawing;
    }
};

// The list the three example files must produce: A's record, the active drawing as "this", then
// B's record, which ends without a final newline.
const char exampleList[] =
    "reference: A\n"
    "offset-num: 100 0\n"
    "scale-num: 2\n"
    "flipx-num: 0\n"
    "flipy-num: 0\n"
    "angle-num: 90\n"
    "\n"
    "this\n"
    "\n"
    "reference: B\n"
    "offset-num: 0 0\n"
    "scale-num: 1\n"
    "flipx-num: 0\n"
    "flipy-num: 0\n"
    "angle-num: 0";

} // namespace

TEST_F(ReferenceList, WritesTheExampleByteForByte)
{
    openExampleFiles();
    const CommandOutcome outcome = run(QStringLiteral("cad_save_reference"));
    EXPECT_FALSE(outcome.hasError) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.hasResult);
    EXPECT_EQ(readBytes(path("drawing.refs")), QByteArray(exampleList));
    // The drawing itself is never written over.
    EXPECT_FALSE(QFileInfo::exists(path("drawing.zrd")));
}

TEST_F(ReferenceList, ActiveFileAloneAndActiveFileLast)
{
    GFile *drawing = new GFileObjects(path("one.zrd"));
    GFileCol::instance().add(drawing);
    ActiveFile::set(drawing, false, true);
    run(QStringLiteral("cad_save_reference"));
    // A lone active file writes just "this" and a blank line; reading it back gives one record
    // whose file_ is the drawing's own path.
    EXPECT_EQ(readBytes(path("one.refs")), QByteArray("this\n\n"));
    const QList<FileReference> refs = readRefs(path("one.zrd"));
    ASSERT_EQ(refs.size(), 1);
    EXPECT_TRUE(refs[0].isThis_);
    EXPECT_EQ(refs[0].file_, path("one.zrd"));

    GFileCol::instance().moveFile(0, true); // no neighbour: unchanged
    // Inserting C at index 0 puts the active file last: C's record ends in "angle-num: 0" and a
    // blank line, and "this" keeps its own trailing blank line.
    GFileCol::instance().insert(new GFileObjects(QStringLiteral("C")), 0);
    run(QStringLiteral("cad_save_reference"));
    EXPECT_TRUE(readBytes(path("one.refs")).endsWith("angle-num: 0\n\nthis\n\n"));
}

TEST_F(ReferenceList, ReadsTheExampleBack)
{
    writeText(path("drawing.refs"), exampleList);
    const QList<FileReference> refs = readRefs(path("drawing.zrd"));
    ASSERT_EQ(refs.size(), 3);
    EXPECT_FALSE(refs[0].isThis_);
    EXPECT_EQ(refs[0].file_, QStringLiteral("A"));
    EXPECT_EQ(refs[0].offset_, QPointF(100, 0));
    EXPECT_EQ(refs[0].scale_, 2.0);
    EXPECT_EQ(refs[0].angle_, 90.0);
    EXPECT_TRUE(refs[1].isThis_);
    EXPECT_EQ(refs[1].file_, path("drawing.zrd"));
    EXPECT_EQ(refs[2].file_, QStringLiteral("B"));
    EXPECT_EQ(refs[2].scale_, 1.0);
}

TEST_F(ReferenceList, ReaderEdgeCases)
{
    struct Case {
        const char *name;
        QByteArray text;
        int count;
        bool firstIsThis;
        QPointF offset;
        bool flipX;
        bool flipY;
    };
    // Traced rules: a flip is set only for a number equal to 1, so 1.0 counts and 2 does not; a
    // lone offset number leaves y at 0; extra blanks are skipped; an unreadable number is 0; CRLF
    // line ends read like LF; a blank line separates records; empty text gives no records.
    const Case cases[] = {
        {"flip value 2 is not mirrored", "reference: X\nflipx-num: 2\nflipy-num: 2", 1, false, {0, 0}, false, false},
        {"flip value 1.0 is mirrored", "reference: X\nflipx-num: 1.0\nflipy-num: 1", 1, false, {0, 0}, true, true},
        {"one offset number", "reference: X\noffset-num: 5", 1, false, {5, 0}, false, false},
        {"doubled blanks", "reference: X\noffset-num:  5  -7 ", 1, false, {5, -7}, false, false},
        {"no number", "reference: X\noffset-num: abc 3", 1, false, {0, 3}, false, false},
        {"carriage returns", "reference: X\r\noffset-num: 1 2\r\n\r\nthis\r\n\r\n", 2, false, {1, 2}, false, false},
        {"no own record", "reference: X\n\nreference: Y\n", 2, false, {0, 0}, false, false},
        {"only this", "this\n\n", 1, true, {0, 0}, false, false},
        {"empty file", "", 0, false, {0, 0}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<FileReference> refs = parseRefs(QString::fromUtf8(c.text), QStringLiteral("d.zrd"));
        ASSERT_EQ(refs.size(), c.count);
        // An empty list has no first record to inspect.
        if (c.count == 0)
            continue;
        EXPECT_EQ(refs[0].isThis_, c.firstIsThis);
        EXPECT_EQ(refs[0].offset_, c.offset);
        EXPECT_EQ(refs[0].flipX_, c.flipX);
        EXPECT_EQ(refs[0].flipY_, c.flipY);
    }
    // Two paths in one record: the later one wins, one reference only.
    const QList<FileReference> two = parseRefs(QStringLiteral("reference: X\nreference: Y"), QStringLiteral("d.zrd"));
    ASSERT_EQ(two.size(), 1);
    EXPECT_EQ(two[0].file_, QStringLiteral("Y"));
    // A missing list is an empty list.
    EXPECT_TRUE(readRefs(path("missing.zrd")).isEmpty());
}

TEST_F(ReferenceList, NumbersRoundTripExactlyInAnyLocale)
{
    // Writing happens under the comma locale when it exists, so the output must still use decimal
    // points; the locale goes back to "C" before any ASSERT can return early.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    GFile *drawing = openExampleFiles();
    GFile *a = GFileCol::instance().get(0);
    a->offset_ = QPointF(0.1, 1234567.891);
    a->scale_ = 1e10;
    a->angle_ = Angle::fromDegrees(45.5);
    a->mirrorY_ = true;
    const CommandOutcome outcome = run(QStringLiteral("cad_save_reference"));
    std::setlocale(LC_ALL, "C");
    ASSERT_FALSE(outcome.hasError);
    const QByteArray bytes = readBytes(refsPath(drawing->path_));
    // Expected text: 0.1 and 1234567.891 as given, 1e10 as "1e+10", 45.5 degrees as "45.5";
    // reading it back must give the same doubles.
    EXPECT_TRUE(bytes.startsWith("reference: A\noffset-num: 0.1 1234567.891\nscale-num: 1e+10\n"
                                 "flipx-num: 1\nflipy-num: 0\nangle-num: 45.5\n\n"))
        << bytes.constData();
    const QList<FileReference> refs = readRefs(drawing->path_);
    ASSERT_EQ(refs.size(), 3);
    EXPECT_EQ(refs[0].offset_, a->offset_);
    EXPECT_EQ(refs[0].scale_, 1e10);
    EXPECT_DOUBLE_EQ(refs[0].angle_, 45.5);
    EXPECT_TRUE(refs[0].flipX_);
    EXPECT_FALSE(refs[0].flipY_);
    // The skip comes last, so the C-locale checks above still run and count.
    if (!german)
        GTEST_SKIP() << "de_DE.UTF-8 not available; checked in the C locale only";
}

TEST_F(ReferenceList, PathsNeverLandOnTheDrawing)
{
    // Only a trailing lowercase ".zrd" on the file name is replaced; a ".zrd" folder is left
    // alone, and any other ending, ".ZRD" included, gets ".refs" appended.
    EXPECT_EQ(refsPath(QStringLiteral("/d/a.zrd")), QStringLiteral("/d/a.refs"));
    EXPECT_EQ(refsPath(QStringLiteral("/p.zrd/a.zrd")), QStringLiteral("/p.zrd/a.refs"));
    EXPECT_EQ(refsPath(QStringLiteral("/d/a.zrdx")), QStringLiteral("/d/a.zrdx.refs"));
    EXPECT_EQ(refsPath(QStringLiteral("/d/pic.png")), QStringLiteral("/d/pic.png.refs"));
    EXPECT_EQ(refsPath(QStringLiteral("/d/x.orximgd")), QStringLiteral("/d/x.orximgd.refs"));
    EXPECT_EQ(refsPath(QStringLiteral("/d/a.ZRD")), QStringLiteral("/d/a.ZRD.refs"));
}

TEST_F(ReferenceList, PictureListGoesBesideThePicture)
{
    const QByteArray picture("not really a picture");
    writeText(path("pic.png"), picture);
    auto *file = new GFileObjects(path("pic.png"));
    GFileCol::instance().add(file);
    ActiveFile::set(file, false, true);
    EXPECT_FALSE(run(QStringLiteral("cad_save_reference")).hasError);
    // The picture's bytes are unchanged and its list is written as pic.png.refs.
    EXPECT_EQ(readBytes(path("pic.png")), picture);
    EXPECT_EQ(readBytes(path("pic.png.refs")), QByteArray("this\n\n"));
}

TEST_F(ReferenceList, FailedWriteIsReported)
{
    auto *file = new GFileObjects(path("no/such/folder/a.zrd"));
    GFileCol::instance().add(file);
    ActiveFile::set(file, false, true);
    const CommandOutcome outcome = run(QStringLiteral("cad_save_reference"));
    EXPECT_TRUE(outcome.hasError);
    // A list aimed at a folder that does not exist makes the command report an error starting with
    // this text.
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("reference list could not be written")));
}

TEST_F(ReferenceList, NoActiveFileWritesNothing)
{
    GFileCol::instance().add(new GFileObjects(path("a.zrd")));
    const CommandOutcome outcome = run(QStringLiteral("cad_save_reference"));
    // Without an active file the command succeeds and writes no list.
    EXPECT_FALSE(outcome.hasError);
    EXPECT_FALSE(QFileInfo::exists(path("a.refs")));
}
