/*
 * Checks the command that moves the active drawing. Each pair of clicks, origin then end, adds the
 * vector between them to the file's offset_ and bumps changeCounter_; the ortho setting keeps only
 * the longer axis. The stored object coordinates never change, only where the objects are shown.
 * Further tests cover the preview line, points that are refused, the placement panel and closing
 * the file while an origin is held. The fixture puts one line in the file before starting the
 * command, so there is something to see move.
 */
#include "../cmd_test_support.h"

#include "OrxCadLine.h"
#include "OrxCmd_active_file_move.h"
#include "OrxEntityLinear.h"
#include "OrxObPoint.h"
#include "OrxUpdateLock.h"

#include <limits>

using namespace Orx;
using cmdtest::CommandTest;

namespace {

const QString originPrompt = QStringLiteral("enter point as origin of the movement");
const QString endPrompt = QStringLiteral("enter point as end of movement");

class ActiveFileMove : public CommandTest
{
protected:
    // The line is built under the lock before the command starts, so the file holds one object
    // from the first click on.
    void SetUp() override
    {
        CommandTest::SetUp();
        {
            UpdateLock lock;
            line_ = new CadLine({QPointF(1, 2), QPointF(3, 4)}, file_, 0);
        }
        cmd_ = start<Cmd_active_file_move>();
    }

    // The panel as the command writes it, for a file of that name and
    // placement values.
    static QString panel(const QString &name, const char *x, const char *y, const char *scale,
                         const char *angle, const char *flipx, const char *flipy)
    {
        QString s = QStringLiteral("type: control\ncontrol: text\ntext: active file: ") + name
            + QStringLiteral("\n\n");
        const QString row = QStringLiteral("type: control\ncontrol: text\ntext: <hup>\n\n");
        const QString gap = QStringLiteral("type: control\ncontrol: text\ntext: <space>\n\n");
        const QString minx = QStringLiteral("type: control\ncontrol: spacer\nspacer: minx\nvalue: 60\n\n");
        auto label = [](const char *text) {
            return QStringLiteral("type: control\ncontrol: text\ntext: ") + QLatin1String(text)
                + QStringLiteral("\n\n");
        };
        auto edit = [](const char *widths, const char *value, const char *cmd) {
            return QStringLiteral("type: control\ncontrol: edit\n") + QLatin1String(widths)
                + QStringLiteral("text: ") + QLatin1String(value) + QStringLiteral("\ncmd: ")
                + QLatin1String(cmd) + QStringLiteral(" \"$TEXT\"\n\n");
        };
        s += row + label("offset xy:") + gap + minx
            + edit("minwidth: 500\nwidth: 80\n", x, "cmd_cad_set_afile_x")
            + edit("width: 80\n", y, "cmd_cad_set_afile_y");
        s += row + label("scale:") + gap + minx + edit("width: 40\n", scale, "cad_set_afile_scale");
        s += row + label("flip xy:") + gap + minx
            + edit("width: 40\n", angle, "cad_set_afile_transf_angle")
            + edit("width: 40\n", flipx, "cad_set_afile_transf_flipx");
        s += row + label("rotate:") + minx + gap + edit("width: 40\n", flipy, "cad_set_afile_transf_flipy");
        return s;
    }

    CadLine *line_ = nullptr;
    Cmd_active_file_move *cmd_ = nullptr;
};

TEST_F(ActiveFileMove, TwoClicksMoveTheFileAndKeepItsStoredCoordinates)
{
    // Offsets accumulate over the cases: (10,0)+(0,10)+(0,5)+(-7,0)+(10,5) gives (13,20) in the
    // end, with one change per case.
    const struct {
        QPointF origin, end;
        bool ortho;
        QPointF moved;
    } cases[] = {
        {{0, 0}, {10, 3}, true, {10, 0}},
        {{0, 0}, {3, 10}, true, {0, 10}},
        {{0, 0}, {5, 5}, true, {0, 5}},   // a tie is vertical
        {{1, 1}, {-6, 3}, true, {-7, 0}},
        {{2, 2}, {12, 7}, false, {10, 5}},
    };
    QPointF offset;
    int counter = 0;
    for (const auto &c : cases) {
        CadSettings::instance()->ortho_ = c.ortho;
        EXPECT_EQ(cmd_->hint(), originPrompt);
        xy(c.origin.x(), c.origin.y());
        EXPECT_EQ(cmd_->hint(), endPrompt);
        EXPECT_EQ(file_->offset_, offset) << "the first click moves nothing";
        xy(c.end.x(), c.end.y());
        offset += c.moved;
        ++counter;
        EXPECT_EQ(file_->offset_, offset);
        EXPECT_EQ(file_->changeCounter_, counter);
        EXPECT_EQ(cmd_->hint(), originPrompt);
    }
    // The objects keep their file coordinates and are shown moved.
    EXPECT_EQ(line_->points_.at(0)->xy(), QPointF(1, 2));
    // The shown point is the stored point plus the accumulated offset, since the file has no
    // scale, rotation or mirror.
    EXPECT_EQ(line_->point(0), QPointF(1, 2) + offset);
    const Ref *ref = line_->refIn(scene_.get());
    ASSERT_NE(ref, nullptr);
    // The command stays active after its moves, ready for the next origin.
    EXPECT_EQ(cmdQueue->active(), cmd_);
}

TEST_F(ActiveFileMove, AMoveInAPlacedFileIsAVectorOfTheDrawing)
{
    file_->scale_ = 2.0;
    file_->angle_ = Angle::fromDegrees(90);
    file_->mirrorY_ = true;
    file_->offset_ = QPointF(100, 50);
    const QPointF before = line_->point(1);
    xy(10, 10);
    xy(25, 5);
    // The click vector (15,-5) is added to the offset unchanged by the file's scale, rotation and
    // mirror: (100+15, 50-5).
    EXPECT_EQ(file_->offset_, QPointF(115, 45));
    const QPointF after = line_->point(1);
    EXPECT_NEAR(after.x() - before.x(), 15, 1e-9);
    EXPECT_NEAR(after.y() - before.y(), -5, 1e-9);
    EXPECT_EQ(line_->points_.at(1)->xy(), QPointF(3, 4));
}

TEST_F(ActiveFileMove, AResetKeepsTheOriginAndAZeroMoveChangesNothing)
{
    xy(4, 4);
    // A reset after the origin keeps it; the next click is still the end point.
    reset();
    EXPECT_EQ(cmd_->hint(), endPrompt);
    xy(4, 4);
    // Ending on the origin itself makes a zero move: no change is counted.
    EXPECT_EQ(cmd_->hint(), originPrompt);
    EXPECT_EQ(file_->offset_, QPointF(0, 0));
    EXPECT_EQ(file_->changeCounter_, 0);
}

TEST_F(ActiveFileMove, PointsThatCannotMoveTheFileKeepTheState)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Before the origin.
    cmdQueue->enterPoint(Point3(nan, 1, 0), view_);
    cmdQueue->enterPoint(Point3(1, 1, 0), nullptr);
    EXPECT_FALSE(cmd_->hasOrigin());
    // Clicks in this reference scale mode do not take the origin either.
    CadSettings::instance()->referenceScaleMode_ = 1;
    xy(1, 1);
    EXPECT_FALSE(cmd_->hasOrigin());
    CadSettings::instance()->referenceScaleMode_ = 0;

    xy(0, 0);
    ASSERT_TRUE(cmd_->hasOrigin());
    // Each point is refused and the origin kept. For 1.7e308, the offset set just before it means
    // the sum would overflow to infinity.
    for (const Point3 &p : {Point3(inf, 0, 0), Point3(0, nan, 0), Point3(1.7e308, 0, 0)}) {
        if (p.x() == 1.7e308)
            file_->offset_ = QPointF(1.7e308, 0);   // the sum would overflow
        cmdQueue->enterPoint(p, view_);
        EXPECT_TRUE(cmd_->hasOrigin());
        EXPECT_EQ(file_->changeCounter_, 0);
    }
    EXPECT_EQ(file_->offset_, QPointF(1.7e308, 0));
    file_->offset_ = QPointF();
    // In mode 2 the end click is ignored and no preview appears. Back in mode 0, the held origin
    // (0,0) and the end (5,6) move the file by (5,6).
    CadSettings::instance()->referenceScaleMode_ = 2;
    xy(5, 5);
    move(6, 6);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
    EXPECT_EQ(file_->offset_, QPointF(0, 0));
    CadSettings::instance()->referenceScaleMode_ = 0;
    xy(5, 6);
    EXPECT_EQ(file_->offset_, QPointF(5, 6));
}

TEST_F(ActiveFileMove, ThePreviewRunsFromTheOriginToTheConstrainedCursor)
{
    // Before an origin there is nothing to preview.
    move(3, 3);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
    CadSettings::instance()->ortho_ = true;
    xy(10, 10);
    // With ortho on, dx 20 beats dy 4, so the preview ends at (30,10).
    move(30, 14);
    ASSERT_EQ(pack()->dynamicLayer_.count(), 1);
    const auto *line = dynamic_cast<const EntityLine *>(pack()->dynamicLayer_.first());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->points_.count(), 2);
    EXPECT_EQ(QPointF(line->points_.points().get(0)), QPointF(10, 10));
    EXPECT_EQ(QPointF(line->points_.points().get(1)), QPointF(30, 10));
    // The preview changes no model.
    EXPECT_EQ(file_->changeCounter_, 0);
    xy(30, 14);
    // The end click removes the preview.
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
}

TEST_F(ActiveFileMove, ThePanelShowsThePlacement)
{
    EXPECT_EQ(cmd_->dialogZml(), panel(QStringLiteral("a.zrd"), "0", "0", "1", "0", "0", "0"));
    file_->offset_ = QPointF(12.5, -1234567);
    file_->scale_ = 0.25;
    file_->angle_ = Angle::fromDegrees(30);
    file_->mirrorY_ = true;
    // The y offset -1234567 is shown with six significant digits as -1.23457e+06.
    EXPECT_EQ(cmd_->dialogZml(),
              panel(QStringLiteral("a.zrd"), "12.5", "-1.23457e+06", "0.25", "30", "1", "0"));

    // A name is data: no letter pair or ";" of it changes the panel.
    GFileObjects *odd = openFile(QStringLiteral("TC;CT <b>&.zrd"));
    ActiveFile::set(odd);
    odd->mirrorX_ = true;
    EXPECT_EQ(cmd_->dialogZml(),
              panel(QStringLiteral("TC;CT &lt;b&gt;&amp;.zrd"), "0", "0", "1", "0", "0", "1"));

    ActiveFile::set(nullptr);
    // Without an active file the panel is a single text line.
    EXPECT_EQ(cmd_->dialogZml(), QStringLiteral("type: control\ncontrol: text\ntext: no active file\n\n"));
}

TEST_F(ActiveFileMove, ClosingTheFileWhileTheOriginIsHeld)
{
    xy(0, 0);
    ActiveFile::set(nullptr);
    file_->close();
    file_ = nullptr;
    // With no active file the end click moves nothing and the origin is kept.
    xy(10, 0);
    EXPECT_TRUE(cmd_->hasOrigin());
    EXPECT_EQ(cmd_->hint(), endPrompt);

    // The next drawing made active takes the move.
    GFileObjects *next = openFile(QStringLiteral("next.zrd"));
    ActiveFile::set(next);
    // The held origin (0,0) and this end (10,0) move the newly active drawing by (10,0) and count
    // one change.
    xy(10, 0);
    EXPECT_EQ(next->offset_, QPointF(10, 0));
    EXPECT_EQ(next->changeCounter_, 1);
}

} // namespace
