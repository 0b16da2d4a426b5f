/*
 * Tests the symbol placing command. Each click through xy places one symbol whose name, size and
 * metric flag are read from the global CadAttrCol attributes at that moment. The fixture starts
 * the command on a test file with a scene. Checks cover the saved records, object and change
 * counts, the file placement mapping, refusal of degenerate input, the panel text and the preview.
 * Several steps clear the active file to show that clicks then place nothing while the command
 * stays active.
 */
#include "../cmd_test_support.h"

#include "OrxCadObject_symbol.h"
#include "OrxCmd_object_enter.h"

#include <limits>

using namespace Orx;
using cmdtest::CommandTest;
using cmdtest::record;

namespace {

class ObjectEnter : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        cmd_ = start<Cmd_object_enter>();
    }
    CadObject_symbol *symbolAt(int i) const { return dynamic_cast<CadObject_symbol *>(file_->objects_.get(i)); }

    Cmd_object_enter *cmd_ = nullptr;
};

TEST_F(ObjectEnter, EveryClickPlacesASymbolOfTheCurrentNameAndSize)
{
    // A non-metric size is saved negated: 2 becomes -2 and 1.5 becomes -1.5. The metric case saves
    // a different value.
    const struct {
        const char *symbol;
        double size;
        bool metric;
        QPointF click;
        QByteArray saved;
    } cases[] = {
        {"point", 2.0, false, {10, 20},
         record({{"type", "entity"}, {"entity", "symbol"}, {"symbol", "point"},
                 {"size-num", "-2"}, {"point-num", "10 20"}})},
        {"agregation", 2.0, true, {-5, 7.5},
         record({{"type", "entity"}, {"entity", "symbol"}, {"symbol", "agregation"},
                 {"size-num", "100"}, {"point-num", "-5 7.5"}})},
        // A name the library does not know is placed all the same.
        {"no such symbol", 1.5, false, {0, 0},
         record({{"type", "entity"}, {"entity", "symbol"},
                 {"symbol", "no such symbol"}, {"size-num", "-1.5"}, {"point-num", "0 0"}})},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.symbol);
        // The attributes are set before each click, because the symbol reads them only when it is
        // placed.
        CadAttrCol::instance()->symbol_.set(c.symbol);
        CadAttrCol::instance()->size_.set(c.size);
        CadAttrCol::instance()->metric_.set(c.metric);
        EXPECT_EQ(cmd_->hint(), QStringLiteral("enter point"));
        xy(c.click.x(), c.click.y());
        ++n;
        ASSERT_EQ(file_->objects_.count(), n);
        EXPECT_EQ(savedRecord(n - 1), c.saved);
        EXPECT_EQ(file_->changeCounter_, n);
        EXPECT_EQ(cmd_->hint(), QStringLiteral("enter point"));
        // refIn must find an entry in the scene for every placed symbol, including the unknown
        // name.
        EXPECT_NE(symbolAt(n - 1)->refIn(scene_.get()), nullptr);
    }
    // Placed symbols keep their values when the attributes change.
    CadAttrCol::instance()->size_.set(4.0);
    // The size is copied into the symbol at placement, so later attribute changes leave placed
    // symbols as they are.
    EXPECT_EQ(symbolAt(0)->size_, -2.0);
    reset();
    EXPECT_EQ(cmdQueue->active(), cmd_);
}

TEST_F(ObjectEnter, InAPlacedFileTheSymbolLiesWhereItWasClicked)
{
    // Offset, scale and a quarter turn together. point(0) must return the clicked view position,
    // while toLocal maps (90, 60) to (5, 5) in the file.
    file_->offset_ = QPointF(100, 50);
    file_->scale_ = 2.0;
    file_->angle_ = Angle::fromDegrees(90);
    xy(90, 60);
    ASSERT_EQ(file_->objects_.count(), 1);
    const QPointF shown = symbolAt(0)->point(0);
    EXPECT_NEAR(shown.x(), 90, 1e-9);
    EXPECT_NEAR(shown.y(), 60, 1e-9);
    const QPointF stored = file_->toLocal(QPointF(90, 60));
    EXPECT_NEAR(stored.x(), 5, 1e-9);
    EXPECT_NEAR(stored.y(), 5, 1e-9);
}

TEST_F(ObjectEnter, DegenerateClicksPlaceNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Three refused inputs: a NaN coordinate, no view, and a Display built here with no file
    // behind it.
    cmdQueue->enterPoint(Point3(nan, 0, 0), view_);
    cmdQueue->enterPoint(Point3(1, 1, 0), nullptr);
    Display bare(Point2F(0, 0), 1.0);
    cmdQueue->enterPoint(Point3(1, 1, 0), &bare);
    EXPECT_EQ(file_->objects_.count(), 0);
    // An infinite size is refused as well, and the change counter stays at zero.
    CadAttrCol::instance()->size_.set(std::numeric_limits<double>::infinity());
    xy(1, 1);
    EXPECT_EQ(file_->objects_.count(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);
}

TEST_F(ObjectEnter, ThePanelHasTheFilesPaletteAndTheSizeBlock)
{
    const QString panel = cmd_->dialogZml();
    EXPECT_TRUE(panel.contains(QStringLiteral("cmd: cad_set_symbol")));
    EXPECT_TRUE(panel.contains(QStringLiteral("type: control\ncontrol: text\ntext: <hup>\n\n"
                                              "type: control\ncontrol: text\ntext: <hup>\n\n"
                                              "type: control\ncontrol: button\ncmd: cad_set_text_metric\n"
                                              "text: symbolic\n\n")));
    EXPECT_TRUE(panel.endsWith(QStringLiteral("cmd: cad_set_text_size \"$TEXT\"\n\n")));
    // The panel text must contain no semicolons.
    EXPECT_FALSE(panel.contains(QLatin1Char(';')));
    // Without a drawing: no palette, and clicks place nothing.
    ActiveFile::set(nullptr);
    const QString bare = cmd_->dialogZml();
    EXPECT_FALSE(bare.contains(QStringLiteral("cad_set_symbol")));
    EXPECT_TRUE(bare.startsWith(QStringLiteral("type: control\ncontrol: text\ntext: <hup>\n\n")));
    xy(1, 1);
    move(2, 2);
    // file_ still exists in the fixture, so the count shows that the clicks placed nothing there.
    EXPECT_EQ(file_->objects_.count(), 0);
}

TEST_F(ObjectEnter, ThePreviewFollowsTheCursorAndOutlivesTheFile)
{
    // The view is shown so that grab below paints the overlay.
    view_->show();
    CadAttrCol::instance()->symbol_.set("agregation");
    move(30, 30);
    // The preview is one item in the dynamic layer. It is added to neither the file nor the scene.
    ASSERT_EQ(pack()->dynamicLayer_.count(), 1);
    EXPECT_EQ(file_->objects_.count(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);
    EXPECT_EQ(scene_->count(), 0);

    // The drawing closes while the preview is shown; the overlay still
    // paints, and the next click places nothing.
    closeActiveFile();
    view_->grab();
    EXPECT_EQ(pack()->dynamicLayer_.count(), 1);
    xy(5, 5);
    move(6, 6);
    EXPECT_EQ(cmdQueue->active(), cmd_);
}

} // namespace
