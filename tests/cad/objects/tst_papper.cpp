/*
 * Checks the paper frame (CadObject_papper, record papper) and the paper space
 * (CadObject_papperSpace, record papper_space). The tests cover record round trips, values after
 * reload, drawing into entities, hit testing, falling back to the CadSettings singleton for values
 * a record lacks, finite output for degenerate sizes, the target list text, and exchanging values
 * with the settings. At factor 50 and a 1 mm unit, a 210 by 297 mm sheet becomes 10500 by 14850
 * drawing units, hanging below the insertion point. Tests that change the settings hold a
 * PaperSettings guard.
 */
#include "objects_support.h"

#include "OrxCadObject_papper.h"
#include "OrxCadObject_papperSpace.h"
#include "OrxCadSettings.h"
#include "OrxCanvas.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityText.h"

#include <cmath>

using namespace Orx;

namespace {

// Restores the paper settings a test changes.
struct PaperSettings
{
    // Copies the five paper settings when constructed, and the destructor writes them back. They
    // are restored even when an ASSERT ends the test early.
    PaperSettings() : saved(*CadSettings::instance()) {}
    ~PaperSettings()
    {
        CadSettings *s = CadSettings::instance();
        s->papperFactor_ = saved.papperFactor_;
        s->drawingUnitInMm_ = saved.drawingUnitInMm_;
        s->papperWidthInMm_ = saved.papperWidthInMm_;
        s->papperHeightInMm_ = saved.papperHeightInMm_;
        s->printFiles_ = saved.printFiles_;
    }
    struct Values
    {
        // Holds only the fields that the destructor restores.
        explicit Values(const CadSettings &s)
            : papperFactor_(s.papperFactor_), drawingUnitInMm_(s.drawingUnitInMm_),
              papperWidthInMm_(s.papperWidthInMm_), papperHeightInMm_(s.papperHeightInMm_),
              printFiles_(s.printFiles_) {}
        double papperFactor_, drawingUnitInMm_, papperWidthInMm_, papperHeightInMm_;
        QString printFiles_;
    } saved;
};

// Gives the bounding box of a linear entity's points, or an empty Box2 for any other kind so the
// comparison fails.
Box2 polygonBox(const Entity *entity)
{
    const auto *linear = dynamic_cast<const EntityLinear *>(entity);
    return linear ? linear->points_.boundingBox() : Box2();
}

// True when no point of a linear entity and no text position is NaN or infinite. Entities of other
// kinds are not checked.
bool allFinite(const EntityList &list)
{
    for (int i = 0; i < list.count(); ++i) {
        const Entity *e = list.get(i);
        if (const auto *linear = dynamic_cast<const EntityLinear *>(e)) {
            for (const Point2F &p : linear->points_.points())
                if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                    return false;
        }
        if (const auto *text = dynamic_cast<const EntityText *>(e))
            if (!std::isfinite(text->position_.x()) || !std::isfinite(text->position_.y()))
                return false;
    }
    return true;
}

// Frame arguments are position, scale factor, drawing unit in mm, width and height in mm, file,
// maskless and an optional gid. Case 1 is reloaded below by index.
const RecordCase paperCases[] = {
    {"frame with the bottom mask",
     [](GFile *f) { new CadObject_papper({100, 200}, 50, 1, 210, 297, f, false); },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "papper"}, {"point-num", "100 200"},
                 {"scale_factor-num", "50"}, {"drawing_unit_in_mm-num", "1"},
                 {"papper_width_in_mm-num", "210"}, {"papper_height_in_mm-num", "297"},
                 {"papper_maskless-num", "0"}})},
    {"maskless frame, kept gid",
     [](GFile *f) { new CadObject_papper({-1.5, 0}, 100, 0.5, 420, 297.5, f, true, 17); },
     recordText({{"sys_GID-num", "17"}, {"type", "entity"}, {"entity", "papper"}, {"point-num", "-1.5 0"},
                 {"scale_factor-num", "100"}, {"drawing_unit_in_mm-num", "0.5"},
                 {"papper_width_in_mm-num", "420"}, {"papper_height_in_mm-num", "297.5"},
                 {"papper_maskless-num", "1"}})},
    {"paper space with targets, empty ones left out",
     [](GFile *f) {
         // The empty target is dropped on save and $$name$$_b.png is written as given. The space
         // writes its factor under scale-num, where the frame uses scale_factor-num.
         auto *space = new CadObject_papperSpace({0, 10}, 50, 1, 210, 297, f);
         space->targets_ = {"print/a.png", "", "$$name$$_b.png"};
     },
     recordText({{"sys_GID-num", "2"}, {"type", "entity"}, {"entity", "papper_space"}, {"point-num", "0 10"},
                 {"scale-num", "50"}, {"drawing_unit_in_mm-num", "1"}, {"papper_width_in_mm-num", "210"},
                 {"papper_height_in_mm-num", "297"}, {"target", "print/a.png"},
                 {"target", "$$name$$_b.png"}})},
    {"paper space without targets",
     [](GFile *f) { new CadObject_papperSpace({5, 5}, 20, 2, 100, 50, f, 9); },
     recordText({{"sys_GID-num", "9"}, {"type", "entity"}, {"entity", "papper_space"}, {"point-num", "5 5"},
                 {"scale-num", "20"}, {"drawing_unit_in_mm-num", "2"}, {"papper_width_in_mm-num", "100"},
                 {"papper_height_in_mm-num", "50"}})},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Papers, RecordRoundTrip, ::testing::ValuesIn(paperCases));

TEST_F(ObjectsTest, PaperFrameValuesSurviveReload)
{
    auto file = roundTrip(paperCases[1].build, paperCases[1].expected);
    auto *frame = dynamic_cast<CadObject_papper *>(file->objects_.get(0));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->gid_, 17);
    EXPECT_EQ(frame->point(0), QPointF(-1.5, 0));
    EXPECT_EQ(frame->scaleFactor_, 100);
    EXPECT_EQ(frame->drawingUnitInMm_, 0.5);
    EXPECT_EQ(frame->papperWidthInMm_, 420);
    EXPECT_EQ(frame->papperHeightInMm_, 297.5);
    EXPECT_TRUE(frame->maskless_);
}

TEST_F(ObjectsTest, PaperFrameDrawsMasksOutlineAndLabel)
{
    for (bool maskless : {false, true}) {
        SCOPED_TRACE(maskless);
        auto file = newFile(QStringLiteral("d.zrd"));
        UpdateLock lock;
        auto *frame = new CadObject_papper({0, 0}, 50, 1, 210, 297, file.get(), maskless);
        Shown shown;
        frame->display(shown.list, nullptr);
        // Thirteen entities: eight areas, four lines and the label.
        ASSERT_EQ(shown.list.count(), 13);
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(dynamic_cast<EntityArea *>(shown.list.get(i))) << i;
        // Left, bottom, right and top margins inside the sheet.
        EXPECT_EQ(polygonBox(shown.list.get(0)), Box2(0, 250, -14850, 0));
        // The bottom mask is 3250 = 65 mm × 50 with the mask and 500 = 10 mm × 50 without it. The
        // side and top margins are 250 = 5 mm × 50.
        const double bottom = maskless ? 500 : 3250;
        EXPECT_EQ(polygonBox(shown.list.get(1)), Box2(250, 10250, -14850, -14850 + bottom));
        EXPECT_EQ(polygonBox(shown.list.get(2)), Box2(10250, 10500, -14850, 0));
        EXPECT_EQ(polygonBox(shown.list.get(3)), Box2(0, 10500, -250, 0));
        // The shade: top band above the sheet, right band over the corners.
        EXPECT_EQ(polygonBox(shown.list.get(4)), Box2(0, 10500, 0, 1000));
        // The shade is 1000 = 20 mm × 50 wide and reaches 1000 below the sheet's bottom edge at
        // -14850, down to -15850.
        EXPECT_EQ(polygonBox(shown.list.get(5)), Box2(10500, 11500, -15850, 1000));
        for (int i = 8; i < 12; ++i)
            EXPECT_TRUE(dynamic_cast<EntityLine *>(shown.list.get(i))) << i;
        // The inner frame lines sit on the margins: the top one at y = -250, the right one at x =
        // 10250 running down to the bottom mask.
        EXPECT_EQ(polygonBox(shown.list.get(8)), Box2(250, 10250, -250, -250));
        EXPECT_EQ(polygonBox(shown.list.get(9)), Box2(10250, 10250, -14850 + (maskless ? 500 : 3250), -250));
        auto *label = dynamic_cast<EntityText *>(shown.list.get(12));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text_, QStringLiteral("factor: 50 drawing units [mm]: 1 papper width [mm]: 210 "
                                               "papper height [mm]: 297"));
        // The label sits 1000 to the left of and 1000 below the sheet's bottom-left corner.
        EXPECT_EQ(label->position_, Point2F(-1000, -15850));
    }
}

TEST_F(ObjectsTest, PaperFrameA4BoundHitAndInfo)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *frame = new CadObject_papper({0, 0}, 50, 1, 420, 100, file.get(), false);
    // a4Bound uses 210 by 297 mm at the frame's factor, whatever width and height the frame has
    // (here 420 by 100).
    EXPECT_EQ(frame->a4Bound(), Box2(0, 10500, -14850, 0));
    auto *other = new CadObject_papper({100, 200}, 50, 1, 210, 297, file.get(), false);
    EXPECT_EQ(other->info(), QStringLiteral("xy: 100 200"));
    const Canvas canvas(0.001, 4000.0);    // 2 paper mm = 2 units
    // Hits are judged around the insertion point (100,200) alone. (102,198) is 2 units off on each
    // axis and is hit; (102.1,200) is 2.1 off in x and is missed, though it lies on the top edge.
    EXPECT_EQ(other->isTouched(canvas, {102, 198}), 1);
    EXPECT_EQ(other->isTouched(canvas, {102.1, 200}), 2);
    EXPECT_EQ(other->isTouched(canvas, {5000, -5000}), 2);    // inside the sheet
    // A negative zoom gives the same hit as the positive one. At zoom 0, only the exact insertion
    // point is hit.
    EXPECT_EQ(other->isTouched(Canvas(-0.001, 4000.0), {102, 198}), 1);
    EXPECT_EQ(other->isTouched(Canvas(0.0, 4000.0), {100, 200}), 1);
    EXPECT_EQ(other->isTouched(Canvas(0.0, 4000.0), {100.5, 200}), 2);
    // Frames are not copied: clone gives null.
    EXPECT_EQ(frame->clone(), nullptr);
}

TEST_F(ObjectsTest, PaperRecordsFallBackToTheSettings)
{
    PaperSettings restore;
    CadSettings *s = CadSettings::instance();
    // Distinct values, so each fallback shows which setting it came from.
    s->papperFactor_ = 25;
    s->drawingUnitInMm_ = 2;
    s->papperWidthInMm_ = 297;
    s->papperHeightInMm_ = 210;
    // The records give the factor under a key without -num, give no factor at all, give a point
    // without -num (that record is dropped), and give a paper space with a non-number scale and an
    // empty target.
    auto file = open(QStringLiteral("p.zrd"),
                     recordText({{"type", "entity"}, {"entity", "papper"}, {"point-num", "1 2"},
                                 {"scale_factor", "70"}, {"papper_maskless-num", "1"}})
                         + recordText({{"type", "entity"}, {"entity", "papper"}, {"point-num", "1 2"},
                                       {"papper_maskless-num", "0"}})
                         + recordText({{"type", "entity"}, {"entity", "papper"}, {"point", "1 2"}})
                         + recordText({{"type", "entity"}, {"entity", "papper_space"}, {"point-num", "3 4"},
                                       {"scale", "x"}, {"target", "one.png"}, {"target", ""},
                                       {"target", "two.png"}}));
    ASSERT_EQ(file->objects_.count(), 3);
    auto *first = dynamic_cast<CadObject_papper *>(file->objects_.get(0));
    auto *second = dynamic_cast<CadObject_papper *>(file->objects_.get(1));
    auto *space = dynamic_cast<CadObject_papperSpace *>(file->objects_.get(2));
    ASSERT_TRUE(first && second && space);
    EXPECT_EQ(first->scaleFactor_, 25);    // a text value is no number
    EXPECT_EQ(first->drawingUnitInMm_, 2);
    EXPECT_EQ(first->papperWidthInMm_, 297);
    EXPECT_EQ(first->papperHeightInMm_, 210);
    EXPECT_TRUE(first->maskless_);
    EXPECT_FALSE(second->maskless_);
    // The space's non-number scale also falls back to the factor setting, 25.
    EXPECT_EQ(space->scale_, 25);
    EXPECT_EQ(space->point(0), QPointF(3, 4));
    // The empty target is left out.
    EXPECT_EQ(space->targets_, (QList<QByteArray>{"one.png", "two.png"}));
}

TEST_F(ObjectsTest, PaperKindsWithDegenerateValuesDrawNoNaN)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    // Each row is factor, drawing unit, width and height: a zero unit, a zero factor, extreme
    // magnitudes and a negative factor.
    const double values[][4] = {{50, 0, 210, 297}, {0, 0, 210, 297}, {1e300, 1e-300, 1e300, 1}, {-50, 1, 210, 297}};
    for (const auto &v : values) {
        auto *frame = new CadObject_papper({0, 0}, v[0], v[1], v[2], v[3], file.get(), false);
        auto *space = new CadObject_papperSpace({0, 0}, v[0], v[1], v[2], v[3], file.get());
        space->targets_ = {"t.png"};
        Shown shown;
        frame->display(shown.list, nullptr);
        space->display(shown.list, nullptr);
        EXPECT_TRUE(allFinite(shown.list)) << v[0] << " " << v[1];
        // Something is still drawn for every row.
        EXPECT_GE(shown.list.count(), 2);
    }
}

TEST_F(ObjectsTest, PaperSpaceDrawsOutlineAndOneLabelLinePerValueAndTarget)
{
    auto file = newFile(QStringLiteral("d.zrd"));
    UpdateLock lock;
    auto *space = new CadObject_papperSpace({10, 20}, 50, 1, 210, 297, file.get());
    space->targets_ = {"a.png", "b.png", "c.png"};
    Shown shown;
    space->display(shown.list, nullptr);
    // Eleven entities: the first two are the top and right edges, and entities 4 to 10 are the
    // label lines.
    ASSERT_EQ(shown.list.count(), 11);
    // From (10,20), the sheet spans 10500 by 14850. The top edge lies at y = 20, and the right
    // edge at x = 10510 runs down to 20 - 14850 = -14830.
    EXPECT_EQ(polygonBox(shown.list.get(0)), Box2(10, 10510, 20, 20));
    EXPECT_EQ(polygonBox(shown.list.get(1)), Box2(10510, 10510, -14830, 20));
    // Label lines start 2.0 below the anchor and step down by 1.5. The first target carries the
    // "targets: " prefix, and further targets stand alone.
    const double offsets[] = {-2.0, -3.5, -5.0, -6.5, -8.0, -9.5, -11.0};
    const char *texts[] = {"scale: 50", "drawing units [mm]: 1", "papper width [mm]: 210",
                           "papper height [mm]: 297", "targets: a.png", "b.png", "c.png"};
    for (int i = 0; i < 7; ++i) {
        auto *label = dynamic_cast<EntityText *>(shown.list.get(4 + i));
        ASSERT_TRUE(label) << i;
        EXPECT_EQ(label->text_, QString::fromLatin1(texts[i]));
        // Every label shares the sheet's bottom-left corner and differs only by its offset.
        EXPECT_EQ(label->position_, Point2F(10, -14830));
        EXPECT_EQ(label->offset_, Vector2F(0, offsets[i]));
    }
    const Canvas canvas(0.001, 4000.0);
    // The space is hit near its insertion point but not inside the sheet.
    EXPECT_EQ(space->isTouched(canvas, {11, 19}), 1);
    EXPECT_EQ(space->isTouched(canvas, {100, -100}), 2);
    EXPECT_EQ(space->info(), QStringLiteral("DISPLAY NOT DEFINED"));
    EXPECT_EQ(space->clone(), nullptr);
}

TEST_F(ObjectsTest, PaperSpaceTargetsText)
{
    CadObject_papperSpace space({0, 0}, 50, 1, 210, 297, nullptr);
    const struct
    {
        const char *text;
        QList<QByteArray> targets;
    } cases[] = {
        {"a.png|b.png", {"a.png", "b.png"}},
        {"a.png|b.png|", {"a.png", "b.png"}},
        {"a.png||b.png", {"a.png", "b.png"}},
        {"|a.png", {"a.png"}},
        {"", {}},
        {"\xc3\xa4.png", {"\xc3\xa4.png"}},
    };
    // The text is split at '|' with empty parts dropped. Leading, trailing and doubled separators
    // vanish, an empty text gives no targets, and non-ASCII UTF-8 comes back as the same bytes.
    for (const auto &c : cases) {
        space.setTargetsText(QString::fromUtf8(c.text));
        EXPECT_EQ(space.targets_, c.targets) << c.text;
    }
    space.targets_ = {"x", "y"};
    // targetsText joins the targets with '|'.
    EXPECT_EQ(space.targetsText(), QStringLiteral("x|y"));
}

TEST_F(ObjectsTest, PaperSpaceExchangesTheSettings)
{
    PaperSettings restore;
    CadObject_papperSpace source({0, 0}, 75, 2, 594, 420, nullptr);
    source.targets_ = {"one.png", "two.png"};
    // captureSymbology writes the factor, unit, width and height into the settings, and the
    // targets joined by '|' into printFiles_.
    source.captureSymbology();
    const CadSettings *s = CadSettings::instance();
    EXPECT_EQ(s->papperFactor_, 75);
    EXPECT_EQ(s->printFiles_, QStringLiteral("one.png|two.png"));
    CadObject_papperSpace target({0, 0}, 1, 1, 1, 1, nullptr);
    // setSymbology reads all of them back, splitting printFiles_ into targets again.
    target.setSymbology();
    EXPECT_EQ(target.scale_, 75);
    EXPECT_EQ(target.drawingUnitInMm_, 2);
    EXPECT_EQ(target.papperWidthInMm_, 594);
    EXPECT_EQ(target.papperHeightInMm_, 420);
    EXPECT_EQ(target.targets_, source.targets_);
}
