/*
 * Tests the command that prints each paper-space sheet of the active drawing to the image files
 * its targets name. The fixture makes a temporary root with a "drawing" folder and an "outside"
 * folder, makes a drawing in the first one active, puts one view in a scene and pushes the command
 * onto the command queue. Entering a point in that view then runs the print. Texts of the form
 * $$name$$=value define variables that targets may refer to. The tests cover parsing and
 * substitution, refusal of targets that leave the drawing's folder, refusal of huge or empty
 * sheets, and that a failed write leaves the older file as it was.
 */
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject2_text.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_papperSpace.h"
#include "OrxCadObject_text.h"
#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_print_papperSpace.h"
#include "OrxCmd_void.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxGFileObjects.h"
#include "OrxImageFile.h"
#include "OrxPrintPixmap.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxUpdateLock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

using namespace Orx;

namespace {

// Stores each message with whatever takeStreamed returns in front of it, so a test can count the
// lines the command logged.
class LogCapture : public KcLogger
{
public:
    void log(const char *text) override { lines_ << takeStreamed() + QString::fromUtf8(text); }
    QStringList lines_;
};

// A folder "outside" beside the drawing's folder "drawing", the drawing
// active in it, a view showing a scene and the command started.
class PrintPapperSpace : public ::testing::Test
{
protected:
    // Setting qprintPixToPap_ to 1 gives one pixel per millimetre of sheet, so a sheet of 40 x 30
    // mm becomes a 40 x 30 pixel image. The command is pushed last, once the view exists and the
    // drawing it prints is active.
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("drawing")));
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("outside")));
        setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        CadSettings::instance()->reset();
        CadSettings::instance()->qprintPixToPap_ = 1;
        kcSetLogger(&log_);
        scene_ = std::make_unique<Scene>();
        view_ = new Display(Point2F(0, 0), 0.001);
        scene_->pack()->addDisplay(view_);
        file_ = std::make_unique<GFileObjects>(drawingPath(QStringLiteral("plan.zrd")));
        ActiveFile::set(file_.get());
        cmd_ = new Cmd_print_papperSpace;
        cmdQueue->push(cmd_, false);
    }
    void TearDown() override
    {
        // The empty command takes the print command's place on the queue before the file and scene
        // it works with are destroyed. Settings and the root path then go back to their defaults
        // for the next test.
        cmdQueue->push(new Cmd_void, false);
        ActiveFile::set(nullptr);
        file_.reset();
        scene_.reset();
        kcSetLogger(nullptr);
        CadSettings::instance()->reset();
        setRootPath(QString());
    }

    // Every test writes under the temporary root, so snapshot sees all of it.
    QString drawingPath(const QString &name) const { return root_.filePath(QStringLiteral("drawing/") + name); }
    QString outsidePath(const QString &name) const { return root_.filePath(QStringLiteral("outside/") + name); }

    // A sheet of w x h mm at (x, y) with unit 1.
    CadObject_papperSpace *addSpace(const QStringList &targets, double w = 40, double h = 30, double scale = 10,
                                    QPointF at = QPointF(0, 0))
    {
        UpdateLock lock;
        auto *space = new CadObject_papperSpace(Point2F(at), scale, 1.0, w, h, file_.get());
        // Targets are stored as UTF-8 bytes and may hold $$name$$ references, which the command
        // replaces before it writes.
        for (const QString &t : targets)
            space->targets_.append(t.toUtf8());
        return space;
    }
    void addText(const QString &text)
    {
        // Used with $$name$$=value texts, which define the variables the targets refer to.
        UpdateLock lock;
        // Far from every sheet.
        new CadObject_text(text, Point2F(-90000, 90000), file_.get(), Color(0, 0, 0), false, Color(0, 0, 0));
    }
    // Entering a point in the fixture's view is what runs the print; the command asks for nothing
    // else.
    void point() { cmdQueue->enterPoint(Point3(123, 456, 0), view_); }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // An ASSERT in a helper returns from the helper only. The failure is still recorded, and
        // the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty bytes, so snapshot still lists it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every file under the temporary root, by relative path, with its
    // content.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        // Hidden and system files count too, so a leftover temporary file would show up. Without
        // FollowSymlinks the iterator does not enter a linked directory, but a link to a file is
        // listed and read through to its target's content.
        QDirIterator it(root_.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(root_.path()).relativeFilePath(path), readAll(path));
        }
        return files;
    }

    LogCapture log_;
    QTemporaryDir root_;
    std::unique_ptr<Scene> scene_;
    Display *view_ = nullptr; // owned by the scene's pack
    std::unique_ptr<GFileObjects> file_;
    Cmd_print_papperSpace *cmd_ = nullptr; // owned by the command stack
};

// The definition as the regular expression \$\$(.*?)\$\$=(.*) in the
// ECMAScript grammar reads it: the reference the hand-written reader must
// agree with.
bool regexVariable(const std::string &text, std::string *name, std::string *value)
{
    // regex_match needs the whole text to match, and . stops at a line terminator, so
    // "$$nr$$=1\n2" defines nothing. The lazy first group takes the shortest name followed by $$=.
    // So "$$a$$b$$=c" gives name a$$b and value c, while "$$a$$=b$$=c" gives name a and value
    // b$$=c.
    static const std::regex definition("\\$\\$(.*?)\\$\\$=(.*)", std::regex::ECMAScript);
    std::smatch match;
    if (!std::regex_match(text, match, definition))
        return false;
    *name = match[1];
    *value = match[2];
    return true;
}

} // namespace

TEST(PapperSpaceVariables, ReadAsTheRegularExpressionDoesWithoutItsLimits)
{
    // The texts cover empty names and values, stray or extra $$, text before the opening $$,
    // spaces around the name, and a line break or carriage return. The regular expression judges
    // each one first.
    const char *texts[] = {
        "$$nr$$=A-12", "$$nr$$=", "$$$$=v", "$$$=x", "$$a$$b$$=c", "$$a$$=b$$=c", "x$$nr$$=1", "$$nr$$=1\n2",
        "$$nr$$=1\r", "$$nr$$ =1", "$$nr=1", "$$", "", "$$\xc3\xa9$$=\xc5\xbe", "$$ a $$= b ", "$$$$$$=",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        std::string regexName, regexValue;
        const bool expected = regexVariable(text, &regexName, &regexValue);
        QString name, value;
        // ASSERT, since after a wrong answer the name and value below are not worth comparing.
        ASSERT_EQ(Cmd_print_papperSpace::parseVariable(QString::fromUtf8(text), &name, &value), expected);
        if (expected) {
            EXPECT_EQ(name.toStdString(), regexName);
            EXPECT_EQ(value.toStdString(), regexValue);
        }
    }
    // A text far longer than a backtracking engine can take.
    const QString longValue(4 * 1024 * 1024, QLatin1Char('v'));
    QString name, value;
    ASSERT_TRUE(Cmd_print_papperSpace::parseVariable(QStringLiteral("$$n$$=") + longValue, &name, &value));
    EXPECT_EQ(name, QStringLiteral("n"));
    EXPECT_EQ(value, longValue);
    EXPECT_FALSE(Cmd_print_papperSpace::parseVariable(QStringLiteral("$$") + longValue, &name, &value));
}

TEST(PapperSpaceVariables, AppliedInOrderToTheFirstReferenceOnly)
{
    // Each pair is (value, name), the order collectVariables returns. Traced: the first $$a$$
    // becomes 1, $$c$$ becomes $$b$$, the next $$a$$ becomes 2, and that new $$b$$ then becomes B.
    // $$x$$ has no definition and stays as it is.
    const Cmd_print_papperSpace::Variables variables = {
        {QStringLiteral("1"), QStringLiteral("a")},
        {QStringLiteral("$$b$$"), QStringLiteral("c")},
        {QStringLiteral("2"), QStringLiteral("a")},
        {QStringLiteral("B"), QStringLiteral("b")},
    };
    EXPECT_EQ(Cmd_print_papperSpace::applyVariables(QStringLiteral("$$a$$_$$a$$_$$c$$_$$x$$"), variables),
              QStringLiteral("1_2_B_$$x$$"));
}

TEST_F(PrintPapperSpace, EverySheetGoesToEveryTargetWithTheVariablesOfTheDrawing)
{
    addText(QStringLiteral("$$nr$$=A-12"));
    // A second definition of nr changes nothing here. The first one already replaced the only
    // $$nr$$ in the target, and each definition replaces one reference only.
    addText(QStringLiteral("$$nr$$=ignored"));
    // A text of two lines is no definition, so the target $$two$$.png is written under that
    // literal name.
    addText(QStringLiteral("$$two$$=lines\nno"));
    {
        UpdateLock lock;
        // A solid line spanning the 400 model units that the first sheet covers at scale 10.
        new CadObject_linePro({QPointF(0, -150), QPointF(400, -150)}, file_.get(), 0, "solid");
    }
    addSpace({QStringLiteral("out/sheet_$$nr$$.png"), QStringLiteral("a.png")});
    // A sheet of 20 x 10 mm at scale 5, placed at x = 1000, away from the first sheet. Its target
    // deep/er/b.png needs two folders created.
    addSpace({QStringLiteral("deep/er/b.png"), QStringLiteral("$$two$$.png")}, 20, 10, 5, QPointF(1000, 0));
    EXPECT_EQ(cmd_->hint(), QStringLiteral("enter point to perform action"));
    // No dialog: a point is all the command takes.
    EXPECT_EQ(cmd_->dialogZml(), QString());
    point();

    EXPECT_TRUE(cmd_->lastErrors_.isEmpty()) << qPrintable(cmd_->lastErrors_.join('\n'));
    const QImage sheet(drawingPath(QStringLiteral("out/sheet_A-12.png")));
    ASSERT_EQ(sheet.size(), QSize(40, 30));
    // QImage equality compares pixels, so both targets of a sheet hold the same picture.
    EXPECT_EQ(QImage(drawingPath(QStringLiteral("a.png"))), sheet);
    // The line 150 units below the corner, at 10 units per pixel, is row 15
    // of the sheet; the rows far from it are the background.
    EXPECT_NE(sheet.pixelColor(20, 15), PrintPixmap::background());
    EXPECT_EQ(sheet.pixelColor(20, 5), PrintPixmap::background());
    EXPECT_EQ(QImage(drawingPath(QStringLiteral("deep/er/b.png"))).size(), QSize(20, 10));
    EXPECT_TRUE(QFile::exists(drawingPath(QStringLiteral("$$two$$.png"))));
    // Nothing else, no temporary file left.
    const QStringList written = snapshot().keys();
    EXPECT_EQ(written, (QStringList{QStringLiteral("drawing/$$two$$.png"), QStringLiteral("drawing/a.png"),
                                    QStringLiteral("drawing/deep/er/b.png"),
                                    QStringLiteral("drawing/out/sheet_A-12.png")}));
}

TEST_F(PrintPapperSpace, TheSheetSizeFollowsPaperScaleAndPixelsPerMillimetre)
{
    // At 8 pixels per millimetre, 420 x 297 mm gives 3360 x 2376 pixels.
    CadSettings::instance()->qprintPixToPap_ = 8;
    addSpace({QStringLiteral("sheet.png")}, 420, 297, 100);
    // printAll runs without a view or a point, and it returns 1 for this single sheet with its
    // single target.
    ASSERT_EQ(Cmd_print_papperSpace::printAll(nullptr), 1);
    EXPECT_EQ(QImage(drawingPath(QStringLiteral("sheet.png"))).size(), QSize(3360, 2376));
}

TEST_F(PrintPapperSpace, TargetsThatLeaveTheDrawingsFolderAreRefusedAndTheRestWritten)
{
    // $$up$$ and $$abs$$ expand to paths that leave the drawing's folder; only $$ok$$ gives a name
    // inside it.
    addText(QStringLiteral("$$up$$=../outside/v"));
    addText(QStringLiteral("$$abs$$=") + outsidePath(QStringLiteral("w")));
    addText(QStringLiteral("$$ok$$=fine"));
    write(outsidePath(QStringLiteral("x.png")), "outside file");
    // drawing/link is a link to the outside folder, and drawing/x.png is a link to a file in it.
    // Writing through either one would change what lies outside.
    ASSERT_TRUE(QFile::link(root_.filePath(QStringLiteral("outside")), drawingPath(QStringLiteral("link"))));
    ASSERT_TRUE(QFile::link(outsidePath(QStringLiteral("x.png")), drawingPath(QStringLiteral("x.png"))));
    const QMap<QString, QByteArray> before = snapshot();

    // Every one of these must be refused: absolute paths, .. with either separator, a drive
    // letter, variables that expand outward, targets through the links, and names with no suffix
    // or with the drawing's .zrd suffix.
    const QStringList hostile = {
        outsidePath(QStringLiteral("abs.png")),
        QStringLiteral("../outside/up.png"),
        QStringLiteral("a/../../outside/b.png"),
        QStringLiteral("..\\outside\\c.png"),
        QStringLiteral("C:/outside/d.png"),
        QStringLiteral("$$up$$.png"),
        QStringLiteral("sub/$$abs$$.png"),
        QStringLiteral("link/e.png"),
        QStringLiteral("link/new/f.png"),
        QStringLiteral("x.png"),
        QStringLiteral("nosuffix"),
        QStringLiteral("sheet.zrd"),
    };
    addSpace(hostile + QStringList{QStringLiteral("$$ok$$.png")});
    point();

    // Each refused target gives one error and one logged print line; the accepted one gives
    // neither.
    EXPECT_EQ(cmd_->lastErrors_.size(), hostile.size()) << qPrintable(cmd_->lastErrors_.join('\n'));
    int logged = 0;
    for (const QString &line : log_.lines_)
        logged += line.startsWith(QLatin1String("<b>print:</b> "));
    EXPECT_EQ(logged, hostile.size());
    QMap<QString, QByteArray> after = snapshot();
    ASSERT_TRUE(after.contains(QStringLiteral("drawing/fine.png")));
    after.remove(QStringLiteral("drawing/fine.png"));
    // Apart from fine.png, every file is as before, including x.png read through its link.
    EXPECT_EQ(after, before);
    // No folder was made through the link either.
    EXPECT_FALSE(QFileInfo::exists(outsidePath(QStringLiteral("new"))));
}

TEST_F(PrintPapperSpace, HugeOrEmptySheetsAreRefusedAndTheOldImagesStay)
{
    write(drawingPath(QStringLiteral("huge.png")), "old huge");
    write(drawingPath(QStringLiteral("flat.png")), "old flat");
    // 1e6 x 1e6 mm at one pixel per millimetre is 1e12 pixels, above the 100 million named in the
    // error. The next sheet has a height of 0.
    addSpace({QStringLiteral("huge.png")}, 1e6, 1e6);
    addSpace({QStringLiteral("flat.png")}, 40, 0);
    addSpace({QStringLiteral("good.png")});
    const QMap<QString, QByteArray> before = snapshot();
    point();
    // The huge sheet was added first, so its error comes first. The good sheet is still written
    // after the two refusals.
    EXPECT_EQ(cmd_->lastErrors_.size(), 2);
    EXPECT_TRUE(cmd_->lastErrors_.value(0).contains(QLatin1String("100 million pixels")));
    QMap<QString, QByteArray> after = snapshot();
    EXPECT_TRUE(after.contains(QStringLiteral("drawing/good.png")));
    after.remove(QStringLiteral("drawing/good.png"));
    EXPECT_EQ(after, before);
}

TEST_F(PrintPapperSpace, AFailedWriteLeavesTheOldImageWhole)
{
    // imageFormatFor gives an empty format when no writer handles the suffix.
    if (imageFormatFor(QStringLiteral("a.jpg")).isEmpty())
        GTEST_SKIP() << "no JPEG writer";
    // JPEG holds no image wider than 65500 pixels: the encoder fails after
    // the file was begun.
    write(drawingPath(QStringLiteral("wide.jpg")), "old image");
    addSpace({QStringLiteral("wide.jpg")}, 70000, 2);
    point();
    ASSERT_EQ(cmd_->lastErrors_.size(), 1);
    EXPECT_TRUE(cmd_->lastErrors_.first().contains(QLatin1String("could not be encoded")))
        << qPrintable(cmd_->lastErrors_.first());
    // The old bytes stay, and no partial or temporary file is left beside them.
    EXPECT_EQ(snapshot(), (QMap<QString, QByteArray>{{QStringLiteral("drawing/wide.jpg"), "old image"}}));
}

TEST_F(PrintPapperSpace, PointsWithoutViewOrFileAndMovesWriteNothing)
{
    addSpace({QStringLiteral("a.png")});
    auto *marker = new EntityLine(QPointF(0, 0), QPointF(1, 1), Color(0, 0, 0), 1.0);
    scene_->pack()->addDynamic(marker);
    // A move in the view empties the dynamic layer, marker included, and writes no file.
    cmdQueue->enterMove(QPointF(5, 5), view_);
    EXPECT_EQ(scene_->pack()->dynamicLayer_.count(), 0);

    // A point without a view, and then a point with no active file, both write nothing.
    cmdQueue->enterPoint(Point3(0, 0, 0), nullptr);
    ActiveFile::set(nullptr);
    point();
    EXPECT_TRUE(snapshot().isEmpty());
    ActiveFile::set(file_.get());
    point();
    EXPECT_EQ(snapshot().keys(), QStringList{QStringLiteral("drawing/a.png")});
}

TEST_F(PrintPapperSpace, OnlySingleLineTextsDefineVariables)
{
    addText(QStringLiteral("$$a$$=1"));
    // Text before the opening $$ means this is no definition.
    addText(QStringLiteral("no $$b$$=2"));
    const Cmd_print_papperSpace::Variables variables = Cmd_print_papperSpace::collectVariables(file_.get());
    ASSERT_EQ(variables.size(), 1);
    EXPECT_EQ(variables.first(), qMakePair(QStringLiteral("1"), QStringLiteral("a")));
    // A null file gives no variables rather than failing.
    EXPECT_TRUE(Cmd_print_papperSpace::collectVariables(nullptr).isEmpty());
}
