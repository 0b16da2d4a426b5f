/*
 * Tests ThumbnailCache, a static cache of icons looked up by file path, using its reads() counter
 * to see when a file is really loaded. Five buttons setting the same icon file cause a single
 * read. Moving the file's modification time forward causes one more read, and unreadable or
 * missing files give null icons. clear() runs at the start and the end so that cached entries do
 * not cross into other tests.
 */
#include "OrxEasyViewButtonEx.h"
#include "OrxThumbnailCache.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace Orx;

namespace {

void writePicture(const QString &path, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path, "PNG"));
}

TEST(ThumbnailCache, APictureIsReadOnceUntilItChanges)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ThumbnailCache::clear();
    const QString path = dir.filePath(QStringLiteral("pic.png"));
    writePicture(path, 20, 10);

    // The counter is static and shared across the process, so the test compares against the value
    // read here rather than against zero.
    const int before = ThumbnailCache::reads();
    for (int i = 0; i < 5; ++i) {
        EasyViewButtonEx button(QByteArray("cmd"));
        button.setIconFile(path);
        EXPECT_FALSE(button.icon().isNull());
    }
    EXPECT_EQ(ThumbnailCache::reads(), before + 1);
    // The icon comes back at the requested size although the picture is 20x10, and this lookup is
    // served from the cache, since the count is still one read.
    EXPECT_EQ(ThumbnailCache::icon(path, QSize(150, 140)).size(), QSize(150, 140));

    // A new picture under the same name is read again.
    writePicture(path, 40, 30);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The time is set a minute ahead so that the rewritten file has a modification time different
    // from the cached one, even when both writes fall within the same second.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    ThumbnailCache::icon(path, QSize(150, 140));
    EXPECT_EQ(ThumbnailCache::reads(), before + 2);

    // A file that is no picture gives no icon, and no crash.
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile b(broken);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("not a picture");
    b.close();
    // Neither bad content nor a missing path adds an icon, and neither one throws.
    EXPECT_TRUE(ThumbnailCache::icon(broken, QSize(150, 140)).isNull());
    EXPECT_TRUE(ThumbnailCache::icon(dir.filePath(QStringLiteral("none.png")), QSize(150, 140)).isNull());
    ThumbnailCache::clear();
}

} // namespace
