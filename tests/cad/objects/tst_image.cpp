/*
 * Tests the image object: its records written and reloaded, the glue of a corner to another
 * object, picture sharing between copies, and the rectangle derived from zero, one or two points.
 * It also covers hit testing, the displayed entities, the info text, the kind filter, and the
 * loading of broken records and pictures. ImageTest writes a 64 by 48 picture before each test so
 * that images named pic.png find their pixels. pictureImage writes the same picture beside
 * whichever file a record case builds into. The shared RecordRoundTrip suite runs imageCases.
 */
#include "objects_support.h"

#include "KcLogger.h"
#include "OrxCadObject_image.h"
#include "OrxCadObject_linePro.h"
#include "OrxCanvas.h"
#include "OrxEntityImage.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityText.h"
#include "OrxFilterCadObject.h"
#include "OrxObPointRel.h"


#include <clocale>

using namespace Orx;

namespace {

class ImageTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        writePicture(path(QStringLiteral("pic.png")), 64, 48);
    }

    // Records a failure unless the file holds exactly one object. It returns null for an empty
    // file, so callers can ASSERT on the result instead of crashing.
    CadObject_image *onlyImage(GFile *file)
    {
        EXPECT_EQ(file->objects_.count(), 1);
        return file->objects_.isEmpty() ? nullptr : dynamic_cast<CadObject_image *>(file->objects_.get(0));
    }
};

// An image of the picture "pic.png", written beside the file first so that
// the image is read with its pixels.
CadObject_image *pictureImage(GFile *file, const QList<Point2F> &points)
{
    // resolvePath gives the location the image reads from, so the picture exists when the
    // constructor loads it.
    writePicture(file->resolvePath(QStringLiteral("pic.png")), 64, 48);
    return new CadObject_image(QStringLiteral("pic.png"), points, file);
}

// The second case keeps gid 40 and writes its record although the picture is missing, with
// transparency defaulting to 1. In the third, the line is built first and takes gid 2. The image's
// second point is relative and is written as point_rel-num: the coordinates, then the two numbers
// given to ObPointRel.
const RecordCase imageCases[] = {
    {"two corners, half opaque",
     [](GFile *f) {
         CadObject_image *image = pictureImage(f, {{0, 0}, {10, 5}});
         image->transparency_ = 0.5;
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "symbol_image"},
                 {"image_name", "pic.png"}, {"transparency-num", "0.5"}, {"point-num", "0 0"},
                 {"point-num", "10 5"}})},
    {"one point, kept gid, missing picture",
     [](GFile *f) { new CadObject_image(QStringLiteral("sub/none.jpg"), {{-2.5, 7}}, f, 40); },
     recordText({{"sys_GID-num", "40"}, {"type", "entity"}, {"entity", "symbol_image"},
                 {"image_name", "sub/none.jpg"}, {"transparency-num", "1"}, {"point-num", "-2.5 7"}})},
    {"corner glued to a line",
     [](GFile *f) {
         new CadObject_linePro({{1, 1}, {30, 20}}, f, 0, "solid");
         CadObject_image *image = pictureImage(f, {{0, 0}});
         image->points_.append(new ObPointRel(2, 1, QPointF(30, 20), QPointF()));
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line"}, {"point-num", "1 1"},
                 {"point-num", "30 20"}, {"color-num", "0 0 255"}, {"width-num", "0.25"}})
         + recordText({{"sys_GID-num", "5"}, {"type", "entity"}, {"entity", "symbol_image"},
                       {"image_name", "pic.png"}, {"transparency-num", "1"}, {"point-num", "0 0"},
                       {"point_rel-num", "30 20 2 1"}})},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Images, RecordRoundTrip, ::testing::ValuesIn(imageCases));

TEST_F(ImageTest, ReloadKeepsNameOpacityPointsGidAndReadsThePictureBesideTheDrawing)
{
    // The reloaded image reads pic.png from beside the drawing, so pixmap() is set and
    // pictureSize() is the written 64 by 48.
    auto file = roundTrip(imageCases[0].build, imageCases[0].expected);
    CadObject_image *image = onlyImage(file.get());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->imageName(), QStringLiteral("pic.png"));
    EXPECT_EQ(image->transparency_, 0.5);
    EXPECT_EQ(image->gid_, 2);
    EXPECT_EQ(image->point(1), QPointF(10, 5));
    ASSERT_TRUE(image->pixmap());
    EXPECT_EQ(image->pictureSize(), QSize(64, 48));
}

TEST_F(ImageTest, GlueOfAnImageCornerSurvivesReload)
{
    auto file = roundTrip(imageCases[2].build, imageCases[2].expected);
    ASSERT_EQ(file->objects_.count(), 2);
    ObjectDisplable *line = file->objects_.get(0);
    ObjectDisplable *image = file->objects_.get(1);
    // The second point must reload as a relative point. Moving the line's target by (5, 5) then
    // carries that point from (30, 20) to (35, 25).
    ASSERT_TRUE(image->points_.at(1)->asRel());
    moveTarget(line, {5, 5}, 1);
    EXPECT_EQ(image->point(1), QPointF(35, 25));
}

TEST_F(ImageTest, CopiesShareOnePictureAndKeepTheOpacity)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *a = new CadObject_image(QStringLiteral("pic.png"), {{0, 0}, {10, 5}}, file.get());
    auto *b = new CadObject_image(QStringLiteral("pic.png"), {{20, 0}, {30, 5}}, file.get());
    a->transparency_ = 0.25;
    std::unique_ptr<ObjectDisplable> clone(a->clone());
    auto *copy = dynamic_cast<CadObject_image *>(clone.get());
    ASSERT_TRUE(copy && a->pixmap() && b->pixmap() && copy->pixmap());
    // One decoded picture for the file's images and every copy.
    EXPECT_EQ(b->pixmap()->cacheKey(), a->pixmap()->cacheKey());
    EXPECT_EQ(copy->pixmap()->cacheKey(), a->pixmap()->cacheKey());
    EXPECT_EQ(copy->transparency_, 0.25);
    EXPECT_EQ(copy->imageName(), a->imageName());
    EXPECT_EQ(copy->parent_, file.get());
    EXPECT_NE(copy->gid_, a->gid_);
    EXPECT_EQ(copy->point(0), QPointF(0, 0));
    EXPECT_EQ(copy->point(1), QPointF(10, 5));

    // A plain copy is attached to no file, yet it keeps the opacity and the same shared picture.
    const CadObject_image free(*a);
    EXPECT_EQ(free.parent_, nullptr);
    EXPECT_EQ(free.transparency_, 0.25);
    ASSERT_TRUE(free.pixmap());
    EXPECT_EQ(free.pixmap()->cacheKey(), a->pixmap()->cacheKey());
}

TEST_F(ImageTest, RectangleFollowsThePointCount)
{
    writePicture(path(QStringLiteral("wide.png")), 200, 100);
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    // With no points the rectangle is the picture size in pixels, running right and downward from
    // the origin: 200 by 100 gives x 0..200 and y -100..0.
    auto *none = new CadObject_image(QStringLiteral("wide.png"), {}, file.get());
    EXPECT_EQ(none->bound(), Box2(0, 200, -100, 0));
    auto *one = new CadObject_image(QStringLiteral("wide.png"), {{10, 10}}, file.get());
    // One point gives a 12-unit square centred on it, with area 0.
    EXPECT_EQ(one->bound(), Box2(4, 16, 4, 16));
    EXPECT_EQ(one->area(), 0.0);
    // Two points are corners in either order, so (10,5) and (0,0) give x 0..10 and y 0..5.
    auto *two = new CadObject_image(QStringLiteral("wide.png"), {{10, 5}, {0, 0}}, file.get());
    EXPECT_EQ(two->bound(), Box2(0, 10, 0, 5));
    // bound() follows scale_ and doubles to 20 by 10, while area() stays 50.
    file->scale_ = 2.0;
    EXPECT_EQ(two->area(), 50.0);    // file coordinates
    EXPECT_EQ(two->bound(), Box2(0, 20, 0, 10));
    // A missing picture with no points gives an empty box at the origin.
    auto *missing = new CadObject_image(QStringLiteral("gone.png"), {}, file.get());
    EXPECT_EQ(missing->bound(), Box2(0, 0, 0, 0));
}

TEST_F(ImageTest, HitInsideTheRectangleOnly)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *image = new CadObject_image(QStringLiteral("pic.png"), {{0, 0}, {10, 5}}, file.get());
    const Canvas canvas(1.0, 4000.0);
    // Edges count as inside: the corner (10,5) hits, while 0.01 past the right edge misses, so no
    // canvas tolerance is added. An image with no file is never hit.
    EXPECT_EQ(image->isTouched(canvas, {10, 5}), 1);
    EXPECT_EQ(image->isTouched(canvas, {5, 2}), 1);
    EXPECT_EQ(image->isTouched(canvas, {10.01, 2}), 2);
    const CadObject_image free(QStringLiteral("pic.png"), {{0, 0}, {10, 5}}, nullptr);
    EXPECT_EQ(free.isTouched(canvas, {5, 2}), 2);
}

TEST_F(ImageTest, DisplayShowsPictureVeilAndName)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    // The file is made active, and the active, unselected case shows no veil; the next test shows
    // an inactive file's image with one.
    ActiveFile::set(file.get());
    UpdateLock lock;
    auto *image = new CadObject_image(QStringLiteral("pic.png"), {{0, 0}, {10, 5}}, file.get());
    image->transparency_ = 0.4;
    {
        Shown shown;
        image->display(shown.list, nullptr);
        ASSERT_EQ(shown.list.count(), 2);    // active, not selected: no veil
        auto *picture = dynamic_cast<EntityImage *>(shown.list.get(0));
        ASSERT_TRUE(picture && picture->pixmap_);
        // The picture is drawn at order -1 with opacity_ taken from transparency_, and the name
        // text sits at the first point.
        EXPECT_EQ(picture->drawOrder_, -1);
        EXPECT_EQ(picture->opacity_, 0.4);
        EXPECT_EQ(picture->bound_, Box2(0, 10, 0, 5));
        auto *name = dynamic_cast<EntityText *>(shown.list.get(1));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text_, QStringLiteral("pic.png"));
        EXPECT_EQ(name->position_, Point2F(0, 0));
    }
    image->selected_ = true;
    Shown shown;
    image->display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 3);
    // Selection adds a veil area at index 1. Its four points reach one unit beyond the rectangle
    // on each side: (-1,-1) to (11,6).
    auto *veil = dynamic_cast<EntityArea *>(shown.list.get(1));
    ASSERT_TRUE(veil);
    ASSERT_EQ(veil->points_.count(), 4);
    EXPECT_EQ(veil->points_.points().at(0), Point2F(-1, -1));
    EXPECT_EQ(veil->points_.points().at(2), Point2F(11, 6));

    // The entity keeps its picture when the image is gone.
    auto *picture = dynamic_cast<EntityImage *>(shown.list.get(0));
    // The pixmap held by the entity stays alive after the image is deleted.
    delete image;
    ASSERT_TRUE(picture->pixmap_);
    EXPECT_EQ(picture->pixmap_->size(), QSize(64, 48));
}

TEST_F(ImageTest, ImageOfAnotherFileIsVeiledAndFreeImageShowsNothing)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *image = new CadObject_image(QStringLiteral("pic.png"), {{0, 0}, {10, 5}}, file.get());
    Shown shown;
    image->display(shown.list, nullptr);
    // The file was never made active, so the image shows as three entities, veil included. An
    // image without a file shows nothing.
    EXPECT_EQ(shown.list.count(), 3);
    Shown none;
    CadObject_image(QStringLiteral("pic.png"), {{0, 0}}, nullptr).display(none.list, nullptr);
    EXPECT_EQ(none.list.count(), 0);
}

TEST_F(ImageTest, InfoRunsThePartsTogether)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *image = new CadObject_image(QStringLiteral("pic.png"), {{0, 0}, {10, 5.5}}, file.get());
    // The parts are joined without separators: the label, each point as xy, the pixel size as wh,
    // then the name and a newline. A missing picture gives 0x0 and no points.
    EXPECT_EQ(image->info(), QStringLiteral("Object IMAGE position: xy: 0 0xy: 10 5.5wh: 64x48 pixnamepic.png\n"));
    auto *missing = new CadObject_image(QStringLiteral("x.png"), {}, file.get());
    EXPECT_EQ(missing->info(), QStringLiteral("Object IMAGE position: wh: 0x0 pixnamex.png\n"));
}

TEST_F(ImageTest, TheKindFilterFindsImages)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *image = new CadObject_image(QStringLiteral("pic.png"), {{0, 0}}, file.get());
    auto *line = new CadObject_linePro({{0, 0}, {1, 1}}, file.get(), 0, "solid");
    // The images filter accepts the image and rejects a line.
    EXPECT_TRUE(FilterCadObject(FilterCadObject::images).accepts(image));
    EXPECT_FALSE(FilterCadObject(FilterCadObject::images).accepts(line));
}

TEST_F(ImageTest, HostileRecordsAndPicturesLoadWithoutACrash)
{
    // Three unreadable pictures are written: an empty file, plain text, and the first 40 bytes of
    // a real PNG.
    QFile empty(path(QStringLiteral("empty.png")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(path(QStringLiteral("text.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is no picture\n");
    text.close();
    QFile truncated(path(QStringLiteral("cut.png")));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    truncated.write(readBytes(path(QStringLiteral("pic.png"))).left(40));
    truncated.close();

    // Builds an image record with two points and the given name.
    auto image = [](const QByteArray &name) {
        return recordText({{"type", "entity"}, {"entity", "symbol_image"}, {"image_name", name},
                           {"point-num", "0 0"}, {"point-num", "1 1"}});
    };
    LogLines log;
    // Nine records in all. Six have names that give no picture: the three files above, a missing
    // file, an empty name and a path climbing out of the directory. The other three are one
    // without a name, one with a numeric name, and one with bad transparency, a NaN point, a text
    // point and a huge gid.
    auto file = open(QStringLiteral("h.zrd"),
                     image("empty.png") + image("text.png") + image("cut.png") + image("missing.png")
                         + image("") + image("../../../../../../dev/null")
                         + recordText({{"type", "entity"}, {"entity", "symbol_image"}, {"point-num", "1 1"}})
                         + recordText({{"type", "entity"}, {"entity", "symbol_image"},
                                       {"image_name-num", "7"}, {"point-num", "1 1"}})
                         + recordText({{"type", "entity"}, {"entity", "symbol_image"}, {"image_name", "pic.png"},
                                       {"transparency-num", "1e999 x"}, {"point-num", "nan"},
                                       {"point", "1 2"}, {"point-num", "3 4"}, {"sys_GID-num", "1e300"}}));
    // The two records without a text name are left out, which leaves seven objects.
    ASSERT_EQ(file->objects_.count(), 7);
    // Each of the first six loads without a pixmap and still displays three entities.
    for (int i = 0; i < 6; ++i) {
        auto *broken = dynamic_cast<CadObject_image *>(file->objects_.get(i));
        ASSERT_TRUE(broken);
        EXPECT_FALSE(broken->pixmap()) << i;
        Shown shown;
        broken->display(shown.list, nullptr);
        EXPECT_EQ(shown.list.count(), 3);
    }
    auto *last = dynamic_cast<CadObject_image *>(file->objects_.get(6));
    ASSERT_TRUE(last && last->pixmap());
    EXPECT_EQ(last->points_.count(), 2);    // the text "point" is skipped
    EXPECT_EQ(last->point(1), QPointF(3, 4));
    // The unparsable transparency reads as 0.
    EXPECT_EQ(last->transparency_, 0.0);
    // One line per unreadable picture and per record left out.
    EXPECT_GE(log.lines.size(), 8);
}

TEST_F(ImageTest, RecordUnderAGermanLocale)
{
    // Under a locale with a decimal comma, the written transparency must still read 0.5 with a
    // point. The locale is reset afterwards for the following tests.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    roundTrip(imageCases[0].build, imageCases[0].expected);
    std::setlocale(LC_ALL, "C");
}
