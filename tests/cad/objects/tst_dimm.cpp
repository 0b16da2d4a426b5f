/*
 * Tests the dimension object: the records it writes and reads back, and the dimension line it
 * derives from two measured points, an offset point and a direction. It also covers the six
 * entities it displays, the cutting of the value text to a multiple of five, its snap points, and
 * how its loader treats odd records. lineCases drive the parameterised DimmLines suite through
 * dimensionLine() and display(), and dimmCases feed the shared RecordRoundTrip suite. The helpers
 * ends and widthOf pull the end points and the width out of displayed line entities, so the
 * drawing can be checked entity by entity.
 */
#include "objects_support.h"

#include "KcLogger.h"
#include "OrxCadObject_dimm.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityText.h"
#include "OrxStyle.h"

#include <QStringList>

#include <clocale>
#include <cmath>
#include <limits>

using namespace Orx;

namespace {

// Compares both coordinates within an absolute tolerance, since derived points such as tick ends
// carry rounding from sqrt.
bool near(const Point2F &a, const Point2F &b, double tolerance = 1e-9)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// The two points of a line entity.
std::pair<Point2F, Point2F> ends(const Entity *entity)
{
    const auto *line = dynamic_cast<const EntityLine *>(entity);
    // A missing or malformed line yields a far-away sentinel pair, so the near() checks fail
    // instead of reading through a null entity.
    if (!line || line->points_.count() != 2)
        return {Point2F(-1e9, -1e9), Point2F(-1e9, -1e9)};
    return {line->points_.points().at(0), line->points_.points().at(1)};
}

double widthOf(const Entity *entity)
{
    const auto *line = dynamic_cast<const EntityLine *>(entity);
    // Reads the width of the first style feature. The value -1 marks an entity that is not a line,
    // and it matches no expected width.
    return line ? line->style_->features_.get(0)->asLine()->width_ : -1;
}

const RecordCase dimmCases[] = {
    {"aligned dimension",
     [](GFile *f) { new CadObject_dimm({{0, 0}, {1000, 0}, {500, 300}}, -1, f); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "dimm"}, {"point-num", "0 0"},
                 {"point-num", "1000 0"}, {"point-num", "500 300"}, {"size", "150"}, {"dir-num", "-1"}})},
    {"metric dimension at 90 degrees",
     [](GFile *f) {
         auto *d = new CadObject_dimm({{0, 0}, {10, 4}, {5, 6}}, 90, f, 40);
         d->size_ = 2.5;
         d->metric_ = true;
     },
     recordText({{"sys_GID-num", "40"}, {"type", "entity"}, {"entity", "dimm"}, {"point-num", "0 0"},
                 {"point-num", "10 4"}, {"point-num", "5 6"}, {"size", "2.5"}, {"metric", "true"},
                 {"dir-num", "90"}})},
    {"size written with six digits",
     [](GFile *f) {
         auto *d = new CadObject_dimm({{0, 0}, {1, 0}, {0, 1}}, 0, f);
         d->size_ = 123.456789;
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "dimm"}, {"point-num", "0 0"},
                 {"point-num", "1 0"}, {"point-num", "0 1"}, {"size", "123.457"}, {"dir-num", "0"}})},
    {"coincident points and values that are no numbers",
     [](GFile *f) {
         auto *d = new CadObject_dimm({{5, 5}, {5, 5}, {5, 5}}, std::nan(""), f);
         d->size_ = std::numeric_limits<double>::infinity();
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "dimm"}, {"point-num", "5 5"},
                 {"point-num", "5 5"}, {"point-num", "5 5"}, {"size", "150"}, {"dir-num", "-1"}})},
};

// p0 and p1 are the measured points, p2 the offset point and dir the direction. a and b are the
// expected ends of the dimension line, and value is the expected text, where nullptr means nothing
// is displayed.
struct LineCase
{
    Point2F p0, p1, p2;
    double dir;
    Point2F a, b;
    const char *value;
};

// With dir -1 or NaN, the line runs parallel to p0–p1 through p2. With dir 90 it is horizontal
// through p2 and measures the x distance, so (0,0) to (1000,400) offset to y 600 still reads 1000.
// With dir 0 it is vertical through p2, which for two points at the same y collapses to (500,0)
// and draws nothing.
const LineCase lineCases[] = {
    {{0, 0}, {1000, 0}, {500, 300}, -1, {0, 300}, {1000, 300}, "1000"},
    {{0, 0}, {1000, 0}, {500, 300}, 90, {0, 300}, {1000, 300}, "1000"},
    {{0, 0}, {1000, 400}, {500, 600}, 90, {0, 600}, {1000, 600}, "1000"},
    {{0, 0}, {1000, 0}, {500, 300}, 0, {500, 0}, {500, 0}, nullptr},
    {{0, 0}, {0, 100}, {50, 50}, std::nan(""), {50, 0}, {50, 100}, "100"},
};

// Takes an index into lineCases as its parameter.
class DimmLines : public ObjectsTest, public ::testing::WithParamInterface<int>
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Dimensions, RecordRoundTrip, ::testing::ValuesIn(dimmCases));

TEST_F(ObjectsTest, DimensionReloadRestoresSizeMetricDirAndGid)
{
    auto file = roundTrip(dimmCases[1].build, dimmCases[1].expected);
    ASSERT_EQ(file->objects_.count(), 1);
    auto *d = dynamic_cast<CadObject_dimm *>(file->objects_.get(0));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->gid_, 40);
    EXPECT_EQ(d->size_, 2.5);
    EXPECT_TRUE(d->metric_);
    EXPECT_EQ(d->dir_, 90.0);
    // The record holds no colour, so the reloaded gray is the loader's own default.
    EXPECT_EQ(d->color_, Color(Color::gray));
    EXPECT_EQ(d->point(2), QPointF(5, 6));
}

TEST_P(DimmLines, DimensionLineAndValue)
{
    const LineCase &c = lineCases[GetParam()];
    // The object is built with a null file, yet display() still produces entities.
    CadObject_dimm d({c.p0, c.p1, c.p2}, c.dir, nullptr);
    const auto [a, b] = d.dimensionLine();
    EXPECT_TRUE(near(a, c.a)) << a.x() << " " << a.y();
    EXPECT_TRUE(near(b, c.b)) << b.x() << " " << b.y();
    Shown shown;
    d.display(shown.list, nullptr);
    if (!c.value) {
        EXPECT_EQ(shown.list.count(), 0);
        return;
    }
    // A drawn dimension is six entities, with the value text last at index 5.
    ASSERT_EQ(shown.list.count(), 6);
    auto *text = dynamic_cast<EntityText *>(shown.list.get(5));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text_, QLatin1String(c.value));
}

INSTANTIATE_TEST_SUITE_P(Dimensions, DimmLines,
                         ::testing::Range(0, int(sizeof lineCases / sizeof lineCases[0])));

TEST(DimmValue, CutDownToAMultipleOfFive)
{
    // The value is cut down, not rounded, to a multiple of five: 1077.03 gives 1075, 1234.9 gives
    // 1230 and 4.99 gives 0. A value beyond the int range is clamped to 2147483645, the largest
    // multiple of five not above the largest 32-bit int.
    EXPECT_EQ(CadObject_dimm::valueText(1077.03), QStringLiteral("1075"));
    EXPECT_EQ(CadObject_dimm::valueText(1234.9), QStringLiteral("1230"));
    EXPECT_EQ(CadObject_dimm::valueText(4.99), QStringLiteral("0"));
    EXPECT_EQ(CadObject_dimm::valueText(12), QStringLiteral("10"));
    EXPECT_EQ(CadObject_dimm::valueText(1e300), QStringLiteral("2147483645"));
}

TEST_F(ObjectsTest, DimensionDisplaysLinesTicksAndText)
{
    CadObject_dimm d({{0, 0}, {1000, 0}, {500, 300}}, -1, nullptr);
    Shown shown;
    d.display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 6);
    // Ticks are 45-degree strokes 200 units long, so each tick end lies h = 100/√2 from the tick
    // centre along both axes.
    const double h = 100 / std::sqrt(2.0);
    const struct
    {
        Point2F from, to;
        double width;
    } lines[] = {
        {{0, 300}, {1000, 300}, 0.2},
        {{0, 150}, {0, 450}, 0.1},
        {{1000, 150}, {1000, 450}, 0.1},
        {{-h, 300 - h}, {h, 300 + h}, 0.35},
        {{1000 - h, 300 - h}, {1000 + h, 300 + h}, 0.35},
    };
    // The order is fixed: the dimension line (width 0.2), the extension lines at p0 and p1 (width
    // 0.1), then the ticks at each end (width 0.35). With size 150 and the offset point at y 300,
    // each extension runs from 150 to 450, which is size_ on either side of the dimension line.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto [from, to] = ends(shown.list.get(i));
        EXPECT_TRUE(near(from, lines[i].from)) << from.x() << " " << from.y();
        EXPECT_TRUE(near(to, lines[i].to)) << to.x() << " " << to.y();
        EXPECT_EQ(widthOf(shown.list.get(i)), lines[i].width);
        const auto *line = dynamic_cast<EntityLine *>(shown.list.get(i));
        EXPECT_EQ(line->lineColor(*line->style_->features_.get(0)->asLine()), Color(Color::gray));
    }
    auto *text = dynamic_cast<EntityText *>(shown.list.get(5));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text_, QStringLiteral("1000"));
    EXPECT_TRUE(near(text->position_, {140, 300}));
    EXPECT_EQ(text->alignH_, 1);
    EXPECT_EQ(text->alignV_, 2);
    EXPECT_EQ(text->angle_.radians(), 0.0);
    EXPECT_TRUE(text->metric_);
    const SfeatText *feature = text->style_->features_.get(0)->asText();
    ASSERT_TRUE(feature);
    // The text height equals the default size of 150, and the text is dgray while every line is
    // gray.
    EXPECT_EQ(feature->height_, 150.0);
    EXPECT_EQ(feature->color_, Color(Color::dgray));
}

TEST_F(ObjectsTest, DimensionExtensionLinesNearOrOnTheMeasuredLine)
{
    // Offset point closer than the size: the extension starts at the line.
    CadObject_dimm close({{0, 0}, {1000, 0}, {500, 100}}, -1, nullptr);
    Shown shown;
    close.display(shown.list, nullptr);
    ASSERT_EQ(shown.list.count(), 6);
    // With the offset point only 100 away, the extension begins at the dimension line at y 100
    // rather than at 100 - 150 = -50. It ends 150 beyond that line, at 250.
    EXPECT_TRUE(near(ends(shown.list.get(1)).first, {0, 100}));
    EXPECT_TRUE(near(ends(shown.list.get(1)).second, {0, 250}));

    // Offset point on the measured line: extensions square to the line.
    CadObject_dimm on({{0, 0}, {1000, 0}, {500, 0}}, -1, nullptr);
    Shown onLine;
    on.display(onLine.list, nullptr);
    ASSERT_EQ(onLine.list.count(), 6);
    // With the offset point on the measured line, the dimension line lies on it, and the extension
    // runs from the point 150 units to the positive side.
    EXPECT_TRUE(near(ends(onLine.list.get(1)).first, {0, 0}));
    EXPECT_TRUE(near(ends(onLine.list.get(1)).second, {0, 150}));
}

TEST_F(ObjectsTest, DimensionOfCoincidentPointsDrawsNothing)
{
    // Both fully coincident points and coincident measured points with a separate offset point
    // draw nothing, for the aligned case and two fixed directions. Every snap point must still be
    // finite.
    for (const QList<Point2F> &points : {QList<Point2F>{{5, 5}, {5, 5}, {5, 5}},
                                         QList<Point2F>{{5, 5}, {5, 5}, {9, 1}}}) {
        for (double dir : {-1.0, 0.0, 45.0}) {
            CadObject_dimm d(points, dir, nullptr);
            Shown shown;
            d.display(shown.list, nullptr);
            EXPECT_EQ(shown.list.count(), 0);
            for (int i = 0; i < 4; ++i) {
                const QPointF p = d.snapPoint(i);
                EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
            }
        }
    }
    // A size at the end of the number range leaves nothing drawable.
    CadObject_dimm huge({{0, 0}, {1000, 0}, {500, 300}}, -1, nullptr);
    // At 1e308 the size is still finite, yet nothing is displayed.
    huge.size_ = 1e308;
    Shown shown;
    huge.display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 0);
}

TEST_F(ObjectsTest, DimensionSnapPointsAndPrototype)
{
    CadObject_dimm d({{0, 0}, {1000, 0}, {500, 300}}, -1, nullptr);
    ASSERT_EQ(d.snapCount(), 4);
    EXPECT_EQ(d.snapPoint(0), QPointF(0, 0));
    EXPECT_EQ(d.snapPoint(1), QPointF(1000, 0));
    EXPECT_EQ(d.snapPoint(2), QPointF(0, 300));
    EXPECT_EQ(d.snapPoint(3), QPointF(1000, 300));
    // info() is expected to be the label alone.
    EXPECT_EQ(d.info(), QStringLiteral("DIMENSION: "));

    CadObject_dimm *prototype = nullptr;
    // Scans the factory's prototypes for the dimension entry. That entry has no snap points, its
    // snapPoint(0) lies at (-1000000, -1000000), and it displays nothing.
    for (StoredObject *object : StoredFactory::instance().prototypes()) {
        if (auto *p = dynamic_cast<CadObject_dimm *>(object))
            prototype = p;
    }
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->snapCount(), 0);
    EXPECT_EQ(prototype->snapPoint(0), QPointF(-1000000, -1000000));
    Shown shown;
    prototype->display(shown.list, nullptr);
    EXPECT_EQ(shown.list.count(), 0);
}

TEST_F(ObjectsTest, DimensionLoaderDefaultsAndDeclines)
{
    // LogLines captures logger output so that the test can count lines naming the entity.
    LogLines log;
    // The first record has only two points. The second has a text size and a capitalised metric,
    // and the third a numeric size and a text dir.
    const QByteArray text =
        recordText({{"type", "entity"}, {"entity", "dimm"}, {"point-num", "0 0"}, {"point-num", "1 0"}})
        + recordText({{"type", "entity"}, {"entity", "dimm"}, {"point-num", "0 0"}, {"point-num", "10 0"},
                      {"point-num", "5 5"}, {"size", "abc"}, {"metric", "True"}})
        + recordText({{"type", "entity"}, {"entity", "dimm"}, {"point-num", "0 0"}, {"point-num", "10 0"},
                      {"point-num", "5 5"}, {"size-num", "7"}, {"dir", "90"}});
    auto file = open(QStringLiteral("hostile.zrd"), text);
    // Only the two-point record is left out, and it gives exactly one log line that quotes dimm.
    ASSERT_EQ(file->objects_.count(), 2);
    EXPECT_EQ(log.lines.filter(QStringLiteral("\"dimm\"")).size(), 1);
    auto *first = dynamic_cast<CadObject_dimm *>(file->objects_.get(0));
    ASSERT_TRUE(first);
    // A text size reads as 0, and metric stays false for the spelling True.
    EXPECT_EQ(first->size_, 0.0);
    EXPECT_FALSE(first->metric_);
    EXPECT_EQ(first->dir_, -1.0);
    auto *second = dynamic_cast<CadObject_dimm *>(file->objects_.get(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size_, 7.0);
    EXPECT_EQ(second->dir_, -1.0);   // a text "dir" is not read
}

TEST_F(ObjectsTest, DimensionCloneCopiesItsValues)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    auto *d = new CadObject_dimm({{0, 0}, {10, 0}, {5, 5}}, 30, file.get());
    d->size_ = 3;
    d->metric_ = true;
    d->color_ = Color(Color::red);
    // The clone keeps the parent, direction, size, metric flag, colour and points, under a new
    // gid.
    std::unique_ptr<ObjectDisplable> copy(d->clone());
    auto *c = dynamic_cast<CadObject_dimm *>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->parent_, file.get());
    EXPECT_NE(c->gid_, d->gid_);
    EXPECT_EQ(c->dir_, 30.0);
    EXPECT_EQ(c->size_, 3.0);
    EXPECT_TRUE(c->metric_);
    EXPECT_EQ(c->color_, Color(Color::red));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c->point(i), d->point(i));
}

TEST_F(ObjectsTest, DimensionRecordsDoNotDependOnTheLocale)
{
    // A German locale uses a decimal comma, and the record must still be written and read with a
    // point.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    auto file = roundTrip(dimmCases[1].build, dimmCases[1].expected);
    // The locale is put back before any ASSERT can return early, so later tests run under the C
    // locale.
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(file->objects_.count(), 1);
    EXPECT_EQ(dynamic_cast<CadObject_dimm *>(file->objects_.get(0))->size_, 2.5);
}
