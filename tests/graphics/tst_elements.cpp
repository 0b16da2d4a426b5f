/*
 * Tests the expandable elements ElexLine, ElexSymbol and ElexSline by expanding them onto a
 * RecordingCanvas and checking the plain pieces it records. The canvas's first constructor
 * argument maps model to paper coordinates (at 0.01, the point (10, 0) lands at 0.1), while
 * widths, dash lengths and symbol items are paper millimetres or metres that the scale leaves
 * alone. Setting hasClip and clip on the canvas gives a window, and the offered counter bounds how
 * much a clipped walk produces. The anonymous-namespace helpers build the test input and read
 * pieces or stations back.
 */
#include "OrxElementEx.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"
#include "OrxSymbol.h"
#include "tst_recordingcanvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orx;

namespace {

// Piece ends (x only) of a run of horizontal lines.
std::vector<std::pair<double, double>> pieces(const RecordingCanvas &c)
{
    // Reads every recorded element as an ElemLine, so it suits only canvases that received line
    // pieces alone, as in the dash tests.
    std::vector<std::pair<double, double>> out;
    for (size_t i = 0; i < c.elements.size(); ++i) {
        const auto &l = c.at<ElemLine>(i);
        out.emplace_back(l.line_.points().at(0).x(), l.line_.points().last().x());
    }
    return out;
}

// A two-point line along x from the origin with width 0.5 and the given dash pattern; the fifth
// argument is false here and true in the closed-line test.
ElexLine horizontal(double length, const Lstyle *pattern)
{
    ElexLine e(Color(Color::red), 0.5, 0.0, pattern, false, nullptr);
    e.points_.append(Point2F(0, 0));
    e.points_.append(Point2F(length, 0));
    return e;
}

void expectPoint(const Point2F &p, double x, double y)
{
    // Absolute tolerance: coordinates here are paper metres of order 0.001 to 2, so 1e-12 still
    // separates neighbouring dash ends.
    EXPECT_NEAR(p.x(), x, 1e-12);
    EXPECT_NEAR(p.y(), y, 1e-12);
}

} // namespace

TEST(ElexLine, SolidClosedLineRepeatsItsFirstPoint)
{
    // Scale 0.01 turns (10, 10) into (0.1, 0.1), while the 0.35 width becomes 0.00035 paper metres
    // whatever the scale.
    RecordingCanvas c(0.01, 1.0);
    ElexLine e(Color(Color::blue), 0.35, 0.0, nullptr, true, nullptr);
    e.points_.append(Point2F(0, 0));
    e.points_.append(Point2F(10, 0));
    e.points_.append(Point2F(10, 10));
    e.drawOrExpand(c);
    ASSERT_EQ(c.elements.size(), 1u);
    const auto &l = c.at<ElemLine>(0);
    // Closing is done by appending the first point again (3 points become 4), so the recorded line
    // itself is open, as checked below.
    ASSERT_EQ(l.line_.count(), 4);
    expectPoint(l.line_.points().at(0), 0, 0);
    expectPoint(l.line_.points().at(1), 0.1, 0);
    expectPoint(l.line_.points().at(2), 0.1, 0.1);
    expectPoint(l.line_.points().at(3), 0, 0);
    EXPECT_DOUBLE_EQ(l.width_, 0.00035);
    EXPECT_EQ(l.color_, Color(Color::blue));
    EXPECT_FALSE(l.line_.closed());
}

TEST(ElexLine, DashesAndSolidRemainder)
{
    RecordingCanvas c(1.0, 1.0);
    // The 4 mm pattern fits twice in 10 mm, giving dashes 0–3 and 4–7 mm; the 3 mm left cannot
    // hold another whole pattern and is drawn as one solid piece from 7 to 10 mm.
    horizontal(0.010, Lstyle::forLineType(1)).expand(c);   // 3 mm dash, 1 mm gap on 10 mm
    const auto p = pieces(c);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].first, 0.0, 1e-12);
    EXPECT_NEAR(p[0].second, 0.003, 1e-12);
    EXPECT_NEAR(p[1].first, 0.004, 1e-12);
    EXPECT_NEAR(p[1].second, 0.007, 1e-12);
    EXPECT_NEAR(p[2].first, 0.007, 1e-12);
    EXPECT_NEAR(p[2].second, 0.010, 1e-12);
}

TEST(ElexLine, DashedSegmentShorterThanAPatternIsSolid)
{
    RecordingCanvas c(1.0, 1.0);
    // 3.5 mm is shorter than one 4 mm pattern, so no dash is cut and the line stays whole.
    horizontal(0.0035, Lstyle::forLineType(1)).expand(c);
    const auto p = pieces(c);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].first, 0.0, 1e-12);
    EXPECT_NEAR(p[0].second, 0.0035, 1e-12);
}

TEST(ElexLine, PatternItemsWithoutLengthNeverLoop)
{
    Lstyle none;
    // Lengths 0 and −1 give the pattern no positive length; the walk must not spin on it and draws
    // the whole line as one piece.
    none.addItem(0.0, 0);
    none.addItem(-1.0, 1);
    RecordingCanvas c(1.0, 1.0);
    horizontal(0.010, &none).expand(c);
    ASSERT_EQ(c.elements.size(), 1u);   // drawn solid

    Lstyle some;
    // The zero-length item is skipped, leaving a 3 mm pattern of gap 1 and dash 2: dashes at 1–3,
    // 4–6 and 7–9 mm, then 9–10.5 mm is shorter than a pattern and drawn solid, making four
    // pieces.
    some.addItem(0.0, 0);
    some.addItem(1.0, 1);
    some.addItem(2.0, 0);
    RecordingCanvas d(1.0, 1.0);
    horizontal(0.0105, &some).expand(d);
    const auto p = pieces(d);
    ASSERT_EQ(p.size(), 4u);   // gap 1, dash 2 repeated; the last 1.5 mm solid
    EXPECT_NEAR(p[0].first, 0.001, 1e-12);
    EXPECT_NEAR(p[0].second, 0.003, 1e-12);
    EXPECT_NEAR(p[3].first, 0.009, 1e-12);
}

// Only the visible part of a segment is dashed, with the dashes where the
// full walk puts them, and the work stays bounded however long the line.
TEST(ElexLine, DashingIsLimitedToTheSurface)
{
    const Lstyle *pattern = Lstyle::forLineType(4);
    // A window 19.5 mm wide near the middle of a one-metre line, so the clipped walk has to start
    // far from the line's first point.
    const Box2 window(0.5005, 0.52, -0.01, 0.01);

    RecordingCanvas full(1.0, 1.0);
    horizontal(1.0, pattern).expand(full);
    RecordingCanvas clipped(1.0, 1.0);
    clipped.hasClip = true;
    clipped.clip = window;
    horizontal(1.0, pattern).expand(clipped);

    // Trims each piece to the window's x range and drops pieces left empty, so the unclipped and
    // clipped runs are compared only where they can be seen.
    auto visible = [&](const RecordingCanvas &c) {
        std::vector<std::pair<double, double>> out;
        for (auto [a, b] : pieces(c)) {
            a = std::max(a, window.minX());
            b = std::min(b, window.maxX());
            if (b > a)
                out.emplace_back(a, b);
        }
        return out;
    };
    const auto expected = visible(full);
    const auto got = visible(clipped);
    ASSERT_EQ(got.size(), expected.size());
    // More than three visible pieces keeps the comparison from passing on a trivially short list.
    ASSERT_GT(got.size(), 3u);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, expected[i].first, 1e-9);
        EXPECT_NEAR(got[i].second, expected[i].second, 1e-9);
    }
    // Fewer than 20 offers for the clipped line shows the walk did not produce pieces along the
    // whole metre.
    EXPECT_LT(clipped.offered, 20);

    // A line of a thousand kilometres on paper, seen through a small window.
    RecordingCanvas far(1.0, 1.0);
    far.hasClip = true;
    far.clip = Box2(500000.0, 500000.05, -0.01, 0.01);
    // 1e6 model units at scale 1 is a million paper metres; the 5 cm window at its middle must
    // still get some pieces but fewer than 100.
    horizontal(1e6, pattern).expand(far);
    EXPECT_GT(far.offered, 0);
    EXPECT_LT(far.offered, 100);

    RecordingCanvas away(1.0, 1.0);
    away.hasClip = true;
    // The window lies at y 5 to 6, clear of the line at y 0, so nothing at all may be offered.
    away.clip = Box2(0, 1, 5, 6);
    horizontal(1.0, pattern).expand(away);
    EXPECT_EQ(away.offered, 0);
}

namespace {

// A symbol with one item of each kind (line, circle, text, area); the caller owns the returned
// Symbol.
Symbol *sampleSymbol()
{
    auto *s = new Symbol;
    auto *line = new SitemLine(Color(Color::green), 0.0003);
    line->points_.append(Point2F(0.001, 0));
    line->points_.append(Point2F(0.002, 0));
    s->items_.add(line);
    s->items_.add(new SitemCircle(Point2F(0.001, 0), 1.5, Color(Color::red), true, 0.2));
    s->items_.add(new SitemText("T", Point2F(0.001, 0), 2.0, Color(Color::blue), 2, 1));
    auto *area = new SitemArea(Color(Color::gray));
    area->points_.append(Point2F(0, 0));
    area->points_.append(Point2F(0.001, 0));
    area->points_.append(Point2F(0, 0.001));
    s->items_.add(area);
    return s;
}

} // namespace

TEST(ElexSymbol, PlacesScalesAndTurnsItsItems)
{
    std::unique_ptr<Symbol> symbol(sampleSymbol());
    RecordingCanvas c(0.01, 1.0);
    // The anchor (100, 200) at scale 0.01 lands at (1, 2); the last argument is a size factor of 2
    // and Angle(90, 0) a quarter turn.
    ElexSymbol e(Point2F(100, 200), symbol.get(), Color(), Angle(90, 0), 0, nullptr, 2.0);
    // The recording canvas declines the symbol, which is what makes the explicit expand below
    // produce its parts.
    EXPECT_FALSE(c.drawElement(e));
    e.expand(c);
    ASSERT_EQ(c.elements.size(), 4u);

    const auto &line = c.at<ElemLine>(0);
    // (0.001, 0) times 2 is (0.002, 0), a quarter turn gives (0, 0.002), and adding the anchor
    // gives (1.0, 2.002); the second point likewise gives y 2.004.
    expectPoint(line.line_.points().at(0), 1.0, 2.002);   // (0.001, 0) * 2 turned a quarter
    expectPoint(line.line_.points().at(1), 1.0, 2.004);
    EXPECT_DOUBLE_EQ(line.width_, 0.0003);                 // paper metres, not scaled
    EXPECT_EQ(line.color_, Color(Color::green));

    const auto &circle = c.at<ElemCircle>(1);
    expectPoint(circle.center_, 1.0, 2.002);
    // Radius 1.5 mm times the size factor 2 is 3 mm; the 0.2 mm outline is not scaled and becomes
    // 0.0002.
    EXPECT_DOUBLE_EQ(circle.radius_, 0.003);
    EXPECT_DOUBLE_EQ(circle.width_, 0.0002);
    EXPECT_TRUE(circle.fill_);

    // Texts are placed without the size factor and never turned.
    const auto &text = c.at<ElemText>(2);
    // The offset (0.001, 0) is turned to (0, 0.001) but not doubled, while the 2 mm height is
    // doubled to 0.004 and the text's own angle stays zero.
    expectPoint(text.position_, 1.0, 2.001);
    EXPECT_DOUBLE_EQ(text.height_, 0.004);
    EXPECT_EQ(text.angle_, Angle());
    EXPECT_FALSE(text.bold_);
    EXPECT_EQ(text.alignH_, 2);
    EXPECT_EQ(text.alignV_, 1);

    EXPECT_EQ(c.at<ElemArea>(3).area_.count(), 3);
}

TEST(ElexSymbol, StyleChangeRecoloursEveryPiece)
{
    std::unique_ptr<Symbol> symbol(sampleSymbol());
    // The change recolours every piece and widens the line by 1 mm: 0.0003 + 0.001.
    const StyleChange change(Color(Color::magenta), 1.0);
    RecordingCanvas c(1.0, 1.0);
    ElexSymbol(Point2F(), symbol.get(), Color(), Angle(), 0, &change, 1.0).expand(c);
    ASSERT_EQ(c.elements.size(), 4u);
    for (const auto &e : c.elements)
        EXPECT_EQ(e->color_, Color(Color::magenta));
    EXPECT_DOUBLE_EQ(c.at<ElemLine>(0).width_, 0.0003 + 0.001);

    RecordingCanvas none(1.0, 1.0);
    // With no symbol, drawOrExpand offers the element itself to the canvas exactly once.
    ElexSymbol(Point2F(), nullptr, Color(), Angle(), 0, nullptr, 1.0).drawOrExpand(none);
    EXPECT_EQ(none.offered, 1);
}

namespace {

// Reads every recorded element as an ElemCircle, matching the dot symbol used below.
std::vector<Point2F> stations(const RecordingCanvas &c)
{
    std::vector<Point2F> out;
    for (size_t i = 0; i < c.elements.size(); ++i)
        out.push_back(c.at<ElemCircle>(i).center_);
    return out;
}

} // namespace

TEST(ElexSline, SymbolsEveryStepAndAtTheEnd)
{
    Symbol *dot = new Symbol;
    dot->items_.add(new SitemCircle(Point2F(), 0.1, Color(), true, 0));
    auto *arrow = new Symbol;
    auto *tip = new SitemLine(Color(), 0.0001);
    tip->points_.append(Point2F(0, 0));
    tip->points_.append(Point2F(0.001, 0));
    arrow->items_.add(tip);
    // Step 3 mm; the two features differ only in their fifth argument, which the later check ties
    // to turning the symbol along each segment.
    const SfeatSline feature(Color(Color::red), dot, 3.0, 0.0, false, true);
    const SfeatSline turned(Color(Color::red), arrow, 3.0, 0.0, true, true);

    RecordingCanvas c(1.0, 1.0);
    ElexSline e(feature, nullptr, false);
    e.points_.append(Point2F(0, 0));
    e.points_.append(Point2F(0.005, 0));
    e.points_.append(Point2F(0.005, 0.005));
    e.drawOrExpand(c);
    const auto s = stations(c);
    // The path runs 5 mm along x, then 5 mm up, 10 mm in all; stations at 6 and 9 mm fall 1 and 4
    // mm up the second segment, and the end adds one more at 10 mm.
    ASSERT_EQ(s.size(), 5u);   // 0, 3, 6, 9 mm and the end at 10 mm
    expectPoint(s[0], 0, 0);
    expectPoint(s[1], 0.003, 0);
    expectPoint(s[2], 0.005, 0.001);
    expectPoint(s[3], 0.005, 0.004);
    expectPoint(s[4], 0.005, 0.005);

    // Turned along the segment: on the second segment the tip points up.
    RecordingCanvas t(1.0, 1.0);
    ElexSline r(turned, nullptr, false);
    r.points_ = e.points_;
    r.expand(t);
    ASSERT_EQ(t.elements.size(), 5u);
    // Element 3 is the arrow at the 9 mm station (5, 4) mm; turned up, its 1 mm tip ends at (5, 5)
    // mm.
    const auto &up = t.at<ElemLine>(3);
    expectPoint(up.line_.points().at(1), 0.005, 0.005);

    // A step of nothing places one symbol at the start; a window shows only
    // the symbols that can reach it.
    const SfeatSline still(Color(), dot, 0.0, 0.0, false, false);
    RecordingCanvas z(1.0, 1.0);
    // No points gives no symbol at all.
    ElexSline(still, nullptr, false).expand(z);
    EXPECT_EQ(z.elements.size(), 0u);
    ElexSline single(still, nullptr, false);
    single.points_ = e.points_;
    // The same canvas z is reused, so the count of 1 covers both calls: a zero step places a
    // single symbol at the start and no end symbol.
    single.expand(z);
    EXPECT_EQ(z.elements.size(), 1u);

    RecordingCanvas w(1.0, 1.0);
    w.hasClip = true;
    // A 1 mm window around (5, 4) mm; of the five stations only the 9 mm one lies inside it, and
    // the others are too far away for the small dot to reach.
    w.clip = Box2(0.0045, 0.0055, 0.0035, 0.0045);
    e.expand(w);
    const auto seen = stations(w);
    ASSERT_EQ(seen.size(), 1u);
    expectPoint(seen[0], 0.005, 0.004);
}
