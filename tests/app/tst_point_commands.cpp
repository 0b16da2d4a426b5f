/*
 * Tests the xy, dx and da point commands, which enter a coordinate into the active command. SetUp
 * resets the engine, registers the queue's and the point commands, clears the queue's last point,
 * pushes a PointSink to record each point and the display it came with, and creates a Display;
 * TearDown pushes a Cmd_void and resets the rest. The tests cover number parsing, locale, missing
 * arguments, a missing display, relative steps from the last point and clicks through the grid.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcExecute.h"
#include "OrxCmd.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxCmds_cad.h"
#include "OrxDisplay.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Orx;

namespace {

// Active command for these tests: records each entered point into a vector owned by the fixture
// and keeps the display passed with the last one.
class PointSink : public Cmd
{
public:
    explicit PointSink(std::vector<Point3> *points) : Cmd(QStringLiteral("sink")), points_(points) {}
    void enterPoint3d(const Point3 &p, Display *view) override
    {
        points_->push_back(p);
        lastView = view;
    }
    std::vector<Point3> *points_;
    Display *lastView = nullptr;
};

class PointCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KcCmdEngine::instance()->resetForTesting();
        CmdQueue::registerCommands();
        Cmds_cad::registerPointCommands();
        cmdQueue->lastPoint_ = Point3();
        sink_ = new PointSink(&points_);
        cmdQueue->push(sink_, false);
        display_ = std::make_unique<Display>(Point2F(0, 0), 1.0);
    }
    void TearDown() override
    {
        display_.reset();
        cmdQueue->push(new Cmd_void, false);
        cmdQueue->lastPoint_ = Point3();
        KcCmdEngine::instance()->resetForTesting();
    }

    // Runs the handler on the given positional arguments; returns its result.
    static int run(int (*handler)(void *, KcArgCol &), const std::vector<const char *> &values,
                   QString *error = nullptr)
    {
        KcArgCol args;
        for (const char *v : values)
            args.add(v);
        // The handler gets a null first argument; any error it reports is read back from an
        // "error" argument it leaves in args.
        const int result = handler(nullptr, args);
        if (error)
            *error = args.get("error") ? args.get("error")->text() : QString();
        return result;
    }

    std::vector<Point3> points_;
    PointSink *sink_ = nullptr;
    std::unique_ptr<Display> display_;
};

} // namespace

TEST_F(PointCommands, XyReadsUpToThreeNumbers)
{
    struct Case { const char *text; Point3 point; };
    // Traced rules: missing numbers are 0; "abc" reads as 0 and the out-of-range "1.5e400" as 0;
    // "12abc" reads its leading 12; quotes and a leading blank are stripped; a fourth number is
    // ignored.
    const Case cases[] = {
        {"xy 10 20", {10, 20, 0}},
        {"xy 10", {10, 0, 0}},
        {"xy \"1.5\" \"-2.25\" \"3\"", {1.5, -2.25, 3}},
        {"xy abc 7", {0, 7, 0}},
        {"xy 1.5e400 2", {0, 2, 0}},
        {"xy 12abc \" 4\" 5 6", {12, 4, 5}},
        {"xy 1234567.891 -0.000001", {1234567.891, -0.000001, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        points_.clear();
        kcExecute(c.text);
        ASSERT_EQ(points_.size(), 1u);
        EXPECT_EQ(points_[0], c.point);
        EXPECT_EQ(sink_->lastView, display_.get());
        EXPECT_EQ(cmdQueue->lastPoint_, c.point);
    }
}

TEST_F(PointCommands, NumbersAreReadTheSameUnderACommaLocale)
{
    const char *old = setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (!setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    kcExecute("xy 1.5 2,5");
    // Restored before the ASSERT below, which on failure would return early and leave the comma
    // locale in place.
    setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(points_.size(), 1u);
    // Under the comma locale "1.5" keeps its decimal point and "2,5" is read only up to the comma,
    // giving 2.
    EXPECT_EQ(points_[0], Point3(1.5, 2, 0));
}

TEST_F(PointCommands, NoCoordinateIsAnErrorAndEntersNothing)
{
    for (auto handler : {Cmds_cad::xy, Cmds_cad::dx, Cmds_cad::da}) {
        QString error;
        // With only the command word each handler returns 1 and reports the same message, and no
        // point reaches the sink.
        EXPECT_EQ(run(handler, {"xy"}, &error), 1);
        EXPECT_EQ(error, QStringLiteral("you must enter 2 coordinates"));
    }
    EXPECT_TRUE(points_.empty());
    EXPECT_EQ(run(Cmds_cad::xy, {"xy", "1", "2"}), 0);
    EXPECT_EQ(points_.size(), 1u);
}

TEST_F(PointCommands, WithoutADisplayNothingIsEnteredOrReported)
{
    display_.reset();
    for (auto handler : {Cmds_cad::xy, Cmds_cad::dx, Cmds_cad::da}) {
        for (const std::vector<const char *> &values :
             {std::vector<const char *> {"c"}, std::vector<const char *> {"c", "1", "2"}}) {
            QString error;
            // Without a display every handler returns 0 and sets no error, with or without
            // numbers.
            EXPECT_EQ(run(handler, values, &error), 0);
            EXPECT_TRUE(error.isEmpty());
        }
    }
    EXPECT_TRUE(points_.empty());
}

TEST_F(PointCommands, DxAndDaStartFromTheLastPoint)
{
    // Trace from the last point (0,0,0): dx 3 4 gives (3,4,0); xy 5 5 9 gives (5,5,9); dx 3 4 7 is
    // expected at (8,9,0); da 90 2 moves 2 along +y to (8,11); da 45 with no distance is expected
    // to repeat (8,11); da 180 1 gives (7,11) and da -90 1 gives (7,10), the two run in order from
    // one line split at the semicolon.
    kcExecute("dx 3 4");
    kcExecute("xy 5 5 9");
    kcExecute("dx 3 4 7");
    kcExecute("da 90 2");
    kcExecute("da 45");
    kcExecute("da 180 1; da -90 1");
    ASSERT_EQ(points_.size(), 7u);
    EXPECT_EQ(points_[0], Point3(3, 4, 0));
    EXPECT_EQ(points_[2], Point3(8, 9, 0));
    EXPECT_NEAR(points_[3].x(), 8, 1e-12);
    EXPECT_NEAR(points_[3].y(), 11, 1e-12);
    EXPECT_EQ(points_[3].z(), 0);
    EXPECT_EQ(points_[4], points_[3]);
    EXPECT_NEAR(points_[5].x(), 7, 1e-12);
    EXPECT_NEAR(points_[5].y(), 11, 1e-12);
    EXPECT_NEAR(points_[6].x(), 7, 1e-12);
    EXPECT_NEAR(points_[6].y(), 10, 1e-12);
}

TEST_F(PointCommands, RegisteredUnderCad)
{
    for (const char *name : {"xy", "dx", "da", "voidcmd"}) {
        KcArgCol args;
        args.add(name);
        const KcCmdEntry *entry = KcCmdEngine::instance()->findCmd(args);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->category(), QByteArray("cad"));
        EXPECT_TRUE(entry->lateRefresh());
    }
}

TEST_F(PointCommands, ClickReachesTheCommandThroughXyWithFullPrecision)
{
    // Grid 0 passes the click through unrounded, so -0.1 - 0.2 arrives bit for bit; grid 10 snaps
    // (23.4, -7.6) to (20, -10). The grid goes back to 0 because cmdQueue outlives the test.
    cmdQueue->grid_ = 0;
    cmdQueue->click(Point3(1234567.891, -0.1 - 0.2, 0), nullptr);
    cmdQueue->grid_ = 10;
    cmdQueue->click(Point3(23.4, -7.6, 0), nullptr);
    cmdQueue->grid_ = 0;
    ASSERT_EQ(points_.size(), 2u);
    EXPECT_EQ(points_[0], Point3(1234567.891, -0.1 - 0.2, 0));
    EXPECT_EQ(points_[1], Point3(20, -10, 0));
}
