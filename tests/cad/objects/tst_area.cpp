/*
 * Checks the area object, a polygon with an optional fill and boundary; given two points it stands
 * for a rectangle. Its records pass through the shared round-trip table, and gid, opacity and glue
 * must survive a reload. Further tests cover what display draws, the area value, lenient loading,
 * colours passed through the shared current attributes, and clone. The rectangle helper makes
 * yellow-filled, red-bounded areas held by the given file.
 */
#include "objects_support.h"

#include "KcLogger.h"
#include "OrxCadAttrCol.h"
#include "OrxCadObject_area.h"
#include "OrxCadObject_linePro.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxObPointRel.h"
#include "OrxStyle.h"

#include <QStringList>

using namespace Orx;

namespace {

// Returns the points of a linear entity and an empty list for any other kind, so a wrong kind
// fails the comparison instead of crashing.
QList<QPointF> pointsOf(const Entity *entity)
{
    QList<QPointF> result;
    if (const auto *linear = dynamic_cast<const EntityLinear *>(entity)) {
        for (const Point2F &p : linear->points_.points())
            result.append(p);
    }
    return result;
}

// a and b are opposite corners, and fill and line choose which colours are used. transparency
// scales the fill alpha: 0.9 gives 229.
CadObject_area *rectangle(GFile *file, QPointF a, QPointF b, bool fill = true, bool line = true,
                          double transparency = 1.0)
{
    return new CadObject_area({a, b}, Color(Color::yellow), Color(Color::red), file, fill, line,
                              transparency);
}

// Only the colours in use are saved: the boundary-only polygon writes color_line-num but no
// color-num, and the area with neither writes no colour. In the glued row the line takes gid 2 and
// the area 5, and the glued point saves as "10 0 2 1": its position, then the gid and the point
// index it follows.
const RecordCase areaCases[] = {
    {"rectangle with fill, boundary and opacity",
     [](GFile *f) { rectangle(f, {0, 0}, {10, 5}, true, true, 0.9); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "area"}, {"point-num", "0 0"},
                 {"point-num", "10 5"}, {"color-num", "255 255 0"}, {"color_line-num", "255 0 0"},
                 {"transparency-num", "0.9"}})},
    {"polygon with its boundary only",
     [](GFile *f) {
         new CadObject_area({{0, 0}, {4, 0}, {4, 3}, {0, 3.5}}, Color(1, 2, 3), Color(40, 50, 60), f,
                            false, true, 1.0);
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "area"}, {"point-num", "0 0"},
                 {"point-num", "4 0"}, {"point-num", "4 3"}, {"point-num", "0 3.5"},
                 {"color_line-num", "40 50 60"}, {"transparency-num", "1"}})},
    {"area with neither fill nor boundary",
     [](GFile *f) { rectangle(f, {-1, -2}, {3, 4}, false, false); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "area"}, {"point-num", "-1 -2"},
                 {"point-num", "3 4"}, {"transparency-num", "1"}})},
    {"area glued to a line",
     [](GFile *f) {
         new CadObject_linePro({{0, 0}, {10, 0}}, f, 0, QByteArrayLiteral("solid"));
         auto *a = new CadObject_area({}, Color(Color::green), Color(), f, true, false, 0.5);
         // Ties the area's first point to point 1 of the object with gid 2, the line just made, at
         // its current position (10, 0).
         a->points_.append(new ObPointRel(2, 1, {10, 0}, {}));
         a->points_.append(new ObPointXy({20, 20}));
         a->points_.append(new ObPointXy({0, 20}));
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "line"}, {"point-num", "0 0"},
                 {"point-num", "10 0"}, {"color-num", "0 0 255"}, {"width-num", "0.25"}})
         + recordText({{"sys_GID-num", "5"}, {"type", "entity"}, {"entity", "area"},
                       {"point_rel-num", "10 0 2 1"}, {"point-num", "20 20"}, {"point-num", "0 20"},
                       {"color-num", "0 255 0"}, {"transparency-num", "0.5"}})},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Areas, RecordRoundTrip, ::testing::ValuesIn(areaCases));

TEST_F(ObjectsTest, AreaKeepsOpacityGidAndGlueAcrossReload)
{
    auto file = roundTrip(areaCases[0].build, areaCases[0].expected);
    ASSERT_EQ(file->objects_.count(), 1);
    auto *area = dynamic_cast<CadObject_area *>(file->objects_.get(0));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->gid_, 2);
    // 0.9 times 255 is 229.5, kept as 229.
    EXPECT_EQ(area->fillAlpha(), 229);
    EXPECT_TRUE(area->fillUse_);
    EXPECT_TRUE(area->lineUse_);

    auto glued = roundTrip(areaCases[3].build, areaCases[3].expected);
    ASSERT_EQ(glued->objects_.count(), 2);
    ObjectDisplable *line = glued->objects_.get(0);
    auto *a = dynamic_cast<CadObject_area *>(glued->objects_.get(1));
    ASSERT_TRUE(a);
    // The glue survives the reload as a relative point.
    ASSERT_TRUE(a->points_.at(0)->asRel());
    // Moving the line's end by (0, 3) inside an update lock makes the glued point follow from (10,
    // 0) to (10, 3).
    moveTarget(line, {0, 3}, 1);
    EXPECT_EQ(a->point(0), QPointF(10, 3));
}

TEST_F(ObjectsTest, AreaRectangleDisplaysBoundaryThenFillThroughFiveCorners)
{
    auto file = newFile(QStringLiteral("a.zrd"));
    // A two-point area draws its rectangle closed through five corners, starting at (0, 0). Both
    // corner orders are tried and must give the same list.
    const QList<QPointF> corners = {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}};
    for (const auto &ends : {std::make_pair(QPointF(0, 0), QPointF(10, 5)),
                             std::make_pair(QPointF(10, 5), QPointF(0, 0))}) {
        std::unique_ptr<CadObject_area> area(rectangle(file.get(), ends.first, ends.second, true, true, 0.9));
        Shown shown;
        area->display(shown.list, nullptr);
        // The boundary comes first and the fill second, so the fill is at index 1.
        ASSERT_EQ(shown.list.count(), 2);
        ASSERT_TRUE(dynamic_cast<EntityLine *>(shown.list.get(0)));
        auto *fill = dynamic_cast<EntityArea *>(shown.list.get(1));
        ASSERT_TRUE(fill);
        EXPECT_EQ(pointsOf(shown.list.get(0)), corners);
        EXPECT_EQ(pointsOf(fill), corners);
        const SfeatArea *feature = fill->style_->features_.get(0)->asArea();
        ASSERT_TRUE(feature);
        EXPECT_EQ(feature->alpha_, 229);
        EXPECT_EQ(feature->color_, Color(Color::yellow));
    }
}

TEST_F(ObjectsTest, AreaPolygonBoundaryIsClosedAndFillIsNot)
{
    // These are the corners of a 4 by 3 polygon, whose area is 12.
    const QList<QPointF> points = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    // A free area (a command preview) displays as well.
    CadObject_area area({points.begin(), points.end()}, Color(), Color(), nullptr, true, true, 1.0);
    Shown shown;
    area.display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 2);
    // The boundary repeats the first point to close itself, while the fill keeps just the four
    // points.
    EXPECT_EQ(pointsOf(shown.list.get(0)), points + QList<QPointF>({QPointF(0, 0)}));
    EXPECT_EQ(pointsOf(shown.list.get(1)), points);
    EXPECT_EQ(area.area(), 12.0);

    // An area with no points draws nothing.
    CadObject_area empty({}, Color(), Color(), nullptr, true, true, 1.0);
    Shown none;
    empty.display(none.list, nullptr);
    EXPECT_EQ(none.list.count(), 0);
}

TEST_F(ObjectsTest, AreaValueAndInfo)
{
    auto file = newFile(QStringLiteral("a.zrd"));
    CadObject_area *box = rectangle(file.get(), {0, 0}, {10, 5});
    EXPECT_EQ(box->area(), 50.0);
    // info joins "xy: " and each point with no separator between them.
    EXPECT_EQ(box->info(), QStringLiteral("xy: 0 0xy: 10 5"));
    // A right triangle with legs 4 and 3 has area 6.
    auto *triangle = new CadObject_area({{0, 0}, {4, 0}, {0, 3}}, Color(), Color(), file.get(), true,
                                        false, 1.0);
    EXPECT_EQ(triangle->area(), 6.0);
    // Two points give their rectangle's area in the file's own coordinates.
    file->scale_ = 2.0;
    EXPECT_EQ(box->area(), 50.0);
    EXPECT_EQ(triangle->area(), 24.0);
}

TEST_F(ObjectsTest, AreaLoaderSkipsTextPointsAndDeclinesTooFew)
{
    LogLines log;
    // Record 1 keeps (1, 2) and (7, 9) and skips its "point" line. Record 2 has only one numeric
    // point, so it is declined and logged. Record 3's "Area" does not match and gives no object.
    // Record 4 loads despite its bad colour and transparency.
    const QByteArray text =
        recordText({{"type", "entity"}, {"entity", "area"}, {"point-num", "1 2"}, {"point", "x y"},
                    {"point-num", "7 9"}})
        + recordText({{"type", "entity"}, {"entity", "area"}, {"point-num", "1 2"}, {"point", "3 4"}})
        + recordText({{"type", "entity"}, {"entity", "Area"}, {"point-num", "1 2"}, {"point-num", "3 4"}})
        + recordText({{"type", "entity"}, {"entity", "area"}, {"point-num", "0 0"}, {"point-num", "2 2"},
                      {"color-num", "256 -1 7.9"}, {"transparency", "lots"}});
    auto file = open(QStringLiteral("hostile.zrd"), text);
    ASSERT_EQ(file->objects_.count(), 2);
    EXPECT_TRUE(log.lines.join(QLatin1Char('\n')).contains(QStringLiteral("\"area\"")));

    auto *first = dynamic_cast<CadObject_area *>(file->objects_.get(0));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->points_.count(), 2);
    EXPECT_EQ(first->point(1), QPointF(7, 9));
    // Without colours it draws nothing, yet it is there and saves again.
    EXPECT_FALSE(first->fillUse_);
    EXPECT_FALSE(first->lineUse_);
    Shown shown;
    first->display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 0);

    auto *second = dynamic_cast<CadObject_area *>(file->objects_.get(1));
    ASSERT_TRUE(second);
    // Colour components wrap into a byte and are cut to whole numbers: 256 gives 0, -1 gives 255,
    // 7.9 gives 7. The missing line colour reads as black, and "lots" leaves the transparency at
    // 1.0.
    EXPECT_EQ(second->fillColor_, Color(0, 255, 7));
    EXPECT_EQ(second->lineColor_, Color(Color::black));
    EXPECT_EQ(second->transparency_, 1.0);
}

TEST_F(ObjectsTest, AreaSymbologyTravelsThroughTheCurrentAttributes)
{
    auto file = newFile(QStringLiteral("a.zrd"));
    CadObject_area *source = new CadObject_area({{0, 0}, {1, 1}}, Color(1, 2, 3), Color(4, 5, 6),
                                                file.get(), false, true, 0.3);
    CadObject_area *target = rectangle(file.get(), {0, 0}, {2, 2}, true, false, 0.7);
    // captureSymbology puts the source's colours and use flags into the shared CadAttrCol.
    // setSymbology copies them onto the target, which keeps its own transparency of 0.7.
    source->captureSymbology();
    EXPECT_TRUE(CadAttrCol::instance()->color2_.set_);
    target->setSymbology();
    EXPECT_EQ(target->fillColor_, Color(1, 2, 3));
    EXPECT_EQ(target->lineColor_, Color(4, 5, 6));
    EXPECT_FALSE(target->fillUse_);
    EXPECT_TRUE(target->lineUse_);
    EXPECT_EQ(target->transparency_, 0.7);
    // CadAttrCol is shared, so it is reset here to keep these values out of later tests.
    CadAttrCol::instance()->reset();
}

TEST_F(ObjectsTest, AreaCloneCopiesEverythingButGlue)
{
    auto file = newFile(QStringLiteral("a.zrd"));
    new CadObject_linePro({{0, 0}, {10, 0}}, file.get(), 0, QByteArrayLiteral("solid"));
    auto *area = new CadObject_area({}, Color(9, 8, 7), Color(1, 1, 1), file.get(), true, true, 0.4);
    // The first point is glued to point 1 of the line with gid 2; the second point is free.
    area->points_.append(new ObPointRel(2, 1, {10, 0}, {}));
    area->points_.append(new ObPointXy({20, 20}));
    std::unique_ptr<ObjectDisplable> copy(area->clone());
    auto *c = dynamic_cast<CadObject_area *>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->parent_, file.get());
    EXPECT_NE(c->gid_, area->gid_);
    // The clone turns the glued point into a plain point at its current position (10, 0).
    EXPECT_FALSE(c->points_.at(0)->asRel());
    EXPECT_EQ(c->point(0), QPointF(10, 0));
    EXPECT_EQ(c->point(1), QPointF(20, 20));
    EXPECT_EQ(c->fillColor_, area->fillColor_);
    EXPECT_EQ(c->lineColor_, area->lineColor_);
    EXPECT_EQ(c->transparency_, 0.4);
    EXPECT_TRUE(c->fillUse_ && c->lineUse_);
}
