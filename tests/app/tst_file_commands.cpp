/*
 * Tests the file commands run through the command line on the FileCommandsTest fixture. That
 * fixture provides path() for names inside a temporary folder, run() for command lines, helpers
 * that write drawings and text, and dialogs_, which records the questions and input prompts shown
 * and answers them from queued values. FileOpen, FileSave and OpenFiles add setup steps for
 * opening drawings with reference lists, saving with thumbnails, and commands on two already-open
 * files. Checks read the GFileCol and WidgetFileCol collections, ActiveFile, the file fields and
 * the files on disk. Free tests cover view fitting and thumbnail paths without the fixture.
 */
#include "FileCommandsFixture.h"
#include "OrxCmds_cadFile.h"
#include "OrxDisplay.h"
#include "OrxDrawingView.h"
#include "OrxFileReference.h"
#include "OrxGFileImage.h"
#include "OrxPrintPixmap.h"
#include "OrxScene.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cmath>
#include <memory>

using namespace Orx;

namespace {

using Lines = QList<std::pair<QPointF, QPointF>>;

// Whether the view shows the whole box.
bool showsBox(const Display &view, const Box2 &box)
{
    // The view size is in drawing units, so the tolerance scales with it; for a 100 by 200 size,
    // eps is 1e-9 * 301. This keeps rounding in the fit from failing an edge that sits exactly on
    // the box.
    const Vector2F size = view.viewSize();
    const double eps = 1e-9 * (1.0 + std::fabs(size.x()) + std::fabs(size.y()));
    // True only when the box lies inside the rectangle from origin to origin + size on both axes.
    return view.origin().x() <= box.minX() + eps && view.origin().y() <= box.minY() + eps
           && view.origin().x() + size.x() >= box.maxX() - eps
           && view.origin().y() + size.y() >= box.maxY() - eps;
}

class FileOpen : public FileCommandsTest
{
protected:
    // a.zrd, b.zrd and drawing.zrd, whose list names a, then itself, then b.
    void writeThreeDrawings()
    {
        // Each drawing has its own extent. a spans 0..10, b spans 500..600 by 500..700, and
        // drawing spans 0..20 with two lines, so later checks can tell which file the view was
        // fitted to.
        writeDrawing(path("a.zrd"), Lines{{{0, 0}, {10, 0}}});
        writeDrawing(path("b.zrd"), Lines{{{500, 500}, {600, 700}}});
        writeDrawing(path("drawing.zrd"), Lines{{{0, 0}, {20, 20}}, {{5, 5}, {6, 6}}});
        // a gets offset 100 0, scale 2, flip x and angle 90. The "this" record places drawing.zrd
        // itself between a and b. b's record ends without a trailing blank line, so the reader has
        // to accept a last record that stops at end of file.
        writeText(path("drawing.refs"),
                  "reference: " + path("a.zrd").toUtf8()
                      + "\noffset-num: 100 0\nscale-num: 2\nflipx-num: 1\nflipy-num: 0\nangle-num: 90\n\n"
                        "this\n\nreference: "
                      + path("b.zrd").toUtf8()
                      + "\noffset-num: 0 0\nscale-num: 1\nflipx-num: 0\nflipy-num: 0\nangle-num: 0");
    }
};

} // namespace

TEST_F(FileOpen, ShowOpensTheListInOrderAndFitsTheLast)
{
    writeThreeDrawings();
    const CommandOutcome outcome = run("cmd_cad_file_open \"" + path("drawing.zrd") + "\" show");
    ASSERT_FALSE(outcome.hasError) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.hasResult);
    GFileCol &files = GFileCol::instance();
    ASSERT_EQ(files.count(), 3);
    // Files are added in list order (a, drawing, b), not with the opened drawing first.
    EXPECT_EQ(files.get(0)->path_, path("a.zrd"));
    EXPECT_EQ(files.get(1)->path_, path("drawing.zrd"));
    EXPECT_EQ(files.get(2)->path_, path("b.zrd"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(files.get(i)->loaded_) << i;
    // The opened drawing becomes active even though it is second in the collection.
    EXPECT_EQ(ActiveFile::file(), files.get(1));
    EXPECT_EQ(files.get(1)->objects_.count(), 2);

    // The reference takes its whole placement.
    const GFile *a = files.get(0);
    // The whole placement is copied from a's record: "flipx-num: 1" shows up as mirrorY_, with
    // mirrorX_ left false.
    EXPECT_EQ(a->offset_, QPointF(100, 0));
    EXPECT_EQ(a->scale_, 2.0);
    EXPECT_TRUE(a->mirrorY_);
    EXPECT_FALSE(a->mirrorX_);
    EXPECT_NEAR(a->angle_.degrees(), 90.0, 1e-9);

    ASSERT_EQ(WidgetFileCol::instance().count(), 1);
    WidgetFile *view = WidgetFileCol::instance().get(0);
    // Size of the view created by "show".
    EXPECT_EQ(view->size(), QSize(550, 750));
    EXPECT_TRUE(view->isVisible());
    // The view is fitted to the last file in the list, b at 500..700, so the active drawing's
    // 0..20 area is out of sight.
    EXPECT_TRUE(showsBox(*view, files.get(2)->bound()));
    EXPECT_FALSE(showsBox(*view, files.get(1)->bound()));
    ASSERT_NE(drawingViewScene(view), nullptr);
    // The scene holds one item per line across all three files: 1 in a, 2 in drawing, 1 in b,
    // which makes 4.
    EXPECT_EQ(drawingViewScene(view)->count(), 4);

    // A later "show" reuses the view and adds the files again.
    run("cmd_cad_file_open \"" + path("b.zrd") + "\" show");
    // The second "show" reuses the view and adds b again as a fourth entry, which then becomes
    // active at index 3.
    EXPECT_EQ(WidgetFileCol::instance().count(), 1);
    EXPECT_EQ(files.count(), 4);
    EXPECT_EQ(ActiveFile::file(), files.get(3));
}

TEST_F(FileOpen, WithoutShowOnlyAddsUnloadedFiles)
{
    writeThreeDrawings();
    // Without "show" the list is still read, but no file is loaded or activated and no view is
    // made.
    const CommandOutcome outcome = run("cmd_cad_file_open \"" + path("drawing.zrd") + "\"");
    ASSERT_FALSE(outcome.hasError);
    ASSERT_EQ(GFileCol::instance().count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(GFileCol::instance().get(i)->loaded_);
    EXPECT_EQ(ActiveFile::file(), nullptr);
    EXPECT_EQ(WidgetFileCol::instance().count(), 0);
}

TEST_F(FileOpen, RefusalsAddNothing)
{
    writeText(path("pic.PNG"), "x");
    writeText(path("notes.txt"), "x");
    struct Case { QString line; const char *error; };
    // The check is run for both commands. A missing open argument reports "dir name" while a
    // missing reference argument reports "file name". "pic.PNG" is refused, so the extension match
    // is case-sensitive, and a .txt is refused with or without "show".
    const Case cases[] = {
        {QStringLiteral("cmd_cad_file_open"), "dir name must be entered"},
        {"cmd_cad_file_open \"" + path("missing.zrd") + "\" show", "file does not exist"},
        {"cmd_cad_file_open \"" + path("pic.PNG") + "\" show", "file is not of type orx or png"},
        {"cmd_cad_file_open \"" + path("notes.txt") + "\"", "file is not of type orx or png"},
        {QStringLiteral("cmd_cad_fileref_open"), "file name must be entered"},
        {"cmd_cad_fileref_open \"" + path("missing.zrd") + "\"", "file does not exist"},
        {"cmd_cad_fileref_open \"" + path("notes.txt") + "\"", "file has not extension zrd"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const CommandOutcome outcome = run(c.line);
        EXPECT_EQ(outcome.error, QString::fromUtf8(c.error));
        EXPECT_EQ(GFileCol::instance().count(), 0);
        EXPECT_EQ(WidgetFileCol::instance().count(), 0);
    }
    // No file was active, so no refusal got as far as asking about unsaved changes.
    EXPECT_TRUE(dialogs_->questionTitles.isEmpty());
}

TEST_F(FileOpen, PicturesAndDescriptionsGetTheirKinds)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path("pic.png")));
    // An empty .orximgd file is still added, as an image description.
    writeText(path("descr.orximgd"), "");
    run("cmd_cad_file_open \"" + path("pic.png") + "\"");
    run("cmd_cad_file_open \"" + path("descr.orximgd") + "\"");
    ASSERT_EQ(GFileCol::instance().count(), 2);
    EXPECT_NE(GFileCol::instance().get(0)->asImage(), nullptr);
    EXPECT_NE(GFileCol::instance().get(1)->asImgDescr(), nullptr);
}

TEST_F(FileOpen, UnsavedChangesAskFirst)
{
    writeDrawing(path("a.zrd"), {});
    writeDrawing(path("b.zrd"), {});
    run("cmd_cad_file_open \"" + path("a.zrd") + "\" show");
    ASSERT_NE(ActiveFile::file(), nullptr);
    // A non-zero change counter marks the active file as changed; the question depends on this.
    ActiveFile::file()->changeCounter_ = 1;

    // The question comes before the argument check: after a No, even a line with no path ends
    // quietly without an error.
    dialogs_->answers = {false};
    // Even a missing argument is not reported after No.
    EXPECT_FALSE(run(QStringLiteral("cmd_cad_file_open")).hasError);
    ASSERT_EQ(dialogs_->questionTitles.size(), 1);
    EXPECT_EQ(dialogs_->questionTitles[0], QStringLiteral("Continuation Question"));
    EXPECT_EQ(dialogs_->questionTexts[0],
              QStringLiteral("The active file has unsaved changes. CONTINUE?"));

    // No again: b is not opened, and the collection keeps only a.
    dialogs_->answers = {false};
    run("cmd_cad_file_open \"" + path("b.zrd") + "\" show");
    EXPECT_EQ(GFileCol::instance().count(), 1);

    // With Yes, b opens and becomes active. The third question comes from a, which stays in the
    // collection with its counter still 1.
    dialogs_->answers = {true};
    run("cmd_cad_file_open \"" + path("b.zrd") + "\" show");
    EXPECT_EQ(GFileCol::instance().count(), 2);
    EXPECT_EQ(ActiveFile::file()->path_, path("b.zrd"));
    EXPECT_EQ(dialogs_->questionTitles.size(), 3);
}

TEST_F(FileOpen, ReferenceOpenPlacesReferencesInANewView)
{
    writeThreeDrawings();
    const CommandOutcome first = run("cmd_cad_file_open \"" + path("b.zrd") + "\" show");
    ASSERT_FALSE(first.hasError);
    ASSERT_EQ(WidgetFileCol::instance().count(), 1);

    // The line is parsed and executed directly rather than through run(), so the MSG arguments the
    // command adds can be read afterwards.
    KcArgColList parsed = kcParse(("cmd_cad_fileref_open \"" + path("drawing.zrd") + "\"").toUtf8().constData());
    KcArgCol &args = *parsed.front();
    KcCmdEngine::instance()->execute(args);
    EXPECT_EQ(args.get("error"), nullptr);
    // One message per reference record; the "this" record gives none.
    ASSERT_EQ(args.count("MSG"), 2);
    EXPECT_EQ(args.get("MSG", 0)->text(), "adding reference to " + path("a.zrd"));
    EXPECT_EQ(args.get("MSG", 1)->text(), "adding reference to " + path("b.zrd"));

    GFileCol &files = GFileCol::instance();
    // Four files: b from the first open at 0, then a at 1, b again at 2, and drawing itself last
    // at 3. Unlike the plain open, the references come first and the drawing follows them.
    ASSERT_EQ(files.count(), 4);
    const GFile *a = files.get(1);
    EXPECT_EQ(a->path_, path("a.zrd"));
    EXPECT_TRUE(a->loaded_);
    EXPECT_EQ(a->offset_, QPointF(100, 0));
    EXPECT_TRUE(a->mirrorY_);
    EXPECT_NEAR(a->angle_.degrees(), 90.0, 1e-9);
    GFile *drawing = files.get(3);
    // The drawing is stored under its absolute path.
    EXPECT_EQ(drawing->path_, QFileInfo(path("drawing.zrd")).absoluteFilePath());
    EXPECT_EQ(ActiveFile::file(), drawing);

    ASSERT_EQ(WidgetFileCol::instance().count(), 2);
    WidgetFile *view = WidgetFileCol::instance().get(1);
    // The reference open makes a second view sized 600 by 400, not the 550 by 750 of "show", and
    // fits it to the drawing itself.
    EXPECT_EQ(view->size(), QSize(600, 400));
    EXPECT_TRUE(showsBox(*view, drawing->bound()));
}

TEST(FitAfterOpening, ZeroExtentsGiveAFiniteScaleShowingTheDrawing)
{
    // The fit relies on the view size of a real view, which follows its scale.
    struct Case { const char *name; Box2 box; };
    // Boxes are given as an x range then a y range. The cases make one or both extents zero, or
    // make one extent 100 times the other, so the scale computed from them must not divide by
    // zero.
    const Case cases[] = {
        {"point", Box2(5, 5, 7, 7)},
        {"horizontal line", Box2(0, 40, 3, 3)},
        {"vertical line", Box2(2, 2, -10, 90)},
        {"wide box", Box2(0, 1000, 0, 10)},
        {"tall box", Box2(0, 10, 0, 1000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<WidgetFile> view(createDrawingView(550, 750));
        fitViewAfterOpening(view.get(), c.box);
        EXPECT_TRUE(std::isfinite(view->scale()));
        EXPECT_GT(view->scale(), 0.0);
        EXPECT_TRUE(showsBox(*view, c.box));
    }
    // With a default-constructed box, the fit leaves the origin and scale exactly as they were
    // set.
    std::unique_ptr<WidgetFile> view(createDrawingView(550, 750));
    view->setOrigin(Point2F(3, 4));
    view->setScale(0.002);
    fitViewAfterOpening(view.get(), Box2());
    EXPECT_EQ(view->origin(), Point2F(3, 4));
    EXPECT_EQ(view->scale(), 0.002);
}

namespace {

class FileSave : public FileCommandsTest
{
protected:
    // The ASSERTs in this void helper end only the helper on failure; callers carry on, so the
    // tests that follow check the state themselves where it matters.
    void openDrawing(const QString &name, const Lines &lines)
    {
        writeDrawing(path(name), lines);
        const CommandOutcome outcome = run("cmd_cad_file_open \"" + path(name) + "\" show");
        ASSERT_FALSE(outcome.hasError) << outcome.error.toStdString();
        ASSERT_NE(ActiveFile::file(), nullptr);
    }
};

} // namespace

TEST_F(FileSave, SavesTheDrawingAndAThumbnailOfTheLine)
{
    openDrawing(QStringLiteral("a.zrd"), Lines{{{0, 0}, {40, 0}}});
    GFile *file = ActiveFile::file();
    {
        UpdateLock lock;
        // The line is added inside an UpdateLock scope, as objects are created elsewhere in these
        // tests.
        new CadObject_linePro({QPointF(10, 0), QPointF(30, 0)}, file, 0, "solid");
    }
    // The counter is set to 3 so that the reset to 0 by the save can be seen.
    file->changeCounter_ = 3;
    const QByteArray before = readBytes(path("a.zrd"));
    const CommandOutcome outcome = run(QStringLiteral("cmd_cad_save"));
    ASSERT_FALSE(outcome.hasError) << outcome.error.toStdString();
    EXPECT_EQ(file->changeCounter_, 0);
    // The saved bytes must match the drawing's own text rendering exactly, not just differ from
    // before.
    EXPECT_EQ(readBytes(path("a.zrd")), file->drawingText().toUtf8());
    EXPECT_NE(readBytes(path("a.zrd")), before);

    const QImage thumbnail(path("thumbnails/a.png"));
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(thumbnail.size(), QSize(300, 300));
    // Corner pixel is background and the centre pixel is drawn, so the thumbnail frames the
    // content.
    EXPECT_EQ(thumbnail.pixelColor(0, 0), PrintPixmap::background());
    EXPECT_NE(thumbnail.pixelColor(150, 150), PrintPixmap::background());
}

TEST_F(FileSave, ThumbnailOfASingleLineIsASquareAroundIt)
{
    openDrawing(QStringLiteral("a.zrd"), Lines{{{0, 0}, {40, 0}}});
    ASSERT_FALSE(run(QStringLiteral("cmd_cad_save")).hasError);
    const QImage thumbnail(path("thumbnails/a.png"));
    ASSERT_EQ(thumbnail.size(), QSize(300, 300));
    // Side 40 centred on the line: it crosses the middle row end to end.
    EXPECT_NE(thumbnail.pixelColor(3, 150), PrintPixmap::background());
    EXPECT_NE(thumbnail.pixelColor(296, 150), PrintPixmap::background());
    EXPECT_EQ(thumbnail.pixelColor(150, 20), PrintPixmap::background());
    EXPECT_EQ(thumbnail.pixelColor(150, 280), PrintPixmap::background());
}

TEST_F(FileSave, EmptyDrawingWithAViewGetsABackgroundThumbnail)
{
    openDrawing(QStringLiteral("empty.zrd"), {});
    ASSERT_FALSE(run(QStringLiteral("cmd_cad_save")).hasError);
    const QImage thumbnail(path("thumbnails/empty.png"));
    ASSERT_EQ(thumbnail.size(), QSize(300, 300));
    // A view but no objects: the thumbnail is still written, all background at the centre.
    EXPECT_EQ(thumbnail.pixelColor(150, 150), PrintPixmap::background());
}

TEST_F(FileSave, WithoutViewOrPaperNoThumbnail)
{
    writeDrawing(path("a.zrd"), Lines{{{0, 0}, {40, 0}}});
    run("cmd_cad_file_open \"" + path("a.zrd") + "\"");
    ASSERT_EQ(GFileCol::instance().count(), 1);
    GFile *file = GFileCol::instance().get(0);
    // The file is activated without a view; the save then writes the drawing but never creates a
    // thumbnails folder.
    ActiveFile::set(file, false, true);
    ASSERT_EQ(WidgetFileCol::instance().count(), 0);
    EXPECT_FALSE(run(QStringLiteral("cmd_cad_save")).hasError);
    EXPECT_TRUE(QFileInfo::exists(path("a.zrd")));
    EXPECT_FALSE(QFileInfo::exists(path("thumbnails")));
}

TEST_F(FileSave, FailuresAreReported)
{
    // A regular file where the thumbnail folder belongs.
    openDrawing(QStringLiteral("a.zrd"), Lines{{{0, 0}, {40, 0}}});
    // A plain file named "thumbnails" blocks the thumbnail folder, so the save reports an error
    // that names the thumbnail.
    writeText(path("thumbnails"), "in the way");
    CommandOutcome outcome = run(QStringLiteral("cmd_cad_save"));
    EXPECT_TRUE(outcome.hasError);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("thumbnail")));
    EXPECT_TRUE(QFileInfo::exists(path("a.zrd")));

    // A drawing whose folder does not exist.
    auto *lost = new GFileObjects(path("gone/b.zrd"));
    GFileCol::instance().add(lost);
    ActiveFile::set(lost, false, true);
    outcome = run(QStringLiteral("cmd_cad_save"));
    EXPECT_TRUE(outcome.hasError);
    EXPECT_FALSE(outcome.error.isEmpty());

    // No active file: nothing at all.
    ActiveFile::set(nullptr);
    // With no active file the save does nothing and reports nothing.
    outcome = run(QStringLiteral("cmd_cad_save"));
    EXPECT_FALSE(outcome.hasError);
}

TEST(ThumbnailPath, FormedFromTheEnding)
{
    // Only a trailing ".zrd" is replaced. A folder named p.zrd stays as it is, and any other
    // ending gets ".png" appended, so pic.png becomes pic.png.png.
    EXPECT_EQ(Cmds_cadFile::thumbnailPath(QStringLiteral("/d/a.zrd")), QStringLiteral("/d/thumbnails/a.png"));
    EXPECT_EQ(Cmds_cadFile::thumbnailPath(QStringLiteral("/p.zrd/a.zrd")),
              QStringLiteral("/p.zrd/thumbnails/a.png"));
    EXPECT_EQ(Cmds_cadFile::thumbnailPath(QStringLiteral("/d/pic.png")),
              QStringLiteral("/d/thumbnails/pic.png.png"));
}

TEST_F(FileCommandsTest, CreateFileRefusesAndCreates)
{
    writeDrawing(path("old.zrd"), Lines{{{0, 0}, {1, 1}}});
    const QByteArray old = readBytes(path("old.zrd"));
    const QString folder = "cad_create_file \"" + dir_.path() + "\"";

    // With no folder argument the command stops before any dialog is shown.
    EXPECT_EQ(run(QStringLiteral("cad_create_file")).error, QStringLiteral("file name must be entered"));
    EXPECT_TRUE(dialogs_->inputTitles.isEmpty());

    // Cancelled: nothing created, nothing reported.
    CommandOutcome outcome = run(folder);
    EXPECT_FALSE(outcome.hasError);
    ASSERT_EQ(dialogs_->inputTitles.size(), 1);
    EXPECT_EQ(dialogs_->inputTitles[0], QStringLiteral("Enter the new file name"));
    EXPECT_EQ(dialogs_->inputLabels[0], QStringLiteral("File name"));

    struct Refusal { const char *name; const char *error; };
    // "old" is refused because old.zrd exists, so ".zrd" is added before the check. Any name with
    // a path separator, or "..", is refused.
    const Refusal refusals[] = {
        {"old", "file already exists"},
        {"", "file name must be entered"},
        {"../escape", "file name must not leave the folder"},
        {"sub/inner", "file name must not leave the folder"},
        {"..", "file name must not leave the folder"},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        dialogs_->inputs = QStringList{QString::fromUtf8(r.name)};
        outcome = run(folder);
        EXPECT_EQ(outcome.error, QString::fromUtf8(r.error));
    }
    // The refusals left the existing file untouched, wrote nothing above the folder and added
    // nothing to the collection.
    EXPECT_EQ(readBytes(path("old.zrd")), old);
    EXPECT_FALSE(QFileInfo::exists(dir_.path() + QStringLiteral("/../escape.zrd")));
    EXPECT_EQ(GFileCol::instance().count(), 0);

    // "new plan" becomes "new plan.zrd" in the folder, is opened as the active file and gets a
    // view.
    dialogs_->inputs = QStringList{QStringLiteral("new plan")};
    outcome = run(folder);
    EXPECT_FALSE(outcome.hasError) << outcome.error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("new plan.zrd")));
    ASSERT_NE(ActiveFile::file(), nullptr);
    EXPECT_EQ(ActiveFile::file()->path_, dir_.path() + QStringLiteral("/new plan.zrd"));
    EXPECT_EQ(WidgetFileCol::instance().count(), 1);

    dialogs_->inputs = QStringList{QStringLiteral("x")};
    EXPECT_EQ(run("cad_create_file \"" + path("no-such-folder") + "\"").error,
              QStringLiteral("folder does not exist"));
}

namespace {

class OpenFiles : public FileCommandsTest
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because path() and run() depend on it.
        FileCommandsTest::SetUp();
        writeDrawing(path("a.zrd"), Lines{{{0, 0}, {1, 1}}});
        writeDrawing(path("b.zrd"), Lines{{{0, 0}, {2, 2}}, {{1, 0}, {0, 1}}});
        // a is opened without "show" and stays unloaded; b is opened with "show", so it is loaded
        // and active with a view.
        run("cmd_cad_file_open \"" + path("a.zrd") + "\"");
        run("cmd_cad_file_open \"" + path("b.zrd") + "\" show");
        ASSERT_EQ(GFileCol::instance().count(), 2);
        a_ = GFileCol::instance().get(0);
        b_ = GFileCol::instance().get(1);
    }
    // Quoted paths, ready to paste into a command line.
    QString a() const { return "\"" + path("a.zrd") + "\""; }
    QString b() const { return "\"" + path("b.zrd") + "\""; }
    GFile *a_ = nullptr;
    GFile *b_ = nullptr;
};

} // namespace

TEST_F(OpenFiles, LoadAndUnload)
{
    EXPECT_EQ(run(QStringLiteral("cmd_cad_file_load load")).error, QStringLiteral("you must enter the text"));
    EXPECT_EQ(run(QStringLiteral("cmd_cad_file_load load nothing")).error, QStringLiteral("wrong file name"));
    EXPECT_FALSE(a_->loaded_);
    EXPECT_FALSE(run("cmd_cad_file_load load " + a()).hasError);
    EXPECT_TRUE(a_->loaded_);
    EXPECT_EQ(a_->objects_.count(), 1);
    EXPECT_EQ(run("cmd_cad_file_load load " + a()).error, QStringLiteral("file is already loaded"));
    // Any word other than "load" unloads, so "x" unloads a.
    EXPECT_FALSE(run("cmd_cad_file_load x " + a()).hasError);
    EXPECT_FALSE(a_->loaded_);
    EXPECT_EQ(run("cmd_cad_file_load unload " + a()).error, QStringLiteral("file is already unloaded"));

    // Unsaved changes: No keeps the file loaded.
    b_->changeCounter_ = 2;
    dialogs_->answers = {false};
    run("cmd_cad_file_load unload " + b());
    EXPECT_TRUE(b_->loaded_);
    EXPECT_EQ(dialogs_->questionTitles.size(), 1);
    dialogs_->answers = {true};
    run("cmd_cad_file_load unload " + b());
    EXPECT_FALSE(b_->loaded_);
}

TEST_F(OpenFiles, ActivateAsksAboutTheActiveFile)
{
    EXPECT_EQ(run(QStringLiteral("cmd_cad_file_activate")).error, QStringLiteral("you must enter file name"));
    EXPECT_EQ(run(QStringLiteral("cmd_cad_file_activate nothing")).error, QStringLiteral("wrong file name"));
    b_->changeCounter_ = 1;
    dialogs_->answers = {false};
    // The question is about b, the active file with changes. After No, b stays active.
    run("cmd_cad_file_activate " + a());
    EXPECT_EQ(ActiveFile::file(), b_);
    dialogs_->answers = {true};
    run("cmd_cad_file_activate " + a());
    EXPECT_EQ(ActiveFile::file(), a_);
    // Activating a loads it, and b stays loaded when it stops being active.
    EXPECT_TRUE(a_->loaded_);
    EXPECT_TRUE(b_->loaded_);
}

TEST_F(OpenFiles, CloseAsksAboutUnsavedChanges)
{
    EXPECT_EQ(run(QStringLiteral("cmd_cad_file_close")).error, QStringLiteral("you must enter file name"));
    EXPECT_EQ(run(QStringLiteral("cmd_cad_file_close nothing")).error, QStringLiteral("wrong file name"));
    b_->changeCounter_ = 1;
    dialogs_->answers = {false};
    run("cmd_cad_file_close " + b());
    EXPECT_EQ(GFileCol::instance().count(), 2);
    EXPECT_EQ(ActiveFile::file(), b_);
    dialogs_->answers = {true};
    run("cmd_cad_file_close " + b());
    EXPECT_EQ(GFileCol::instance().count(), 1);
    // Closing the active file leaves no file active.
    EXPECT_EQ(ActiveFile::file(), nullptr);
    // A file without changes closes without a question.
    run("cmd_cad_file_close " + a());
    EXPECT_EQ(GFileCol::instance().count(), 0);
    // Only b's two closes asked; a had no changes.
    EXPECT_EQ(dialogs_->questionTitles.size(), 2);
}

TEST_F(OpenFiles, ShiftMovesWithinTheCollection)
{
    EXPECT_EQ(run(QStringLiteral("cad_file_shift 0")).error, QStringLiteral("you must enter the arguments"));
    // Moving the first file up or the last down, an index out of range, a negative index or a
    // non-numeric index each leave the order unchanged.
    for (const char *line : {"cad_file_shift 0 up", "cad_file_shift 1 down", "cad_file_shift 7 up",
                             "cad_file_shift -3 down", "cad_file_shift x7 up"}) {
        SCOPED_TRACE(line);
        run(QString::fromUtf8(line));
        EXPECT_EQ(GFileCol::instance().get(0), a_);
    }
    // Moving index 0 down swaps the two files; moving index 1 up swaps them back.
    run(QStringLiteral("cad_file_shift 0 down"));
    EXPECT_EQ(GFileCol::instance().get(0), b_);
    run(QStringLiteral("cad_file_shift 1 up"));
    EXPECT_EQ(GFileCol::instance().get(0), a_);
}

TEST_F(OpenFiles, ListDescribesFilesAndObjects)
{
    const CommandOutcome outcome = run(QStringLiteral("cmd_cad_list_files"));
    ASSERT_TRUE(outcome.hasResult);
    const QString line = CadObject_linePro::lineInfo(static_cast<CadObject_linePro *>(b_->objects_.first())->color_);
    // Each file gets a "####" heading with its load state, and the active one is marked. Only a
    // loaded file lists one line of info per object.
    EXPECT_EQ(outcome.result, "<br></br>#### a.zrd [not loaded]</br>#### b.zrd [loaded] [active]<br>" + line
                                  + "<br>" + line);

    writeDrawing(path("<b>x.zrd"), {});
    run("cmd_cad_file_open \"" + path("<b>x.zrd") + "\"");
    // File names are HTML-escaped in the list.
    EXPECT_TRUE(run(QStringLiteral("cmd_cad_list_files")).result.endsWith(
        QStringLiteral("</br>#### &lt;b&gt;x.zrd [not loaded]")));
}

TEST_F(OpenFiles, PlacementOfTheActiveFile)
{
    struct Missing { const char *line; const char *error; };
    const Missing missing[] = {
        {"cmd_cad_set_afile_x", "you must enter the offset"},
        {"cmd_cad_set_afile_y", "you must enter the offset"},
        {"cad_set_afile_scale", "you must enter the scale"},
        {"cad_set_afile_transf_angle", "you must enter the angle"},
    };
    for (const Missing &m : missing)
        EXPECT_EQ(run(QString::fromUtf8(m.line)).error, QString::fromUtf8(m.error)) << m.line;

    // The placement commands change only the active file, b; a keeps its zero offset.
    EXPECT_FALSE(run(QStringLiteral("cmd_cad_set_afile_x 12.5")).hasError);
    // Only the leading number of "-3xyz" is used, giving -3.
    run(QStringLiteral("cmd_cad_set_afile_y -3xyz"));
    run(QStringLiteral("cad_set_afile_scale 2"));
    // 450 degrees is stored as 90.
    run(QStringLiteral("cad_set_afile_transf_angle 450"));
    EXPECT_EQ(b_->offset_, QPointF(12.5, -3));
    EXPECT_EQ(b_->scale_, 2.0);
    EXPECT_NEAR(b_->angle_.degrees(), 90.0, 1e-9);
    EXPECT_EQ(a_->offset_, QPointF(0, 0));

    // A zero, negative or non-numeric scale is reported and leaves the scale at 2.
    for (const char *bad : {"cad_set_afile_scale 0", "cad_set_afile_scale -1", "cad_set_afile_scale abc"}) {
        const CommandOutcome outcome = run(QString::fromUtf8(bad));
        EXPECT_TRUE(outcome.hasError) << bad;
        EXPECT_EQ(b_->scale_, 2.0) << bad;
    }

    // With no number, flipx toggles mirrorY_ and flipy toggles mirrorX_. Two toggles of each map
    // the same point back to where it was.
    const QPointF before = b_->toGlobal(QPointF(3, 4));
    run(QStringLiteral("cad_set_afile_transf_flipx"));
    EXPECT_TRUE(b_->mirrorY_);
    run(QStringLiteral("cad_set_afile_transf_flipy"));
    EXPECT_TRUE(b_->mirrorX_);
    run(QStringLiteral("cad_set_afile_transf_flipx"));
    run(QStringLiteral("cad_set_afile_transf_flipy"));
    EXPECT_EQ(b_->toGlobal(QPointF(3, 4)), before);

    // The placement panel's edit boxes send the flag as a number: it is set
    // from it, not toggled, so confirming a box twice keeps the flag.
    const struct {
        const char *line;
        bool mirrorY;
        bool mirrorX;
    } flags[] = {
        {"cad_set_afile_transf_flipx 1", true, false},
        {"cad_set_afile_transf_flipx 1", true, false},
        {"cad_set_afile_transf_flipy 1", true, true},
        {"cad_set_afile_transf_flipx 0", false, true},
        {"cad_set_afile_transf_flipy abc", false, false},
        {"cad_set_afile_transf_flipy 0", false, false},
    };
    // A non-numeric flag such as "abc" clears the flag as 0 does.
    for (const auto &f : flags) {
        run(QString::fromUtf8(f.line));
        EXPECT_EQ(b_->mirrorY_, f.mirrorY) << f.line;
        EXPECT_EQ(b_->mirrorX_, f.mirrorX) << f.line;
    }

    // Without an active file nothing changes and nothing is reported.
    ActiveFile::set(nullptr);
    // The offset stays at 12.5, the value from before the active file was cleared.
    EXPECT_FALSE(run(QStringLiteral("cmd_cad_set_afile_x 99")).hasError);
    EXPECT_EQ(b_->offset_.x(), 12.5);
}

TEST_F(OpenFiles, PrintTestsNeedAnActiveFile)
{
    // The print-test image is removed first, so its size check below proves this run wrote it.
    QFile::remove(Cmds_cadFile::printTestPath());
    CommandOutcome outcome = run(QStringLiteral("cad_smallprint_test"));
    EXPECT_EQ(outcome.result, QStringLiteral("ahoj"));
    EXPECT_EQ(QImage(Cmds_cadFile::printTestPath()).size(), QSize(100, 100));
    QFile::remove(Cmds_cadFile::printTestPath());
    ActiveFile::set(nullptr);
    // With no active file, the small print test returns no result and the full print test writes
    // no image.
    outcome = run(QStringLiteral("cad_smallprint_test"));
    EXPECT_FALSE(outcome.hasResult);
    run(QStringLiteral("cad_print_test"));
    EXPECT_FALSE(QFileInfo::exists(Cmds_cadFile::printTestPath()));
}

TEST_F(FileCommandsTest, ShippedExamplesOpenAndKeepTheirFormat)
{
    const QDir examples(QStringLiteral(CADORX_SOURCE_DIR "/examples"));
    const QStringList names = examples.entryList({QStringLiteral("*.zrd")}, QDir::Files, QDir::Name);
    // At least four examples must exist, so an empty folder cannot pass the loop by doing nothing.
    ASSERT_GE(names.size(), 4);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString file = examples.filePath(name);
        const CommandOutcome outcome = run("cmd_cad_file_open \"" + file + "\" show");
        // ASSERT here ends the whole test at the first example that fails to open.
        ASSERT_FALSE(outcome.hasError) << outcome.error.toStdString();
        GFile *drawing = ActiveFile::file();
        ASSERT_NE(drawing, nullptr);
        EXPECT_GE(drawing->objects_.count(), 4);
        // Written again, every record comes out as it was read.
        EXPECT_EQ(drawing->drawingText().toUtf8(), readBytes(file));
        // Everything is closed before the next example, so ActiveFile and the object count refer
        // to that example alone.
        closeEverything();
    }
}
