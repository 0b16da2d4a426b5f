/*
 * Tests the global command queue. The first tests cover how a click becomes "xy" command text,
 * with grid rounding, a shown snap marker, exact mode and a comma locale. Others cover how reset,
 * the "#" line and points are routed, and how pushing, emptying and ending the stack behave. This
 * includes a command ending inside its own call and the orthogonal adjustPoint. PanTest adds a
 * plain display for the pan and zoom-box commands, on top of QueueTest's recording command and
 * recorded engine lines.
 */
#include "interact_support.h"

#include "KcExecute.h"
#include "OrxCadSettings.h"
#include "OrxCmdStack.h"
#include "OrxCmd_pan.h"
#include "OrxCmd_zoomBox.h"
#include "OrxDisplayBmp.h"
#include "OrxEntityPack.h"

#include <cmath>
#include <limits>

using namespace Orx;

namespace {

// A plain engine with a shown candidate, to stand in for a middle click.
void showMarker(const Point3 &p)
{
    // The next non-exact click uses p in place of the clicked point and does not round it to the
    // grid.
    cmdQueue->tentative()->show(p, nullptr);
}

} // namespace

// One row: grid size, whether a marker is shown, the clicked point, the expected engine line and
// the point the command should receive.
struct ClickCase
{
    double grid;
    bool marker;
    Point3 click;
    QString command;
    QPointF received;
};

TEST_F(QueueTest, ClickRunsXyWithTheRoundedSnappedOrExactPoint)
{
    const double oneTenthSum = 0.1 + 0.2;   // 0.30000000000000004
    // Grid 10 rounds 23.4 to 20 and -7.6 to -10, and the tie 15 goes to 20 and -15 to -20. Grid
    // 2.5 turns 3.7 (1.48 steps) into 2.5 and -3.76 (-1.504 steps) into -5. Grids 0 and -1 leave
    // the point as clicked. A marker replaces the point and is printed in full.
    const ClickCase cases[] = {
        {10, false, {23.4, -7.6, 0}, "xy 20 -10 0", {20, -10}},
        {10, false, {15, -15, 0}, "xy 20 -20 0", {20, -20}},
        {2.5, false, {3.7, -3.76, 0}, "xy 2.5 -5 0", {2.5, -5}},
        {0, false, {1234567.891, 2.5, 0}, "xy 1234567.891 2.5 0", {1234567.891, 2.5}},
        {-1, false, {0.123456789, -3.3, 0}, "xy 0.123456789 -3.3 0", {0.123456789, -3.3}},
        {10, true, {23.4, -7.6, 0}, "xy 0.30000000000000004 5 0", {oneTenthSum, 5}},
    };
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        commands().clear();
        queue()->grid_ = c.grid;
        if (c.marker)
            showMarker(Point3(oneTenthSum, 5, 0));
        queue()->click(c.click, nullptr);
        ASSERT_EQ(commands().size(), 1);
        EXPECT_EQ(commands()[0], c.command);
        EXPECT_EQ(rec_->lastPoint, c.received);
        // lastClick_ keeps the raw click, while lastPoint_ keeps the point actually used.
        EXPECT_EQ(queue()->lastClick_, c.click);
        EXPECT_EQ(queue()->lastPoint_.toPointF(), c.received);
        // Every click in the table consumes the marker.
        EXPECT_FALSE(queue()->tentative()->isShown());
    }
}

TEST_F(QueueTest, ClickTextIsTheSameUnderACommaLocale)
{
    // The current locale's name is saved; if none is reported, "C" is restored instead.
    const char *old = setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    // Under this locale the C formatting functions write a decimal comma, but the click text must
    // still use dots.
    if (!setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    EXPECT_EQ(CmdQueue::clickText(Point3(1.5, -0.25, 0)), QStringLiteral("xy \"1.5\" \"-0.25\" \"0\""));
    queue()->click(Point3(1.5, -0.25, 0), nullptr);
    setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(rec_->lastPoint, QPointF(1.5, -0.25));
}

TEST_F(QueueTest, ExactClickNeitherRoundsNorTakesTheMarker)
{
    queue()->grid_ = 10;
    showMarker(Point3(1, 1, 0));
    // Exact mode skips both grid rounding and the marker and leaves the marker shown.
    queue()->click(Point3(23.4, -7.6, 0), nullptr, CmdQueue::ClickMode::Exact);
    EXPECT_EQ(rec_->lastPoint, QPointF(23.4, -7.6));
    EXPECT_TRUE(queue()->tentative()->isShown());
    // The next real click still takes it.
    queue()->click(Point3(50, 50, 0), nullptr);
    // The marker (1, 1) replaces (50, 50) without being rounded to the grid of 10.
    EXPECT_EQ(rec_->lastPoint, QPointF(1, 1));
}

TEST_F(QueueTest, RoundToGridLeavesNonPositiveGridsAlone)
{
    // Zero, negative and NaN grids all return the point unchanged.
    for (double g : {0.0, -1.0, -2.5, std::numeric_limits<double>::quiet_NaN()}) {
        queue()->grid_ = g;
        EXPECT_EQ(queue()->roundToGrid(QPointF(1.26, -7.5)), QPointF(1.26, -7.5));
    }
    queue()->grid_ = 0.5;
    // With grid 0.5, 1.26 is 2.52 steps and rounds to 3, giving 1.5; -7.75 is -15.5 steps and
    // rounds to -16, giving -8.
    EXPECT_EQ(queue()->roundToGrid(QPointF(1.26, -7.75)), QPointF(1.5, -8.0));
}

TEST_F(QueueTest, GridValueIsSharedWithTheSettings)
{
    // The queue's grid_ and the settings' grid are bound both ways, so a change to either is seen
    // by the other.
    CadSettings::instance()->setGrid(5);
    EXPECT_EQ(queue()->grid_, 5);
    queue()->grid_ = -1;
    EXPECT_EQ(CadSettings::instance()->grid(), -1);
}

TEST_F(QueueTest, ResetWithAMarkerOnlyRemovesIt)
{
    showMarker(Point3(1, 2, 0));
    // While a marker is shown, a reset only hides it; neither the command nor the engine hears of
    // it.
    queue()->enterReset(nullptr);
    EXPECT_FALSE(queue()->tentative()->isShown());
    EXPECT_TRUE(log_.isEmpty());
    EXPECT_TRUE(commands().isEmpty());

    // Without a marker, the reset reaches the command and the queue runs voidcmd, which must be
    // registered because no "not found" line may appear.
    queue()->enterReset(nullptr);
    EXPECT_EQ(log_, QStringList {"reset"});
    EXPECT_EQ(commands(), QStringList {"voidcmd"});
    for (const QString &line : logger_.lines)
        EXPECT_FALSE(line.contains("not found")) << line.toStdString();
}

TEST_F(QueueTest, HashTogglesTextModeAndRunsVoidcmd)
{
    // In text mode a line goes to the active command's enterText, and processLine returns 1.
    EXPECT_EQ(queue()->processLine("abc"), 1);
    EXPECT_EQ(log_, QStringList {"text abc"});

    // "#" switches text mode and runs voidcmd each time. With text mode off, "def" is not taken
    // (0) and the command gets no text.
    EXPECT_EQ(queue()->processLine("#"), 1);
    EXPECT_FALSE(queue()->textMode());
    EXPECT_EQ(queue()->processLine("def"), 0);
    EXPECT_EQ(queue()->processLine("#"), 1);
    EXPECT_TRUE(queue()->textMode());
    EXPECT_EQ(queue()->processLine("ghi"), 1);

    EXPECT_EQ(log_, (QStringList {"text abc", "text ghi"}));
    EXPECT_EQ(commands(), (QStringList {"voidcmd", "voidcmd"}));
}

TEST_F(QueueTest, PointGoesToEnterPointThenEnterPoint3d)
{
    // One point produces both calls, in this order, and is remembered with its z.
    queue()->enterPoint(Point3(1, 2, 3), nullptr);
    EXPECT_EQ(log_, (QStringList {"point 1 2", "point3d 1 2 3"}));
    EXPECT_EQ(queue()->lastPoint_, Point3(1, 2, 3));
}

TEST_F(QueueTest, NonTemporaryPushEndsEveryCommand)
{
    // Temporary pushes stack b and c on top of rec.
    queue()->push(new RecordingCmd(&log_, "b"), true);
    queue()->push(new RecordingCmd(&log_, "c"), true);
    ASSERT_EQ(queue()->stack_.count(), 3);
    auto *d = new RecordingCmd(&log_, "d");
    // A non-temporary push deletes every stacked command from the bottom up, rec then b then c,
    // and leaves d as the only, non-temporary command.
    queue()->push(d, false);
    EXPECT_EQ(log_, (QStringList {"deleted rec", "deleted b", "deleted c"}));
    EXPECT_EQ(queue()->stack_.count(), 1);
    EXPECT_EQ(queue()->active(), d);
    EXPECT_FALSE(d->temporary_);
}

TEST_F(QueueTest, EmptiedStackGetsAPan)
{
    queue()->stack_.clear();
    // Asking an empty stack for its active command puts a pan on it.
    Cmd *cmd = queue()->active();
    EXPECT_EQ(cmd->name_, QStringLiteral("pan"));
    EXPECT_EQ(queue()->stack_.count(), 1);
}

TEST_F(QueueTest, TemporaryIdleCommandEndsAtItsPoint)
{
    // A temporary idle command ends after taking one point, and rec_ becomes active again.
    queue()->push(new Cmd_void, true);
    queue()->enterPoint(Point3(1, 1, 0), nullptr);
    EXPECT_EQ(queue()->active(), rec_);
    // The point went to the idle command, enterPoint3d to the one below.
    EXPECT_EQ(log_, QStringList {"point3d 1 1 0"});

    // Pushed non-temporarily, the idle command stays active after a point.
    queue()->push(new Cmd_void, false);
    Cmd *idle = queue()->active();
    queue()->enterPoint(Point3(1, 1, 0), nullptr);
    EXPECT_EQ(queue()->active(), idle);
}

// Ends itself or gets replaced in the middle of its own operation, then
// goes on using its members.
class SelfEndingCmd : public RecordingCmd
{
public:
    // Finish ends the command itself. ReplaceByCommand runs test_start, whose non-temporary push
    // ends every stacked command, including this one.
    enum Mode { Finish, ReplaceByCommand };
    SelfEndingCmd(QStringList *log, Mode mode) : RecordingCmd(log, "self"), mode_(mode) {}

    void enterPoint(const QPointF &p, Display *view) override
    {
        if (mode_ == Finish)
            finish();
        else
            kcExecute("test_start");
        // Still alive here.
        counter_ += 1;
        RecordingCmd::enterPoint(p, view);
        // At this point isFinished is true and stack() is null, so "ended while running" is
        // logged; the command is deleted only after this call returns.
        log_->append(isFinished() && !stack() ? "ended while running" : "still stacked");
    }

    Mode mode_;
    int counter_ = 0;
};

// testStart is a free function and cannot reach the fixture, so the test sets this log pointer.
QStringList *startedLog = nullptr;

int testStart(void *, KcArgCol &)
{
    // A non-temporary push, which ends all commands on the stack.
    cmdQueue->push(new RecordingCmd(startedLog, "started"), false);
    return 0;
}

TEST_F(QueueTest, CommandEndedDuringItsOperationIsDeletedAfterIt)
{
    startedLog = &log_;
    KcCmdEngine::instance()->registerCmd("test_start", testStart, "cad");
    struct Case
    {
        SelfEndingCmd::Mode mode;
        QString next;
        QStringList log;
    };
    // With Finish, "below" becomes active again and receives enterPoint3d. With ReplaceByCommand,
    // the push deletes "below" at once, "self" only after its call, and "started" receives
    // enterPoint3d and stays active.
    const Case cases[] = {
        {SelfEndingCmd::Finish, "below",
         {"point 4 5", "ended while running", "deleted self", "point3d 4 5 0"}},
        {SelfEndingCmd::ReplaceByCommand, "started",
         {"deleted below", "point 4 5", "ended while running", "deleted self", "point3d 4 5 0"}},
    };
    for (const Case &c : cases) {
        // Each round's non-temporary push ends whatever the previous round left.
        queue()->push(new RecordingCmd(&log_, "below"), false);
        queue()->push(new SelfEndingCmd(&log_, c.mode), true);
        log_.clear();
        queue()->enterPoint(Point3(4, 5, 0), nullptr);
        EXPECT_EQ(log_, c.log) << log_.join(", ").toStdString();
        EXPECT_EQ(queue()->active()->name_, c.next);
    }
}

TEST_F(QueueTest, AdjustPointIsOrthogonalToTheLastPoint)
{
    struct Case { QPointF in; QPointF out; };
    // With the last point at the origin, the coordinate with the larger size is kept and the other
    // is set to 0: (5, 3) gives (5, 0), while the tie (3, 3) keeps y and gives (0, 3).
    const Case cases[] = {{{5, 3}, {5, 0}}, {{3, 3}, {0, 3}}, {{-2, 7}, {0, 7}}, {{-8, 1}, {-8, 0}}};
    RecordingCmd cmd(&log_);
    // With no points yet, the point is returned unchanged.
    EXPECT_EQ(cmd.adjustPoint(QPointF(5, 3)), QPointF(5, 3));
    cmd.points_.append(QPointF(0, 0));
    for (const Case &c : cases)
        EXPECT_EQ(cmd.adjustPoint(c.in), c.out);
}

// Pan on a plain display (100 by 100 model units).
class PanTest : public QueueTest
{
protected:
    void SetUp() override
    {
        QueueTest::SetUp();
        // Origin (100, 200) at scale 1.
        display_ = std::make_unique<Display>(Point2F(100, 200), 1.0);
    }
    void TearDown() override
    {
        display_.reset();
        QueueTest::TearDown();
    }
    std::unique_ptr<Display> display_;
};

TEST_F(PanTest, TemporaryPanShiftsTheViewAndHandsBackTheCommand)
{
    rec_->points_.append(QPointF(7, 7));
    queue()->push(new Cmd_pan, true);
    EXPECT_EQ(queue()->active()->hint(), QStringLiteral("enter first point"));
    queue()->enterPoint(Point3(10, 10, 0), display_.get());
    EXPECT_EQ(queue()->active()->hint(), QStringLiteral("enter second point"));
    queue()->enterPoint(Point3(4, 6, 0), display_.get());
    // Panning from (10, 10) to (4, 6) moves the origin by (10 - 4, 10 - 6), giving (106, 204).
    EXPECT_EQ(display_->origin(), Point2F(106, 204));
    EXPECT_EQ(queue()->active(), rec_);
    // The pan's points did not reach rec_'s points_ list.
    EXPECT_EQ(rec_->points_.size(), 1);
    // Only enterPoint3d of the second point reached the command below.
    EXPECT_EQ(log_, QStringList {"point3d 4 6 0"});
}

TEST_F(PanTest, StackedPanStartsAgain)
{
    auto *pan = new Cmd_pan;
    queue()->push(pan, false);
    for (int i = 0; i < 2; ++i) {
        queue()->enterPoint(Point3(0, 0, 0), display_.get());
        queue()->enterPoint(Point3(1, 1, 0), display_.get());
    }
    EXPECT_EQ(queue()->active(), pan);
    // Each round pans from (0, 0) to (1, 1) and moves the origin by -1 in each direction; two
    // rounds give (98, 198), and the stacked pan stays active.
    EXPECT_EQ(display_->origin(), Point2F(98, 198));
}

TEST_F(PanTest, ResetEndsATemporaryPanButNotAStackedOne)
{
    queue()->push(new Cmd_pan, true);
    queue()->enterPoint(Point3(10, 10, 0), display_.get());
    // A reset after the first point ends the temporary pan, and the view has not moved.
    queue()->enterReset(display_.get());
    EXPECT_EQ(queue()->active(), rec_);
    EXPECT_EQ(display_->origin(), Point2F(100, 200));

    auto *pan = new Cmd_pan;
    queue()->push(pan, false);
    queue()->enterPoint(Point3(10, 10, 0), display_.get());
    // A stacked pan only goes back to waiting for its first point.
    queue()->enterReset(display_.get());
    EXPECT_EQ(queue()->active(), pan);
    EXPECT_EQ(pan->hint(), QStringLiteral("enter first point"));
}

TEST_F(PanTest, ZoomByBoxFitsABoxOfTheViewsProportions)
{
    // A display twice as wide as high.
    class WideDisplay : public Display
    {
    public:
        WideDisplay() : Display(Point2F(0, 0), 1.0) {}
        Vector2F viewSize() const override { return Vector2F(200, 100); }
    } wide;
    Cmd_zoomBox zoom;
    zoom.first_ = QPointF(0, 0);
    // The display is 2:1 wide. A box to (1, 1) is widened to width 2. A box to (1, -4) has height
    // 4, so its width becomes 8, and it spans y from -4 to 0.
    Box2 box = zoom.fitBox(QPointF(1, 1), &wide);
    EXPECT_EQ(box, Box2(0, 2, 0, 1));
    box = zoom.fitBox(QPointF(1, -4), &wide);
    EXPECT_EQ(box, Box2(0, 8, -4, 0));

    zoom.first_ = QPointF(0, 0);
    // For a zero-size box, first_ is moved by -1e-8 in both directions, giving a height of 1e-8
    // and a width of 2e-8 at the 2:1 ratio.
    box = zoom.fitBox(QPointF(0, 0), &wide);
    EXPECT_EQ(zoom.first_, QPointF(-1e-8, -1e-8));
    EXPECT_DOUBLE_EQ(box.height(), 1e-8);
    EXPECT_DOUBLE_EQ(box.width(), 2e-8);
}
