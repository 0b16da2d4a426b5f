/*
 * Checks the arc object, defined by a start, a middle and an end point. It first tests the static
 * geometry on bare points: normalizePoints, centreOfThree and appendArcPolyline. It then builds
 * whole arcs with the arc helper inside a file and saves them and reads them back through the
 * shared record table. The same arcs are also loaded from hand-written records, displayed,
 * hit-tested, snapped and cloned. Arcs made with a file join that file's objects and the tests
 * never delete them; arcs made with no file stand alone as previews.
 */
#include "objects_support.h"

#include "KcLogger.h"
#include "OrxCadObject_arc.h"
#include "OrxCadObject_linePro.h"
#include "OrxCanvas.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxStyle.h"

#include <QStringList>

#include <cmath>

using namespace Orx;

namespace {

// Tolerance for coordinates computed with sines and cosines; points that the code only copies are
// compared exactly instead.
constexpr double eps = 1e-9;

bool near(const Point2F &a, const Point2F &b, double tolerance = eps)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

bool allFinite(const Point2FCol &points)
{
    for (const Point2F &p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return false;
    }
    return true;
}

Point2FCol arcPolyline(Point2F s, Point2F m, Point2F e)
{
    Point2FCol points;
    CadObject_arc::appendArcPolyline(points, s, m, e);
    return points;
}

// A non-null file takes the new arc into its objects, so callers keep a plain pointer. The style
// defaults to solid, which a saved record leaves out.
CadObject_arc *arc(GFile *file, Point2F s, Point2F m, Point2F e, const QByteArray &style = "solid")
{
    return new CadObject_arc({s, m, e}, file, 0, style);
}

// normalizePoints may rewrite the start and end it is given; want* are what they must become,
// while the middle stays as it was.
struct NormalizeCase
{
    Point2F start, middle, end;
    Point2F wantStart, wantEnd;
};

// In the third row the start is 1 from the middle, so the end (3, 0) is pulled in along its own
// direction to (1, 0). In the fourth row each point is about 2.5 degrees off the x axis
// (atan(0.4374 / 10) is near 0.0437 rad), so the end is set onto the start.
const NormalizeCase normalizeCases[] = {
    // Counter-clockwise already: unchanged.
    {{1, 0}, {0, 1}, {-1, 0}, {1, 0}, {-1, 0}},
    // Clockwise: start and end change places.
    {{-1, 0}, {0, 1}, {1, 0}, {1, 0}, {-1, 0}},
    // The end moves to the start's distance from the middle.
    {{0, 1}, {0, 0}, {3, 0}, {0, 1}, {1, 0}},
    // Start and end 5 degrees apart from the middle: a full circle.
    {{10, 0.4374}, {0, 0}, {10, -0.4374}, {10, 0.4374}, {10, 0.4374}},
    // An end on the middle has no direction: a full circle.
    {{3, 4}, {0, 0}, {0, 0}, {3, 4}, {3, 4}},
    // Everything in one place stays there.
    {{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}},
    // A start on the middle pulls the end onto it.
    {{2, 2}, {2, 2}, {5, 1}, {2, 2}, {2, 2}},
};

// The first row shows the defaults: a new arc saves colour 0 0 255 and width 0.25, while a solid
// style and empty symbols write no line, and the first object of a fresh file gets gid 2. In the
// full-circle row, seen from the middle (4, 0), the end (0.01, 0.2) lies under 3 degrees from the
// start, so it is saved on the start.
const RecordCase arcCases[] = {
    {"new arc",
     [](GFile *f) { arc(f, {1, 0}, {0, 1}, {-1, 0}); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "arc"}, {"point-num", "1 0"},
                 {"point-num", "0 1"}, {"point-num", "-1 0"}, {"color-num", "0 0 255"},
                 {"width-num", "0.25"}})},
    {"dashed arc with its own colour, width and symbols",
     [](GFile *f) {
         CadObject_arc *a = arc(f, {10, 0}, {0, 10}, {-10, 0}, "dashed");
         a->color_ = Color(12, 57, 89);
         a->width_ = 0.7;
         a->symbolBeg_ = QStringLiteral("arrow");
         a->symbolEnd_ = QStringLiteral("dot");
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "arc"}, {"point-num", "10 0"},
                 {"point-num", "0 10"}, {"point-num", "-10 0"}, {"color-num", "12 57 89"},
                 {"width-num", "0.7"}, {"style", "dashed"}, {"symbol_beg", "arrow"},
                 {"symbol_end", "dot"}})},
    {"full circle",
     [](GFile *f) { arc(f, {0, 0}, {4, 0}, {0.01, 0.2}); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "arc"}, {"point-num", "0 0"},
                 {"point-num", "4 0"}, {"point-num", "0 0"}, {"color-num", "0 0 255"},
                 {"width-num", "0.25"}})},
    {"arc of coincident points",
     [](GFile *f) { arc(f, {5, 5}, {5, 5}, {5, 5}); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "arc"}, {"point-num", "5 5"},
                 {"point-num", "5 5"}, {"point-num", "5 5"}, {"color-num", "0 0 255"},
                 {"width-num", "0.25"}})},
};

// The parameter indexes normalizeCases; the range below covers every row.
class ArcNormalize : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(ArcNormalize, StartAndEnd)
{
    const NormalizeCase &c = normalizeCases[GetParam()];
    Point2F s = c.start;
    Point2F e = c.end;
    // Here the returned value is only checked for finiteness; FullCircleHas122Points pins down its
    // value.
    const double a = CadObject_arc::normalizePoints(s, c.middle, e);
    EXPECT_TRUE(std::isfinite(a));
    EXPECT_TRUE(near(s, c.wantStart)) << s.x() << " " << s.y();
    EXPECT_TRUE(near(e, c.wantEnd)) << e.x() << " " << e.y();
}

// The sizeof ratio is the row count, 7 here, so a new row joins the suite without further edits.
INSTANTIATE_TEST_SUITE_P(Arcs, ArcNormalize,
                         ::testing::Range(0, int(sizeof normalizeCases / sizeof normalizeCases[0])));

TEST(ArcGeometry, CentreOfThreePoints)
{
    Point2F c;
    double r = 0;
    // The unit half circle has its centre at the origin and radius 1.
    ASSERT_TRUE(CadObject_arc::centreOfThree({1, 0}, {0, 1}, {-1, 0}, &c, &r));
    EXPECT_TRUE(near(c, {0, 0}));
    EXPECT_NEAR(r, 1.0, eps);
    // Seen in one direction from the middle: the circle on start and middle.
    ASSERT_TRUE(CadObject_arc::centreOfThree({0, 0}, {4, 0}, {0, 0}, &c, &r));
    EXPECT_TRUE(near(c, {2, 0}));
    EXPECT_NEAR(r, 2.0, eps);
    // Collinear points, coincident points and a start lying on the middle have no circle; the
    // out-parameters are not checked after a false result.
    EXPECT_FALSE(CadObject_arc::centreOfThree({0, 0}, {1, 0}, {2, 0}, &c, &r));
    EXPECT_FALSE(CadObject_arc::centreOfThree({0, 0}, {0, 0}, {0, 0}, &c, &r));
    EXPECT_FALSE(CadObject_arc::centreOfThree({0, 0}, {0, 0}, {1, 1}, &c, &r));
}

TEST(ArcGeometry, HalfCirclePolylineStepsThreeDegrees)
{
    // The points between the first and the last lie on the unit circle at 0, 3, 6 ... degrees.
    // Index 0 is a copy of the start, so point i sits at 3 * (i - 1) degrees, and the last point
    // is the exact end.
    const Point2FCol points = arcPolyline({1, 0}, {0, 1}, {-1, 0});
    ASSERT_GE(points.count(), 60);
    EXPECT_EQ(points.at(0), Point2F(1, 0));
    EXPECT_EQ(points.at(1), Point2F(1, 0));
    EXPECT_EQ(points.last(), Point2F(-1, 0));
    for (int i = 1; i < points.count() - 1; ++i) {
        const Point2F &p = points.at(i);
        EXPECT_NEAR(std::hypot(p.x(), p.y()), 1.0, eps);
        EXPECT_GE(p.y(), -eps);
        EXPECT_NEAR(std::atan2(p.y(), p.x()) * 180 / Angle::pi, 3.0 * (i - 1), 1e-7);
    }
}

TEST(ArcGeometry, FullCircleHas122Points)
{
    // Start and end 5 degrees apart as seen from the middle.
    const Point2F m(10, 0);
    // Seen from m, the start is at 180 degrees and e at 185. The gap of 5 degrees is the returned
    // value, and normalization then puts e onto s.
    Point2F s(0, 0);
    Point2F e = m + Vector2F(Angle::fromDegrees(185), 10);
    EXPECT_NEAR(CadObject_arc::normalizePoints(s, m, e), 5.0, 1e-9);
    EXPECT_EQ(s, e);
    const Point2FCol points = arcPolyline(s, m, e);
    // s and m are the ends of a diameter: centre (5, 0), radius 5. A full turn in 3 degree steps
    // is 120 steps, which gives 121 points, plus the start written twice: 122.
    ASSERT_EQ(points.count(), 122);
    EXPECT_EQ(points.at(0), s);
    EXPECT_TRUE(near(points.last(), s));
    // The centre is the midpoint of start and middle, as in centreOfThree when the start and end
    // coincide.
    const Point2F centre((s.x() + m.x()) / 2, (s.y() + m.y()) / 2);
    for (const Point2F &p : points)
        EXPECT_NEAR((p - centre).length(), (m - centre).length(), eps);
}

// An end straight above the start is drawn like any other arc.
TEST(ArcGeometry, VerticalChordIsDrawn)
{
    // Going from (0, -1) through (1, 0) to (0, 1) is counter-clockwise, so the ends are not
    // swapped and every point lies on the right half, at x >= 0.
    const Point2FCol points = arcPolyline({0, -1}, {1, 0}, {0, 1});
    ASSERT_GT(points.count(), 10);
    EXPECT_EQ(points.first(), Point2F(0, -1));
    EXPECT_EQ(points.last(), Point2F(0, 1));
    for (const Point2F &p : points)
        EXPECT_GE(p.x(), -eps);
}

TEST(ArcGeometry, DegeneratePointsGiveNoPolylineAndNoNaN)
{
    // Collinear or coincident points give an empty polyline rather than NaN points.
    EXPECT_EQ(arcPolyline({0, 0}, {1, 0}, {2, 0}).count(), 0);
    EXPECT_EQ(arcPolyline({1, 1}, {1, 1}, {1, 1}).count(), 0);
    // Every normalized row, including those turned into full circles or a single spot, must give
    // only finite coordinates.
    for (const NormalizeCase &c : normalizeCases) {
        Point2F s = c.start;
        Point2F e = c.end;
        CadObject_arc::normalizePoints(s, c.middle, e);
        EXPECT_TRUE(allFinite(arcPolyline(s, c.middle, e)));
    }
}

// Each row of arcCases runs through ObjectsTest::roundTrip as its own test.
INSTANTIATE_TEST_SUITE_P(Arcs, RecordRoundTrip, ::testing::ValuesIn(arcCases));

TEST_F(ObjectsTest, ArcReloadsAsAnArcWithAllItsValues)
{
    // The second row sets every optional field, so the arc read back must carry each one.
    auto file = roundTrip(arcCases[1].build, arcCases[1].expected);
    ASSERT_EQ(file->objects_.count(), 1);
    auto *a = dynamic_cast<CadObject_arc *>(file->objects_.get(0));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->gid_, 2);
    ASSERT_EQ(a->points_.count(), 3);
    // The exact compare holds because the saved decimal text reads back to the same values.
    EXPECT_EQ(a->point(2), QPointF(-10, 0));
    EXPECT_EQ(a->color_, Color(12, 57, 89));
    EXPECT_EQ(a->width_, 0.7);
    EXPECT_EQ(a->style_, "dashed");
    EXPECT_EQ(a->symbolBeg_, QStringLiteral("arrow"));
    EXPECT_EQ(a->symbolEnd_, QStringLiteral("dot"));
}

// Older files wrote arcs as line records; those stay lines.
TEST_F(ObjectsTest, ArcLineRecordsOfOlderFilesLoadAsLines)
{
    // These are the same keys as an arc record, but the entity is "line" and there are only two
    // points.
    const QByteArray text = recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line"},
                                        {"point-num", "1 0"}, {"point-num", "0 1"},
                                        {"color-num", "0 0 255"}, {"width-num", "0.25"}});
    auto file = open(QStringLiteral("old.zrd"), text);
    ASSERT_EQ(file->objects_.count(), 1);
    EXPECT_TRUE(dynamic_cast<CadObject_linePro *>(file->objects_.get(0)));
}

TEST_F(ObjectsTest, ArcLoaderNeedsThreePoints)
{
    // LogLines must exist before open so that it catches the loader's messages.
    LogLines log;
    // The first record has two point-num lines. The second also has only two, since its "point"
    // key does not count. Both are declined and logged. The third has three and is read, and its
    // bad values fall back as checked below.
    const QByteArray text =
        recordText({{"type", "entity"}, {"entity", "arc"}, {"point-num", "1 0"}, {"point-num", "0 1"}})
        + recordText({{"type", "entity"}, {"entity", "arc"}, {"point-num", "1 0"}, {"point", "0 1"},
                      {"point-num", "-1 0"}})
        + recordText({{"type", "entity"}, {"entity", "arc"}, {"point-num", "1 0"}, {"point-num", "0 1"},
                      {"point-num", "-1"}, {"color-num", "300"}, {"width", "wide"}});
    auto file = open(QStringLiteral("hostile.zrd"), text);
    ASSERT_EQ(file->objects_.count(), 1);
    EXPECT_EQ(log.lines.filter(QStringLiteral("\"arc\"")).size(), 2);
    auto *a = dynamic_cast<CadObject_arc *>(file->objects_.get(0));
    ASSERT_TRUE(a);
    // The single number -1 reads as (-1, 0), so a missing coordinate is 0.
    EXPECT_EQ(a->point(2), QPointF(-1, 0));
    // "300" gives red 44 (300 less 256) with the missing components at 0. The width "wide" is not
    // a number, so the default 0.25 stays, and with no style line the style is solid.
    EXPECT_EQ(a->color_, Color(44, 0, 0));
    EXPECT_EQ(a->width_, 0.25);
    EXPECT_EQ(a->style_, "solid");
}

TEST_F(ObjectsTest, ArcIsDrawnInItsOwnColourWidthAndStyle)
{
    auto file = newFile(QStringLiteral("a.zrd"));
    CadObject_arc *a = arc(file.get(), {1, 0}, {0, 1}, {-1, 0}, "dashed");
    a->color_ = Color(Color::red);
    a->width_ = 0.5;
    Shown shown;
    a->display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 1);
    // One EntityLine carries the whole arc. Its style has a single line feature holding the arc's
    // colour and width, and the dashed style shows as a line style set on that feature.
    auto *line = dynamic_cast<EntityLine *>(shown.list.get(0));
    ASSERT_TRUE(line);
    ASSERT_EQ(line->style_->features_.count(), 1);
    const SfeatLine *feature = line->style_->features_.get(0)->asLine();
    ASSERT_TRUE(feature);
    EXPECT_EQ(line->lineColor(*feature), Color(Color::red));
    EXPECT_EQ(feature->width_, 0.5);
    EXPECT_TRUE(feature->lstyle_);
    // The drawn points are exactly those of appendArcPolyline, so display adds no points of its
    // own.
    EXPECT_EQ(line->points_.points(), arcPolyline({1, 0}, {0, 1}, {-1, 0}));
}

TEST_F(ObjectsTest, ArcWithoutCircleOrFileDisplaysNothing)
{
    auto file = newFile(QStringLiteral("a.zrd"));
    // These are collinear, coincident, start-on-middle and end-on-middle arcs. Each may draw
    // nothing, but whatever it draws and its own stored points must stay finite. The dynamic_cast
    // assumes every drawn entity is linear.
    for (CadObject_arc *a : {arc(file.get(), {0, 0}, {1, 0}, {2, 0}), arc(file.get(), {3, 3}, {3, 3}, {3, 3}),
                             arc(file.get(), {3, 3}, {3, 3}, {7, 3}), arc(file.get(), {0, 0}, {1, 1}, {1, 1})}) {
        Shown shown;
        a->display(shown.list, nullptr);
        for (int i = 0; i < shown.list.count(); ++i)
            EXPECT_TRUE(allFinite(dynamic_cast<EntityLinear *>(shown.list.get(i))->points_.points()));
        for (int i = 0; i < a->points_.count(); ++i)
            EXPECT_TRUE(std::isfinite(a->point(i).x()) && std::isfinite(a->point(i).y()));
    }
    // A proper half circle with no file draws nothing.
    CadObject_arc free({{1, 0}, {0, 1}, {-1, 0}}, nullptr, 0, "solid");
    Shown shown;
    free.display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 0);
}

// The arc belongs to the file it is given, not to the active file.
TEST_F(ObjectsTest, ArcTakesItsOwnerFromItsFileArgument)
{
    auto active = newFile(QStringLiteral("active.zrd"));
    auto other = newFile(QStringLiteral("other.zrd"));
    ActiveFile::set(active.get());
    // A different file is made active to show that the constructor uses its file argument and not
    // ActiveFile.
    CadObject_arc *a = arc(other.get(), {1, 0}, {0, 1}, {-1, 0});
    EXPECT_EQ(a->parent_, other.get());
    EXPECT_TRUE(other->objects_.contains(a));
    EXPECT_EQ(active->objects_.count(), 0);
    // With a null file the arc has no owner, and nothing is added to the active file either.
    CadObject_arc preview({{1, 0}, {0, 1}, {-1, 0}}, nullptr, 0, "solid");
    EXPECT_EQ(preview.parent_, nullptr);
    EXPECT_EQ(active->objects_.count(), 0);
}

TEST_F(ObjectsTest, ArcIsHitAlongItsCurve)
{
    auto file = newFile(QStringLiteral("a.zrd"));
    CadObject_arc *a = arc(file.get(), {10, 0}, {0, 10}, {-10, 0});
    // isTouched returns 1 for a hit and 2 for a miss; the reach here is 0.2 units.
    const Canvas canvas(0.01, 4000);   // 2 paper millimetres are 0.2 units
    // (d, d) lies at 45 degrees on the radius-10 circle.
    const double d = 10 / std::sqrt(2.0);
    EXPECT_EQ(a->isTouched(canvas, {d, d}), 1);
    // (-d, d + 0.1) is about 10.07 from the centre, within reach; (-10, 0.15) is 0.15 from the
    // end.
    EXPECT_EQ(a->isTouched(canvas, {-d, d + 0.1}), 1);   // the far half
    EXPECT_EQ(a->isTouched(canvas, {-10, 0.15}), 1);
    // (5, 5) is 7.07 from the centre, 2.93 off the curve; (0, 0) is the centre; (0, 10.3) is 0.3
    // out, beyond the 0.2 reach.
    EXPECT_EQ(a->isTouched(canvas, {5, 5}), 2);          // on the chord, off the curve
    EXPECT_EQ(a->isTouched(canvas, {0, 0}), 2);
    EXPECT_EQ(a->isTouched(canvas, {0, 10.3}), 2);
    // Points on one line stand for the path through them.
    CadObject_arc *straight = arc(file.get(), {0, 20}, {5, 20}, {10, 20});
    // (8, 20.1) is 0.1 from the line through the three points, while (8, 21) is 1 away.
    EXPECT_EQ(straight->isTouched(canvas, {8, 20.1}), 1);
    EXPECT_EQ(straight->isTouched(canvas, {8, 21}), 2);
    CadObject_arc free({{10, 0}, {0, 10}, {-10, 0}}, nullptr, 0, "solid");
    // An arc with no file is never touched.
    EXPECT_EQ(free.isTouched(canvas, {d, d}), 2);
}

TEST_F(ObjectsTest, ArcSnapPointsAndClone)
{
    auto file = newFile(QStringLiteral("a.zrd"));
    CadObject_arc *a = arc(file.get(), {10, 0}, {0, 10}, {-10, 0}, "dotted");
    a->color_ = Color(1, 2, 3);
    a->width_ = 0.1;
    a->symbolBeg_ = QStringLiteral("tick");
    // The three defining points come first, then (5, 5), the midpoint of start (10, 0) and middle
    // (0, 10).
    ASSERT_EQ(a->snapCount(), 4);
    EXPECT_EQ(a->snapPoint(0), QPointF(10, 0));
    EXPECT_EQ(a->snapPoint(1), QPointF(0, 10));
    EXPECT_EQ(a->snapPoint(2), QPointF(-10, 0));
    EXPECT_EQ(a->snapPoint(3), QPointF(5, 5));
    // info reports the arc with a "LINE" prefix and shows only its colour.
    EXPECT_EQ(a->info(), QStringLiteral("LINE: color: 1,2,3"));

    // The unique_ptr frees the copy. The copy keeps the source's file as its parent but gets a new
    // gid.
    std::unique_ptr<ObjectDisplable> copy(a->clone());
    auto *c = dynamic_cast<CadObject_arc *>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->parent_, file.get());
    EXPECT_NE(c->gid_, a->gid_);
    ASSERT_EQ(c->points_.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c->point(i), a->point(i));
    EXPECT_EQ(c->color_, a->color_);
    EXPECT_EQ(c->width_, a->width_);
    EXPECT_EQ(c->style_, "dotted");
    EXPECT_EQ(c->symbolBeg_, QStringLiteral("tick"));
}
