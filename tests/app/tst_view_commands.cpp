/*
 * Drives the view_new, cad_repaint, cad_set_nonactive_display and textbox_change_text commands
 * through the fixture's run() and checks the windows and scenes they leave behind. The
 * ViewCommands fixture builds a drawing with two coloured lines. lastView() takes the newest entry
 * of WidgetFileCol as the window the last command opened. Each test reads that window's scene
 * through drawingViewScene() and compares one of three things with what the command should leave:
 * its object count, the GObjectPool scene registry, or the file's change counter.
 */
#include "BrowserFixture.h"
#include "OrxCadSettings.h"
#include "OrxDrawingView.h"
#include "OrxGObjectPool.h"
#include "OrxScene.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Orx;

namespace {

class ViewCommands : public BrowserTest
{
protected:
    // An open, loaded drawing holding a red and a green line.
    GFile *openTwoLines()
    {
        // The first test later reaches this drawing through GFileCol::instance().get(0), so it
        // relies on this being the only file registered.
        auto *file = new GFileObjects(work("lines.zrd"));
        GFileCol::instance().add(file);
        file->load();
        UpdateLock lock;
        // Both lines share the same layer argument and style and differ only in colour and height,
        // so a colour filter in view_new picks out exactly one of them.
        auto *red = new CadObject_linePro({{0, 0}, {10, 0}}, file, 0, "solid");
        red->color_ = Color(Color::red);
        auto *green = new CadObject_linePro({{0, 5}, {10, 5}}, file, 0, "solid");
        green->color_ = Color(Color::green);
        return file;
    }

    // The window the last view_new opened.
    static WidgetFile *lastView()
    {
        WidgetFileCol &views = WidgetFileCol::instance();
        // Taking the last index assumes each view_new appends its window; an empty collection
        // gives nullptr instead of an out-of-range get.
        return views.count() > 0 ? views.get(views.count() - 1) : nullptr;
    }
};

} // namespace

TEST_F(ViewCommands, ViewNewShowsTheObjectsItsColourAccepts)
{
    openTwoLines();
    // Each case pairs a command line with the scene count it should give. No colour shows both
    // lines, green and red show one each, and blue shows none. An unknown name such as purple
    // shows both, as does the style option alone.
    const struct
    {
        const char *line;
        int shown;
    } cases[] = {{"view_new", 2}, {"view_new green", 1}, {"view_new red", 1}, {"view_new blue", 0},
                 {"view_new purple", 2}, {"view_new -style pixels", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_FALSE(run(QLatin1String(c.line)).hasError);
        WidgetFile *view = lastView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        // Every view_new window is expected at 800 by 600, whatever its arguments.
        EXPECT_EQ(view->size(), QSize(800, 600));
        Scene *scene = drawingViewScene(view);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->count(), c.shown);
    }

    // A green line drawn later shows in the green view too.
    run("view_new green");
    Scene *green = drawingViewScene(lastView());
    {
        UpdateLock lock;
        auto *line = new CadObject_linePro({{0, 9}, {10, 9}}, GFileCol::instance().get(0), 0, "solid");
        line->color_ = Color(Color::green);
    }
    // The count is read after the UpdateLock block has closed, so the open green view must have
    // taken in the new line by then.
    EXPECT_EQ(green->count(), 2);
}

TEST_F(ViewCommands, PixelsStyleShowsOneUnitPerPixel)
{
    run("view_new -style pixels");
    EXPECT_DOUBLE_EQ(lastView()->scale(), 0.00025);
    EXPECT_EQ(lastView()->origin(), Point2F(0.0, -600.0));
    run("view_new green -style other");
    EXPECT_DOUBLE_EQ(lastView()->scale(), 0.001);
    EXPECT_EQ(lastView()->origin(), Point2F(0.0, 0.0));
}

TEST_F(ViewCommands, ClosingAViewNewWindowUnregistersItsScene)
{
    openTwoLines();
    // Counting the registered scenes first lets the test check that closing restores exactly that
    // number, not only that this scene is gone.
    const int scenes = GObjectPool::instance().refCols().size();
    run("view_new");
    QPointer<WidgetFile> view = lastView();
    Scene *scene = drawingViewScene(view);
    ASSERT_TRUE(GObjectPool::instance().refCols().contains(scene));

    ASSERT_TRUE(view->close());
    // The window's destruction comes as a deferred-delete event; flushing it here turns the
    // QPointer null and makes the scene's removal from the pool observable.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(GObjectPool::instance().refCols().size(), scenes);
    // The other windows and the drawing go on.
    EXPECT_EQ(GFileCol::instance().count(), 1);
}

TEST_F(ViewCommands, RepaintRaisesNoChangeCounter)
{
    GFile *file = openTwoLines();
    // Zeroing the counter and flag after the lines are built means any later rise can only come
    // from the commands below.
    file->changeCounter_ = 0;
    file->modified_ = false;
    run("view_new");
    Scene *scene = drawingViewScene(lastView());
    ASSERT_EQ(scene->count(), 2);

    // The non-active display command runs twice and the setting is expected on at the end; every
    // step must leave the counter, the modified flag and the scene count as they were.
    for (const char *line : {"cad_repaint", "cad_set_nonactive_display", "cad_set_nonactive_display"}) {
        SCOPED_TRACE(line);
        ASSERT_FALSE(run(QLatin1String(line)).hasError);
        EXPECT_EQ(file->changeCounter_, 0);
        EXPECT_FALSE(file->modified_);
        EXPECT_EQ(scene->count(), 2);
    }
    EXPECT_TRUE(CadSettings::instance()->nonactiveDisplay_);
}

TEST_F(ViewCommands, TextboxChangeTextSaysItDoesNothing)
{
    GFile *file = openTwoLines();
    const CommandOutcome outcome = run("textbox_change_text");
    // Only the start of the error text is fixed, and both lines must still be in the drawing
    // afterwards.
    EXPECT_TRUE(outcome.error.startsWith(QLatin1String("textbox_change_text does nothing")));
    EXPECT_EQ(file->objects_.count(), 2);
}
