/*
 * Tests the print command. Points entered on Cmd_print write a PNG of the active drawing into a
 * print folder beside it, sized by the quick-print settings in CadSettings. The fixture builds a
 * scene with one display, makes a drawing in a temporary folder active and pushes a Cmd_print on
 * the command queue. Tests then drive it through enterPoint, enterMove and enterReset. In these
 * tests mode 1 prints the sheet below one point, mode 2 a window of two points and mode 3 the
 * first paper frame. Failures are checked through lastError_, the log and the absence of files,
 * and printOutputPath is checked on its own.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdParser.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_papper.h"
#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_print.h"
#include "OrxCmd_void.h"
#include "OrxCmds_output.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxGFileObjects.h"
#include "OrxPrintPixmap.h"
#include "OrxRootPath.h"
#include "OrxScene.h"
#include "OrxUpdateLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <memory>

using namespace Orx;

namespace {

// Collects the log lines written while it lives.
class LogCapture : public KcLogger
{
public:
    // Installs itself as the logger when made and removes itself when destroyed, so only lines
    // logged while it lives are kept.
    LogCapture() { kcSetLogger(this); }
    ~LogCapture() override { kcSetLogger(nullptr); }
    // Each entry joins the streamed text with the text passed in.
    void log(const char *text) override { lines_ << takeStreamed() + QString::fromUtf8(text); }

    QStringList lines_;
};

class PrintCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
        // Settings are reset for each test, so a test that changes them starts from the defaults.
        CadSettings::instance()->reset();
        scene_ = std::make_unique<Scene>();
        view_ = new Display(Point2F(0, 0), 0.001);
        // The display is handed to the scene's pack, which owns it from here on.
        scene_->pack()->addDisplay(view_);
        // plan.a.zrd becomes the active drawing; printed() and the output-name checks rely on that
        // name.
        open(QStringLiteral("plan.a.zrd"));
        cmd_ = new Cmd_print;
        // The fixture's print command becomes the active command that the point, move and reset
        // calls reach.
        cmdQueue->push(cmd_, false);
    }
    void TearDown() override
    {
        // Cmd_void replaces the print command before anything else is torn down. The active file
        // is cleared before the drawing it points at is destroyed, and the drawing goes before the
        // scene.
        cmdQueue->push(new Cmd_void, false);
        ActiveFile::set(nullptr);
        file_.reset();
        scene_.reset();
        CadSettings::instance()->reset();
        setRootPath(QString());
    }

    void open(const QString &name)
    {
        // Cleared first, so the active pointer never refers to the drawing that is about to be
        // replaced.
        ActiveFile::set(nullptr);
        file_ = std::make_unique<GFileObjects>(dir_.filePath(name));
        ActiveFile::set(file_.get());
    }

    void addLine(const QPointF &a, const QPointF &b)
    {
        UpdateLock lock;
        new CadObject_linePro({a, b}, file_.get(), 0, "solid");
    }

    // A small sheet: 20 x 10 mm at 2 pixels per mm, 40 x 20 pixels.
    static void smallSheet(int mode)
    {
        CadSettings *s = CadSettings::instance();
        s->qprintUse_ = mode;
        s->qprintImgW_ = 20;
        s->qprintImgH_ = 10;
        s->qprintPixToPap_ = 2;
        // At 1:50 with 1 mm per unit, one pixel is 0.5 mm of paper, that is 25 mm or 25 drawing
        // units of the drawing.
        s->qprintScale_ = 50;
        s->drawingUnitInMm_ = 1;
    }

    // Enters a point as if it were given in the fixture's display.
    void point(double x, double y) { cmd_->enterPoint(QPointF(x, y), view_); }

    QString printPath(const QString &base) const { return dir_.filePath(QStringLiteral("print/") + base); }

    QImage printed() const { return QImage(printPath(QStringLiteral("plan.a.png"))); }

    // Whether a pixel of the column in rows row-1 .. row+1 differs from the
    // background (the line is anti-aliased).
    static bool inkNear(const QImage &image, int x, int row)
    {
        // Rows outside the image are skipped, so the check also works on the first and last rows.
        for (int y = row - 1; y <= row + 1; ++y) {
            if (y >= 0 && y < image.height() && image.pixelColor(x, y) != PrintPixmap::background())
                return true;
        }
        return false;
    }
    static bool isBackground(const QImage &image, int x, int y)
    {
        return image.pixelColor(x, y) == PrintPixmap::background();
    }

    QTemporaryDir dir_;
    std::unique_ptr<Scene> scene_;
    Display *view_ = nullptr; // owned by the scene's pack
    std::unique_ptr<GFileObjects> file_;
    Cmd_print *cmd_ = nullptr; // owned by the command stack
};

} // namespace

TEST_F(PrintCommandTest, LauncherMakesPrintTheActiveCommand)
{
    Cmds_output::registerPrintCommand();
    KcArgColList commands = kcParse("cad_print");
    ASSERT_EQ(commands.size(), size_t(1));
    KcCmdEngine::instance()->execute(*commands.front());
    auto *active = dynamic_cast<Cmd_print *>(cmdQueue->active());
    ASSERT_NE(active, nullptr);
    // The launcher made a new Cmd_print, not the fixture's one.
    EXPECT_NE(active, cmd_);
    EXPECT_EQ(active->name_, QStringLiteral("print"));
    EXPECT_EQ(active->hint(), QStringLiteral("enter first point or reset"));
    // cmd_ now names the command that is active.
    cmd_ = active;
}

TEST_F(PrintCommandTest, QuickPrintWithTheDefaultsCoversTheSheetBelowThePoint)
{
    point(1000, 20000);
    EXPECT_TRUE(cmd_->lastError_.isEmpty()) << qPrintable(cmd_->lastError_);
    const QImage image = printed();
    // With the default settings the image is 1680 x 2376 pixels, which is a 210 x 297 mm sheet at
    // 8 pixels per mm.
    EXPECT_EQ(image.width(), 1680);
    EXPECT_EQ(image.height(), 2376);
}

TEST_F(PrintCommandTest, QuickPrintPutsThePointOnTheUpperLeftCorner)
{
    smallSheet(1);
    // 25 drawing units per pixel; the sheet spans x 0..1000, y -250..250.
    addLine(QPointF(0, 0), QPointF(500, 0));
    // (0, 250) is the upper-left corner, so y = 0 lies (250 - 0) / 25 = 10 rows down, and the line
    // from x 0 to 500 covers pixels 0 to 20.
    point(0, 250);
    ASSERT_TRUE(cmd_->lastError_.isEmpty()) << qPrintable(cmd_->lastError_);
    const QImage image = printed();
    ASSERT_EQ(image.width(), 40);
    ASSERT_EQ(image.height(), 20);
    EXPECT_TRUE(inkNear(image, 5, 10));
    EXPECT_TRUE(inkNear(image, 15, 10));
    EXPECT_TRUE(isBackground(image, 30, 10)); // beyond the line's end
    // Rows 2 and 17 lie well away from row 10, where the line is.
    EXPECT_TRUE(isBackground(image, 10, 2));
    EXPECT_TRUE(isBackground(image, 10, 17));
    EXPECT_TRUE(isBackground(image, 39, 19));
}

TEST_F(PrintCommandTest, EveryPrintReplacesTheImage)
{
    smallSheet(1);
    point(0, 0);
    // A 30 mm width gives 60 pixels, so the second print must have replaced the first image.
    CadSettings::instance()->qprintImgW_ = 30;
    point(0, 0);
    EXPECT_EQ(printed().width(), 60);
}

TEST_F(PrintCommandTest, WindowModePrintsTheSquareOfTwoPoints)
{
    smallSheet(2);
    // Square x 0..100, y -30..70: 2.5 units per pixel, y = 0 on row 20 - 12.
    addLine(QPointF(0, 0), QPointF(50, 0));
    // The first point only starts the window: no image yet, and the hint shows the corner.
    point(0, 0);
    EXPECT_FALSE(QFileInfo::exists(printPath(QStringLiteral("plan.a.png"))));
    EXPECT_EQ(cmd_->hint(), QStringLiteral("position: 0,0 - enter next point or reset"));
    cmd_->enterReset(view_); // keeps the first corner
    point(100, 40);
    ASSERT_TRUE(cmd_->lastError_.isEmpty()) << qPrintable(cmd_->lastError_);
    EXPECT_TRUE(cmd_->points_.isEmpty());
    EXPECT_EQ(cmd_->hint(), QStringLiteral("enter first point or reset"));
    const QImage image = printed();
    ASSERT_EQ(image.width(), 40);
    ASSERT_EQ(image.height(), 20);
    // The line from x 0 to 50 spans pixels 0 to 20 on row 8; pixel 30 on that row and row 16 stay
    // clear.
    EXPECT_TRUE(inkNear(image, 10, 8));
    EXPECT_TRUE(isBackground(image, 30, 8));
    EXPECT_TRUE(isBackground(image, 10, 16));
}

TEST_F(PrintCommandTest, PaperModePrintsTheFirstPaperFrame)
{
    smallSheet(3);
    {
        UpdateLock lock;
        // Two frames; the checks below show that the print follows the first one.
        new CadObject_papper(Point2F(0, 0), 100, 1, 4, 3, file_.get(), false);
        new CadObject_papper(Point2F(0, 0), 100, 1, 8, 8, file_.get(), false);
    }
    point(12345, -999); // where the point lies plays no part
    ASSERT_TRUE(cmd_->lastError_.isEmpty()) << qPrintable(cmd_->lastError_);
    const QImage image = printed();
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 30);

    Cmd_print::Sheet sheet;
    ASSERT_TRUE(Cmd_print::paperSheet(&sheet));
    // 40 x 30 pixels at 10 units per pixel cover 400 x 300 units, which fits the origin at (0,
    // -300).
    EXPECT_DOUBLE_EQ(sheet.unitsPerPixel, 10.0);
    EXPECT_DOUBLE_EQ(sheet.ppm, 8000.0);
    EXPECT_EQ(sheet.origin, QPointF(0, -300));
}

TEST_F(PrintCommandTest, PaperModeWithoutFrameWritesNothing)
{
    LogCapture log;
    // With mode 0 and no paper frame, the point gives an error, one log line with that error, and
    // no print folder.
    smallSheet(0);
    point(0, 0);
    EXPECT_TRUE(cmd_->lastError_.contains(QLatin1String("no paper frame"))) << qPrintable(cmd_->lastError_);
    EXPECT_EQ(log.lines_, QStringList{QStringLiteral("<b>print:</b> cannot print: the drawing has no paper frame")});
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("print"))));
}

// Every way a print fails after its point gives exactly one log line naming
// the reason (the command has no "error" argument to carry it); a print
// that works logs nothing.
TEST_F(PrintCommandTest, EveryFailureWritesOneLogLine)
{
    struct Case
    {
        const char *what;
        std::function<void(const QTemporaryDir &)> arrange;
        const char *message; // empty: the print works
    };
    const Case cases[] = {
        {"huge image",
         [](const QTemporaryDir &) {
             // 20000 x 10000 mm at 2 pixels per mm is 40000 x 20000, that is 800 million pixels.
             CadSettings::instance()->qprintImgW_ = 20000;
             CadSettings::instance()->qprintImgH_ = 10000;
         },
         "larger than 100 million pixels"},
        {"scale 0", [](const QTemporaryDir &) { CadSettings::instance()->qprintScale_ = 0; }, "above 0"},
        {"folder blocked",
         [](const QTemporaryDir &dir) {
             QFile blocker(dir.filePath(QStringLiteral("print")));
             // Opening a plain file named print for writing creates it, which stops the folder
             // from being made.
             blocker.open(QIODevice::WriteOnly);
         },
         "cannot create the print folder"},
        {"image blocked",
         [](const QTemporaryDir &dir) { QDir(dir.path()).mkpath(QStringLiteral("print/plan.a.png")); },
         "cannot write the print image"},
        {"works", [](const QTemporaryDir &) {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both a folder and a plain file named print are removed, so each case starts with
        // neither.
        QDir(dir_.filePath(QStringLiteral("print"))).removeRecursively();
        QFile::remove(dir_.filePath(QStringLiteral("print")));
        smallSheet(1);
        c.arrange(dir_);
        // Made after arrange, so only the lines logged by the print itself are caught.
        LogCapture log;
        point(0, 0);
        // An empty message marks the case that must print.
        if (!*c.message) {
            EXPECT_TRUE(log.lines_.isEmpty()) << qPrintable(log.lines_.join(QLatin1Char('\n')));
            EXPECT_FALSE(printed().isNull());
            continue;
        }
        ASSERT_EQ(log.lines_.size(), 1);
        EXPECT_TRUE(log.lines_.first().startsWith(QLatin1String("<b>print:</b> "))) << qPrintable(log.lines_.first());
        EXPECT_TRUE(log.lines_.first().contains(QLatin1String(c.message))) << qPrintable(log.lines_.first());
    }
}

TEST_F(PrintCommandTest, DrawingsWithOneStemPrintToTheirOwnFiles)
{
    smallSheet(1);
    point(0, 0);
    open(QStringLiteral("plan.b.zrd"));
    point(0, 0);
    EXPECT_TRUE(QFileInfo::exists(printPath(QStringLiteral("plan.a.png"))));
    EXPECT_TRUE(QFileInfo::exists(printPath(QStringLiteral("plan.b.png"))));
}

TEST(PrintOutputPath, KeepsTheWholeBaseName)
{
    struct Case { const char *drawing; const char *print; };
    // Only a lower-case .zrd suffix is dropped, and only once; print sits in the drawing's own
    // folder, and .png is appended.
    const Case cases[] = {
        {"/d/plan.zrd", "/d/print/plan.png"},
        {"/d/plan.old.zrd", "/d/print/plan.old.png"},
        {"/d/zrd/plan.zrd.zrd", "/d/zrd/print/plan.zrd.png"},
        {"/d/photo.png", "/d/print/photo.png.png"},
        {"/d/plan.ZRD", "/d/print/plan.ZRD.png"},
    };
    // No active file has been set in this test yet, so the path is empty.
    EXPECT_TRUE(printOutputPath().isEmpty()); // no active file
    for (const Case &c : cases) {
        GFileObjects file(QString::fromUtf8(c.drawing));
        ActiveFile holder(&file);
        // The current pointer is swapped by hand for each case and put back afterwards.
        ActiveFile *previous = ActiveFile::current_;
        ActiveFile::current_ = &holder;
        EXPECT_EQ(printOutputPath(), QString::fromUtf8(c.print)) << c.drawing;
        ActiveFile::current_ = previous;
    }
}

TEST_F(PrintCommandTest, NothingHappensWithoutActiveFileOrView)
{
    smallSheet(1);
    // Without a view the point does nothing.
    cmd_->enterPoint(QPointF(0, 0), nullptr);
    EntityPack lonePack; // a pack that shows no scene
    auto *lone = new Display(Point2F(0, 0), 0.001);
    lonePack.addDisplay(lone);
    cmd_->enterPoint(QPointF(0, 0), lone);
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("print"))));

    // Without an active file a point is ignored with no error, and in window mode it is not kept
    // as a corner either.
    ActiveFile::set(nullptr);
    point(0, 0);
    EXPECT_TRUE(cmd_->lastError_.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("print"))));
    smallSheet(2);
    point(0, 0);
    EXPECT_TRUE(cmd_->points_.isEmpty());
}

TEST_F(PrintCommandTest, RefusedSheetsReportAnErrorAndWriteNothing)
{
    struct Case { const char *what; double w, h, k, scale, unit, ppm; const char *message; };
    // huge: 10000 x 10000 mm at 8 pixels per mm is 80000 x 80000 pixels. Each later case sets one
    // factor to 0, or the width to 0.
    const Case cases[] = {
        {"huge", 10000, 10000, 8, 50, 1, 8000, "larger than 100 million pixels"},
        {"scale 0", 210, 297, 8, 0, 1, 8000, "above 0"},
        {"unit 0", 210, 297, 8, 50, 0, 8000, "above 0"},
        {"pixels per mm 0", 210, 297, 0, 50, 1, 8000, "above 0"},
        {"ppm 0", 210, 297, 8, 50, 1, 0, "ppm"},
        {"no width", 0, 297, 8, 50, 1, 8000, "no pixels"},
    };
    for (const Case &c : cases) {
        CadSettings *s = CadSettings::instance();
        s->qprintUse_ = 1;
        s->qprintImgW_ = c.w;
        s->qprintImgH_ = c.h;
        s->qprintPixToPap_ = c.k;
        s->qprintScale_ = c.scale;
        s->drawingUnitInMm_ = c.unit;
        s->qprintPpm_ = c.ppm;
        point(0, 0);
        EXPECT_TRUE(cmd_->lastError_.contains(QLatin1String(c.message))) << c.what << ": "
                                                                         << qPrintable(cmd_->lastError_);
        // No refused sheet creates the print folder.
        EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("print")))) << c.what;
    }

    smallSheet(2);
    point(5, 5);
    point(5, 5); // a window of no size
    // A window of no size is refused, and both corners are dropped.
    EXPECT_TRUE(cmd_->lastError_.contains(QLatin1String("above 0"))) << qPrintable(cmd_->lastError_);
    EXPECT_TRUE(cmd_->points_.isEmpty());
}

TEST_F(PrintCommandTest, FailedWritesAreReported)
{
    smallSheet(1);
    // "print" is a plain file: the folder cannot be made.
    {
        // The blocker is closed at the end of this scope, so it can be removed afterwards.
        QFile blocker(dir_.filePath(QStringLiteral("print")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    point(0, 0);
    EXPECT_TRUE(cmd_->lastError_.contains(QLatin1String("cannot create the print folder")))
        << qPrintable(cmd_->lastError_);
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("print"))));

    // The image's place is taken by a folder.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("print/plan.a.png")));
    point(0, 0);
    EXPECT_TRUE(cmd_->lastError_.contains(QLatin1String("cannot write the print image")))
        << qPrintable(cmd_->lastError_);

    // A print that works clears the error.
    ASSERT_TRUE(QDir(dir_.filePath(QStringLiteral("print"))).rmdir(QStringLiteral("plan.a.png")));
    point(0, 0);
    EXPECT_TRUE(cmd_->lastError_.isEmpty()) << qPrintable(cmd_->lastError_);
}

TEST_F(PrintCommandTest, PreviewFollowsTheMode)
{
    EntityPack *pack = view_->pack();
    struct Case { int mode; bool corner; int entities; };
    // Quick print previews the sheet as one entity; window mode shows nothing before a corner and
    // three entities after one; paper mode shows nothing. The stale line added in each round must
    // be gone, so each enterMove rebuilds the dynamic layer.
    const Case cases[] = {{1, false, 1}, {2, false, 0}, {2, true, 3}, {3, false, 0}, {3, true, 0}};
    for (const Case &c : cases) {
        smallSheet(c.mode);
        cmd_->points_.clear();
        if (c.corner)
            cmd_->points_.append(QPointF(0, 0));
        pack->addDynamic(new EntityLine(Point2F(0, 0), Point2F(1, 1), Color(Color::red), 1)); // stale
        cmd_->enterMove(QPointF(10, 10), view_);
        EXPECT_EQ(pack->dynamicLayer_.count(), c.entities) << c.mode << " " << c.corner;
    }

    smallSheet(1);
    cmd_->points_.clear();
    cmd_->enterMove(QPointF(10, 10), view_);
    auto *sheet = dynamic_cast<EntityLine *>(pack->dynamicLayer_.first());
    ASSERT_NE(sheet, nullptr);
    // 20 x 10 mm at 1:50: 1000 x 500 units from the cursor to the right and
    // down, closed.
    const Point2FCol &p = sheet->points_.points();
    ASSERT_EQ(p.size(), 5);
    Box2 box;
    for (int i = 0; i < p.size(); ++i)
        box.extend(p.at(i));
    // From the cursor at (10, 10): x runs 10 to 1010 and y runs 10 down to -490.
    EXPECT_EQ(box, Box2(10, 1010, -490, 10));
    // The first point repeats as the fifth, which closes the outline.
    EXPECT_EQ(p.at(0), p.at(4));
}

TEST_F(PrintCommandTest, PanelOffersTheQuickPrintSettings)
{
    // Default settings, so the panel shows the quick-print fields.
    const QString quick = cmd_->dialogZml();
    EXPECT_TRUE(quick.startsWith(QStringLiteral(
        "type: control\ncontrol: text\ntext: using quick print\ncmd: cad_set_qprint_use 3\n\n"
        "type: control\ncontrol: text\ntext: <hup>\n\n"
        "type: control\ncontrol: text\ntext: <hup>\n\n"
        "type: control\ncontrol: text\ntext: image size:\n\n"
        "type: control\ncontrol: text\n\n"
        "type: control\ncontrol: spacer\nspacer: minx\nvalue: 80\n\n"
        "type: control\ncontrol: edit\ntext: 210\nwidth: 40\ncmd: cad_set_qprint_img_w \"$TEXT\"\n\n"
        "type: control\ncontrol: edit\ntext: 297\nwidth: 40\ncmd: cad_set_qprint_img_h \"$TEXT\"\n\n"
        "type: control\ncontrol: text\ntext: <hup>\n\n")))
        << qPrintable(quick);
    // Six edit fields and six <hup> texts in all; the last edit sets the drawing unit in mm.
    EXPECT_EQ(quick.count(QStringLiteral("control: edit")), 6);
    EXPECT_EQ(quick.count(QStringLiteral("text: <hup>")), 6);
    EXPECT_TRUE(quick.endsWith(QStringLiteral(
        "type: control\ncontrol: edit\ntext: 1\nwidth: 40\ncmd: cad_set_drawing_unit_in_mm \"$TEXT\"\n\n")))
        << qPrintable(quick);

    // In mode 2 the panel is only the header and two <hup> lines.
    CadSettings::instance()->qprintUse_ = 2;
    EXPECT_EQ(cmd_->dialogZml(),
              QStringLiteral("type: control\ncontrol: text\ntext: using papper object\ncmd: cad_set_qprint_use 1\n\n"
                             "type: control\ncontrol: text\ntext: <hup>\n\n"
                             "type: control\ncontrol: text\ntext: <hup>\n\n"));
}

TEST_F(PrintCommandTest, NumbersIgnoreTheProcessLocale)
{
    // de_DE.UTF-8 writes decimals with a comma, so any locale-dependent formatting would show
    // here.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not available";
    CadSettings::instance()->qprintScale_ = 12.5;
    cmd_->points_.append(QPointF(0.5, -1.25));
    const QString hint = cmd_->hint();
    const QString panel = cmd_->dialogZml();
    // The locale is restored before the checks, so a failing expectation cannot leave the process
    // in the German locale.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(hint, QStringLiteral("position: 0.5,-1.25 - enter next point or reset"));
    EXPECT_TRUE(panel.contains(QStringLiteral("text: 12.5\n"))) << qPrintable(panel);
}
