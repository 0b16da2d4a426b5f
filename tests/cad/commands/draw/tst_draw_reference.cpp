/*
 * Tests the reference-area command. Clicks collect points, and a reset turns them into an "area"
 * entity when there are at least three; with fewer, the held points are dropped and nothing is
 * added. SetUp fixes blue line colour with no second colour, which shows in the saved record as
 * color_line-num 0 0 255 and transparency 1. Further tests cover the preview, a placed file, and
 * clicks after the file closes.
 */
#include "draw_support.h"

#include "OrxCmd_draw_reference.h"

using namespace Orx;
using namespace drawtest;

namespace {

class DrawReference : public DrawStage
{
protected:
    void SetUp() override
    {
        DrawStage::SetUp();
        CadAttrCol::instance()->color_.set(Color(Color::blue));
        CadAttrCol::instance()->colorUse_.set(true);
        CadAttrCol::instance()->color2Use_.set(false);
        cmd_ = start<Cmd_draw_reference>();
    }

    Cmd_draw_reference *cmd_ = nullptr; // owned by the stack
};

TEST_F(DrawReference, APolygonOfAtLeastThreePointsIsBuiltByAReset)
{
    const struct Case
    {
        const char *what;
        std::vector<QPointF> points;
        std::string expected;
    } cases[] = {
        {"one point", {{1, 1}}, ""},
        {"two points", {{1, 1}, {5, 1}}, ""},
        {"four points", {{0, 0}, {8, 0}, {8, 6}, {0, 6}}, "0 0|8 0|8 6|0 6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = objects();
        for (const QPointF &p : c.points) {
            xy(p.x(), p.y());
            EXPECT_EQ(prompt(), QStringLiteral("enter points and then click reset"));
        }
        // A reset empties the held points whether or not an area was built.
        reset();
        EXPECT_TRUE(cmd_->heldPoints().isEmpty());
        if (c.expected.empty()) {
            EXPECT_EQ(objects(), before);
            continue;
        }
        ASSERT_EQ(objects(), before + 1);
        EXPECT_EQ(record(before), recordOf({{"sys_GID-num", QByteArray::number(object(before)->gid_)},
                                            {"type", "entity"},
                                            {"entity", "area"},
                                            {"point-num", "0 0"},
                                            {"point-num", "8 0"},
                                            {"point-num", "8 6"},
                                            {"point-num", "0 6"},
                                            {"color_line-num", "0 0 255"},
                                            {"transparency-num", "1"}}));
        // Only the four-point case changes the file, so the counter reaches exactly 1.
        EXPECT_EQ(file_->changeCounter_, 1);
    }
    EXPECT_TRUE(cmd_->dialogZml().isEmpty());
}

TEST_F(DrawReference, ThePreviewGoesThereAndBackThenShowsTheArea)
{
    move(1, 1);
    EXPECT_EQ(dynamicCount(), 0);
    xy(0, 0);
    move(4, 0);
    ASSERT_EQ(previewLines().size(), 1u);
    // With one held point the preview runs out to the cursor and back: (0,0), (4,0), (0,0).
    EXPECT_EQ(previewLines()[0]->points_.points(), Point2FCol({{0, 0}, {4, 0}, {0, 0}}));
    xy(4, 0);
    move(4, 4);
    ASSERT_EQ(dynamicCount(), 1);
    // The boundary closes through the cursor.
    EXPECT_EQ(previewLines()[0]->points_.count(), 4);
    EXPECT_EQ(objects(), 0);
}

TEST_F(DrawReference, InAPlacedFileAndWhenTheFileCloses)
{
    placeFile();
    for (const QPointF &p : {QPointF(100, 50), QPointF(110, 50), QPointF(110, 60)})
        xy(p.x(), p.y());
    reset();
    ASSERT_EQ(objects(), 1);
    EXPECT_TRUE(near(object(0)->point(2), QPointF(110, 60)));

    xy(0, 0);
    closeFile();
    xy(1, 0);
    // After the file closes the command still holds one point, and a reset then leaves it held
    // instead of dropping it.
    EXPECT_EQ(cmd_->heldPoints().count(), 1);
    reset();
    EXPECT_EQ(cmd_->heldPoints().count(), 1);
}

} // namespace
