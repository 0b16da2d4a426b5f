/*
 * Registers and implements the drawing-file commands: opening drawings with their reference lists,
 * images and image descriptions; saving with a thumbnail; loading, unloading, activating, closing
 * and reordering files; creating an empty drawing; changing the active file's placement; and two
 * developer print tests. Files live in GFileCol and the active one comes from ActiveFile.
 * Placement changes run inside an UpdateLock and end with refreshObjects. Opening, activating,
 * closing and unloading ask confirmUnsavedChanges first and stop quietly on refusal.
 * cad_create_file makes the empty file, then runs cmd_cad_file_open through the engine.
 */
#include "OrxCmds_cadFile.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_papper.h"
#include "OrxCanvasPainter.h"
#include "OrxDialogs.h"
#include "OrxDisplayCol.h"
#include "OrxDrawingView.h"
#include "OrxEntityPoint.h"
#include "OrxFileReference.h"
#include "OrxFilter.h"
#include "OrxGFileCol.h"
#include "OrxGFileImage.h"
#include "OrxGFileImgDescr.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxImageFile.h"
#include "OrxObjectDisplable.h"
#include "OrxPanelEscape.h"
#include "OrxPrintPixmap.h"
#include "OrxRef.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"
#include "OrxUpdateLock.h"
#include "OrxWidgetFile.h"
#include "OrxWidgetFileCol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orx {

namespace {

// Every command of this file is registered under category "cad" through this helper.
void reg(const char *name, KcCmdHandler handler)
{
    KcCmdEngine::instance()->registerCmd(name, handler, "cad");
}

// Argument i as text; empty when it is missing.
QString argText(const KcArgCol &args, int i)
{
    const KcArg *arg = args.at(i);
    return arg ? arg->text() : QString();
}

// The text after the last "." of the file name, case kept.
QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix();
}

// Copies the placement of a reference record into a new file.
void applyPlacement(GFile *file, const FileReference &ref)
{
    file->offset_ = ref.offset_;
    file->scale_ = ref.scale_;
    // The reference's flipX_ goes to mirrorY_ and flipY_ to mirrorX_. This is the same pairing
    // that cad_set_afile_transf_flipx and cad_set_afile_transf_flipy use.
    file->mirrorY_ = ref.flipX_;
    file->mirrorX_ = ref.flipY_;
    // The record keeps the angle in degrees, while the file holds an Angle.
    file->angle_ = Angle::fromDegrees(ref.angle_);
}

GFile *newPlacedDrawing(const FileReference &ref)
{
    // The new file takes its path from the record and its placement from applyPlacement; it is not
    // loaded here.
    auto *file = new GFileObjects(ref.file_);
    applyPlacement(file, ref);
    return file;
}

// The first drawing view, or a new one of the given size.
WidgetFile *firstOrNewView()
{
    WidgetFileCol &views = WidgetFileCol::instance();
    if (views.count() > 0)
        return views.get(0);
    // Only used when no view exists; otherwise files open in the first view.
    return createDrawingView(550, 750);
}

// A placement command with a value: the value (leading-number rule), or
// false after reporting `missing` when the argument is not there.
bool placementValue(KcArgCol &args, const char *missing, double *value)
{
    // When only the command name is present, the error is added and the caller returns 1 without
    // touching the file.
    if (args.size() < 2) {
        args.addError("%s", missing);
        return false;
    }
    *value = storedNumberValue(argText(args, 1));
    return true;
}

// A mirror flag from the command: the number typed into the panel's edit box
// (not 0: on), or, without an argument, the flag toggled.
bool flagValue(KcArgCol &args, bool current)
{
    if (args.size() < 2)
        return !current;
    // "1" or "-2" turns the mirror on and "0" turns it off; with no argument the current flag is
    // toggled.
    return storedNumberValue(argText(args, 1)) != 0.0;
}

// Runs the change on the active file inside one update lock and lets every
// scene show the file in its new placement.
template <typename Change>
void changeActivePlacement(Change change)
{
    GFile *file = ActiveFile::file();
    // With no active file the change is skipped and the command still succeeds.
    if (!file)
        return;
    UpdateLock lock;
    change(file);
    // The objects are refreshed after the change so that every scene shows them at the new
    // placement.
    file->refreshObjects();
}

// The scene set-up of the developer print tests: every pooled object.
void paintPoolScene(QPainter &painter, const Point2F &origin, double width, double height,
                    double scale, double ppm, Scene &scene)
{
    // Bitmaps are refreshed after all pooled objects join the scene and before drawing, so the
    // drawing uses current bitmaps.
    GObjectPool::instance().addRefCol(&scene);
    scene.pack()->refreshBitmaps();
    CanvasPainter canvas(&painter, origin, width, height, scale, ppm);
    scene.pack()->draw(canvas);
}

} // namespace

void Cmds_cadFile::registerOpenCommands()
{
    reg("cmd_cad_file_open", cmd_cad_file_open);
    reg("cmd_cad_fileref_open", cmd_cad_fileref_open);
}

void Cmds_cadFile::registerSaveLoadCommands()
{
    reg("cmd_cad_save", cmd_cad_save);
    reg("cmd_cad_file_load", cmd_cad_file_load);
}

void Cmds_cadFile::registerListActivateCommands()
{
    reg("cmd_cad_list_files", cmd_cad_list_files);
    reg("cmd_cad_file_activate", cmd_cad_file_activate);
}

void Cmds_cadFile::registerPrintTestCommands()
{
    reg("cad_print_test", cad_print_test);
    reg("cad_smallprint_test", cad_smallprint_test);
}

void Cmds_cadFile::registerCloseCommand()
{
    reg("cmd_cad_file_close", cmd_cad_file_close);
}

void Cmds_cadFile::registerSaveReferenceCommand()
{
    reg("cad_save_reference", cad_save_reference);
}

void Cmds_cadFile::registerPlacementCommands()
{
    reg("cad_create_file", cad_create_file);
    reg("cad_file_shift", cad_file_shift);
    reg("cad_set_afile_scale", cad_set_afile_scale);
    reg("cmd_cad_set_afile_x", cmd_cad_set_afile_x);
    reg("cmd_cad_set_afile_y", cmd_cad_set_afile_y);
    reg("cad_set_afile_transf_angle", cad_set_afile_transf_angle);
    reg("cad_set_afile_transf_flipx", cad_set_afile_transf_flipx);
    reg("cad_set_afile_transf_flipy", cad_set_afile_transf_flipy);
}

int Cmds_cadFile::registerCommands()
{
    registerOpenCommands();
    registerSaveLoadCommands();
    registerListActivateCommands();
    registerPrintTestCommands();
    registerCloseCommand();
    registerSaveReferenceCommand();
    registerPlacementCommands();
    return 1;
}

int Cmds_cadFile::cmd_cad_file_open(void *, KcArgCol &args)
{
    // The question comes before any argument check, so a refusal returns 0 with no error even for
    // a bad path.
    if (!confirmUnsavedChanges())
        return 0;
    const QString path = argText(args, 1);
    if (path.isEmpty())
        return args.addError("dir name must be entered");
    if (!QFileInfo::exists(path))
        return args.addError("file does not exist");

    std::vector<GFile *> files;
    const QString suffix = suffixOf(path);
    // "refless" after "show": the drawing alone, its reference list unread.
    const bool refless = argText(args, 3) == QLatin1String("refless");
    if (suffix == QLatin1String("zrd")) {
        bool placed = false;
        // Files are created in reference-list order, and the record marked isThis_ places the
        // drawing itself among them. For example, a list of A, this, B yields A, the drawing, B.
        // Without such a record the drawing comes last; with "refless" it is the only file.
        for (const FileReference &ref : refless ? QList<FileReference>() : readRefs(path)) {
            if (ref.isThis_) {
                files.push_back(new GFileObjects(path));
                placed = true;
            } else {
                files.push_back(newPlacedDrawing(ref));
            }
        }
        if (!placed)
            files.push_back(new GFileObjects(path));
    } else if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg")
               || suffix == QLatin1String("jpeg")) {
        files.push_back(new GFileImage(path));
    } else if (suffix == QLatin1String("orximgd")) {
        files.push_back(new GFileImgDescr(path));
    } else {
        return args.addError("file is not of type orx or png");
    }

    // "show" must be argument 2 exactly. Otherwise the files are only added to the collection,
    // neither activated nor loaded here.
    const bool show = args.size() > 2 && argText(args, 2) == QLatin1String("show");
    for (GFile *file : files) {
        GFileCol::instance().add(file);
        if (!show)
            continue;
        // The file opened from the given path becomes active, while placed references are only
        // loaded.
        if (file->path_ == path)
            ActiveFile::set(file, false, true);
        else
            file->load();
        // The view is fitted again for each file in turn.
        WidgetFile *view = firstOrNewView();
        fitViewAfterOpening(view, file->bound());
        view->requestRepaint();
        view->show();
    }
    return 0;
}

int Cmds_cadFile::cmd_cad_fileref_open(void *, KcArgCol &args)
{
    const QString path = argText(args, 1);
    if (path.isEmpty())
        return args.addError("file name must be entered");
    if (!QFileInfo::exists(path))
        return args.addError("file does not exist");
    if (suffixOf(path) != QLatin1String("zrd"))
        return args.addError("file has not extension zrd");

    // The references with their whole placement (mirror and angle too, as
    // opening with references does); the drawing's own record is skipped.
    for (const FileReference &ref : readRefs(path)) {
        if (ref.isThis_ || ref.file_.isEmpty())
            continue;
        // Each reference added is reported as a "MSG" entry in the command's arguments.
        args.addf("adding reference to %s", "MSG", ref.file_.toUtf8().constData());
        GFile *file = newPlacedDrawing(ref);
        GFileCol::instance().add(file);
        file->load();
    }

    // The drawing is added after its references, under its absolute path, and then made active.
    auto *drawing = new GFileObjects(QFileInfo(path).absoluteFilePath());
    GFileCol::instance().add(drawing);
    ActiveFile::set(drawing, false, true);

    WidgetFile *view = createDrawingView(600, 400);
    view->move(0, 0);
    fitViewAfterOpening(view, drawing->bound());
    // After fitting, every ref of the view's scene is regenerated so the placed references appear
    // in the new view. A view without a scene skips this step.
    if (Scene *scene = drawingViewScene(view)) {
        for (Ref *ref : scene->refs())
            ref->regenerate();
    }
    view->requestRepaint();
    view->show();
    return 0;
}

int Cmds_cadFile::cad_save_reference(void *, KcArgCol &args)
{
    QString error;
    if (!writeActiveReferenceList(&error))
        return args.addErrorText(QStringLiteral("reference list could not be written: ") + error);
    return 0;
}

// "/a/plan.zrd" gives "/a/thumbnails/plan.png". The folder is the drawing's absolute folder, even
// for a relative path.
QString Cmds_cadFile::thumbnailPath(const QString &drawingPath)
{
    const QFileInfo info(drawingPath);
    QString name = info.fileName();
    static const QString zrd = QStringLiteral(".zrd");
    if (name.endsWith(zrd))
        name.chop(zrd.size());
    return info.absolutePath() + QStringLiteral("/thumbnails/") + name + QStringLiteral(".png");
}

bool Cmds_cadFile::writeThumbnail(QString *error)
{
    GFile *file = ActiveFile::file();
    // No active file means nothing to draw, which counts as success.
    if (!file)
        return true;

    Box2 box;
    bool framed = false;
    for (ObjectDisplable *object : file->objects_) {
        // The first paper object frames the thumbnail by its A4 bound; the file's own bound is
        // used only when there is none.
        if (const auto *paper = dynamic_cast<const CadObject_papper *>(object)) {
            box = paper->a4Bound();
            framed = true;
            break;
        }
    }
    if (!framed) {
        // With no display and no paper, no thumbnail is written and the call still counts as a
        // success.
        if (DisplayCol::instance().count() == 0)
            return true;
        box = file->bound();
    }

    // The square around the box; a box without extent gets a side of 100.
    double extent = 0.0;
    // Empty intervals add no extent. A box from (0, 0) to (200, 100) gives extent 200, r 100,
    // centre (100, 50) and lower left (0, -50).
    if (!box.xInterval().isEmpty())
        extent = std::max(extent, box.maxX() - box.minX());
    if (!box.yInterval().isEmpty())
        extent = std::max(extent, box.maxY() - box.minY());
    double r = extent / 2.0;
    // The negated comparison also catches NaN, which fails every comparison; isfinite catches
    // infinity.
    if (!(r > 0.0) || !std::isfinite(r))
        r = 50.0;
    const QPointF centre((box.minX() + box.maxX()) / 2.0, (box.minY() + box.maxY()) / 2.0);
    const QPointF lowerLeft = centre - QPointF(r, r);

    // The image is 300 by 300 pixels, and the third argument spreads the square's side over 300
    // pixels: 200 / 300 ≈ 0.667 in the example above.
    PrintPixmap pixmap(300, 300, 2.0 * r / 300.0, 4000.0);
    pixmap.renderActiveFile(lowerLeft);

    const QString path = thumbnailPath(file->path_);
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the thumbnails folder already exists.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("thumbnail folder could not be created: ") + folder;
        return false;
    }
    if (!saveImageFile(pixmap, path)) {
        if (error)
            *error = QStringLiteral("thumbnail could not be written: ") + path;
        return false;
    }
    return true;
}

int Cmds_cadFile::cmd_cad_save(void *, KcArgCol &args)
{
    GFile *file = ActiveFile::file();
    if (!file)
        return 0;
    QString error;
    if (!file->save(&error)) {
        if (error.isEmpty())
            error = QStringLiteral("file could not be saved: ") + file->path_;
        return args.addErrorText(error);
    }
    // The thumbnail is written only after a successful save. A thumbnail failure is reported even
    // though the drawing itself is already saved.
    if (!writeThumbnail(&error))
        return args.addErrorText(error);
    return 0;
}

int Cmds_cadFile::cad_create_file(void *, KcArgCol &args)
{
    const QString folder = argText(args, 1);
    if (folder.isEmpty())
        return args.addError("file name must be entered");

    QString name;
    // A cancelled dialog ends the command with no error and no file.
    if (!Dialogs::instance()->inputText(Dialogs::parentWindow(),
                                        QStringLiteral("Enter the new file name"),
                                        QStringLiteral("File name"), QString(), &name)) {
        return 0;
    }
    if (name.isEmpty())
        return args.addError("file name must be entered");
    // The new drawing goes into the folder itself, never elsewhere.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QChar(0))) {
        // Names such as "../plan", "a/b", "." or "..", or any name holding a NUL character, are
        // refused.
        return args.addError("file name must not leave the folder");
    }
    if (!QFileInfo(folder).isDir())
        return args.addError("folder does not exist");

    // The ".zrd" ending is always appended: "plan" in "/d" becomes "/d/plan.zrd", and "plan.zrd"
    // becomes "/d/plan.zrd.zrd".
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".zrd");
    if (QFileInfo::exists(path))
        return args.addError("file already exists");
    // NewOnly: a file that appeared meanwhile is never truncated.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return args.addErrorText(QStringLiteral("file could not be created: ") + file.errorString());
    file.close();

    // The new file is opened with "show" through the engine, as a typed cmd_cad_file_open would
    // be, so the unsaved-changes question applies here too.
    KcArgCol open;
    open.add("cmd_cad_file_open");
    open.add(path);
    open.add("show");
    KcCmdEngine::instance()->execute(open);
    // Every "error" entry the opening added is copied into this command's arguments, and the
    // result stays 0.
    for (int i = 0; const KcArg *error = open.get("error", i); ++i)
        args.add(error->bytes(), "error");
    return 0;
}

int Cmds_cadFile::cmd_cad_file_load(void *, KcArgCol &args)
{
    // Argument 1 is the action and argument 2 the file name; "load" loads the file and any other
    // word unloads it.
    if (args.size() < 3)
        return args.addError("you must enter the text");
    GFile *file = GFileCol::instance().find(argText(args, 2));
    if (!file)
        return args.addError("wrong file name");
    if (argText(args, 1) == QLatin1String("load")) {
        if (file->loaded_)
            return args.addError("file is already loaded");
        file->load();
        return 0;
    }
    if (!file->loaded_)
        return args.addError("file is already unloaded");
    // Unloading may lose edits, so the question comes first; loading never asks.
    if (!confirmUnsavedChanges(file))
        return 0;
    file->unloadIfLoaded();
    return 0;
}

int Cmds_cadFile::cmd_cad_file_activate(void *, KcArgCol &args)
{
    if (args.size() < 2)
        return args.addError("you must enter file name");
    // The question comes before the lookup, so a refusal stops the command before a wrong name can
    // be reported.
    if (!confirmUnsavedChanges())
        return 0;
    GFile *file = GFileCol::instance().find(argText(args, 1));
    if (!file)
        return args.addError("wrong file name");
    UpdateLock lock;
    ActiveFile::set(file, false, false);
    return 0;
}

int Cmds_cadFile::cmd_cad_file_close(void *, KcArgCol &args)
{
    if (args.size() < 2)
        return args.addError("you must enter file name");
    GFile *file = GFileCol::instance().find(argText(args, 1));
    if (!file)
        return args.addError("wrong file name");
    // The question concerns the named file, not the active one.
    if (!confirmUnsavedChanges(file))
        return 0;
    file->close();
    return 0;
}

int Cmds_cadFile::cad_file_shift(void *, KcArgCol &args)
{
    if (args.size() < 3)
        return args.addError("you must enter the arguments");
    // The index is read as a number and clamped to int. The word "up" moves the file up; anything
    // else moves it down.
    const int index = clampToInt(storedNumberValue(argText(args, 1)));
    const bool down = argText(args, 2) != QLatin1String("up");
    GFileCol::instance().moveFile(index, down);
    return 0;
}

int Cmds_cadFile::cmd_cad_list_files(void *, KcArgCol &args)
{
    QString text = QStringLiteral("<br>");
    const GFileCol &files = GFileCol::instance();
    const GFile *active = ActiveFile::file();
    for (int i = 0; i < files.count(); ++i) {
        const GFile *file = files.get(i);
        // File names and object infos are HTML-escaped, and the whole text goes back as the
        // "result" entry.
        text += QStringLiteral("</br>#### ") + htmlEscape(file->fileName());
        text += file->loaded_ ? QStringLiteral(" [loaded]") : QStringLiteral(" [not loaded]");
        if (file == active)
            text += QStringLiteral(" [active]");
        for (const ObjectDisplable *object : file->objects_)
            text += QStringLiteral("<br>") + htmlEscape(object->info());
    }
    args.add(text, "result");
    return 0;
}

int Cmds_cadFile::cmd_cad_set_afile_x(void *, KcArgCol &args)
{
    double value = 0.0;
    // placementValue has already added the error, so 1 is returned directly.
    if (!placementValue(args, "you must enter the offset", &value))
        return 1;
    changeActivePlacement([value](GFile *file) { file->offset_.setX(value); });
    return 0;
}

int Cmds_cadFile::cmd_cad_set_afile_y(void *, KcArgCol &args)
{
    double value = 0.0;
    if (!placementValue(args, "you must enter the offset", &value))
        return 1;
    changeActivePlacement([value](GFile *file) { file->offset_.setY(value); });
    return 0;
}

int Cmds_cadFile::cad_set_afile_scale(void *, KcArgCol &args)
{
    if (args.size() < 2)
        return args.addError("you must enter the scale");
    bool ok = false;
    // ok reports whether a number was read at all.
    const double value = storedNumberValue(argText(args, 1), &ok);
    // A scale of 0 or below would collapse or turn the file inside out, and
    // its placement could not be undone for entered points.
    if (!ok || !(value > 0.0))
        return args.addError("the scale must be a number above 0");
    changeActivePlacement([value](GFile *file) { file->scale_ = value; });
    return 0;
}

int Cmds_cadFile::cad_set_afile_transf_angle(void *, KcArgCol &args)
{
    double value = 0.0;
    if (!placementValue(args, "you must enter the angle", &value))
        return 1;
    changeActivePlacement([value](GFile *file) { file->angle_ = Angle::fromDegrees(value); });
    return 0;
}

int Cmds_cadFile::cad_set_afile_transf_flipx(void *, KcArgCol &args)
{
    // flagValue reads the current flag, so each call without an argument toggles it.
    changeActivePlacement([&args](GFile *file) { file->mirrorY_ = flagValue(args, file->mirrorY_); });
    return 0;
}

int Cmds_cadFile::cad_set_afile_transf_flipy(void *, KcArgCol &args)
{
    changeActivePlacement([&args](GFile *file) { file->mirrorX_ = flagValue(args, file->mirrorX_); });
    return 0;
}

QString Cmds_cadFile::printTestPath()
{
    // Both print tests write to this same file in the system temporary folder, and each run
    // replaces the last.
    return QDir::tempPath() + QStringLiteral("/cadorx_print_test.png");
}

int Cmds_cadFile::cad_print_test(void *, KcArgCol &args)
{
    if (!ActiveFile::file())
        return 0;
    QImage image(2100, 2970, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        Scene scene(new Filter);
        paintPoolScene(painter, Point2F(-1000.0, -1000.0), 2100.0, 2970.0, 0.00005, 4000.0, scene);
    }
    if (!image.save(printTestPath(), "PNG"))
        return args.addErrorText(QStringLiteral("cannot write the test image ") + printTestPath());
    return 0;
}

int Cmds_cadFile::cad_smallprint_test(void *, KcArgCol &args)
{
    GFile *file = ActiveFile::file();
    if (!file)
        return 0;
    // The counter is kept across calls, so each run draws the next symbol style. It wraps to the
    // first style once it reaches the style count, which also covers a file that now has fewer
    // styles. With 3 styles, runs draw 0, 1, 2, 0 and so on.
    static int styleCounter = 0;
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Scene scene(new Filter);
        GObjectPool::instance().addRefCol(&scene);
        scene.pack()->refreshBitmaps();
        CanvasPainter canvas(&painter, Point2F(-0.5, -0.5), 100.0, 100.0, 0.004, 25000.0);
        // A file without symbol styles yields a blank image.
        if (file->symbols_.count() > 0) {
            if (styleCounter >= file->symbols_.count())
                styleCounter = 0;
            Style *style = file->symbols_.style(styleCounter++);
            EntityPoint point(Point2F(0.0, 0.0), style, false, 1, Angle(), nullptr, -1.0);
            point.draw(canvas);
        }
    }
    // The fixed result text is added before the save, so it is present even when the save fails.
    args.add("ahoj", "result");
    if (!image.save(printTestPath(), "PNG"))
        return args.addErrorText(QStringLiteral("cannot write the test image ") + printTestPath());
    return 0;
}

} // namespace Orx
