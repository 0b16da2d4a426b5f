/*
 * Checks how line, marker and text styles are built, how a scale range limits a feature, how a
 * StyleChange restyles drawing elements, and how a StyleCol library finds styles. Each test builds
 * a Style through a static factory, then reads its first feature back through the asLine, asSymbol
 * or asText casts, which give null when the feature is of another kind. The library tests rely on
 * find returning the first exact name match and, once addDefault has added the "void" style,
 * falling back to it for names it does not find.
 */
#include "OrxCanvas.h"
#include "OrxElement.h"
#include "OrxElementEx.h"
#include "OrxStyle.h"
#include "OrxStyleChange.h"
#include "OrxStyleCol.h"
#include "OrxSymbol.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Orx;

namespace {

// Flattens the dash pattern of a style's first line feature into (length, gap) pairs. A style with
// no features, a first feature that is not a line, or a line with no lstyle_ all give an empty
// list, which is what a solid line is compared against below.
std::vector<std::pair<double, int>> patternOf(const Style &style)
{
    std::vector<std::pair<double, int>> out;
    const SfeatLine *line = style.features_.get(0) ? style.features_.get(0)->asLine() : nullptr;
    if (line && line->lstyle_) {
        for (const LstyleItem *item : line->lstyle_->items_)
            out.emplace_back(item->length_, item->gap_);
    }
    return out;
}

} // namespace

TEST(Style, LineTypesByName)
{
    using Pattern = std::vector<std::pair<double, int>>;
    // Each name maps to its expected pattern. The last three rows show that names must match
    // exactly: a capital letter, an empty name or a trailing blank all give a solid line and no
    // error.
    const struct
    {
        const char *name;
        Pattern pattern;
    } cases[] = {
        {"solid", {}},
        {"dashed", {{3, 0}, {1, 1}}},
        {"dotted", {{1, 0}, {0.5, 1}}},
        {"dashdot", {{4, 0}, {0.5, 1}, {1, 0}, {0.5, 1}}},
        {"dashdotdot", {{5, 0}, {0.5, 1}, {1, 0}, {0.5, 1}, {1, 0}, {0.5, 1}}},
        {"Dashed", {}},
        {"", {}},
        {"dashed ", {}},
    };
    for (const auto &c : cases) {
        // Every case, even an unknown name, must give exactly one line feature carrying the
        // colour, width and name passed in, with a zero offset.
        std::unique_ptr<Style> style(Style::createLineByName(Color(Color::red), 0.35, c.name, "x"));
        ASSERT_EQ(style->features_.count(), 1);
        const SfeatLine *line = style->features_.get(0)->asLine();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->color_, Color(Color::red));
        EXPECT_DOUBLE_EQ(line->width_, 0.35);
        EXPECT_DOUBLE_EQ(line->offset_, 0.0);
        EXPECT_EQ(patternOf(*style), c.pattern) << c.name;
        EXPECT_EQ(style->name_, QByteArray("x"));
    }
    // lineTypeNames lists the accepted names in the same order as the rows above.
    EXPECT_EQ(Style::lineTypeNames(),
              QStringList({"solid", "dashed", "dotted", "dashdot", "dashdotdot"}));
}

// Styles are built on every display and every mouse move: their dash
// patterns are shared, not made anew each time.
TEST(Style, DashPatternsAreShared)
{
    // Two styles of line type 3 must point at one and the same lstyle_ object, and forLineType
    // gives null for types 0 and 5.
    std::unique_ptr<Style> a(Style::createLine(Color(), 1, "", 3));
    std::unique_ptr<Style> b(Style::createLine(Color(), 1, "", 3));
    EXPECT_EQ(a->features_.get(0)->asLine()->lstyle_, b->features_.get(0)->asLine()->lstyle_);
    EXPECT_EQ(Lstyle::forLineType(0), nullptr);
    EXPECT_EQ(Lstyle::forLineType(5), nullptr);
}

TEST(Style, MarkerTypes)
{
    // Types 0 to 5 draw at least a circle. Types 6 and -1 still give a feature and a symbol, but
    // the symbol holds no items.
    for (int type : {0, 1, 2, 3, 4, 5, 6, -1}) {
        std::unique_ptr<Style> style(Style::createMarker(Color(Color::green), type, 3.0, "m"));
        ASSERT_EQ(style->features_.count(), 1);
        const SfeatSymbol *feature = style->features_.get(0)->asSymbol();
        ASSERT_TRUE(feature && feature->symbol_);
        EXPECT_EQ(feature->color_, Color(Color::green));
        const auto &items = feature->symbol_->items_;
        if (type < 0 || type > 5) {
            EXPECT_EQ(items.count(), 0) << type;
            continue;
        }
        ASSERT_GE(items.count(), 1);
        auto *circle = dynamic_cast<SitemCircle *>(items.get(0));
        ASSERT_TRUE(circle);
        // With size 3.0 the circle's radius is half of it, 1.5, drawn with a 0.5 stroke. Types 1,
        // 3 and 5 fill it, and only type 5 adds two more items after the circle.
        EXPECT_DOUBLE_EQ(circle->radius_, 1.5);
        EXPECT_DOUBLE_EQ(circle->width_, 0.5);
        EXPECT_EQ(circle->fill_, type == 1 || type == 3 || type == 5) << type;
        EXPECT_EQ(items.count(), type == 5 ? 3 : 1);
    }
}

TEST(Style, TextStyle)
{
    // The last argument asks for bold, which the feature stores as the integer 1.
    std::unique_ptr<Style> style(Style::createText(Color(Color::gray), 1.5, "", true));
    const SfeatText *text = style->features_.get(0)->asText();
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->height_, 1.5);
    EXPECT_EQ(text->bold_, 1);
    // A text feature gives null from the line and symbol-line casts, so callers can find a
    // feature's kind by trying each cast.
    EXPECT_FALSE(style->features_.get(0)->asLine());
    EXPECT_FALSE(style->features_.get(0)->asSymbolLine());
}

TEST(Style, VisibilityRange)
{
    // A feature that keeps its default scale range is visible at any scale, including 0 and 1e9.
    SfeatArea always(Color(), 255);
    EXPECT_TRUE(always.isVisibleAt(0.0));
    EXPECT_TRUE(always.isVisibleAt(1e9));
    SfeatArea ranged(Color(), 255);
    ranged.scaleMin_ = 100;
    ranged.scaleMax_ = 500;
    // Both limits are inclusive: 100 and 500 are visible, while 99 and 501, just outside, are not.
    EXPECT_TRUE(ranged.isVisibleAt(100));
    EXPECT_TRUE(ranged.isVisibleAt(500));
    EXPECT_FALSE(ranged.isVisibleAt(99));
    EXPECT_FALSE(ranged.isVisibleAt(501));
}

TEST(StyleChange, RecoloursAndWidens)
{
    // With this canvas and a change width of 1.0, each widening adds 0.001. The line goes from
    // 0.0002 to 0.0012 and takes the new colour.
    const Canvas canvas(0.5, 1.0);
    const StyleChange change(Color(Color::magenta), 1.0);

    ElemLine line(Color(Color::red), 0.0002);
    change.apply(line, canvas);
    EXPECT_EQ(line.color_, Color(Color::magenta));
    EXPECT_DOUBLE_EQ(line.width_, 0.0012);

    // A filled circle grows its radius by the same 0.001 (0.002 to 0.003) and keeps its stroke. An
    // outline keeps its radius and widens its stroke instead (0.0001 to 0.0011).
    ElemCircle filled(Color(), Point2F(), 0.002, true, 0.0001);
    change.apply(filled, canvas);
    EXPECT_DOUBLE_EQ(filled.radius_, 0.003);
    EXPECT_DOUBLE_EQ(filled.width_, 0.0001);

    ElemCircle outline(Color(), Point2F(), 0.002, false, 0.0001);
    change.apply(outline, canvas);
    EXPECT_DOUBLE_EQ(outline.radius_, 0.002);
    EXPECT_DOUBLE_EQ(outline.width_, 0.0011);

    // Text grows in height by 0.001, from 0.002 to 0.003.
    ElemText text("t", Point2F(), 0.002, Color(), 0, 0, false, Angle());
    change.apply(text, canvas);
    EXPECT_DOUBLE_EQ(text.height_, 0.003);

    // An area takes the new colour, but its points stay where they were.
    ElemArea area(Color(Color::green));
    area.area_.append(Point2F(1, 2));
    change.apply(area, canvas);
    EXPECT_EQ(area.color_, Color(Color::magenta));
    EXPECT_EQ(area.area_.points().at(0), Point2F(1, 2));

    // A styled line takes the colour only.
    ElexLine styled(Color(), 0.25, 0, nullptr, false, nullptr);
    change.apply(styled, canvas);
    EXPECT_EQ(styled.color_, Color(Color::magenta));
    EXPECT_DOUBLE_EQ(styled.width_, 0.25);
}

TEST(StyleCol, FindFirstExactThenVoidOnce)
{
    // addDefault adds the "void" fallback. Two styles share the name "arrow", so find must return
    // the first one added.
    StyleCol lib;
    lib.addDefault();
    auto *first = new Style("arrow");
    auto *second = new Style("arrow");
    lib.addStyle(first);
    lib.addStyle(second);
    lib.addStyle(new Style("Tick"));

    EXPECT_EQ(lib.find("arrow"), first);
    EXPECT_EQ(lib.find("Tick")->name_, QByteArray("Tick"));
    Style *fallback = lib.find("tick");   // case-sensitive
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->name_, QByteArray("void"));
    // The empty name also falls back, and to the same Style object, so only one void style exists.
    EXPECT_EQ(lib.find(""), fallback);

    // The fallback draws as an unfilled blue circle of radius 1.5.
    const SfeatSymbol *marker = fallback->features_.get(0)->asSymbol();
    ASSERT_TRUE(marker && marker->symbol_);
    auto *circle = dynamic_cast<SitemCircle *>(marker->symbol_->items_.get(0));
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->color_, Color(Color::blue));
    EXPECT_FALSE(circle->fill_);
    EXPECT_DOUBLE_EQ(circle->radius_, 1.5);
}

TEST(StyleCol, LibraryWithoutVoidGivesNoStyle)
{
    // Without addDefault there is no fallback: unknown names, and even "void" itself, give null,
    // while an added name is still found.
    StyleCol lineEnds;
    EXPECT_EQ(lineEnds.find("arrow"), nullptr);
    lineEnds.addStyle(new Style("arrow"));
    EXPECT_EQ(lineEnds.find("void"), nullptr);
    EXPECT_EQ(lineEnds.find("dot"), nullptr);
    EXPECT_TRUE(lineEnds.find("arrow"));
}

TEST(StyleCol, CurrentSymbolFeature)
{
    // On an empty library, currentSymbolFeature creates a style named "implicit" holding a black
    // symbol feature. A second call returns that same feature.
    StyleCol lib;
    SfeatSymbol *implicit = lib.currentSymbolFeature();
    ASSERT_EQ(lib.count(), 1);
    EXPECT_EQ(lib.style(0)->name_, QByteArray("implicit"));
    EXPECT_EQ(implicit->color_, Color(Color::black));
    EXPECT_TRUE(implicit->symbol_);
    EXPECT_EQ(lib.currentSymbolFeature(), implicit);

    // Once the newest style holds only a text feature, the call appends a new symbol feature to
    // that style and returns it; the implicit one is not reused.
    auto *text = new Style("t");
    text->features_.add(new SfeatText(Color(), 2, 0));
    lib.addStyle(text);
    SfeatSymbol *added = lib.currentSymbolFeature();
    EXPECT_NE(added, implicit);
    EXPECT_EQ(text->features_.count(), 2);
    EXPECT_EQ(text->features_.get(1), added);
    // An index past the end gives null.
    EXPECT_EQ(lib.style(5), nullptr);
}
