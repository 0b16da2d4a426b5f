/*
 * Drives the box command, which places one box of the current size and width at every click, on
 * the CommandTest stage. The attribute collection's metric and bold flags and its transparency
 * value choose the record and the panel. Bold gives a symbolic width, and the transparency serves
 * as the scale that the panel's scale links set. Tests cover the saved records, the panel's scale
 * block, a placed file, non-finite or viewless input, and the preview across closing the file.
 */
#include "../cmd_test_support.h"

#include "OrxCadObject_box.h"
#include "OrxCmd_draw_box.h"

#include <limits>

using namespace Orx;
using cmdtest::CommandTest;
using cmdtest::record;

namespace {

class DrawBox : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        cmd_ = start<Cmd_draw_box>();
    }
    // Null when object i is not a box.
    CadObject_box *boxAt(int i) const { return dynamic_cast<CadObject_box *>(file_->objects_.get(i)); }

    Cmd_draw_box *cmd_ = nullptr;
};

TEST_F(DrawBox, EveryClickPlacesABoxOfTheCurrentValues)
{
    // In these cases the metric width is half the transparency value: 0.9 gives 0.45 and 10 gives
    // 5. Bold gives the symbolic 0.0005 with paper_width 1, and relative-num is 1 unless metric.
    const struct {
        const char *what;
        bool metric, bold;
        double transp;
        QPointF click;
        QByteArray saved;
        const char *readOut;
    } cases[] = {
        {"defaults", false, false, 0.9, {10, 20},
         record({{"type", "entity"}, {"entity", "box"}, {"size-num", "0.002"},
                 {"point-num", "10 20"}, {"relative-num", "1"}, {"line_width-num", "0.45"},
                 {"paper_width-num", "0"}}),
         "text: symbolic height: 0.002\n\ntype: control\ncontrol: text\ntext: <hup>\n\n"
         "type: control\ncontrol: text\ntext: metric width: 0.45\n\n"},
        {"symbolic width", false, true, 0.9, {-1, 2},
         record({{"type", "entity"}, {"entity", "box"}, {"size-num", "0.002"},
                 {"point-num", "-1 2"}, {"relative-num", "1"}, {"line_width-num", "0.0005"},
                 {"paper_width-num", "1"}}),
         "text: symbolic height: 0.002\n\ntype: control\ncontrol: text\ntext: <hup>\n\n"
         "type: control\ncontrol: text\ntext: symbolic width: 0.0005\n\n"},
        {"metric size, scale 10", true, false, 10, {0, 0},
         record({{"type", "entity"}, {"entity", "box"}, {"size-num", "100"},
                 {"point-num", "0 0"}, {"relative-num", "0"}, {"line_width-num", "5"},
                 {"paper_width-num", "0"}}),
         "text: metric height: 100\n\ntype: control\ncontrol: text\ntext: <hup>\n\n"
         "type: control\ncontrol: text\ntext: metric width: 5\n\n"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CadAttrCol::instance()->metric_.set(c.metric);
        CadAttrCol::instance()->bold_.set(c.bold);
        CadAttrCol::instance()->transp_.set(c.transp);
        // The panel's tail reads back the height and width before the click.
        EXPECT_TRUE(cmd_->dialogZml().endsWith(QString::fromUtf8(c.readOut)));
        xy(c.click.x(), c.click.y());
        ++n;
        ASSERT_EQ(file_->objects_.count(), n);
        // Each click adds one object and one change, so index n - 1 is the new box.
        EXPECT_EQ(savedRecord(n - 1), c.saved);
        EXPECT_EQ(file_->changeCounter_, n);
        // The prompt stays, ready for the next box.
        EXPECT_EQ(cmd_->hint(), QStringLiteral("enter point"));
    }
}

TEST_F(DrawBox, TheScaleBlockShowsOnlyForAMetricWidth)
{
    const QString gap = QStringLiteral("type: control\ncontrol: text\ntext: <space>\n\n");
    // One link of the scale row: a gap, the value, bold when it is the current one, and a command
    // setting the transparency to it.
    auto scaleLink = [&](const char *v, bool bold) {
        return gap + QStringLiteral("type: control\ncontrol: text\ntext: ")
            + (bold ? QStringLiteral("<b>%1</b>").arg(QLatin1String(v)) : QLatin1String(v))
            + QStringLiteral("\ncmd: cad_set_object_transparency ") + QLatin1String(v) + QStringLiteral("\n\n");
    };
    QString panel = cmd_->dialogZml();
    EXPECT_TRUE(panel.contains(gap + QStringLiteral("type: control\ncontrol: text\ntext: metric width\n"
                                                    "cmd: cad_set_text_bold\n\n")));
    // 0.9 cuts to 0: no value is bold.
    for (const char *v : {"1", "5", "10", "25", "50", "100", "150", "300", "500", "1000"})
        EXPECT_TRUE(panel.contains(scaleLink(v, false))) << v;
    // The row opens with a caption after two gaps, then the links in rising order.
    EXPECT_TRUE(panel.contains(gap + gap + QStringLiteral("type: control\ncontrol: text\ntext: scale:\n\n")
                               + scaleLink("1", false) + scaleLink("5", false)));
    // After the last link comes an edit box holding the exact value 0.9.
    EXPECT_TRUE(panel.contains(scaleLink("1000", false) + gap
                               + QStringLiteral("type: control\ncontrol: edit\ntext: 0.9\nwidth: 40\n"
                                                "cmd: cad_set_object_transparency \"$TEXT\"\n\n")));
    CadAttrCol::instance()->transp_.set(25.7);
    // 25.7 cuts to 25, so that link turns bold.
    EXPECT_TRUE(cmd_->dialogZml().contains(scaleLink("25", true)));

    CadAttrCol::instance()->bold_.set(true);
    panel = cmd_->dialogZml();
    EXPECT_TRUE(panel.contains(QStringLiteral("text: symbolic width\ncmd: cad_set_text_bold\n\n")));
    // A symbolic width takes no scale, so the whole block and its commands go.
    EXPECT_FALSE(panel.contains(QStringLiteral("scale:\n")));
    EXPECT_FALSE(panel.contains(QStringLiteral("cad_set_object_transparency")));
}

TEST_F(DrawBox, APlacedFileAndDegenerateClicks)
{
    file_->offset_ = QPointF(100, 50);
    file_->scale_ = 2.0;
    xy(110, 70);
    ASSERT_EQ(file_->objects_.count(), 1);
    // (110, 70) less the offset is (10, 20), halved (5, 10) in file units; the model point reads
    // back unchanged.
    EXPECT_EQ(boxAt(0)->points_.at(0)->xy(), QPointF(5, 10));
    EXPECT_EQ(boxAt(0)->point(0), QPointF(110, 70));

    const double inf = std::numeric_limits<double>::infinity();
    // An infinite coordinate, a point with no view and an infinite scale are each refused: count
    // and change counter stay at 1.
    cmdQueue->enterPoint(Point3(inf, 0, 0), view_);
    cmdQueue->enterPoint(Point3(1, 1, 0), nullptr);
    CadAttrCol::instance()->transp_.set(inf);
    xy(1, 1);
    EXPECT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(file_->changeCounter_, 1);
}

TEST_F(DrawBox, ThePreviewAndClosingTheFile)
{
    view_->show();
    move(30, 30);
    ASSERT_EQ(pack()->dynamicLayer_.count(), 1);
    EXPECT_EQ(file_->objects_.count(), 0);
    // The preview box takes no object and no id from the file.
    EXPECT_EQ(file_->gidCounter_, 0);
    xy(30, 30);
    // The click removes the preview.
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
    move(40, 40);
    // The file closes under a pending preview; the repaint, click and move after it must leave the
    // command active.
    closeActiveFile();
    view_->grab();
    xy(5, 5);
    move(6, 6);
    EXPECT_EQ(cmdQueue->active(), cmd_);
}

} // namespace
