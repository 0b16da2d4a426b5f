/*
 * Drives WidgetInteract through the ViewTest fixture, whose view is 400 by 200 pixels at one model
 * unit per pixel with y flipped. It covers clicks turned into rounded, grid-snapped model points,
 * margins, drag panning above a small threshold, wheel zoom limited by time and range, key
 * forwarding in text mode, ignoring input while no file is active, and clearing the preview on
 * leave. It also covers zoom by box and the order in which a closing view leaves WidgetFileCol
 * before voidcmd runs. fakeNow is the clock the wheel's timing reads.
 */
#include "interact_support.h"

#include "OrxCmdStack.h"
#include "OrxCmd_pan.h"
#include "OrxCmd_zoomBox.h"
#include "OrxDisplayBmp.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxWidgetFileCol.h"

#include <cmath>

using namespace Orx;

namespace {

// Pixel y grows downward and model y upward over a height of 200, so pixel (23, 50) is model (23,
// 150).
QPointF modelOf(const QPointF &pixel)
{
    return QPointF(pixel.x(), 200 - pixel.y());
}

} // namespace

// The pixel is rounded with qRound first: (23.5, 49.5) becomes (24, 50), then model (24, 150).
// With grid 10 the point snaps to the nearest multiple rather than a cell centre: (23, 47) is
// model (23, 153), giving (20, 150), and (399, 199) is (399, 1), giving (400, 0).
TEST_F(ViewTest, LeftClickEntersTheRoundedPixelsModelPoint)
{
    struct Case { double grid; QPointF pixel; QPointF point; };
    const Case cases[] = {
        {0, {23, 50}, {23, 150}},
        {0, {23.4, 49.6}, {23, 150}},
        {0, {23.5, 49.5}, {24, 150}},
        {10, {23, 47}, {20, 150}},
        {10, {399, 199}, {400, 0}},
    };
    for (const Case &c : cases) {
        // Each click starts with no active display, yet its point still reaches the command along
        // with view_.
        DisplayCol::instance().setActive(nullptr);
        queue()->grid_ = c.grid;
        click(c.pixel);
        EXPECT_EQ(rec_->lastPoint, c.point);
        EXPECT_EQ(rec_->lastView, view_);
        // lastClick_ keeps the rounded, unsnapped point even when the grid moved the entered one.
        EXPECT_EQ(queue()->lastClick_.toPointF(), modelOf(QPointF(qRound(c.pixel.x()), qRound(c.pixel.y()))));
    }
    EXPECT_EQ(rec_->points, 5);
}

TEST_F(ViewTest, ViewIsAQtObjectOfItsOwnClass)
{
    QWidget *widget = view_;
    // qobject_cast succeeds only if WidgetInteract carries its own meta-object, and its class name
    // includes the namespace.
    EXPECT_EQ(qobject_cast<WidgetInteract *>(widget), static_cast<WidgetInteract *>(view_));
    EXPECT_STREQ(widget->metaObject()->className(), "Orx::WidgetInteract");
}

TEST_F(ViewTest, ModelPointTakesTheMarginsIntoAccount)
{
    view_->marginLeft_ = 10;
    view_->marginBottom_ = 5;
    view_->marginTop_ = 3;
    // 418 = 10 + 400 + 8 and 208 = 3 + 200 + 5. Model (0, 0) is at pixel (10, 203) and (400, 200)
    // at (410, 3).
    view_->resize(418, 208);
    // The drawing area starts 10 pixels in and ends 5 pixels above the
    // widget's bottom.
    EXPECT_EQ(view_->eventToModel(QPointF(10, 203)), QPointF(0, 0));
    EXPECT_EQ(view_->eventToModel(QPointF(410, 3)), QPointF(400, 200));
}

// The threshold cases: 7 pixels to the right does not pan but 8 does; (95, 95) does not pan but
// (94, 95) does. A fractional origin shows the pan moves by exact pixels. Without a pan the
// release is a click that enters the shown marker (1, 1) unsnapped; with a pan no point is
// entered, the model point under the grab follows the cursor, and the marker stays shown.
TEST_F(ViewTest, DragBeyondSevenPixelsPansExactlyByTheDraggedPixels)
{
    struct Case { QPoint to; bool pans; };
    const Case cases[] = {{{107, 100}, false}, {{95, 95}, false}, {{108, 100}, true}, {{94, 95}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.to.x());
        view_->setOrigin(Point2F(0.3, 0.7));
        // A shown marker and the grid do not apply to a drag.
        queue()->grid_ = 10;
        queue()->tentative()->show(Point3(1, 1, 0), view_);
        const QPointF under = view_->eventToModel(QPointF(100, 100));
        const int before = rec_->points;
        press(QPointF(100, 100));
        move(c.to);
        // While panning, a pan command sits above rec_ in the queue; it is gone after release.
        EXPECT_EQ(queue()->active() != rec_, c.pans);
        release(c.to);
        EXPECT_EQ(queue()->active(), rec_);
        if (c.pans) {
            EXPECT_EQ(rec_->points, before);
            const QPointF now = view_->eventToModel(c.to);
            EXPECT_NEAR(now.x(), under.x(), 1e-12);
            EXPECT_NEAR(now.y(), under.y(), 1e-12);
            EXPECT_TRUE(queue()->tentative()->isShown());
        } else {
            EXPECT_EQ(rec_->points, before + 1);
            EXPECT_EQ(rec_->lastPoint, QPointF(1, 1));
            EXPECT_EQ(view_->origin(), Point2F(0.3, 0.7));
        }
        queue()->tentative()->take();
        EXPECT_FALSE(view_->pressed_);
        EXPECT_FALSE(view_->panning_);
    }
}

// During a drag the shifted picture is one dynamic entity, and the bitmap is not rendered again;
// release removes it.
TEST_F(ViewTest, DragPreviewMovesAPictureWithoutRendering)
{
    view_->bitmap_->render();
    const int renders = view_->bitmap_->renderCount();
    press(QPointF(100, 100));
    move(QPointF(120, 100));
    move(QPointF(130, 110));
    EXPECT_EQ(scene_->pack()->dynamicLayer_.count(), 1);
    EXPECT_EQ(view_->bitmap_->renderCount(), renders);
    release(QPointF(130, 110));
    EXPECT_EQ(scene_->pack()->dynamicLayer_.count(), 0);
}

// The right click ends the pan without resetting the command. The origin stays (0, 0), so the pan
// is not applied, and the later release enters no point.
TEST_F(ViewTest, RightClickDuringADragEndsThePanAndTheReleaseIsNoClick)
{
    press(QPointF(100, 100));
    move(QPointF(150, 100));
    ASSERT_NE(queue()->active(), rec_);
    click(QPointF(150, 100), Qt::RightButton);
    EXPECT_EQ(queue()->active(), rec_);
    EXPECT_EQ(queue()->stack_.count(), 1);
    move(QPointF(170, 100));
    release(QPointF(170, 100));
    EXPECT_EQ(rec_->points, 0);
    EXPECT_EQ(view_->origin(), Point2F(0, 0));
    EXPECT_FALSE(log_.contains("reset"));

    // The next press starts afresh.
    click(QPointF(10, 10));
    EXPECT_EQ(rec_->points, 1);
}

// A middle click neither activates a display nor enters a point. Pixel (30, 40) shows the marker
// at model (30, 160), and the next left click enters that point and hides the marker.
TEST_F(ViewTest, MiddleClickShowsAMarkerThatTheNextClickTakes)
{
    DisplayCol::instance().setActive(nullptr);
    click(QPointF(30, 40), Qt::MiddleButton);
    EXPECT_EQ(DisplayCol::instance().active_, nullptr);
    EXPECT_EQ(rec_->points, 0);
    ASSERT_TRUE(queue()->tentative()->isShown());
    EXPECT_EQ(queue()->tentative()->point(), Point3(30, 160, 0));

    click(QPointF(300, 10));
    EXPECT_EQ(rec_->lastPoint, QPointF(30, 160));
    EXPECT_FALSE(queue()->tentative()->isShown());
}

TEST_F(ViewTest, RightClickResetsTheCommand)
{
    click(QPointF(30, 40), Qt::RightButton);
    EXPECT_EQ(log_, QStringList {"reset"});
    EXPECT_TRUE(commands().contains("voidcmd"));
}

// A wheel step zooms only if more than 99 ms have passed since the last zoom, not since the last
// wheel event. Zoom at t=0; t=50 and t=99 are ignored; t=199 zooms; t=298 is 99 after it, so it is
// ignored; t=299 is 100 after it, so it zooms. Down multiplies the scale by 0.8, up by 1.2, and
// the model point under the cursor stays put.
TEST_F(ViewTest, WheelZoomsAboutTheCursorWithAGapOfMoreThan99Ms)
{
    struct Step { qint64 after; int delta; bool zooms; };
    const Step steps[] = {
        {0, 120, true}, {50, 120, false}, {49, -120, false}, {100, -120, true},
        {99, 120, false}, {1, -120, true}, {5000, 120, true},
    };
    const QPointF cursor(123, 45);
    double scale = view_->scale();
    for (const Step &s : steps) {
        const QPointF under = view_->eventToModel(cursor);
        fakeNow += s.after;
        wheel(cursor, s.delta);
        if (s.zooms)
            scale *= s.delta < 0 ? 0.8 : 1.2;
        EXPECT_DOUBLE_EQ(view_->scale(), scale);
        const QPointF now = view_->eventToModel(cursor);
        EXPECT_NEAR(now.x(), under.x(), 1e-9);
        EXPECT_NEAR(now.y(), under.y(), 1e-9);
    }
}

// One more step from near the smallest normal double, or the largest, would go subnormal or
// overflow. The scale must stay normal and the origin finite.
TEST_F(ViewTest, WheelNeverMakesTheScaleZeroOrInfinite)
{
    for (double start : {2.3e-308, 1.6e308}) {
        view_->setScale(start);
        view_->setOrigin(Point2F(0, 0));
        for (int i = 0; i < 5; ++i) {
            fakeNow += 1000;
            wheel(QPointF(10, 10), start < 1 ? -120 : 120);
            EXPECT_TRUE(std::isnormal(view_->scale()));
            EXPECT_TRUE(std::isfinite(view_->origin().x()));
            EXPECT_TRUE(std::isfinite(view_->origin().y()));
        }
    }
}

TEST_F(ViewTest, KeysReachTheCommandAsLinesInTextMode)
{
    struct Case { int key; QString text; QString line; };
    // Backspace, Enter, Insert, Left and Right become named lines, printable keys pass as their
    // text, and Up and Shift send an empty line.
    const Case cases[] = {
        {Qt::Key_Backspace, "\b", "__BACKSPACE__"}, {Qt::Key_Return, "\r", "__ENTER__"},
        {Qt::Key_Enter, "\r", "__ENTER__"}, {Qt::Key_Insert, "", "__INSERT__"},
        {Qt::Key_Left, "", "__LEFT__"}, {Qt::Key_Right, "", "__RIGHT__"},
        {Qt::Key_Up, "", ""}, {Qt::Key_A, "a", "a"}, {Qt::Key_Shift, "", ""},
    };
    // Every key also replays a move at the last cursor, pixel (50, 60), which is model (50, 140).
    move(QPointF(50, 60));
    for (const Case &c : cases) {
        log_.clear();
        const int moves = rec_->moves;
        key(c.key, c.text);
        EXPECT_EQ(log_, QStringList {"text " + c.line});
        EXPECT_EQ(rec_->moves, moves + 1);
        EXPECT_EQ(rec_->lastMove, QPointF(50, 140));
    }
}

// The "#" key is plain text and leaves text mode on. Only the script line "#" toggles it, and each
// toggle runs voidcmd, so two toggles give two voidcmds. While text mode is off, keys reach no
// command.
TEST_F(ViewTest, HashKeyIsTextAndOnlyAScriptLineTogglesTextMode)
{
    key(Qt::Key_NumberSign, "#");
    EXPECT_TRUE(queue()->textMode());
    EXPECT_EQ(log_, QStringList {"text #"});
    EXPECT_EQ(commands().count("voidcmd"), 0);

    // Out of text mode keys reach no command, "#" included.
    queue()->processLine(QStringLiteral("#"));
    log_.clear();
    key(Qt::Key_NumberSign, "#");
    key(Qt::Key_A, "a");
    EXPECT_FALSE(queue()->textMode());
    EXPECT_TRUE(log_.isEmpty());
    queue()->processLine(QStringLiteral("#"));
    key(Qt::Key_B, "b");
    EXPECT_EQ(log_, QStringList {"text b"});
    EXPECT_EQ(commands().count("voidcmd"), 2);
}

TEST_F(ViewTest, WithoutAnActiveFileNothingIsActedUpon)
{
    ActiveFile::set(nullptr);
    const double scale = view_->scale();
    // Past the 99 ms gap, so the wheel would zoom if it were acted on.
    fakeNow += 1000;
    click(QPointF(10, 10));
    click(QPointF(10, 10), Qt::RightButton);
    click(QPointF(10, 10), Qt::MiddleButton);
    move(QPointF(20, 20));
    wheel(QPointF(20, 20), 120);
    key(Qt::Key_A, "a");
    EXPECT_TRUE(log_.isEmpty());
    EXPECT_EQ(rec_->moves, 0);
    EXPECT_EQ(view_->scale(), scale);
    EXPECT_FALSE(queue()->tentative()->isShown());
    EXPECT_TRUE(commands().isEmpty());

    // Press and release are still tracked: a press released while no file
    // was active leaves no drag behind.
    press(QPointF(100, 100));
    EXPECT_TRUE(view_->pressed_);
    release(QPointF(100, 100));
    EXPECT_FALSE(view_->pressed_);
    ActiveFile::set(file_.get());
    // Because the release cleared pressed_, this move starts no pan.
    move(QPointF(200, 100));
    EXPECT_EQ(queue()->active(), rec_);
}

TEST_F(ViewTest, LeavingTheViewClearsThePreview)
{
    scene_->pack()->addDynamic(new EntityLine(Point2F(0, 0), Point2F(1, 1), Color(Color::red), 1));
    QEvent leave(QEvent::Leave);
    // A Leave event must empty the dynamic layer.
    QApplication::sendEvent(view_, &leave);
    EXPECT_EQ(scene_->pack()->dynamicLayer_.count(), 0);
}

TEST_F(ViewTest, ZoomByBoxFitsTheViewAndIgnoresTinyBoxes)
{
    auto *zoom = new Cmd_zoomBox;
    queue()->push(zoom, false);
    const double scale = view_->scale();

    // Under two pixels high: a click, not a box.
    queue()->enterPoint(Point3(0, 0, 0), view_);
    queue()->enterPoint(Point3(3, 1.5, 0), view_);
    EXPECT_EQ(view_->scale(), scale);
    EXPECT_EQ(view_->origin(), Point2F(0, 0));

    queue()->enterPoint(Point3(20, 30, 0), view_);
    queue()->enterMove(QPointF(30, 35), view_);
    EXPECT_EQ(scene_->pack()->dynamicLayer_.count(), 2);
    queue()->enterPoint(Point3(30, 35, 0), view_);
    // The box 20..30 x 30..35 fits a 400 by 200 view exactly.
    EXPECT_EQ(view_->origin(), Point2F(20, 30));
    EXPECT_DOUBLE_EQ(view_->scale(), scale * 40);
    EXPECT_EQ(scene_->pack()->dynamicLayer_.count(), 0);
    EXPECT_EQ(queue()->active(), zoom);
}

namespace {

// Starts true, so the test also fails if voidcmd never runs.
bool viewListedAtVoidcmd = true;
WidgetFile *closingView = nullptr;

int checkingVoidcmd(void *, KcArgCol &)
{
    viewListedAtVoidcmd = WidgetFileCol::instance().contains(closingView);
    return 0;
}

} // namespace

// Deleting the view triggers voidcmd, which must no longer find it in WidgetFileCol. Afterwards
// the engine is reset and the real commands are registered again for later tests.
TEST_F(ViewTest, ClosingAViewLeavesTheListBeforeVoidcmdRuns)
{
    KcCmdEngine::instance()->resetForTesting();
    KcCmdEngine::instance()->registerCmd("voidcmd", checkingVoidcmd, "cad");
    closingView = new WidgetFile(QStringLiteral("b.zrd"), Point2F(0, 0), 1.0);
    ASSERT_TRUE(WidgetFileCol::instance().contains(closingView));
    delete closingView;
    EXPECT_FALSE(viewListedAtVoidcmd);
    KcCmdEngine::instance()->resetForTesting();
    CmdQueue::registerCommands();
}
