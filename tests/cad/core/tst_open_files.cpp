/*
 * Tests how drawing files become the active file, are switched, reloaded, closed and reordered in
 * the file collection, and checks the helpers for paths, the root folder, symbol palettes and
 * settings files. Each test uses the DrawingTest fixture: path() builds names inside a temporary
 * folder, and at the start the root path is path("root"). New pool objects stay at status 0 until
 * an UpdateLock closes, which brings them to status 2. That is why several tests open and close an
 * empty lock before they check object state.
 */
#include "drawing_support.h"

#include "OrxGFileCol.h"
#include "OrxKeyValueFile.h"
#include "OrxResourcePaths.h"
#include "OrxSettingsFile.h"
#include "OrxStyle.h"
#include "OrxStyleCol.h"
#include "OrxSymbolPalette.h"
#include "OrxUpdateLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Orx;

using OpenFiles = DrawingTest;

namespace {

// A single probe record in the key-value text format. Any file written with it loads exactly one
// object, as test 50 expects.
const QByteArray oneProbe = "sys_GID-num:      4\ntype:             entity\n"
                            "entity:           probe\npoint-num:        1 2\n\n";

} // namespace

TEST_F(OpenFiles, SetMarksOldObjectsAndLoadsTheNewFile)
{
    // a is opened with the fixture's open(). b is only written to disk and constructed, and
    // becomes loaded only once it is made active.
    auto a = open(QStringLiteral("a.zrd"), oneProbe);
    writeBytes(path(QStringLiteral("b.zrd")), oneProbe);
    GFileObjects b(path(QStringLiteral("b.zrd")));
    {
        // Closing this empty lock flushes a's freshly loaded objects, so the old object below
        // reaches status 2 before the switch.
        UpdateLock lock;
    }
    ASSERT_TRUE(ActiveFile::set(a.get()));
    EXPECT_TRUE(a->isActive());
    {
        UpdateLock lock;
    }
    ObjectDisplable *old = a->objects_.get(0);
    ASSERT_EQ(old->status(), 2);
    {
        // The switch happens inside an open lock. While the lock is held, the outgoing file's
        // objects drop to status 1 and the pool lock count stays above zero.
        UpdateLock lock;
        EXPECT_TRUE(ActiveFile::set(&b));
        EXPECT_EQ(old->status(), 1);
        EXPECT_TRUE(GObjectPool::instance().lockCount() > 0);
    }
    // After the switch, b is loaded with its one probe and is active. a stays loaded but is no
    // longer active.
    EXPECT_TRUE(b.loaded_);
    EXPECT_EQ(b.objects_.count(), 1);
    EXPECT_EQ(ActiveFile::file(), &b);
    EXPECT_FALSE(a->isActive());
    EXPECT_TRUE(a->loaded_);

    // A null file is accepted and clears both the stored current_ and what file() reports.
    EXPECT_TRUE(ActiveFile::set(nullptr));
    EXPECT_EQ(ActiveFile::current_, nullptr);
    EXPECT_EQ(ActiveFile::file(), nullptr);
}

TEST_F(OpenFiles, ReloadingNeverDropsUnsavedChanges)
{
    auto file = open(QStringLiteral("reload.zrd"), oneProbe);
    ActiveFile::set(file.get());
    const QString id = file->objects_.get(0)->id();
    // Same file again with unloadOld: read anew from disk.
    ActiveFile::set(file.get(), true);
    ASSERT_EQ(file->objects_.count(), 1);
    EXPECT_NE(file->objects_.get(0)->id(), id);

    const QString kept = file->objects_.get(0)->id();
    new Probe({QPointF(9, 9)}, file.get());
    // The added probe is counted as one unsaved change of the active file.
    countActiveFileChange();
    EXPECT_EQ(file->changeCounter_, 1);
    LogCapture log;
    // Now the reload is refused: both in-memory objects survive with their ids, one line is
    // logged, and the file stays active.
    ActiveFile::set(file.get(), true);
    EXPECT_EQ(file->objects_.count(), 2);
    EXPECT_EQ(file->objects_.get(0)->id(), kept);
    EXPECT_EQ(log.lines.size(), 1);
    EXPECT_EQ(ActiveFile::file(), file.get());

    ActiveFile::set(nullptr);
    // With no active file, countActiveFileChange leaves every counter alone, so the earlier count
    // of 1 remains.
    countActiveFileChange();   // nothing to count
    EXPECT_EQ(file->changeCounter_, 1);
}

TEST_F(OpenFiles, ClosingClearsOnlyItsOwnActiveState)
{
    GFileCol &files = GFileCol::instance();
    auto *a = new GFileObjects(path(QStringLiteral("a.zrd")));
    auto *b = new GFileObjects(path(QStringLiteral("b.zrd")));
    files.add(a);
    files.add(b);
    ActiveFile::set(a);
    // Closing an inactive file removes it from the collection but leaves the active file
    // unchanged.
    b->close();
    EXPECT_EQ(ActiveFile::file(), a);
    EXPECT_EQ(files.find(path(QStringLiteral("b.zrd"))), nullptr);
    new Probe({QPointF(1, 1)}, a);
    // a holds an unsaved probe, yet close still clears the active state and removes a from the
    // collection.
    a->close();
    EXPECT_EQ(ActiveFile::current_, nullptr);
    EXPECT_EQ(files.find(path(QStringLiteral("a.zrd"))), nullptr);

    // Deleting the active file any other way also clears it.
    auto *c = new GFileObjects(path(QStringLiteral("c.zrd")));
    files.add(c);
    ActiveFile::set(c);
    // The destructor also takes c out of the collection, which leaves the collection empty.
    delete c;
    EXPECT_EQ(ActiveFile::current_, nullptr);
    EXPECT_EQ(files.count(), 0);
}

TEST_F(OpenFiles, FindAndMoveFile)
{
    GFileCol &files = GFileCol::instance();
    const QString p0 = path(QStringLiteral("zero.zrd"));
    files.add(new GFileObjects(p0));
    files.add(new GFileObjects(path(QStringLiteral("one.zrd"))));
    files.add(new GFileObjects(path(QStringLiteral("two.zrd"))));
    EXPECT_NE(files.find(p0), nullptr);
    // find matches the exact absolute path, so a differently cased or relative spelling of the
    // same file is not found.
    EXPECT_EQ(files.find(p0.toUpper()), nullptr);
    EXPECT_EQ(files.find(QDir::current().relativeFilePath(p0)), nullptr);

    // Builds a string from the first letter of each file name, in collection order, for example
    // "zot" for zero, one, two.
    auto order = [&] {
        QString names;
        for (GFile *f : files)
            names += f->fileName().left(1);
        return names;
    };
    EXPECT_EQ(order(), QStringLiteral("zot"));
    // Moving index 1 up swaps it with index 0: "zot" becomes "ozt". Moving index 0 down below
    // restores "zot".
    files.moveFile(1, false);
    EXPECT_EQ(order(), QStringLiteral("ozt"));
    files.moveFile(0, true);
    EXPECT_EQ(order(), QStringLiteral("zot"));
    // None of these moves is possible: first up, last down, a negative index, and indexes past the
    // end. Each must leave the order unchanged.
    for (auto [index, down] : {std::pair(0, false), std::pair(2, true), std::pair(-1, true),
                               std::pair(3, false), std::pair(7, true)}) {
        files.moveFile(index, down);
        EXPECT_EQ(order(), QStringLiteral("zot")) << index << down;
    }
    // Moving the last file up swaps it with the middle one: "zot" becomes "zto".
    files.moveFile(2, false);
    EXPECT_EQ(order(), QStringLiteral("zto"));
    EXPECT_EQ(files.get(1)->parent(), &files);
    // Empties the shared singleton collection so later tests start without these files.
    files.clear();
}

TEST_F(OpenFiles, PathHelpers)
{
    // Only the suffix of the last path component counts, compared without regard to case. A folder
    // named like an image ("/a.png/b") or a name with no suffix is not an image.
    EXPECT_TRUE(isImagePath(QStringLiteral("/a/b/photo.PNG")));
    EXPECT_TRUE(isImagePath(QStringLiteral("x.jpeg")));
    EXPECT_TRUE(isImagePath(QStringLiteral("x.Bmp")));
    EXPECT_FALSE(isImagePath(QStringLiteral("/a/b/photo")));
    EXPECT_FALSE(isImagePath(QStringLiteral("/a.png/b")));
    EXPECT_FALSE(isImagePath(QStringLiteral("drawing.zrd")));

    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("plans"))));
    // A folder maps to a drawing inside it named after the folder. A file has only its last suffix
    // replaced, so "scan.v2.png" keeps ".v2".
    EXPECT_EQ(drawingPathFor(path(QStringLiteral("plans"))), path(QStringLiteral("plans/plans.zrd")));
    EXPECT_EQ(drawingPathFor(path(QStringLiteral("scan.v2.png"))), path(QStringLiteral("scan.v2.zrd")));
    EXPECT_EQ(pathWithSuffix(path(QStringLiteral("scan.v2.png")), QStringLiteral("txt")),
              path(QStringLiteral("scan.v2.txt")));
    // Style icons live under the root's resource/styles folder, as PNG files named after the
    // style.
    EXPECT_EQ(styleIconPath(QStringLiteral("point")), path(QStringLiteral("root/resource/styles/point.png")));
}

TEST_F(OpenFiles, RootPathIsSettableAndDerivedFromTheExecutable)
{
    // The fixture has pointed the root at path("root"). Setting an empty path falls back to the
    // parent of the executable's folder, with no trailing slash.
    EXPECT_EQ(rootPath(), path(QStringLiteral("root")));
    setRootPath(QString());
    QDir expected(QCoreApplication::applicationDirPath());
    expected.cdUp();
    EXPECT_EQ(rootPath(), expected.absolutePath());
    EXPECT_FALSE(rootPath().endsWith(QLatin1Char('/')));
}

TEST_F(OpenFiles, SymbolPaletteAndIcons)
{
    StyleCol library;
    library.addDefault();
    library.addStyle(Style::createMarker(Color(Color::black), 1, 2.0, "dot"));
    // Each style yields one text entry and one set-symbol command in library order, beginning with
    // the default "void" style that addDefault adds.
    const QByteArray text = symbolPaletteText(library, QByteArray());
    EXPECT_EQ(text, QByteArray("TC;CT;text: [void];cmd: cad_set_symbol void;;"
                               "TC;CT;text: [dot];cmd: cad_set_symbol dot;;"));

    // The icon folder does not exist yet: rendering makes it.
    testing::internal::CaptureStdout();
    // Rendering prints a line beginning with the style name and a space, and creates the icon file
    // together with its missing folder.
    EXPECT_TRUE(renderStyleIcon(library.style(1)));
    EXPECT_EQ(testing::internal::GetCapturedStdout().substr(0, 4), "dot ");
    const QString icon = styleIconPath(QStringLiteral("dot"));
    EXPECT_TRUE(QFileInfo(icon).isFile());
    // The icon path is a datum of its own: the temporary folder's name may
    // hold letters the compact text would not keep.
    const ControlSnippet palette = symbolPalette(library, QStringLiteral("line_end"));
    QStringList shown;
    for (const ControlSnippet::Piece &piece : palette.pieces()) {
        if (piece.kind == ControlSnippet::Kind::Plain)
            shown << piece.text;
        else if (piece.kind == ControlSnippet::Kind::Command)
            shown << piece.text + QLatin1Char(' ') + piece.data.join(QLatin1Char(' '));
    }
    EXPECT_EQ(shown, QStringList({QStringLiteral("cad_set_symbol void line_end"), icon,
                                  QStringLiteral("cad_set_symbol dot line_end")}));
}

TEST_F(OpenFiles, FilesReadTheirSymbolLibrariesFromTheRoot)
{
    // The root has no style files, so a new file gets only the "void" symbol and empty begin and
    // end symbol libraries.
    GFileObjects bare(path(QStringLiteral("bare.zrd")));
    ASSERT_EQ(bare.symbols_.count(), 1);
    EXPECT_EQ(bare.symbols_.style(0)->name(), QByteArray("void"));
    EXPECT_EQ(bare.symbolsBeg_.count(), 0);
    EXPECT_EQ(bare.symbolsEnd_.count(), 0);

    // The shipped resources give every file its libraries.
    setRootPath(QStringLiteral(CADORX_SOURCE_DIR));
    // The file is constructed before the existence check, so constructing it must also work while
    // the shipped style file is missing.
    GFileObjects shipped(path(QStringLiteral("shipped.zrd")));
    if (!QFileInfo::exists(QStringLiteral(CADORX_SOURCE_DIR "/resource/styles/symbols.orx")))
        GTEST_SKIP() << "no style files shipped yet";
    EXPECT_GT(shipped.symbols_.count(), 1);
}

TEST_F(OpenFiles, SettingsReaders)
{
    // When no settings file exists under the root, any key reads as an empty string.
    EXPECT_EQ(readSetting("anything"), QString());
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("root/config"))));
    // Two records separated by a blank line. readSetting takes "vi" from the first record rather
    // than "second", and returns empty for an absent key.
    writeBytes(path(QStringLiteral("root/config/settings.orx")),
               "editor: vi\nnumber: 1\n\neditor: second\n");
    EXPECT_EQ(readSetting("editor"), QStringLiteral("vi"));
    EXPECT_EQ(readSetting("missing"), QString());

    KeyValueFile store;
    store.setPath(path(QStringLiteral("absent.orx")));
    testing::internal::CaptureStdout();
    // The store's own file is absent, so loadOrDefault prints "default for" and that path, fills
    // in one DEFAULT file_info record, and then adopts the new path given.
    loadOrDefault(store, path(QStringLiteral("next.orx")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "default for " + path(QStringLiteral("absent.orx")).toStdString() + "\n");
    ASSERT_EQ(store.count(), 1);
    EXPECT_EQ(store.item(0)->value("type"), QStringLiteral("file_info"));
    EXPECT_EQ(store.item(0)->value("category"), QStringLiteral("DEFAULT"));
    EXPECT_EQ(store.path(), path(QStringLiteral("next.orx")));

    KeyValueFile existing;
    existing.setPath(path(QStringLiteral("root/config/settings.orx")));
    // An existing file loads its two records, and an empty new path is accepted.
    loadOrDefault(existing, QString());
    EXPECT_EQ(existing.count(), 2);
}
