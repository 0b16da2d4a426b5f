/*
 * Exercises the CAD tentative-point engine: a middle click (middleClick, or engine_->tentative
 * directly) shows a marker at a candidate point, and the next left click hands that point to the
 * running command, read back through cmd_->last(). queue()->grid_ picks the candidate: above zero
 * the centre of the grid cell under the cursor, zero the nearest snap point with no glue, -1 the
 * nearest vertex glued by object gid and point index, and below -1 that vertex plus the offset of
 * the taking click. Glue is dropped whenever the snap goes stale or the vertex belongs to another
 * file. MarkerTest checks that the marker is an overlay widget, so the cached bitmap is never
 * re-rendered for it.
 */
#include "snap_support.h"

#include "KcExecute.h"
#include "OrxCadSettings.h"
#include "OrxDisplayBmp.h"
#include "OrxEntityPack.h"
#include "OrxEntityPoint.h"
#include "OrxObPointRel.h"
#include "OrxStyle.h"

#include <QImage>

#include <cmath>
#include <functional>
#include <random>

using namespace Orx;

// One grid case: cell size, cursor and expected cell centre, all in model units.
struct GridCase
{
    double grid;
    QPointF cursor;
    QPointF centre;
};

TEST(GridCell, CentreOfTheCellThatHoldsTheCursor)
{
    // Cells are closed at their lower edge. With grid 10, (23.7, 41.2) lies in [20,30)×[40,50) and
    // gives (25, 45); (-10, -10) sits on a boundary and belongs to [-10,0), giving (-5, -5);
    // (-10.5, 9.99) gives x in [-20,-10) → -15 and y in [0,10) → 5. With grid 1e-300 the cell
    // count for 1e300 cannot be represented, so the cursor comes back unchanged.
    const GridCase cases[] = {
        {10, {23.7, 41.2}, {25, 45}},
        {10, {0, 0}, {5, 5}},
        {10, {-3, -7}, {-5, -5}},
        {10, {-23.7, 41.2}, {-25, 45}},
        {10, {23.7, -41.2}, {25, -45}},
        {10, {-10, -10}, {-5, -5}},
        {10, {-10.5, 9.99}, {-15, 5}},
        {1, {2.3, -0.2}, {2.5, -0.5}},
        {1, {-2.3, 0.2}, {-2.5, 0.5}},
        {0.5, {1.3, -1.3}, {1.25, -1.25}},
        {0.25, {-0.1, 0.6}, {-0.125, 0.625}},
        {2.5, {7.4, -7.4}, {6.25, -6.25}},
        {1e-300, {1e300, 0}, {1e300, 0}},   // the cell centre overflows: the cursor
    };
    for (const GridCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid << " " << c.cursor.x() << "," << c.cursor.y());
        // EXPECT_DOUBLE_EQ allows a few ulps, so the centres may come from floor-and-add
        // arithmetic rather than exact decimals.
        const QPointF r = TentativeImplementationCad::gridCellCentre(c.cursor, c.grid);
        EXPECT_DOUBLE_EQ(r.x(), c.centre.x());
        EXPECT_DOUBLE_EQ(r.y(), c.centre.y());
    }
}

// With a positive grid the middle click fixes a cell centre, and a later left click far away at
// (300, 10) enters that centre rather than its own rounded pixel. Grid points carry no glue, so
// objectGid_ stays 0. Grid 0.5 with cursor (101, 52) gives cell [101, 101.5), centre 101.25; grid
// 3 with (7, 199) gives [6, 9) and [198, 201), centre (7.5, 199.5).
TEST_F(SnapTest, GridMarkerIsTakenByTheNextClickInsteadOfTheRoundedPoint)
{
    // Whole-pixel cursors in every quadrant; the view shows 0..400 by 0..200.
    const GridCase cases[] = {
        {10, {23, 41}, {25, 45}},
        {0.5, {101, 52}, {101.25, 52.25}},
        {3, {7, 199}, {7.5, 199.5}},
    };
    for (const GridCase &c : cases) {
        SCOPED_TRACE(c.grid);
        queue()->grid_ = c.grid;
        middleClick(c.cursor);
        ASSERT_TRUE(engine_->isShown());
        leftClick({300, 10});
        ASSERT_NE(cmd_->last(), nullptr);
        EXPECT_EQ(cmd_->last()->point_, c.centre);
        EXPECT_EQ(cmd_->last()->objectGid_, 0);
    }
    // Negative coordinates through a view whose origin lies below zero.
    view_->setOrigin(Point2F(-300, -150));
    queue()->grid_ = 10;
    middleClick({23, 41});   // model (-277, -109)
    EXPECT_EQ(engine_->point(), Point3(-275, -105, 0));
}

// Cursor in model units and the snap point it must land on.
struct NearestCase
{
    QPointF cursor;
    QPointF expected;
};

// Grid 0 searches the snap points of every shown object, including those of a file that is not
// active, and never glues.
TEST_F(SnapTest, SnapPointModeFindsTheNearestSnapPointOfAnyShownObject)
{
    queue()->grid_ = 0;
    Shape *a = shape({{-50, -50}, {-10, -40}});
    a->extraSnaps = {QPointF(-30, -45)};
    shape({{60, 70}, {80, 70}});
    // A second, inactive file whose shape still offers its points to the search.
    GFileObjects other(dir_.path() + "/other.zrd");
    shape({{100, -20}, {140, -20}}, &other);
    {
        UpdateLock lock;
        a->modifiedSet();   // its extra snap point joins the index
    }
    // Far cursors land on the extreme points. For (1e6, 1e6), (80, 70) is nearer than (140, -20)
    // because its coordinates sum to 150 against 120.
    const NearestCase cases[] = {
        {{-31, -44}, {-30, -45}},
        {{-49, -49}, {-50, -50}},
        {{75, 100}, {80, 70}},
        {{135, -1}, {140, -20}},     // an object of another file
        {{1e6, 1e6}, {80, 70}},      // far outside everything
        {{-1e6, -1e6}, {-50, -50}},
    };
    for (const NearestCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor.x() << "," << c.cursor.y());
        engine_->tentative(c.cursor, view_, 0.5);
        ASSERT_TRUE(engine_->isShown());
        EXPECT_EQ(engine_->point().toPointF(), c.expected);
        EXPECT_EQ(engine_->objectGid_, 0);
    }
}

// The cursor (10, 0) is exactly 10 units from (0, 0) and from (20, 0); the tie goes to the shape
// created later.
TEST_F(SnapTest, EquallyNearSnapPointsGoToTheLaterObject)
{
    queue()->grid_ = 0;
    shape({{0, 0}, {0, 10}});
    Shape *later = shape({{20, 0}, {20, 10}});
    engine_->tentative({10, 0}, view_, 0.5);
    EXPECT_EQ(engine_->point().toPointF(), later->point(0));
}

// With nothing drawn, grids 0, -1 and -2 all fall back to the cursor itself, so the marker still
// shows.
TEST_F(SnapTest, WithoutObjectsTheCursorIsTheCandidate)
{
    for (double grid : {0.0, -1.0, -2.0}) {
        queue()->grid_ = grid;
        engine_->tentative({12.5, -7}, view_, 0.5);
        ASSERT_TRUE(engine_->isShown());
        EXPECT_EQ(engine_->point(), Point3(12.5, -7, 0));
    }
}

// Random drawing with a fixed seed, checked against a linear scan. Distances are compared rather
// than points because two vertices can be equally near. Queries reach 1.2 times the drawing's
// range, so some lie outside every object.
TEST_F(SnapTest, NearestVertexMatchesAFullSearch)
{
    queue()->grid_ = -1;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coord(-5000, 5000);
    std::uniform_real_distribution<double> length(0, 30);
    QList<QPointF> vertices;
    {
        UpdateLock lock;
        for (int i = 0; i < 2000; ++i) {
            // Mostly short pieces, some long ones across the drawing.
            const QPointF a(coord(random), coord(random));
            // Every 50th piece gets an independent far end; the rest extend 0..30 units right and
            // down from a.
            const QPointF b = i % 50 == 0 ? QPointF(coord(random), coord(random))
                                          : a + QPointF(length(random), -length(random));
            new Shape({a, b}, file_.get());
            vertices << a << b;
        }
    }
    for (int q = 0; q < 300; ++q) {
        const QPointF p(coord(random) * 1.2, coord(random) * 1.2);
        double best = std::numeric_limits<double>::infinity();
        for (const QPointF &v : vertices)
            best = std::min(best, std::hypot(v.x() - p.x(), v.y() - p.y()));
        engine_->tentative(p, view_, 0.5);
        const QPointF got = engine_->point().toPointF();
        ASSERT_DOUBLE_EQ(std::hypot(got.x() - p.x(), got.y() - p.y()), best) << q;
        ASSERT_TRUE(vertices.contains(got));
        // Every shape is in the active file, so the chosen vertex is always glued.
        ASSERT_GT(engine_->objectGid_, 0);
    }
}

// Vertex mode: (88, 61) snaps to (90, 60), the line's point 1. The left click at (300, 100) takes
// that vertex with a zero offset, and createObPoint turns it into a relative point bound to the
// line's gid and index 1, resolving back to (90, 60).
TEST_F(SnapTest, VertexSnapGluesTheTakenPointToTheVertex)
{
    queue()->grid_ = -1;
    shape({{0, 0}, {5, 5}});
    Shape *line = shape({{40, 50}, {90, 60}});
    middleClick({88, 61});
    ASSERT_EQ(engine_->point(), Point3(90, 60, 0));
    EXPECT_EQ(engine_->objectGid_, line->gid_);
    EXPECT_EQ(engine_->pointIndex_, 1);

    leftClick({300, 100});
    TakenPoint *taken = cmd_->last();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->point_, QPointF(90, 60));
    EXPECT_EQ(taken->objectGid_, line->gid_);
    EXPECT_EQ(taken->pointIndex_, 1);
    EXPECT_EQ(taken->offset_, QPointF());
    std::unique_ptr<ObPoint> p(taken->createObPoint());
    ASSERT_NE(p->asRel(), nullptr);
    EXPECT_EQ(p->asRel()->objectGid(), line->gid_);
    EXPECT_EQ(p->asRel()->pointIndex_, 1);
    EXPECT_EQ(p->xy(), QPointF(90, 60));
    // The click is over: the vertex is forgotten.
    EXPECT_EQ(engine_->objectGid_, 0);
}

// Below -1 the taken point keeps the vertex (40, 50) but also records the left click's offset from
// it, (47-40, 58-50) = (7, 8). The resulting relative point resolves to vertex + offset = (47,
// 58).
TEST_F(SnapTest, BelowMinusOneTheGluedPointKeepsTheClicksOffset)
{
    queue()->grid_ = -2;
    Shape *line = shape({{40, 50}, {90, 60}});
    middleClick({41, 51});
    leftClick({47, 58});
    TakenPoint *taken = cmd_->last();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->point_, QPointF(40, 50));
    EXPECT_EQ(taken->objectGid_, line->gid_);
    EXPECT_EQ(taken->pointIndex_, 0);
    EXPECT_EQ(taken->offset_, QPointF(7, 8));
    std::unique_ptr<ObPoint> p(taken->createObPoint());
    ASSERT_NE(p->asRel(), nullptr);
    EXPECT_EQ(p->xy(), QPointF(47, 58));
    EXPECT_EQ(p->asRel()->offset_, QPointF(7, 8));
}

// The glued shape's second point is bound to target's point 1. Its own free point (50, 50) is
// still a snap candidate, and gluing to it names the glued shape.
TEST_F(SnapTest, AGluedObjectStillOffersItsVertices)
{
    queue()->grid_ = -1;
    Shape *target = shape({{0, 0}, {10, 0}});
    Shape *glued = nullptr;
    {
        UpdateLock lock;
        glued = new Shape({{50, 50}}, file_.get());
        glued->points_.append(new ObPointRel(target->gid_, 1, QPointF(10, 0), QPointF()));
    }
    middleClick({51, 49});
    EXPECT_EQ(engine_->point(), Point3(50, 50, 0));
    EXPECT_EQ(engine_->objectGid_, glued->gid_);
}

// Unlike the plain tie rule above, where the later object wins, a coincident vertex of the active
// file is preferred over a later one from another file.
TEST_F(SnapTest, OfCoincidentVerticesTheOneOfTheActiveFileIsGluedTo)
{
    queue()->grid_ = -1;
    Shape *mine = shape({{20, 20}, {30, 30}});
    GFileObjects other(dir_.path() + "/other.zrd");
    shape({{20, 20}, {0, 30}}, &other);   // later in the scene, same vertex
    middleClick({21, 21});
    EXPECT_EQ(engine_->point(), Point3(20, 20, 0));
    EXPECT_EQ(engine_->objectGid_, mine->gid_);
}

// The foreign vertex gives the marker its position, but objectGid_ stays 0, and the taken point
// becomes a plain ObPoint with no relative binding.
TEST_F(SnapTest, AVertexOfAnotherFileShowsTheMarkerButNeverGlues)
{
    queue()->grid_ = -1;
    GFileObjects other(dir_.path() + "/other.zrd");
    // Same gid as a line of the active file: gluing by number would pick
    // the wrong object.
    shape({{0, 0}, {1, 1}});
    shape({{100, 100}, {120, 80}}, &other);
    middleClick({119, 81});
    EXPECT_EQ(engine_->point(), Point3(120, 80, 0));
    EXPECT_EQ(engine_->objectGid_, 0);
    leftClick({5, 5});
    ASSERT_NE(cmd_->last(), nullptr);
    EXPECT_EQ(cmd_->last()->point_, QPointF(120, 80));
    EXPECT_EQ(cmd_->last()->objectGid_, 0);
    std::unique_ptr<ObPoint> p(cmd_->last()->createObPoint());
    EXPECT_EQ(p->asRel(), nullptr);
    EXPECT_EQ(p->xy(), QPointF(120, 80));
}

// Four ways the snap can go stale between the middle click and the take: a right click, a point
// typed as a command, deletion of the snapped object, or a change of active file. In each case the
// taken point must carry no glue.
TEST_F(SnapTest, NoGlueAfterTheSnapWentStale)
{
    queue()->grid_ = -1;
    GFileObjects other(dir_.path() + "/other.zrd");
    enum Between { RightClick, TypedPoint, ObjectDeleted, OtherFileActive };
    for (Between between : {RightClick, TypedPoint, ObjectDeleted, OtherFileActive}) {
        SCOPED_TRACE(between);
        // Each round starts with file_ active, since the OtherFileActive round leaves the other
        // file active.
        ActiveFile::set(file_.get());
        Shape *line = shape({{40, 50}, {90, 60}});
        middleClick({89, 59});
        ASSERT_GT(engine_->objectGid_, 0);
        switch (between) {
        case RightClick:
            click(QPointF(5, 5), Qt::RightButton);
            break;
        case ObjectDeleted: {
            UpdateLock lock;
            delete line;
            line = nullptr;
            break;
        }
        case OtherFileActive:
            ActiveFile::set(&other);
            break;
        case TypedPoint:
            break;
        }
        // The typed point goes through the command line rather than a click.
        if (between == TypedPoint)
            kcExecute(QStringLiteral("xy \"3\" \"4\" \"0\""));
        else
            leftClick({200, 100});
        ASSERT_NE(cmd_->last(), nullptr);
        EXPECT_EQ(cmd_->last()->objectGid_, 0);
        // Drops any marker that is left, so the next round starts with none.
        engine_->clear();
        UpdateLock lock;
        // In the ObjectDeleted round line is already null, and deleting a null pointer does
        // nothing.
        delete line;
    }
    // Leaves file_ active after a final round that switched to the other file.
    ActiveFile::set(file_.get());
}

// With the plain engine installed, pixel (90, 140) is model (90, 60), the line's vertex. The taken
// point has that position but no gid, because the plain engine is never read as the CAD one.
TEST_F(SnapTest, TakenPointsNeverReadAPlainEngineAsTheCadOne)
{
    queue()->setTentative(nullptr);   // the plain engine
    queue()->grid_ = -1;
    shape({{40, 50}, {90, 60}});
    click(QPointF(90, 140), Qt::MiddleButton);
    leftClick({10, 10});
    ASSERT_NE(cmd_->last(), nullptr);
    EXPECT_EQ(cmd_->last()->objectGid_, 0);
    EXPECT_EQ(cmd_->last()->point_, QPointF(90, 60));
}

// The marker lives on the overlay: the cached image is neither rendered for
// it nor left with a trace of it.
class MarkerTest : public SnapTest
{
protected:
    // Gives the view a white background and shows it, then lets the first paint run, so later
    // render counts start from a painted view.
    void SetUp() override
    {
        SnapTest::SetUp();
        view_->background_ = Color(Color::white);
        view_->show();
        settle();
    }
    // Runs pending events so that paints and deferred updates happen before the image is grabbed.
    void settle() { QApplication::processEvents(); }
    QColor at(const QImage &image, QPointF model) const
    {
        return image.pixelColor(pixel(model));
    }
    // Accepts colours close to magenta, not only exactly (255, 0, 255).
    static bool isMagenta(const QColor &c) { return c.red() > 200 && c.green() < 80 && c.blue() > 200; }
};

// A command whose preview, like every drawing command's, starts by
// clearing the dynamic layer.
class PreviewCmd : public Cmd
{
public:
    PreviewCmd() : Cmd(QStringLiteral("preview")) {}
    void enterMove(const QPointF &p, Display *view) override
    {
        view->pack()->clearDynamic();
        view->pack()->addDynamic(new EntityLine(Point2F(p), Point2F(p.x() + 10, p.y()), Color(Color::red), 0.5));
        view->pack()->updateDynamic();
    }
};

// Showing the marker must leave the scene unmodified, keep the static layer the same size and put
// nothing into the dynamic layer. Its one overlay is a child of view_->dynamic_. After the right
// click the overlay is gone, no magenta is left, and the render count is unchanged, so removal
// cost no re-render.
TEST_F(MarkerTest, ShowingAndRemovingTheMarkerRendersNoImageAndLeavesNoGhost)
{
    queue()->grid_ = 0;
    shape({{100, 100}, {300, 20}});
    settle();
    const int renders = view_->bitmap_->renderCount();
    const int statics = scene_->pack()->staticLayer_.count();

    middleClick({103, 98});
    settle();
    EXPECT_FALSE(scene_->isModified());
    EXPECT_EQ(scene_->pack()->staticLayer_.count(), statics);
    EXPECT_EQ(scene_->pack()->dynamicLayer_.count(), 0);
    ASSERT_EQ(engine_->markerOverlays().size(), 1);
    EXPECT_EQ(engine_->markerOverlays()[0]->parentWidget(), view_->dynamic_);
    // The cross reaches 10 paper millimetres (40 pixels) along both
    // diagonals of the vertex.
    QImage shown = view_->grab().toImage();
    EXPECT_TRUE(isMagenta(at(shown, {120, 120})));
    EXPECT_TRUE(isMagenta(at(shown, {80, 80})));
    EXPECT_TRUE(isMagenta(at(shown, {80, 120})));

    click(QPointF(5, 5), Qt::RightButton);
    settle();
    EXPECT_TRUE(engine_->markerOverlays().isEmpty());
    const QImage after = view_->grab().toImage();
    EXPECT_FALSE(isMagenta(at(after, {120, 120})));
    EXPECT_FALSE(isMagenta(at(after, {80, 80})));
    EXPECT_EQ(view_->bitmap_->renderCount(), renders);
}

// The cell centre is (105, 95); (125, 115) lies 20 units along its diagonal. After a move to (200,
// 50) the dynamic layer holds only the preview line, the marker still shows at the cell centre,
// and nothing magenta follows the cursor.
TEST_F(MarkerTest, PreviewsOfTheRunningCommandDoNotWipeTheMarker)
{
    queue()->push(new PreviewCmd, false);
    queue()->grid_ = 10;
    middleClick({103, 98});   // cell centre (105, 95)
    move(pixel({200, 50}));
    settle();
    EXPECT_EQ(scene_->pack()->dynamicLayer_.count(), 1);
    ASSERT_EQ(engine_->markerOverlays().size(), 1);
    const QImage shown = view_->grab().toImage();
    EXPECT_TRUE(isMagenta(at(shown, {125, 115})));
    EXPECT_FALSE(isMagenta(at(shown, {200, 50})));
}

// Deleting the view destroys its overlay, yet the tentative point stays shown and can still be
// taken.
TEST_F(MarkerTest, AMarkerOnADeletedViewIsSimplyGone)
{
    queue()->grid_ = 10;
    middleClick({50, 50});
    ASSERT_EQ(engine_->markerOverlays().size(), 1);
    scene_->pack()->removeDisplay(view_);
    delete view_;
    view_ = nullptr;
    EXPECT_TRUE(engine_->markerOverlays().isEmpty());
    EXPECT_TRUE(engine_->isShown());
    engine_->take();
    view_ = new WidgetFile(QStringLiteral("a.zrd"), Point2F(0, 0), 1.0 / 4000.0);   // for TearDown
}
