/*
 * Tests the text placement command. Each click saves a CadObject_text built from the text and link
 * in CadSettings and from the size, bold, colour and metric values in CadAttrCol at that moment.
 * The fixture supplies a started command and helpers for saved output, previews and files. The
 * tests check the accumulated save records, that earlier texts are unaffected by later settings,
 * the transform of a placed file, a preview that changes nothing, behaviour without a file, gluing
 * to a vertex, and the panel.
 */
#include "text_image_support.h"

#include "OrxCadLine.h"
#include "OrxCadObject_text.h"
#include "OrxCadControls.h"
#include "OrxCmd_draw_text.h"
#include "OrxObPointRel.h"
#include "OrxTentativeImplementationCad.h"
#include "OrxZml.h"

using namespace Orx;

namespace {

class DrawText : public TextImageTest
{
protected:
    void SetUp() override
    {
        TextImageTest::SetUp();
        cmd_ = start<Cmd_draw_text>();
    }

    // Returns null when object i is not a text.
    CadObject_text *textAt(int i) const { return dynamic_cast<CadObject_text *>(file_->objects_.get(i)); }

    Cmd_draw_text *cmd_ = nullptr;
};

struct TextCase
{
    const char *name;
    std::function<void()> settings;
    QPointF click;
    QByteArray record;
};

TEST_F(DrawText, EachClickPlacesTheCurrentTextAsItSaves)
{
    // The second case shows metric sizing: size 2.0 with symbolScale_ 50 is saved as 2 * 50 = 100,
    // while the non-metric 1.5 is saved as given. Link fields and color_back appear only when set.
    const TextCase cases[] = {
        {"symbolic size, blue",
         [] {
             CadSettings::instance()->text_ = QStringLiteral("Hello");
             CadAttrCol::instance()->size_.set(1.5);
             CadAttrCol::instance()->color_.set(Color(Color::blue));
         },
         {10, 20},
         recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "text"}, {"text", "Hello"},
                     {"size", "1.5"}, {"bold", "false"}, {"color", "0,0,255"}, {"point-num", "10 20"}})},
        {"metric bold red with background and link",
         [] {
             CadSettings *s = CadSettings::instance();
             s->text_ = QStringLiteral("a \"quoted\" \\ text");
             s->link_ = QStringLiteral("src/x.cpp");
             s->linkLine_ = 12;
             s->symbolScale_ = 50;
             CadAttrCol *a = CadAttrCol::instance();
             a->metric_.set(true);
             a->size_.set(2.0);
             a->bold_.set(true);
             a->color_.set(Color(Color::red));
             a->color2Use_.set(true);
             a->color2_.set(Color(Color::yellow));
         },
         {-5, 7.5},
         recordText({{"sys_GID-num", "5"}, {"type", "entity"}, {"entity", "text"},
                     {"text", "a \"quoted\" \\ text"}, {"size", "100"}, {"bold", "true"},
                     {"link_file", "src/x.cpp"}, {"link_line-num", "12"}, {"metric", "true"},
                     {"color", "255,0,0"}, {"color_back", "255,255,0"}, {"point-num", "-5 7.5"}})},
    };
    QByteArray expected;
    int changes = 0;
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.name);
        c.settings();
        EXPECT_EQ(hint(), QStringLiteral("enter point to position text"));
        point(c.click.x(), c.click.y());
        EXPECT_EQ(hint(), QStringLiteral("enter point to position text"));
        EXPECT_TRUE(cmd_->input().isEmpty());
        EXPECT_EQ(file_->changeCounter_, ++changes);
        expected += c.record;
        // saved() returns every record so far, so the expected text accumulates in placement
        // order.
        EXPECT_EQ(saved().toStdString(), expected.toStdString());
    }
    // The placed text shows in the scene once the click's lock ended.
    EXPECT_NE(textAt(0)->refIn(scene_.get()), nullptr);
}

TEST_F(DrawText, TextsPlacedEarlierKeepTheirTextAndSize)
{
    CadSettings::instance()->text_ = QStringLiteral("one");
    CadAttrCol::instance()->metric_.set(true);
    point(1, 1);
    CadSettings::instance()->text_ = QStringLiteral("two");
    CadAttrCol::instance()->metric_.set(false);
    point(2, 2);
    ASSERT_EQ(file_->objects_.count(), 2);
    EXPECT_EQ(textAt(0)->text(), QStringLiteral("one"));
    EXPECT_TRUE(textAt(0)->metric_);
    // A text placed with no link keeps link line -1 and an empty link file.
    EXPECT_EQ(textAt(0)->linkLine_, -1);
    EXPECT_TRUE(textAt(0)->linkFile_.isEmpty());
    EXPECT_EQ(textAt(1)->text(), QStringLiteral("two"));
    EXPECT_FALSE(textAt(1)->metric_);
}

TEST_F(DrawText, InAPlacedFileTheTextLiesWhereItWasClicked)
{
    // Offset (100, 50), scale 2, 90 degrees: the click (110, 70) becomes (10, 20) relative, then
    // (5, 10) halved, then (10, -5) turned a quarter back.
    file_->offset_ = QPointF(100, 50);
    file_->scale_ = 2.0;
    file_->angle_ = Angle::fromDegrees(90);
    point(110, 70);
    ASSERT_EQ(file_->objects_.count(), 1);
    const QPointF shown = textAt(0)->point(0);
    EXPECT_NEAR(shown.x(), 110, 1e-9);
    EXPECT_NEAR(shown.y(), 70, 1e-9);
    const QPointF stored = textAt(0)->points_.at(0)->xy();
    EXPECT_NEAR(stored.x(), 10, 1e-9);
    EXPECT_NEAR(stored.y(), -5, 1e-9);
}

TEST_F(DrawText, APreviewShowsTheTextAtTheCursorAndChangesNothing)
{
    CadSettings::instance()->text_ = QStringLiteral("preview");
    CadSettings::instance()->link_ = QStringLiteral("src/x.cpp");
    move(30, 40);
    const int shown = dynamicCount();
    EXPECT_GT(shown, 0);
    for (int i = 0; i < 5; ++i) {
        move(30 + i, 40);
        EXPECT_EQ(dynamicCount(), shown);
    }
    EXPECT_EQ(file_->objects_.count(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);
    // The preview leaves no objects pending in the pool.
    EXPECT_EQ(GObjectPool::instance().pendingCount(), 0);
    // A reset changes nothing and keeps the command.
    reset();
    EXPECT_EQ(active(), cmd_);
    EXPECT_EQ(file_->objects_.count(), 0);
}

TEST_F(DrawText, WithoutAFileOrWhenItClosesNothingIsKeptOrBuilt)
{
    move(10, 10);
    ASSERT_GT(dynamicCount(), 0);
    // Unlike the papper preview, no preview is drawn once the file is closed, and a click holds
    // nothing.
    closeFile();
    point(10, 10);
    EXPECT_TRUE(cmd_->input().isEmpty());
    pack()->clearDynamic();
    move(20, 20);
    EXPECT_EQ(dynamicCount(), 0);
    EXPECT_EQ(hint(), QStringLiteral("enter point to position text"));
    EXPECT_EQ(active(), cmd_);
}

TEST_F(DrawText, ASnappedClickGluesTheTextToTheVertexOfTheActiveFile)
{
    CadLine *target = nullptr;
    {
        UpdateLock lock;
        target = new CadLine({QPointF(10, 10), QPointF(50, 10)}, file_.get(), 0);
    }
    cmdQueue->setTentative(new TentativeImplementationCad);
    cmdQueue->grid_ = -1;
    // At grid -1 the marker near (50, 10) glues the text to vertex 1 of the line, so the text
    // follows when that vertex moves by (0, 5).
    cmdQueue->showTentative(QPointF(49, 11), view_, 0.5);
    ASSERT_TRUE(cmdQueue->tentative()->isShown());
    cmdQueue->click(Point3(48, 12, 0), view_);
    ASSERT_EQ(file_->objects_.count(), 2);
    const ObPointRel *rel = textAt(1)->points_.at(0)->asRel();
    ASSERT_NE(rel, nullptr);
    EXPECT_EQ(rel->objectGid(), target->gid_);
    EXPECT_EQ(rel->pointIndex_, 1);
    EXPECT_EQ(textAt(1)->point(0), QPointF(50, 10));
    moveTarget(target, QPointF(0, 5), 1);
    EXPECT_EQ(textAt(1)->point(0), QPointF(50, 15));

    // A marker on an object of another file glues nothing.
    GFileObjects other(path(QStringLiteral("b.zrd")));
    cmdQueue->showTentative(QPointF(11, 11), view_, 0.5);
    // The marker was shown on an object of file_, but the click goes to the other file, so its
    // text is saved with a plain point.
    ActiveFile::set(&other);
    cmdQueue->click(Point3(11, 11, 0), view_);
    ActiveFile::set(file_.get());
    ASSERT_EQ(other.objects_.count(), 1);
    EXPECT_EQ(other.objects_.get(0)->points_.at(0)->asRel(), nullptr);
}

// The bold label, the background row and the link line change with the settings. The link is shown
// as file:line, e.g. "src/x.cpp:7".
TEST_F(DrawText, ThePanelFollowsBoldBackgroundAndLink)
{
    struct Case
    {
        bool bold;
        bool background;
        QString link;
        QStringList present;
        QStringList absent;
    };
    const Case cases[] = {
        {false, false, QString(),
         {"text: normal\ncmd: cad_set_text_bold", "text: background not used\ncmd: cad_set_color2_use"},
         {"background color:", "<b>bold</b>"}},
        {true, true, QStringLiteral("src/x.cpp"),
         {"text: <b>bold</b>\ncmd: cad_set_text_bold", "text: background color:",
          "text: not use\ncmd: cad_set_color2_use", "cmd: cad_set_color lgray second", "src/x.cpp:7"},
         {"background not used", "text: normal"}},
    };
    CadSettings::instance()->text_ = QStringLiteral("typed text");
    CadSettings::instance()->linkLine_ = 7;
    for (const Case &c : cases) {
        CadAttrCol::instance()->bold_.set(c.bold);
        CadAttrCol::instance()->color2Use_.set(c.background);
        CadSettings::instance()->link_ = c.link;
        const QString panel = active()->dialogZml();
        // The panel always opens with the 600-wide edit box holding the current text.
        EXPECT_TRUE(panel.startsWith(QStringLiteral(
            "type: control\ncontrol: edit\ntext: typed text\ncmd: text \"$TEXT\"\nwidth: 600\n\n")))
            << panel.left(200).toStdString();
        for (const QString &p : c.present)
            EXPECT_TRUE(panel.contains(p)) << p.toStdString();
        for (const QString &a : c.absent)
            EXPECT_FALSE(panel.contains(a)) << a.toStdString();
        // Fully expanded: no compact form is left.
        EXPECT_FALSE(panel.contains(QStringLiteral("TC\n")));
        EXPECT_FALSE(panel.contains(QLatin1Char(';')));
    }
}

} // namespace
