/*
 * Tests the view-fit command. Every entered point sets the view's origin and scale so that
 * viewFitBounds fills the view along one axis, whatever the point's position. The command stays
 * active, and a cursor move only clears the dynamic layer. When a scene shows all files, the
 * bounds cover every loaded file with a margin; a scene limited to one file gets none. Zero
 * extents are widened, and empty bounds, a missing view or a closed drawing leave the view as it
 * was. The helpers rebuild the model box a display shows from its origin, view size and the sign
 * of its scale.
 */
#include "../cmd_test_support.h"

#include "OrxCadLine.h"
#include "OrxCmd_view_fit.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxFilterFile.h"
#include "OrxUpdateLock.h"
#include "OrxViewFitBounds.h"

#include <cmath>

using namespace Orx;
using cmdtest::CommandTest;

namespace {

class ViewFit : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        cmd_ = start<Cmd_view_fit>();
    }

    static void addLine(GFile *file, QPointF a, QPointF b)
    {
        UpdateLock lock;
        new CadLine({a, b}, file, 0);
    }

    // The model box the view shows: origin and the drawing area at its
    // scale.
    static Box2 shown(const Display &view)
    {
        const Vector2F size = view.viewSize();
        const Point2F o = view.origin();
        // A positive scale puts the origin at the lower-left corner. A negative scale puts it at
        // the upper-right corner, so the box extends down and left from it.
        if (view.scale() > 0)
            return Box2(o.x(), o.x() + size.x(), o.y(), o.y() + size.y());
        return Box2(o.x() - size.x(), o.x(), o.y() - size.y(), o.y());
    }

    void expectShows(const Box2 &box) const { expectShows(*view_, box); }
    static void expectShows(const Display &display, const Box2 &box)
    {
        const Box2 view = shown(display);
        // The tolerance grows with the box. A 1000 by 500 box allows about 1.5e-6.
        const double eps = 1e-9 * (1 + box.width() + box.height());
        EXPECT_LE(view.minX(), box.minX() + eps);
        EXPECT_GE(view.maxX(), box.maxX() - eps);
        EXPECT_LE(view.minY(), box.minY() + eps);
        EXPECT_GE(view.maxY(), box.maxY() - eps);
        // It fills the view along one axis.
        EXPECT_TRUE(std::fabs(view.width() - box.width()) < eps
                    || std::fabs(view.height() - box.height()) < eps);
    }

    Cmd_view_fit *cmd_ = nullptr;
};

TEST_F(ViewFit, TheClickShowsEveryLoadedFileWithAMargin)
{
    GFileObjects *far = openFile(QStringLiteral("far.zrd"));
    addLine(file_, {0, 0}, {100, 50});
    addLine(far, {900, 450}, {1000, 500});
    GFileObjects *unloaded = openFile(QStringLiteral("unloaded.zrd"));
    addLine(unloaded, {-5000, -5000}, {-4000, -4000});
    // Once unloaded, this file's far-off line is left out of the bounds.
    unloaded->loaded_ = false;

    // Width 1000 and height 500: a margin of 150 on every side.
    const Box2 expected(-150, 1150, -150, 650);
    // The bounds (0,0)–(1000,500) get a margin of a tenth of width plus height: (1000 + 500) / 10
    // = 150. The cases below agree: 300 + 100 gives 40 and 100 + 0 gives 10.
    EXPECT_EQ(viewFitBounds(view_), expected);

    EXPECT_EQ(cmd_->hint(), QStringLiteral("no hint"));
    EXPECT_EQ(cmd_->dialogZml(), QString());
    // The entered point's coordinates play no part in the fit.
    xy(12345, -999);
    EXPECT_EQ(view_->origin(), Point2F(-150, -150));
    expectShows(expected);
    // The command stays, with no point, and fits again.
    EXPECT_EQ(cmdQueue->active(), cmd_);
    // The view is disturbed and fitted again to show that the result does not depend on the prior
    // origin or scale.
    view_->setScale(1.0);
    view_->setOrigin(Point2F(7, 7));
    xy(0, 0);
    expectShows(expected);
    EXPECT_EQ(file_->changeCounter_, 0);
}

TEST_F(ViewFit, AViewOfOneFileFitsItsBoundWithoutMargin)
{
    GFileObjects *other = openFile(QStringLiteral("other.zrd"));
    addLine(file_, {10, 20}, {110, 70});
    addLine(other, {-500, -500}, {-400, -400});
    Scene only(new FilterFile(file_));
    GObjectPool::instance().addRefCol(&only);
    // A bare display is used here. Its scene shows only file_, so no margin is added.
    Display plain(Point2F(0, 0), 0.001);
    only.pack()->addDisplay(&plain);

    EXPECT_EQ(viewFitBounds(&plain), Box2(10, 110, 20, 70));
    cmdQueue->enterPoint(Point3(0, 0, 0), &plain);
    // A plain display's drawing area is 100 by 100 model units at its scale.
    EXPECT_EQ(plain.origin(), Point2F(10, 20));
    // The 100 wide bound exactly fills the 100-unit drawing area, so the scale keeps its value.
    EXPECT_DOUBLE_EQ(plain.scale(), 0.001 * 100 / 100);
    // Detached before `plain` is destroyed at the end of the scope.
    only.pack()->removeDisplay(&plain);
}

TEST_F(ViewFit, DegenerateExtents)
{
    struct Case
    {
        const char *what;
        QPointF a, b;
        bool restrictToFile;
        Box2 fitted;   // the box that fills the view along one axis
    };
    // For one file, the missing extent takes the other one centred on the line. A vertical line at
    // x = 5 that is 40 long spans x from -15 to 25.
    const Case cases[] = {
        // Height 0: a tenth of the length on all four sides.
        {"horizontal line", {0, 10}, {100, 10}, false, Box2(-10, 110, 0, 20)},
        // A single point has no extent at all: the minimum extent around it.
        {"single point", {30, 40}, {30, 40}, false, Box2(-20, 80, -10, 90)},
        // Restricted to the file, no margin: the missing height takes the
        // width, centred on the line.
        {"horizontal line of one file", {0, 10}, {100, 10}, true, Box2(0, 100, -40, 60)},
        {"vertical line of one file", {5, 0}, {5, 40}, true, Box2(-15, 25, 0, 40)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GFileObjects *file = openFile(QString::fromLatin1(c.what) + QStringLiteral(".zrd"));
        addLine(file, c.a, c.b);
        ActiveFile::set(file);
        Scene only(c.restrictToFile ? static_cast<Filter *>(new FilterFile(file)) : new Filter);
        GObjectPool::instance().addRefCol(&only);
        auto *view = new WidgetFile(QStringLiteral("x.zrd"), Point2F(0, 0), 1.0 / 4000.0);
        // No top margin and a 400 by 200 widget give a known drawing area.
        view->marginTop_ = 0;
        view->resize(400, 200);
        only.pack()->addDisplay(view);

        cmdQueue->enterPoint(Point3(0, 0, 0), view);
        // Even zero extent has to yield a finite, positive scale.
        EXPECT_TRUE(std::isfinite(view->scale()));
        EXPECT_GT(view->scale(), 0);
        EXPECT_DOUBLE_EQ(view->origin().x(), c.fitted.minX());
        EXPECT_DOUBLE_EQ(view->origin().y(), c.fitted.minY());
        expectShows(*view, c.fitted);

        only.pack()->removeDisplay(view);
        delete view;
        ActiveFile::set(file_);
        // file_ is made active again before each case's file closes.
        file->close();
    }
}

TEST_F(ViewFit, ANegativeScaleKeepsItsSignAndFitsByMagnitude)
{
    addLine(file_, {0, 0}, {300, 100});
    view_->setScale(-1.0 / 4000.0);
    xy(0, 0);
    EXPECT_LT(view_->scale(), 0);
    // Width 300, height 100: margin 40. The origin is the upper-right corner.
    EXPECT_EQ(view_->origin(), Point2F(340, 140));
    expectShows(Box2(-40, 340, -40, 140));
}

TEST_F(ViewFit, NothingToShowChangesNothing)
{
    const Point2F origin(3, 4);
    view_->setOrigin(origin);
    view_->setScale(0.5);
    const struct {
        const char *what;
        bool loaded;
        bool restrictToFile;
    } cases[] = {
        {"an empty drawing", true, false},
        {"no loaded file", false, false},
        {"an empty drawing shown alone", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        file_->loaded_ = c.loaded;
        Scene only(c.restrictToFile ? static_cast<Filter *>(new FilterFile(file_)) : new Filter);
        GObjectPool::instance().addRefCol(&only);
        // The shared view is moved into the case's scene and moved back afterwards, so the next
        // case starts from the fixture's scene.
        scene_->pack()->removeDisplay(view_);
        only.pack()->addDisplay(view_);
        xy(10, 10);
        EXPECT_EQ(view_->origin(), origin);
        EXPECT_EQ(view_->scale(), 0.5);
        only.pack()->removeDisplay(view_);
        scene_->pack()->addDisplay(view_);
    }
    // Nor does a click without a view.
    addLine(file_, {0, 0}, {10, 10});
    // A null view gets no fit, even though there is now something to show.
    cmdQueue->enterPoint(Point3(0, 0, 0), nullptr);
    EXPECT_EQ(view_->origin(), origin);
}

TEST_F(ViewFit, TheCursorOnlyClearsTheOverlay)
{
    // A leftover dynamic entity is removed by the next move. A move with a null view is harmless.
    pack()->addDynamic(new EntityLine(Point2F(0, 0), Point2F(1, 1), Color(Color::red), 1.0));
    move(5, 5);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
    cmdQueue->enterMove(QPointF(5, 5), nullptr);
    reset();
    EXPECT_EQ(cmdQueue->active(), cmd_);
}

TEST_F(ViewFit, ClosingTheDrawingWhileActive)
{
    addLine(file_, {0, 0}, {100, 100});
    ActiveFile::set(nullptr);
    // With the drawing closed there is nothing to fit. The view keeps its origin and the command
    // stays active.
    file_->close();
    file_ = nullptr;
    view_->setOrigin(Point2F(1, 2));
    xy(0, 0);
    EXPECT_EQ(view_->origin(), Point2F(1, 2));
    EXPECT_EQ(cmdQueue->active(), cmd_);
}

} // namespace
