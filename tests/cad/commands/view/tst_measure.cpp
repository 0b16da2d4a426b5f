/*
 * Tests the measure command. It collects entered points without touching the drawing and reports
 * them in its hint: the position after one point, then the open path length and polygon area from
 * two points on, printed to six significant digits. A move draws a rubber band, one line per
 * segment plus one from the last point to the cursor. Ortho snaps both the entered points and the
 * band to horizontal or vertical. Reset empties the points, and new points are ignored while no
 * drawing is active.
 */
#include "command_fixture.h"

#include "OrxCmd_measure.h"
#include "OrxEntityLinear.h"

#include <vector>

using namespace Orx;

namespace {

class Measure : public cmdtest::CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        cmd_ = start<Cmd_measure>();
    }

    // The points of dynamic entity i, which must be a line.
    std::vector<QPointF> previewLine(int i) const
    {
        // The result is empty when entity i is not a line, so the comparison fails instead of
        // dereferencing null.
        std::vector<QPointF> points;
        const auto *line = dynamic_cast<const EntityLine *>(dynamicEntity(i));
        if (line) {
            for (int k = 0; k < line->points_.count(); ++k)
                points.push_back(QPointF(line->points_.points().get(k)));
        }
        return points;
    }

    Cmd_measure *cmd_ = nullptr;   // owned by the stack
};

TEST_F(Measure, ThePromptFollowsThePointsEntered)
{
    struct Case
    {
        const char *what;
        std::vector<QPointF> points;
        const char *hint;
    };
    // The length follows the open path and the area the closed polygon. The triangle gives 3 + 4 =
    // 7 and area 6. Going back to the start gives 4 + 4 = 8 with area 0. The crossing square gives
    // 2√2 + 2 + 2√2 = 7.65685, and its two lobes cancel to area 0. The thin strip gives 1e7 × 1e-3
    // / 2 = 5000.
    const Case cases[] = {
        {"nothing yet", {}, "enter first point or reset"},
        {"one point", {{2.5, -1}}, "position: 2.5,-1 - enter next point or reset"},
        {"a right triangle", {{0, 0}, {3, 0}, {3, 4}},
         "length: 7 area: 6 - enter next point or reset to start new"},
        {"one segment", {{0, 0}, {3, 4}}, "length: 5 area: 0 - enter next point or reset to start new"},
        {"coincident points", {{1, 1}, {1, 1}, {1, 1}},
         "length: 0 area: 0 - enter next point or reset to start new"},
        {"back to the start", {{0, 0}, {4, 0}, {0, 0}},
         "length: 8 area: 0 - enter next point or reset to start new"},
        {"six digits", {{0, 0}, {1.0 / 3.0, 0}}, "length: 0.333333 area: 0 - enter next point or reset to start new"},
        {"exponent form", {{0, 0}, {1e7, 0}, {1e7, 1e-3}},
         "length: 1e+07 area: 5000 - enter next point or reset to start new"},
        {"a self-crossing polygon", {{0, 0}, {2, 2}, {2, 0}, {0, 2}},
         "length: 7.65685 area: 0 - enter next point or reset to start new"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting before each case keeps the previous case's points from carrying over.
        reset();
        for (const QPointF &p : c.points)
            xy(p.x(), p.y());
        EXPECT_EQ(hint(), QString::fromUtf8(c.hint));
        EXPECT_EQ(cmd_->points_.size(), int(c.points.size()));
    }
    // Nothing was built or changed.
    EXPECT_EQ(file_->objects_.count(), 0);
    EXPECT_EQ(file_->changeCounter_, 0);
}

TEST_F(Measure, OrthoConstrainsPointsAndTheRubberBand)
{
    CadSettings::instance()->ortho_ = true;
    click(0, 0);
    click(10, 3);
    click(12, 20);
    ASSERT_EQ(cmd_->points_.size(), 3);
    // With ortho, (10,3) snaps to (10,0) after (0,0), and (12,20) to (10,20). The length is 10 +
    // 20 = 30 and the area 10 × 20 / 2 = 100.
    EXPECT_EQ(cmd_->points_.at(1), QPointF(10, 0));
    EXPECT_EQ(cmd_->points_.at(2), QPointF(10, 20));
    EXPECT_EQ(hint(), QStringLiteral("length: 30 area: 100 - enter next point or reset to start new"));

    // Two segment lines, then the band from (10,20) toward the cursor, snapped from (30,25) to
    // (30,20).
    move(30, 25);
    ASSERT_EQ(pack()->dynamicLayer_.count(), 3);
    EXPECT_EQ(previewLine(0), (std::vector<QPointF>{{0, 0}, {10, 0}}));
    EXPECT_EQ(previewLine(1), (std::vector<QPointF>{{10, 0}, {10, 20}}));
    EXPECT_EQ(previewLine(2), (std::vector<QPointF>{{10, 20}, {30, 20}}));

    CadSettings::instance()->ortho_ = false;
    move(30, 25);
    EXPECT_EQ(previewLine(2), (std::vector<QPointF>{{10, 20}, {30, 25}}));
}

TEST_F(Measure, PreviewAndReset)
{
    move(5, 5);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
    click(1, 2);
    move(5, 5);
    ASSERT_EQ(pack()->dynamicLayer_.count(), 1);
    EXPECT_EQ(previewLine(0), (std::vector<QPointF>{{1, 2}, {5, 5}}));
    // A click clears the rubber band until the next move.
    click(5, 5);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);

    reset();
    // Reset keeps the command active. It only forgets the points.
    EXPECT_EQ(cmdQueue->active(), cmd_);
    EXPECT_TRUE(cmd_->points_.isEmpty());
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
    EXPECT_EQ(hint(), QStringLiteral("enter first point or reset"));
    click(7, 8);
    EXPECT_EQ(hint(), QStringLiteral("position: 7,8 - enter next point or reset"));
}

TEST_F(Measure, WithoutADrawingPointsAreIgnored)
{
    // With no active drawing, neither the typed point nor the click is recorded.
    ActiveFile::set(nullptr);
    xy(1, 1);
    click(2, 2);
    EXPECT_EQ(hint(), QStringLiteral("enter first point or reset"));

    // Closing the drawing while measuring: the points taken stay, the
    // next ones are ignored, and nothing refers to the closed file.
    ActiveFile::set(file_);
    click(0, 0);
    click(3, 4);
    move(6, 6);
    // The points (0,0) and (3,4) survive the close, so the hint still says length 5. The click at
    // (9,9) is dropped, while the move still draws the segment and the band.
    closeActive();
    click(9, 9);
    move(7, 7);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 2);
    EXPECT_EQ(hint(), QStringLiteral("length: 5 area: 0 - enter next point or reset to start new"));
    reset();
    EXPECT_EQ(hint(), QStringLiteral("enter first point or reset"));

    // Without a view the point is still measured; a move does nothing.
    ActiveFile::set(ref_);
    // With a null view the point is still recorded, but the move has nowhere to draw.
    cmdQueue->enterPoint(Point3(1, 1, 0), nullptr);
    cmdQueue->enterMove(QPointF(2, 2), nullptr);
    EXPECT_EQ(cmd_->points_.size(), 1);
}

} // namespace
