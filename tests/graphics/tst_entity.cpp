/*
 * Tests how entities turn into plain drawing elements by drawing each one on EntityRecorder, a
 * Canvas that copies every plain element it accepts and declines symbols so that they expand into
 * parts it can record. The canvas scale maps model to paper coordinates, while widths, text
 * heights and offsets given in millimetres come out as paper metres. Further tests cover style
 * changes, scale ranges, the size factor of point symbols, box and image forms, culling against
 * the recorder's clip box, and the wrapping and cursor mark of Entity2Text. That last group goes
 * through Layout, which builds a paragraph column from strings and draws it at once.
 */
#include "OrxCanvas.h"
#include "OrxElementEx.h"
#include "OrxEnPoint.h"
#include "OrxEntity2Text.h"
#include "OrxEntityBox.h"
#include "OrxEntityEnLinear.h"
#include "OrxEntityImage.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPoint.h"
#include "OrxEntityText.h"
#include "OrxPgraphColEditor.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"
#include "OrxSymbol.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <memory>
#include <vector>

using namespace Orx;

namespace {

// Keeps a copy of every plain element it is offered and the sizes of the
// placed symbols; declines expandable elements so that they expand. Texts
// measure one charWidth per character.
class EntityRecorder : public Canvas
{
public:
    explicit EntityRecorder(double scale = 1.0) : Canvas(scale, 1.0) {}

    // Returning true tells the caller the element was drawn; symbols are declined after their size
    // factor is noted, so that they expand and their parts come back here as lines and circles.
    bool drawElement(const Element &element) override
    {
        switch (element.type()) {
        case Element::TypeLine:
            keep<ElemLine>(element);
            return true;
        case Element::TypeCircle:
            keep<ElemCircle>(element);
            return true;
        case Element::TypeArea:
            keep<ElemArea>(element);
            return true;
        case Element::TypeText:
            keep<ElemText>(element);
            return true;
        case Element::TypePixmap:
            keep<ElemPixmap>(element);
            return true;
        case Element::TypeBox:
            keep<ElemBox>(element);
            return true;
        case Element::TypeSymbol:
            symbolSizes.push_back(static_cast<const ElexSymbol &>(element).size_);
            return false;
        default:
            return false;
        }
    }

    // Non-text elements measure 1.0; a text measures its code point count times charWidth, so
    // "abc" is 0.003 at the default.
    double textWidth(const Element &element) override
    {
        if (element.type() != Element::TypeText)
            return 1.0;
        return codePointCount(static_cast<const ElemText &>(element).text_) * charWidth;
    }

    // Returns false when no clip is set, leaving the box untouched.
    bool paperClipBox(Box2 *box) const override
    {
        if (hasClip)
            *box = clip;
        return hasClip;
    }

    // Copies through the concrete type, so a recorded element stays valid after the caller's
    // temporary is gone.
    template <class T>
    void keep(const Element &element)
    {
        elements.push_back(std::make_unique<T>(static_cast<const T &>(element)));
    }

    // Filters by dynamic type and keeps the order in which the elements arrived.
    template <class T>
    std::vector<const T *> all() const
    {
        std::vector<const T *> result;
        for (const auto &e : elements) {
            if (auto *t = dynamic_cast<const T *>(e.get()))
                result.push_back(t);
        }
        return result;
    }

    std::vector<std::unique_ptr<Element>> elements;
    std::vector<double> symbolSizes;
    // One millimetre of paper per character by default.
    double charWidth = 0.001;
    bool hasClip = false;
    Box2 clip;
};

constexpr double eps = 1e-12;

TEST(EntityLine, SolidLineInPaperMetres)
{
    EntityLine line(Color(Color::red), 0.5, nullptr);
    line.points_.append(Point2F(0, 0));
    EntityRecorder one(0.01);
    line.draw(one);
    // A single point gives a line no length, so nothing is offered.
    EXPECT_TRUE(one.elements.empty()) << "one point draws nothing";

    line.points_.append(Point2F(10, 0));
    line.points_.append(Point2F(10, 10));
    EntityRecorder c(0.01);
    line.draw(c);
    const auto lines = c.all<ElemLine>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->color_, Color(Color::red));
    // The 0.5 mm width becomes 0.0005 paper metres, and (10, 0) at scale 0.01 becomes x 0.1.
    EXPECT_NEAR(lines[0]->width_, 0.0005, eps);
    ASSERT_EQ(lines[0]->line_.count(), 3);
    EXPECT_NEAR(lines[0]->line_.points().get(1).x(), 0.1, eps);
    EXPECT_NEAR(lines[0]->line_.points().get(2).y(), 0.1, eps);
}

TEST(EntityLine, TwoPointsAndDashedStyle)
{
    // The two-point constructor takes a shared line style of the given width rather than owning
    // one, and takes the colour from the entity.
    EntityLine two(Point2F(1, 2), Point2F(3, 4), Color(Color::blue), 1.0);
    ASSERT_EQ(two.points_.count(), 2);
    EXPECT_FALSE(two.points_.closed());
    // The style of its width, shared, and its own colour.
    EXPECT_FALSE(two.ownsStyle_);
    EXPECT_EQ(two.style_, Style::sharedLine(1.0, 0));
    EXPECT_EQ(two.lineColor(*two.style_->features_.get(0)->asLine()), Color(Color::blue));

    // 100 mm of dashes: many pieces, all in the feature's colour.
    EntityLine dashed(Style::createLineByName(Color(Color::green), 0.25, "dashed", "d"), true, nullptr);
    dashed.points_.append(Point2F(0, 0));
    dashed.points_.append(Point2F(0.1, 0));
    EntityRecorder c(1.0);
    dashed.draw(c);
    const auto pieces = c.all<ElemLine>();
    // 100 mm of dashed line must break into more than ten pieces.
    EXPECT_GT(pieces.size(), 10u);
    for (const ElemLine *piece : pieces)
        EXPECT_EQ(piece->color_, Color(Color::green));
}

TEST(EntityLine, StyleChangeRecolours)
{
    const StyleChange change(Color(Color::magenta), 1.0);
    EntityLine line(Color(Color::red), 0.5, &change);
    line.points_.append(Point2F(0, 0));
    line.points_.append(Point2F(10, 0));
    EntityRecorder c(0.01);
    line.draw(c);
    const auto lines = c.all<ElemLine>();
    ASSERT_EQ(lines.size(), 1u);
    // The change's magenta replaces the entity's red.
    EXPECT_EQ(lines[0]->color_, Color(Color::magenta));
}

TEST(EntityArea, OnePointFillsWithoutOutline)
{
    // A line style given an area feature with alpha 128; the outline needs at least two points,
    // the fill does not.
    auto *style = Style::createLine(Color(Color::black), 0.5, "a", 0);
    style->features_.add(new SfeatArea(Color(Color::yellow), 128));
    EntityArea area(style, true, nullptr);
    area.points_.append(Point2F(5, 5));
    EntityRecorder c(0.01);
    area.draw(c);
    EXPECT_TRUE(c.all<ElemLine>().empty());
    const auto fills = c.all<ElemArea>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->alpha_, 128);
    EXPECT_EQ(fills[0]->color_, Color(Color::yellow));
    ASSERT_EQ(fills[0]->area_.count(), 1);
    // (5, 5) at scale 0.01 is 0.05.
    EXPECT_NEAR(fills[0]->area_.points().get(0).x(), 0.05, eps);
}

TEST(EntityText, WithoutStyle)
{
    // With no style the text is black, 2.5 mm high and not bold, and it is placed at (100, 200) ×
    // 0.01 = (1, 2).
    EntityText text("abc", Point2F(100, 200), 0, 0, Angle(), Vector2F(), nullptr);
    EXPECT_TRUE(text.bound_.contains(Point2F(100, 200)));
    EntityRecorder c(0.01);
    text.draw(c);
    const auto texts = c.all<ElemText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text_, "abc");
    EXPECT_EQ(texts[0]->color_, Color(Color::black));
    EXPECT_NEAR(texts[0]->height_, 0.0025, eps);
    EXPECT_FALSE(texts[0]->bold_);
    EXPECT_NEAR(texts[0]->position_.x(), 1.0, eps);
    EXPECT_NEAR(texts[0]->position_.y(), 2.0, eps);
}

TEST(EntityText, OffsetTurnsWithTheTextOnce)
{
    const Angle up = Angle::fromDegrees(90);
    // The offset (2, 0) mm turned a quarter becomes (0, 2) mm, that is 0.002 paper metres, and is
    // not multiplied by the scale.
    EntityText plain("t", Point2F(0, 0), 0, 0, up, Vector2F(2, 0), nullptr);
    EntityRecorder c(0.01);
    plain.draw(c);
    ASSERT_EQ(c.all<ElemText>().size(), 1u);
    EXPECT_NEAR(c.all<ElemText>()[0]->position_.x(), 0.0, eps);
    EXPECT_NEAR(c.all<ElemText>()[0]->position_.y(), 0.002, eps);

    // A styled text lands at the same place (the offset is not doubled).
    EntityText styled("t", Point2F(0, 0), 0, 0, Style::createText(Color(Color::red), 3.0, "", true), true,
                      up, Vector2F(2, 0), nullptr, false);
    EntityRecorder s(0.01);
    styled.draw(s);
    const auto texts = s.all<ElemText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0]->position_.x(), 0.0, eps);
    EXPECT_NEAR(texts[0]->position_.y(), 0.002, eps);
    EXPECT_NEAR(texts[0]->height_, 0.003, eps);
    EXPECT_TRUE(texts[0]->bold_);
    EXPECT_EQ(texts[0]->color_, Color(Color::red));

    // y runs to the left of the direction.
    EntityText side("t", Point2F(0, 0), 0, 0, Angle(), Vector2F(0, 2), nullptr);
    EntityRecorder l(1.0);
    side.draw(l);
    EXPECT_NEAR(l.all<ElemText>()[0]->position_.y(), 0.002, eps);
}

TEST(EntityText, MetricHeightAndScaleVisibility)
{
    // The feature is visible only between scales 100 and 500; the last constructor argument true
    // makes the 2.0 height model units, so at 1 : 100 it is 0.02 paper metres.
    Style *style = Style::createText(Color(Color::black), 2.0, "", false);
    style->features_.get(0)->scaleMin_ = 100;
    style->features_.get(0)->scaleMax_ = 500;
    EntityText text("t", Point2F(0, 0), 0, 0, style, true, Angle(), Vector2F(), nullptr, true);
    EntityRecorder visible(0.01);     // 1 : 100
    text.draw(visible);
    ASSERT_EQ(visible.all<ElemText>().size(), 1u);
    EXPECT_NEAR(visible.all<ElemText>()[0]->height_, 0.02, eps);   // 2 model units
    // 1 : 99 lies outside the 100..500 range, so the text is dropped.
    EntityRecorder hidden(1.0 / 99);
    text.draw(hidden);
    EXPECT_TRUE(hidden.elements.empty());
}

// One row of the size table: the point's size argument, the canvas scale and the symbol factor
// expected.
struct PointSizeCase
{
    double size;
    double scale;
    double expected;
};

class EntityPointSize : public ::testing::TestWithParam<PointSizeCase>
{
};

TEST_P(EntityPointSize, SymbolFactor)
{
    const PointSizeCase &c = GetParam();
    EntityPoint point(Point2F(1, 1), Style::createMarker(Color(Color::red), 1, 3.0, "m"), true, 0, Angle(),
                      nullptr, c.size);
    EntityRecorder canvas(c.scale);
    point.draw(canvas);
    ASSERT_EQ(canvas.symbolSizes.size(), 1u);
    EXPECT_NEAR(canvas.symbolSizes[0], c.expected, 1e-9);
    // The marker's circle (diameter 3 mm) follows the factor.
    const auto circles = canvas.all<ElemCircle>();
    ASSERT_EQ(circles.size(), 1u);
    // The 3 mm marker has a 1.5 mm radius, multiplied by the factor.
    EXPECT_NEAR(circles[0]->radius_, 0.0015 * c.expected, 1e-12);
    EXPECT_TRUE(circles[0]->fill_);
}

INSTANTIATE_TEST_SUITE_P(Table, EntityPointSize, ::testing::Values(
    PointSizeCase{-1.0, 0.01, 1.0},
    PointSizeCase{0.0, 0.01, 1.0},
    PointSizeCase{-5.0, 0.01, 1.0},
    PointSizeCase{2.0, 0.01, 20.0},
    PointSizeCase{2.0, 0.001, 2.0}));

TEST(EntityPoint, FromEnPointDrawsAtSizeOne)
{
    // The anchor is (10, 0) plus 5 paper mm, so its place depends on the scale and the point has
    // no fixed bound.
    const EnPointMmRel at(Point2F(10, 0), Vector2F(5, 0));
    EntityPoint point(at, Style::createMarker(Color(Color::red), 0, 2.0, "m"), true, 3, Angle(), nullptr);
    EXPECT_TRUE(point.bound_.isEmpty());
    EntityRecorder canvas(0.01);
    point.draw(canvas);
    ASSERT_EQ(canvas.symbolSizes.size(), 1u);
    EXPECT_EQ(canvas.symbolSizes[0], 1.0);
    // 5 paper mm at 1 : 100 is half a model unit.
    const auto circles = canvas.all<ElemCircle>();
    ASSERT_EQ(circles.size(), 1u);
    // At 1 : 100, 5 mm is 0.5 model units, so x is 10.5 × 0.01 = 0.105.
    EXPECT_NEAR(circles[0]->center_.x(), 10.5 * 0.01, 1e-12);
}

TEST(EnPoint, DeletedThroughTheBase)
{
    std::unique_ptr<EnPoint> p(new EnPointMmRel(Point2F(1, 2), Vector2F(3, 4)));
    std::unique_ptr<EnPoint> copy(p->clone());
    const Point2F q = copy->point(Canvas(0.5, 1.0));
    // The millimetre offset is divided by the scale and by 1000: 3 / 0.5 / 1000 = 0.006.
    EXPECT_NEAR(q.x(), 1 + 3 / 0.5 / 1000, eps);
    EXPECT_NEAR(q.y(), 2 + 4 / 0.5 / 1000, eps);
    // An EnPointXy point ignores the canvas.
    EXPECT_EQ(EnPointXy(Point2F(7, 8)).point(Canvas(3, 1)), Point2F(7, 8));
}

TEST(EntityBox, AlignedCorners)
{
    // The vector (0.5, 0.5) aligns the 4 × 2 box on its centre: corners (10 − 2, 10 − 1) and (10 +
    // 2, 10 + 1), kept in model units.
    EntityBox box(Point2F(10, 10), Vector2F(0.5, 0.5), 4, 2, 0, 0.1, false);
    EntityRecorder c(0.01);
    box.draw(c);
    const auto boxes = c.all<ElemBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->corner1_, Point2F(8, 9));
    EXPECT_EQ(boxes[0]->corner2_, Point2F(12, 11));
    EXPECT_FALSE(boxes[0]->relative_);
    EXPECT_EQ(boxes[0]->color_, Color(Color::black));

    // Relative corners are measured from the origin: with alignment (0, 1) the box spans x 0 to 4
    // and y −2 to 0; the fifth argument 1 gives brown, where 0 gave black.
    EntityBox relative(Point2F(10, 10), Vector2F(0, 1), 4, 2, 1, 0.1, true);
    EntityRecorder r(0.01);
    relative.draw(r);
    const auto rel = r.all<ElemBox>();
    ASSERT_EQ(rel.size(), 1u);
    EXPECT_EQ(rel[0]->corner1_, Point2F(0, -2));
    EXPECT_EQ(rel[0]->corner2_, Point2F(4, 0));
    EXPECT_EQ(rel[0]->origin_, Point2F(10, 10));
    EXPECT_TRUE(rel[0]->relative_);
    EXPECT_EQ(rel[0]->color_, Color(Color::brown));
}

TEST(EntityImage, Forms)
{
    // A null pixmap draws nothing.
    EntityImage empty(Box2(0, 10, 0, 5), static_cast<QPixmap *>(nullptr), false);
    EntityRecorder none(0.01);
    empty.draw(none);
    EXPECT_TRUE(none.elements.empty());

    QImage image(4, 4, QImage::Format_RGB32);
    EntityImage imaged(Box2(0, 10, 0, 5), &image);
    EntityRecorder c(0.01);
    imaged.draw(c);
    const auto pixmaps = c.all<ElemPixmap>();
    ASSERT_EQ(pixmaps.size(), 1u);
    EXPECT_EQ(pixmaps[0]->image_, &image);
    // Corner 2 of the frame is (10, 5) × 0.01.
    EXPECT_NEAR(pixmaps[0]->frame_.corner(2).x(), 0.1, eps);
    EXPECT_NEAR(pixmaps[0]->frame_.corner(2).y(), 0.05, eps);

    auto *pixmap = new QPixmap(4, 4);
    EntityImage owned(Box2(0, 10, 0, 5), pixmap, true);
    // A triangular clip in model units; it arrives closed and scaled, with (5, 0) at 0.05.
    owned.addClip(Point2FCol{Point2F(0, 0), Point2F(5, 0), Point2F(5, 5)});
    EntityRecorder p(0.01);
    owned.draw(p);
    const auto clipped = p.all<ElemPixmap>();
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0]->pixmap_, pixmap);
    EXPECT_NEAR(clipped[0]->opacity_, 0.3, eps);
    ASSERT_EQ(clipped[0]->clip_.size(), 1);
    EXPECT_TRUE(clipped[0]->clip_[0].closed());
    EXPECT_NEAR(clipped[0]->clip_[0].points().get(1).x(), 0.05, eps);
    // Replacing an owned pixmap with another owned one.
    owned.setImage(new QPixmap(2, 2), true);   // the old one is deleted (checked by the sanitizer)
}

TEST(EntityEnLinear, PlateKeepsItsPaperSize)
{
    EntityEnLinear plate(Color(Color::lgray), Color(Color::red), 0);
    // All three points share one anchor and differ only by ±1 mm paper offsets, so the plate is 2
    // mm wide at every scale.
    plate.addPoint(Point2F(10, 10), Vector2F(-1, -1));
    plate.addPoint(Point2F(10, 10), Vector2F(1, -1));
    plate.addPoint(Point2F(10, 10), Vector2F(1, 1));
    for (double scale : {0.01, 0.1}) {
        EntityRecorder c(scale);
        plate.draw(c);
        const auto areas = c.all<ElemArea>();
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0]->color_, Color(Color::lgray));
        ASSERT_EQ(areas[0]->area_.count(), 3);
        // 2 paper mm wide at every scale.
        EXPECT_NEAR(areas[0]->area_.points().get(1).x() - areas[0]->area_.points().get(0).x(), 0.002, 1e-12);
    }
}

TEST(EntityCulling, OffSurfaceEntitiesBuildNoElements)
{
    EntityRecorder c(1.0);
    c.hasClip = true;
    // At scale 1 the clip covers model 0..1 in both axes.
    c.clip = Box2(0, 1, 0, 1);

    EntityLine far(Color(Color::red), 0.5, nullptr);
    far.points_.append(Point2F(5, 5));
    far.points_.append(Point2F(6, 5));
    far.draw(c);
    EntityPoint farPoint(Point2F(5, 5), Style::createMarker(Color(Color::red), 1, 3.0, "m"), true, 0, Angle(),
                         nullptr, -1.0);
    farPoint.draw(c);
    EntityText farText("far", Point2F(5, 5), 0, 0, Angle(), Vector2F(), nullptr);
    farText.draw(c);
    EXPECT_TRUE(c.elements.empty());

    // A wide line just off the surface still reaches it.
    EntityLine near(Color(Color::red), 10.0, nullptr);    // 10 mm wide
    near.points_.append(Point2F(0, 1.004));
    near.points_.append(Point2F(1, 1.004));
    near.draw(c);
    // The 1.5 mm marker radius reaches from x 1.001 back to 0.9995, inside the clip.
    EntityPoint nearPoint(Point2F(1.001, 0.5), Style::createMarker(Color(Color::red), 1, 3.0, "m"), true, 0,
                          Angle(), nullptr, -1.0);
    nearPoint.draw(c);
    EXPECT_EQ(c.all<ElemLine>().size(), 1u);
    EXPECT_EQ(c.all<ElemCircle>().size(), 1u);
}

// ---- paragraph layout ----

// A box of the given paper size (scale 1) holding the paragraphs of form:
// paragraphs separated by "/", runs by "|".
struct Layout
{
    // Each "|" piece of a paragraph becomes its own text run; the three cursor arguments pick a
    // paragraph, a run in it and a character position, and −1 leaves the cursor unset.
    Layout(const QStringList &paragraphs, double width, double height, int cursorParagraph = -1,
           int cursorItem = -1, int cursorPos = -1)
    {
        auto *col = new PgraphCol;
        for (const QString &p : paragraphs) {
            auto *paragraph = new Pgraph;
            for (const QString &run : p.split(QLatin1Char('|')))
                paragraph->add(new PgraphItemText(run));
            col->add(paragraph);
        }
        if (cursorParagraph >= 0)
            col->get(cursorParagraph)->get(cursorItem)->cursorPos_ = cursorPos;
        // The box runs from the origin to (width, height), and the whole layout is drawn at once
        // at scale 1.
        entity = std::make_unique<Entity2Text>(col, Point2F(0, 0), Point2F(width, height), 0, 0, nullptr,
                                               false, nullptr, false);
        entity->draw(canvas);
    }

    // The drawn texts in the order they were recorded.
    QStringList texts() const
    {
        QStringList result;
        for (const ElemText *t : canvas.all<ElemText>())
            result << t->text_;
        return result;
    }

    EntityRecorder canvas{1.0};
    std::unique_ptr<Entity2Text> entity;
};

TEST(Entity2Text, Chunks)
{
    // A single space ends a chunk and stays with it; an empty string still gives one empty chunk.
    EXPECT_EQ(Entity2Text::chunks("ab cd ef"), QStringList({"ab ", "cd ", "ef"}));
    EXPECT_EQ(Entity2Text::chunks("a  b c"), QStringList({"a  b ", "c"}));
    EXPECT_EQ(Entity2Text::chunks(""), QStringList({""}));
    EXPECT_EQ(Entity2Text::chunks("  x"), QStringList({"  x"}));
    EXPECT_EQ(Entity2Text::chunks("\xf0\x9f\x98\x80 z"), QStringList({"\xf0\x9f\x98\x80 z"}));
}

TEST(Entity2Text, WrapsAtChunksAndMarksParagraphEnds)
{
    // Run size 1 mm: line unit 0.001 m; characters 0.001 m wide. The box is
    // 0.0105 m wide, 0.0095 m after the half-unit inset on each side.
    Layout l({"aaa bbb ccc ddd", "x|y"}, 0.0105, 0.1);
    // 9.5 mm holds 9 one-millimetre characters: "aaa bbb " takes 8, adding "ccc " would make 12,
    // so the line wraps; "<<" ends each paragraph.
    EXPECT_EQ(l.texts(), QStringList({"aaa bbb ", "ccc ddd<<", "x", "y<<"}));
    const auto texts = l.canvas.all<ElemText>();
    ASSERT_EQ(texts.size(), 4u);
    const double top = 0.1 - 0.0005;
    EXPECT_NEAR(texts[0]->position_.x(), 0.0005, eps);
    EXPECT_NEAR(texts[0]->position_.y(), top, eps);
    // Lines are 1.3 line units apart: 0.0013.
    EXPECT_NEAR(texts[1]->position_.y(), top - 0.0013, eps);
    // Each paragraph starts on a new line; a run on the same line starts
    // one line unit after the previous one.
    EXPECT_NEAR(texts[2]->position_.y(), top - 2 * 0.0013, eps);
    // "y" follows "x" (0.001 wide) by one more line unit, after the 0.0005 inset.
    EXPECT_NEAR(texts[3]->position_.x(), 0.0005 + 0.001 + 0.001, eps);
    EXPECT_NEAR(texts[3]->position_.y(), texts[2]->position_.y(), eps);
}

TEST(Entity2Text, WideChunkStandsAlone)
{
    // Only 4 mm is available, so a chunk wider than that gets a line of its own instead of being
    // split.
    Layout l({"xx verylongword b"}, 0.005, 0.1);
    EXPECT_EQ(l.texts(), QStringList({"xx ", "verylongword ", "b<<"}));
}

TEST(Entity2Text, NarrowAndNegativeBoxes)
{
    // Narrower than the line unit: not shrunk, so the text starts at x 0.
    Layout narrow({"ab"}, 0.0005, 0.1);
    ASSERT_EQ(narrow.canvas.all<ElemText>().size(), 1u);
    EXPECT_NEAR(narrow.canvas.all<ElemText>()[0]->position_.x(), 0.0, eps);

    // A negative width lays out with an available width of 1.0 (no wraps).
    Layout negative({"aaa bbb ccc"}, -0.01, 0.1);
    EXPECT_EQ(negative.texts(), QStringList({"aaa bbb ccc<<"}));
}

TEST(Entity2Text, CursorMarkOncePerCursor)
{
    // Cursor after "aaa bbb " (position 8), the end of the first line.
    Layout l({"aaa bbb ccc"}, 0.0105, 0.1, 0, 0, 8);
    const auto lines = l.canvas.all<ElemLine>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->color_, Color(Color::blue));
    EXPECT_NEAR(lines[0]->line_.points().get(0).x(), 0.0005 + 8 * 0.001, eps);
    EXPECT_NEAR(lines[0]->width_, 0.001 / 15, eps);

    // On the second line, measured from its start.
    Layout second({"aaa bbb ccc"}, 0.0105, 0.1, 0, 0, 9);
    const auto marks = second.canvas.all<ElemLine>();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0]->line_.points().get(0).x(), 0.0005 + 0.001, eps);
    const double y = 0.1 - 0.0005 - 0.0013;
    EXPECT_NEAR(marks[0]->line_.points().get(0).y(), y + 0.0005, eps);
    EXPECT_NEAR(marks[0]->line_.points().get(1).y(), y - 0.0017, eps);
}

TEST(Entity2Text, CursorMeasuredInTheRunsOwnSize)
{
    auto *col = new PgraphCol;
    auto *paragraph = new Pgraph;
    auto *big = new PgraphItemText("BB");
    // Size 4 for the first run; the second keeps the default, whose characters are 1 mm high here.
    big->size_ = 4;
    auto *small = new PgraphItemText("ss");
    small->cursorPos_ = 1;
    paragraph->add(big);
    paragraph->add(small);
    col->add(paragraph);
    Entity2Text entity(col, Point2F(0, 0), Point2F(1, 1), 0, 0, nullptr, false, nullptr, false);

    // Widths proportional to the height: the mark must sit one small
    // character into the small run.
    class Proportional : public EntityRecorder
    {
    public:
        // Width grows with text height, so characters of the two runs differ in width and the
        // mark's place shows which size was used to measure it.
        double textWidth(const Element &element) override
        {
            const auto &t = static_cast<const ElemText &>(element);
            return codePointCount(t.text_) * t.height_;
        }
    } canvas;
    entity.draw(canvas);
    const auto texts = canvas.all<ElemText>();
    ASSERT_EQ(texts.size(), 2u);
    const auto marks = canvas.all<ElemLine>();
    ASSERT_EQ(marks.size(), 1u);
    // One small character past the start of the small run.
    EXPECT_NEAR(marks[0]->line_.points().get(0).x(), texts[1]->position_.x() + 0.001, eps);
}

} // namespace
