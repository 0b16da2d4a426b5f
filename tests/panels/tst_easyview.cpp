/*
 * Tests how the panel view reacts to commands. A KcCmdExecuteLate timer delays refreshes and
 * merges them, tab buttons switch pages only at the next refresh, HTML pages show registry tabs,
 * kcview links run commands, and image resources are shown as cached thumbnails. The RefreshTest
 * fixture creates the timer before each test, waits for its start-up refresh to end and clears the
 * recorded commands, so each test starts with an idle timer. TearDown destroys the timer and
 * resets the global tab names. ThumbnailTest writes images into a temporary folder and loads them
 * through an EasyViewHtml page as image resources.
 */
#include "KcCmdExecuteLate.h"
#include "KcCmdLog.h"
#include "KcExecute.h"
#include "OrxCmds_htmlView.h"
#include "OrxEasyView.h"
#include "OrxEasyViewButton.h"
#include "OrxEasyViewHtml.h"
#include "OrxHtmlTabsRegistry.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace Orx;
using namespace paneltest;

namespace {

// Counts engine update calls, to show how many refreshes reach a receiver.
class CountingReceiver : public KcCmdEngineMsgReceiver
{
public:
    void onEngineUpdate() override { ++updates; }
    int updates = 0;
};

class RefreshTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Cmds_htmlView::registerCommands();
        registerRecording("test_ev_rec");
        // test_ev_quiet is registered without late refresh, so running it must not start the
        // timer.
        registerRecording("test_ev_quiet", false);
    }
    void SetUp() override
    {
        HtmlTabsRegistry::instance();
        timer_ = std::make_unique<KcCmdExecuteLate>();
        // The test timer must be the one active late-refresh instance.
        ASSERT_TRUE(timer_->isActiveInstance());
        // Let the start-up refresh pass.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !timer_->isActive(); }, 2000));
        ranCommands().clear();
        mainTabName() = QStringLiteral("cad");
    }
    void TearDown() override
    {
        timer_.reset();
        mainTabName() = QStringLiteral("cad");
        htmlViewSelectedTab() = QStringLiteral("cad");
    }

    std::unique_ptr<KcCmdExecuteLate> timer_;
};

// A selected tab's button is shown in bold; this reads that state.
bool isBold(const EasyViewButton *b)
{
    return b->font().weight() == QFont::Bold;
}

} // namespace

TEST_F(RefreshTest, BurstOfCommandsGivesOneRefresh)
{
    CountingReceiver receiver;
    // Ten commands in a row start the timer. After the first update arrives, a further 100 ms wait
    // must bring no second one.
    for (int i = 0; i < 10; ++i)
        kcExecute("test_ev_rec");
    EXPECT_TRUE(timer_->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.updates > 0; }, 2000));
    QTest::qWait(100);
    EXPECT_EQ(receiver.updates, 1);
}

TEST_F(RefreshTest, PanelCommandsAndUnknownNamesNeitherRefreshNorLog)
{
    // Panel commands, a command without late refresh and an unknown name must leave the timer idle
    // and add no log record.
    const int records = HtmlTabsRegistry::instance()->log()->count();
    kcExecute("tab_set_log;test_ev_quiet;html_view_tab_selector x;no_such_command_here");
    EXPECT_FALSE(timer_->isActive());
    EXPECT_EQ(HtmlTabsRegistry::instance()->log()->count(), records);
    // The quoted argument is logged without its quotes, after two leading blanks.
    kcExecute("test_ev_rec \"a b\"");
    EXPECT_TRUE(timer_->isActive());
    ASSERT_EQ(HtmlTabsRegistry::instance()->log()->count(), records + 1);
    EXPECT_EQ(HtmlTabsRegistry::instance()->log()->records().back().text_, QByteArray("  test_ev_rec a b"));
}

TEST_F(RefreshTest, TabButtonSwitchesThePageAtTheNextRefresh)
{
    // Tab buttons have a fixed size: the third sits at x 220, y 5 and measures 100 by 30. A tab
    // added without a title shows its name.
    EasyView view(QStringLiteral("panels"));
    QWidget *pages[3] = {new QWidget, new QWidget, new QWidget};
    view.addTab(QStringLiteral("first"), pages[0], QStringLiteral("First"));
    view.addTab(QStringLiteral("second"), pages[1]);
    view.addTab(QStringLiteral("third"), pages[2], QStringLiteral("Third"));
    view.show();
    EXPECT_EQ(view.pageStack()->currentWidget(), pages[0]);
    EXPECT_EQ(view.tabs()[2]->button_->geometry(), QRect(220, 5, 100, 30));
    EXPECT_EQ(view.tabs()[1]->button_->text(), QStringLiteral("second"));

    // The click sets the main tab name at once, but the page stack changes only when the delayed
    // refresh runs.
    QTest::mouseClick(view.tabs()[2]->button_, Qt::LeftButton);
    EXPECT_EQ(mainTabName(), QStringLiteral("third"));
    EXPECT_EQ(view.pageStack()->currentWidget(), pages[0]); // not before the refresh
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.pageStack()->currentWidget() == pages[2]; }, 2000));
    EXPECT_TRUE(isBold(view.tabs()[2]->button_));
    EXPECT_FALSE(isBold(view.tabs()[0]->button_));
    EXPECT_FALSE(isBold(view.tabs()[1]->button_));

    // A name that no tab has: every button normal, the page stays.
    kcExecute("set_main_tab nowhere");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isBold(view.tabs()[2]->button_); }, 2000));
    EXPECT_EQ(view.pageStack()->currentWidget(), pages[2]);

    // Resizing leaves the buttons in place. The tab bar takes the full width, and the page area
    // fills the space below the 40-pixel bar: 200 - 40 = 160.
    view.resize(300, 200);
    EXPECT_EQ(view.tabs()[2]->button_->geometry(), QRect(220, 5, 100, 30));
    EXPECT_EQ(view.tabBar()->width(), 300);
    EXPECT_EQ(view.pageArea()->geometry(), QRect(0, 40, 300, 160));
}

TEST_F(RefreshTest, TabWithoutPageShowsItsHtmlPanel)
{
    EasyView view;
    // A tab added with no page gets an EasyViewHtml page for its name, which shows "empty" until a
    // refresh.
    EasyViewTab *tab = view.addTab(QStringLiteral("exed"));
    auto *page = qobject_cast<EasyViewHtml *>(tab->page_);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->toPlainText(), QStringLiteral("empty"));
    // After a refresh while the main tab is still "cad", the page shows "skipping". Once exed is
    // the main tab, the page shows content that includes the command just run.
    kcExecute("test_ev_rec");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->toPlainText() == QLatin1String("skipping"); }, 2000));

    kcExecute("set_main_tab exed");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->toPlainText().contains(QLatin1String("set_main_tab exed")); }, 2000));
}

TEST_F(RefreshTest, UnnamedHtmlPageFollowsTheSelectedPanel)
{
    // A page made without a tab name shows whichever registry tab htmlViewSelectedTab names, and
    // reads that name again on each onEngineUpdate.
    HtmlTabsRegistry::instance()->tab("test_ev_a").setContent("<p>panel a</p>");
    HtmlTabsRegistry::instance()->tab("test_ev_b").setContent("<p>panel b</p>");
    EasyViewHtml page;
    htmlViewSelectedTab() = QStringLiteral("test_ev_a");
    page.onEngineUpdate();
    EXPECT_EQ(page.toPlainText(), QStringLiteral("panel a"));
    kcExecute("html_view_tab_selector test_ev_b");
    page.onEngineUpdate();
    EXPECT_EQ(page.toPlainText(), QStringLiteral("panel b"));
}

TEST(CommandLinks, KcviewLinksRunTheirFragment)
{
    registerRecording("test_link_rec");
    ranCommands().clear();
    EasyView view;
    // Only kcview links run. The fragment is percent-decoded, so %20 becomes a blank, and
    // semicolons split it into separate commands. A % not followed by hex digits is kept as it is,
    // and the https link runs nothing.
    view.urlHandler_(QUrl(QStringLiteral("kcview:://#test_link_rec%205")));
    view.urlHandlerHtml_(QUrl(QStringLiteral("kcview:://#test_link_rec a;test_link_rec b")));
    view.urlHandler_(QUrl(QStringLiteral("https://example.org/#test_link_rec")));
    view.urlHandler_(QUrl(QStringLiteral("kcview:://#test_link_rec 100%")));
    EXPECT_EQ(ranCommands(), QStringList({QStringLiteral("test_link_rec|5"), QStringLiteral("test_link_rec|a"),
                                          QStringLiteral("test_link_rec|b"), QStringLiteral("test_link_rec|100%")}));
}

TEST(CommandLinks, HtmlPageReportsClickedLinks)
{
    registerRecording("test_link_html");
    ranCommands().clear();
    EasyView view;
    EasyViewTab *tab = view.addTab(QStringLiteral("linkpage"));
    auto *page = qobject_cast<EasyViewHtml *>(tab->page_);
    // Emitting anchorClicked on a tab's HTML page runs the link's command, and the quoted "a b"
    // arrives as one argument.
    emit page->anchorClicked(QUrl(QStringLiteral("kcview:://#test_link_html%20%22a b%22")));
    EXPECT_EQ(ranCommands(), QStringList({QStringLiteral("test_link_html|a b")}));
}

class ThumbnailTest : public ::testing::Test
{
protected:
    // Writes a plain blue image of the given size and format into the temporary folder and returns
    // its path.
    QString writeImage(const QString &name, int w, int h, const char *format)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // Asks the page for the file as an image resource, in the same way QTextDocument asks for an
    // image in a document.
    QVariant load(const QString &path) { return page_.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(path)); }

    QTemporaryDir dir_;
    EasyViewHtml page_;
};

TEST_F(ThumbnailTest, PhotoGetsACachedThumbnail)
{
    // A 400 by 200 photo is shown as a 100 by 50 thumbnail, which keeps the 2:1 ratio, and the
    // thumbnail is saved in a thumbs folder beside the photo. After the photo is deleted, the
    // cached thumbnail is still served.
    const QString photo = writeImage(QStringLiteral("photo.jpg"), 400, 200, "JPG");
    const QImage shown = load(photo).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(100, 50));
    const QString thumb = dir_.filePath(QStringLiteral("thumbs/photo.jpg"));
    EXPECT_TRUE(QFile::exists(thumb));

    QFile::remove(photo);
    EXPECT_EQ(load(photo).value<QImage>().size(), QSize(100, 50));
}

TEST_F(ThumbnailTest, NewerImageRenewsTheThumbnail)
{
    // The photo is rewritten as 200 by 400 and its modification time is moved a minute ahead, so
    // it is seen as newer than the cached thumbnail even within the same second. The thumbnail is
    // then remade at 50 by 100.
    const QString photo = writeImage(QStringLiteral("p.jpg"), 400, 200, "JPG");
    ASSERT_EQ(load(photo).value<QImage>().size(), QSize(100, 50));
    writeImage(QStringLiteral("p.jpg"), 200, 400, "JPG");
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_EQ(load(photo).value<QImage>().size(), QSize(50, 100));
}

TEST_F(ThumbnailTest, SuffixRules)
{
    // An upper-case suffix still gets a thumbnail. a.png.jpg is shown at its full 300 by 300. A
    // .css file and a file without a suffix give no resource at all.
    const QString upper = writeImage(QStringLiteral("B.PNG"), 300, 300, "PNG");
    EXPECT_EQ(load(upper).value<QImage>().size(), QSize(100, 100));

    const QString full = writeImage(QStringLiteral("a.png.jpg"), 300, 300, "JPG");
    EXPECT_EQ(load(full).value<QImage>().size(), QSize(300, 300));

    QFile css(dir_.filePath(QStringLiteral("style.css")));
    ASSERT_TRUE(css.open(QIODevice::WriteOnly));
    css.write("p { color: red }");
    css.close();
    EXPECT_FALSE(load(css.fileName()).isValid());
    EXPECT_FALSE(load(dir_.filePath(QStringLiteral("noext"))).isValid());
}

TEST_F(ThumbnailTest, UnwritableFormatGetsAPngThumbnail)
{
    // A 1 by 1 GIF: Qt reads GIF but cannot write it.
    static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                        0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00,
                                        0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
                                        0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    // For a format that Qt can read but not write, the thumbnail is stored as PNG, with .png
    // appended to the full file name.
    const QString path = dir_.filePath(QStringLiteral("anim.gif"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char *>(gif), sizeof gif);
    f.close();
    // Skips the test when this Qt build has no GIF reader.
    if (QImage(path).isNull())
        GTEST_SKIP() << "no GIF reader";
    EXPECT_FALSE(load(path).value<QImage>().isNull());
    EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("thumbs/anim.gif.png"))));
}
