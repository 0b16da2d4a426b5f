/*
 * Checks how picture files and picture description files load into a GFile's object list and save
 * back. In every case shown, the picture becomes a CadObject_image at index 0 of objects_,
 * followed by the drawn objects. For a picture, the drawing comes from a companion file whose path
 * swaps only the file name's suffix for zrd. For a description (orximgd), the drawing is the
 * description itself, and its picture is found one folder up. Saving writes only the drawn objects
 * and leaves the picture file as it was, while a missing or undecodable picture still gives the
 * image object, only without a pixmap.
 */
#include "objects_support.h"

#include "OrxCadObject_image.h"
#include "OrxCadObject_linePro.h"
#include "OrxGFileImage.h"
#include "OrxGFileImgDescr.h"

#include <QDir>

using namespace Orx;

namespace {

// A line record with the fixed gid 40. The save test expects these exact bytes back, so this text
// must match what saving the loaded line writes.
const QByteArray lineRecord = recordText({{"sys_GID-num", "40"}, {"type", "entity"}, {"entity", "line"},
                                          {"point-num", "1 2"}, {"point-num", "3 4"},
                                          {"color-num", "0 0 255"}, {"width-num", "0.25"}});

// Returns the object at index 0 as an image, or null for an empty list or for another kind. The
// tests depend on the picture object coming first.
CadObject_image *picture(GFile &file)
{
    return file.objects_.isEmpty() ? nullptr : dynamic_cast<CadObject_image *>(file.objects_.get(0));
}

// Adds nothing to ObjectsTest. It gives these tests their own suite name while they share its
// temporary folder and path().
class ImageFilesTest : public ObjectsTest
{
};

} // namespace

TEST_F(ImageFilesTest, CompanionPathChangesOnlyTheSuffixOfTheFileName)
{
    // Only the suffix of the last path part is replaced, so the dot in the folder name b.png is
    // left alone.
    EXPECT_EQ(GFileImage(QStringLiteral("/a/b.png/photo.jpg")).companionPath(), QStringLiteral("/a/b.png/photo.zrd"));
    EXPECT_EQ(GFileImage(QStringLiteral("x.jpeg.d/p.jpeg")).companionPath(), QStringLiteral("x.jpeg.d/p.zrd"));
    // A name without a suffix gets .zrd appended.
    EXPECT_EQ(GFileImage(QStringLiteral("/a.png/noSuffix")).companionPath(), QStringLiteral("/a.png/noSuffix.zrd"));
}

TEST_F(ImageFilesTest, PictureWithCompanionShowsBothAndSavesOnlyTheDrawing)
{
    const QString picturePath = path(QStringLiteral("photo.jpg"));
    writePicture(picturePath, 30, 20, "JPEG");
    writeBytes(path(QStringLiteral("photo.zrd")), lineRecord);
    // Kept so the test can show below that saving does not rewrite the picture itself.
    const QByteArray pictureBytes = readBytes(picturePath);

    GFileImage file(picturePath);
    file.load();
    EXPECT_EQ(file.typeName(), QStringLiteral("IMAGE"));
    // The file answers as an image file and not as a plain objects file, even though it holds
    // objects.
    EXPECT_EQ(file.asImage(), &file);
    EXPECT_EQ(file.asObjects(), nullptr);
    ASSERT_EQ(file.objects_.count(), 2);
    CadObject_image *image = picture(file);
    ASSERT_TRUE(image && image->pixmap());
    EXPECT_EQ(image->pictureSize(), QSize(30, 20));
    // The picture spans from the origin to (30,-20): one drawing unit per pixel, with the picture
    // hanging below the x axis.
    EXPECT_EQ(image->bound(), Box2(0, 30, -20, 0));
    EXPECT_EQ(file.objects_.get(1)->gid_, 40);
    // Loading alone does not mark the file modified.
    EXPECT_FALSE(file.modified_);

    QString error;
    ASSERT_TRUE(file.save(&error)) << error.toStdString();
    // Only the companion is written, and the loaded line comes out byte for byte.
    EXPECT_EQ(readBytes(path(QStringLiteral("photo.zrd"))), lineRecord);
    EXPECT_EQ(readBytes(picturePath), pictureBytes);

    // Unloading empties the list, and loading again rebuilds both objects from disk.
    file.unload();
    EXPECT_TRUE(file.objects_.isEmpty());
    file.load();
    EXPECT_EQ(file.objects_.count(), 2);
}

TEST_F(ImageFilesTest, FirstSaveCreatesTheCompanionAndRelativePicturesResolveBesideThePicture)
{
    const QString picturePath = path(QStringLiteral("base.png"));
    writePicture(picturePath, 8, 8);
    writePicture(path(QStringLiteral("over.png")), 5, 4);

    // A working folder elsewhere must not matter.
    const QString previous = QDir::currentPath();
    // With the working folder moved to the temp folder, the relative name over.png can only be
    // found beside base.png.
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    {
        GFileImage file(picturePath);
        file.load();
        ASSERT_EQ(file.objects_.count(), 1);
        // No companion exists until the first save.
        EXPECT_FALSE(QFile::exists(file.companionPath()));
        {
            UpdateLock lock;
            // Built from a relative name and two corners. The pixmap is there at once, so
            // resolving the name does not wait for a save.
            auto *over = new CadObject_image(QStringLiteral("over.png"), {{0, 0}, {5, -4}}, &file);
            ASSERT_TRUE(over->pixmap());
            EXPECT_EQ(over->pictureSize(), QSize(5, 4));
        }
        QString error;
        ASSERT_TRUE(file.save(&error)) << error.toStdString();
    }
    // The saved companion holds only the added image, with its default transparency 1 and its
    // corners; the picture object itself is not written.
    const QByteArray expected = recordText({{"sys_GID-num", "5"}, {"type", "entity"},
                                            {"entity", "symbol_image"}, {"image_name", "over.png"},
                                            {"transparency-num", "1"}, {"point-num", "0 0"},
                                            {"point-num", "5 -4"}});
    // Compared as std::string so that a mismatch prints both texts.
    EXPECT_EQ(readBytes(path(QStringLiteral("base.zrd"))).toStdString(), expected.toStdString());

    GFileImage again(picturePath);
    again.load();
    // A fresh file reads the companion back and again finds over.png relative to the picture.
    ASSERT_EQ(again.objects_.count(), 2);
    auto *over = dynamic_cast<CadObject_image *>(again.objects_.get(1));
    ASSERT_TRUE(over && over->pixmap());
    EXPECT_EQ(over->gid_, 5);
    // Restores the working folder saved above for the tests that follow.
    ASSERT_TRUE(QDir::setCurrent(previous));
}

TEST_F(ImageFilesTest, DescriptionShowsThePictureOneFolderUp)
{
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("photos/notes")));
    writePicture(path(QStringLiteral("photos/a.png")), 12, 6);
    const QString descrPath = path(QStringLiteral("photos/notes/a.orximgd"));
    // A description starts with a first line before its records. The empty save in the next test
    // writes just that newline.
    const QByteArray text = QByteArray("\n") + lineRecord;
    writeBytes(descrPath, text);

    GFileImgDescr file(descrPath);
    file.load();
    EXPECT_EQ(file.typeName(), QStringLiteral("IMGDESCR"));
    EXPECT_EQ(file.asImgDescr(), &file);
    EXPECT_EQ(file.asObjects(), nullptr);
    ASSERT_EQ(file.objects_.count(), 2);
    CadObject_image *image = picture(file);
    ASSERT_TRUE(image && image->pixmap());
    // The picture name is stored relative to the description's folder, one level up.
    EXPECT_EQ(image->imageName(), QStringLiteral("../a.png"));
    EXPECT_EQ(image->pictureSize(), QSize(12, 6));
    EXPECT_EQ(readBytes(descrPath), text);    // reading changes nothing

    // The gid pre-pass ran: the line kept 40 and new objects come after it.
    EXPECT_EQ(file.objects_.get(1)->gid_, 40);
    UpdateLock lock;
    auto *later = new CadObject_linePro({{0, 0}, {1, 1}}, &file, 0, "solid");
    // 43 is three above the loaded 40, the same step the line tests show after a stored gid.
    EXPECT_EQ(later->gid_, 43);
}

TEST_F(ImageFilesTest, DescriptionSavesEverythingButItsPicture)
{
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("p/d")));
    writePicture(path(QStringLiteral("p/b.png")), 4, 4);
    writePicture(path(QStringLiteral("p/d/mark.png")), 2, 2);
    const QString descrPath = path(QStringLiteral("p/d/b.orximgd"));
    {
        GFileImgDescr file(descrPath);
        file.load();
        ASSERT_EQ(file.objects_.count(), 1);
        QString error;
        ASSERT_TRUE(file.save(&error)) << error.toStdString();
        // With only the picture object present, the saved description is the bare first line.
        EXPECT_EQ(readBytes(descrPath), QByteArray("\n"));
        {
            UpdateLock lock;
            // mark.png is resolved in the description's own folder p/d, where it was written.
            auto *mark = new CadObject_image(QStringLiteral("mark.png"), {{1, 1}}, &file);
            // 0.75 is exactly representable, so it is written as 0.75 and can be compared exactly
            // after the reload.
            mark->transparency_ = 0.75;
        }
        ASSERT_TRUE(file.save(&error)) << error.toStdString();
    }
    const QByteArray expected = "\n" + recordText({{"sys_GID-num", "5"}, {"type", "entity"},
                                                   {"entity", "symbol_image"}, {"image_name", "mark.png"},
                                                   {"transparency-num", "0.75"}, {"point-num", "1 1"}});
    EXPECT_EQ(readBytes(descrPath).toStdString(), expected.toStdString());

    GFileImgDescr again(descrPath);
    again.load();
    ASSERT_EQ(again.objects_.count(), 2);
    auto *mark = dynamic_cast<CadObject_image *>(again.objects_.get(1));
    ASSERT_TRUE(mark && mark->pixmap());
    EXPECT_EQ(mark->transparency_, 0.75);
}

TEST_F(ImageFilesTest, DescriptionWithoutPictureOrFileStillLoads)
{
    const QString descrPath = path(QStringLiteral("lonely.orximgd"));
    // These records lack the leading newline but the line still loads. No picture was written for
    // this description, yet an image object still comes first, only without a pixmap.
    writeBytes(descrPath, lineRecord);
    GFileImgDescr file(descrPath);
    file.load();
    ASSERT_EQ(file.objects_.count(), 2);
    ASSERT_TRUE(picture(file));
    EXPECT_FALSE(picture(file)->pixmap());

    // A description file that does not exist gives just the image object.
    GFileImgDescr nothing(path(QStringLiteral("none.orximgd")));
    nothing.load();
    EXPECT_EQ(nothing.objects_.count(), 1);
    // A picture file that does not exist behaves the same way: one image object and no pixmap.
    GFileImage noPicture(path(QStringLiteral("none.png")));
    noPicture.load();
    ASSERT_EQ(noPicture.objects_.count(), 1);
    EXPECT_FALSE(picture(noPicture)->pixmap());
}

TEST_F(ImageFilesTest, PictureThatIsNoPictureOpensEmpty)
{
    const QString fake = path(QStringLiteral("fake.png"));
    // The size 18 is passed so the embedded zero bytes are kept; the content cannot be decoded as
    // a picture.
    writeBytes(fake, QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 18));
    GFileImage file(fake);
    file.load();
    ASSERT_EQ(file.objects_.count(), 1);
    EXPECT_FALSE(picture(file)->pixmap());
    // Without a pixmap, the picture's bound is the zero box.
    EXPECT_EQ(picture(file)->bound(), Box2(0, 0, 0, 0));
}
